/*
 * Renders reports as human-readable UTF-8 appended to a std::string. An object block holds a
 * header, property rows aligned in columns and the listing lines; the class table is built as a
 * QString. Property columns are padded to the longest category and name among the rows,
 * indentation is two blanks per level, and trailing blanks are trimmed from each property row.
 */
#include "TextRender.h"

#include <algorithm>

namespace {

void indent(std::string* out, int level) { out->append(std::size_t(level * 2), ' '); }

// The text, then blanks up to `width` characters (as QString::leftJustified).
void padded(std::string* out, const QString& text, int width) {
  FxAppendUtf8(out, text);
  // The width compares QString::size, which counts UTF-16 code units, so a character outside the
  // Basic Multilingual Plane counts as two.
  if (text.size() < width) out->append(std::size_t(width - text.size()), ' ');
}

void line(std::string* out, int level, std::initializer_list<QString> parts) {
  indent(out, level);
  for (const QString& part : parts) FxAppendUtf8(out, part);
  out->push_back('\n');
}

// "Label: value", or the bare text.
void listing(std::string* out, const FxObjectReport& o) {
  for (const CFxInfoLine& l : o.listing.lines) {
    if (l.bare)
      line(out, 2, {l.value});
    else
      line(out, 2, {l.label, QStringLiteral(": "), l.value});
  }
  // The marker appears only when a limit was asked for and the printer actually stopped.
  if (o.limited && o.listing.stopped) line(out, 2, {QStringLiteral("-- the printer stopped: line limit reached --")});
  if (!o.listing.error.isEmpty()) line(out, 2, {QStringLiteral("!! the printer threw: "), o.listing.error});
}

void header(std::string* out, const FxObjectReport& o) {
  FxAppendUtf8(out, o.handle + QStringLiteral("  ") + o.className);
  if (!o.displayName.isEmpty()) FxAppendUtf8(out, QStringLiteral("  \"%1\"").arg(o.displayName));
  if (!o.sample.isEmpty()) FxAppendUtf8(out, QStringLiteral("  (%1)").arg(o.sample));
  out->push_back('\n');
  line(out, 1, {QStringLiteral("provider %1, printer %2").arg(o.provider, o.printer)});
  // Shows why the object did not open or what the provider threw; printer errors appear in the
  // listing instead.
  if (!o.opened || o.threw) line(out, 1, {QStringLiteral("!! "), o.error});
}

// "CFxEntityPE (from OdDbEntity)" when the extension is inherited.
QString extensionText(const FxClassReport& c, const QString& extension, const QString& holder) {
  QString out = extension;
  // No suffix is added when the holder is the class itself or "none". For example, provider
  // CFxEntityPE held by OdDbEntity for class OdDbLine gives "CFxEntityPE (from OdDbEntity)".
  if (holder != c.className && holder != QLatin1String("none")) out += QStringLiteral(" (from %1)").arg(holder);
  return out;
}

}  // namespace

std::vector<QString> FxRowTexts(const std::vector<FxRow>& rows, const CFxDatabase* db) {
  std::vector<QString> texts;
  for (const FxRow& row : rows) texts.push_back(FxRowText(row, db));
  return texts;
}

void FxWritePropertyText(std::string* out, const FxRow& row, const QString& text, int categoryWidth, int nameWidth) {
  const CFxPropertyDescription* d = row.desc;
  // Marks where this row begins, so the trailing-blank trim never reaches earlier output.
  const std::size_t start = out->size();
  padded(out, d->GetCategory(), categoryWidth);
  out->append("  ");
  padded(out, d->GetName(), nameWidth);
  out->append("  ");
  FxAppendUtf8(out, text);
  if (row.readOnly) out->append("  [read-only]");
  if (!row.error.isEmpty()) {
    out->append("  !! getter threw: ");
    FxAppendUtf8(out, row.error);
  }
  while (out->size() > start && out->back() == ' ') out->pop_back();
}

void FxWritePropertiesText(std::string* out, const std::vector<FxRow>& rows, const std::vector<QString>& texts,
                           int level) {
  if (rows.empty()) return line(out, level, {QStringLiteral("(no rows)")});
  // For example, categories "General" (7) and "Geometry" (8) give a category width of 8 for every
  // row.
  int categoryWidth = 0, nameWidth = 0;
  for (const FxRow& row : rows) {
    categoryWidth = std::max(categoryWidth, row.desc->GetCategory().size());
    nameWidth = std::max(nameWidth, row.desc->GetName().size());
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    indent(out, level);
    FxWritePropertyText(out, rows[i], texts[i], categoryWidth, nameWidth);
    out->push_back('\n');
  }
}

void FxWriteObjectText(std::string* out, const FxObjectReport& o) {
  header(out, o);
  if (o.hasProperties) {
    line(out, 1, {QStringLiteral("Properties")});
    FxWritePropertiesText(out, o.rows, o.texts);
  }
  line(out, 1, {QStringLiteral("Listing")});
  listing(out, o);
  out->push_back('\n');
}

QString FxClassesText(const std::vector<FxClassReport>& classes) {
  // The header row takes part in the width computation. Only the first two columns are padded; the
  // printer column is left as is.
  QList<QStringList> rows{{QStringLiteral("class"), QStringLiteral("provider"), QStringLiteral("printer")}};
  for (const FxClassReport& c : classes)
    rows.append({c.className, extensionText(c, c.provider, c.providerFrom), extensionText(c, c.printer, c.printerFrom)});
  int widths[2] = {0, 0};
  for (const QStringList& row : rows)
    for (int i = 0; i < 2; ++i) widths[i] = std::max(widths[i], row[i].size());
  QString out;
  for (const QStringList& row : rows)
    out += row[0].leftJustified(widths[0]) + QStringLiteral("  ") + row[1].leftJustified(widths[1]) +
           QStringLiteral("  ") + row[2] + '\n';
  return out;
}
