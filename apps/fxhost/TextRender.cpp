#include "TextRender.h"

#include <algorithm>

namespace {

QString indent(int level) { return QString(level * 2, QLatin1Char(' ')); }

// "Label: value", or the bare text.
QString listingLineText(const CFxInfoLine& line) {
  return line.bare ? line.value : line.label + QStringLiteral(": ") + line.value;
}

QString listingText(const FxObjectReport& o) {
  QString out;
  for (const CFxInfoLine& line : o.listing.lines) out += indent(2) + listingLineText(line) + '\n';
  if (o.limited && o.listing.stopped) out += indent(2) + QStringLiteral("-- the printer stopped: line limit reached --\n");
  if (!o.listing.error.isEmpty()) out += indent(2) + QStringLiteral("!! the printer threw: ") + o.listing.error + '\n';
  return out;
}

QString objectHeader(const FxObjectReport& o) {
  QString out = o.handle + QStringLiteral("  ") + o.className;
  if (!o.displayName.isEmpty()) out += QStringLiteral("  \"%1\"").arg(o.displayName);
  if (!o.sample.isEmpty()) out += QStringLiteral("  (%1)").arg(o.sample);
  out += '\n' + indent(1) + QStringLiteral("provider %1, printer %2\n").arg(o.provider, o.printer);
  if (!o.error.isEmpty()) out += indent(1) + QStringLiteral("!! ") + o.error + '\n';
  return out;
}

// "CFxEntityPE (from OdDbEntity)" when the extension is inherited.
QString extensionText(const FxClassReport& c, const QString& extension, const QString& holder) {
  QString out = extension;
  if (holder != c.className && holder != QLatin1String("none")) out += QStringLiteral(" (from %1)").arg(holder);
  return out;
}

}  // namespace

std::vector<QString> FxRowTexts(const std::vector<FxRow>& rows, const CFxDatabase* db) {
  std::vector<QString> texts;
  for (const FxRow& row : rows) texts.push_back(FxRowText(row, db));
  return texts;
}

QString FxPropertyText(const FxRow& row, const QString& text, int categoryWidth, int nameWidth) {
  const CFxPropertyDescription* d = row.desc;
  QString out = d->GetCategory().leftJustified(categoryWidth) + QStringLiteral("  ") +
                d->GetName().leftJustified(nameWidth) + QStringLiteral("  ") + text;
  if (row.readOnly) out += QStringLiteral("  [read-only]");
  if (!row.error.isEmpty()) out += QStringLiteral("  !! getter threw: ") + row.error;
  while (out.endsWith(QLatin1Char(' '))) out.chop(1);
  return out;
}

QString FxPropertiesText(const std::vector<FxRow>& rows, const std::vector<QString>& texts, int level) {
  if (rows.empty()) return indent(level) + QStringLiteral("(no rows)\n");
  int categoryWidth = 0, nameWidth = 0;
  for (const FxRow& row : rows) {
    categoryWidth = std::max(categoryWidth, row.desc->GetCategory().size());
    nameWidth = std::max(nameWidth, row.desc->GetName().size());
  }
  QString out;
  for (std::size_t i = 0; i < rows.size(); ++i)
    out += indent(level) + FxPropertyText(rows[i], texts[i], categoryWidth, nameWidth) + '\n';
  return out;
}

QString FxObjectText(const FxObjectReport& o) {
  QString out = objectHeader(o);
  if (o.hasProperties) out += indent(1) + QStringLiteral("Properties\n") + FxPropertiesText(o.rows, o.texts);
  return out + indent(1) + QStringLiteral("Listing\n") + listingText(o) + '\n';
}

QString FxClassesText(const std::vector<FxClassReport>& classes) {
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
