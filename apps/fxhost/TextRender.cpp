#include "TextRender.h"

#include <QJsonArray>

namespace {

QString indent(int level) { return QString(level * 2, QLatin1Char(' ')); }

QString text(const QJsonObject& o, const char* key) { return o.value(QLatin1String(key)).toString(); }
bool has(const QJsonObject& o, const char* key) { return o.contains(QLatin1String(key)); }

int widest(const QJsonArray& items, const char* key) {
  int width = 0;
  for (const QJsonValue& v : items) width = std::max(width, text(v.toObject(), key).size());
  return width;
}


// "Label: value", or the bare text.
QString listingLineText(const QJsonObject& line) {
  return has(line, "text") ? text(line, "text") : text(line, "label") + QStringLiteral(": ") + text(line, "value");
}

QString listingText(const QJsonObject& object) {
  QString out;
  for (const QJsonValue& v : object.value(QLatin1String("listing")).toArray())
    out += indent(2) + listingLineText(v.toObject()) + '\n';
  if (object.value(QLatin1String("stopped")).toBool())
    out += indent(2) + QStringLiteral("-- the printer stopped: line limit reached --\n");
  if (has(object, "listingError"))
    out += indent(2) + QStringLiteral("!! the printer threw: ") + text(object, "listingError") + '\n';
  return out;
}

QString objectHeader(const QJsonObject& o) {
  QString out = text(o, "handle") + QStringLiteral("  ") + text(o, "class");
  if (!text(o, "displayName").isEmpty()) out += QStringLiteral("  \"%1\"").arg(text(o, "displayName"));
  if (!text(o, "sample").isEmpty()) out += QStringLiteral("  (%1)").arg(text(o, "sample"));
  out += '\n' + indent(1) + QStringLiteral("provider %1, printer %2\n").arg(text(o, "provider"), text(o, "printer"));
  if (has(o, "error")) out += indent(1) + QStringLiteral("!! ") + text(o, "error") + '\n';
  return out;
}

// "CFxEntityPE (from OdDbEntity)" when the extension is inherited.
QString extensionText(const QJsonObject& c, const char* name, const char* holder) {
  QString out = text(c, name);
  if (text(c, holder) != text(c, "class") && text(c, holder) != QLatin1String("none"))
    out += QStringLiteral(" (from %1)").arg(text(c, holder));
  return out;
}

}  // namespace

QString FxPropertyText(const QJsonObject& p, int categoryWidth, int nameWidth) {
  QString out = text(p, "category").leftJustified(categoryWidth) + QStringLiteral("  ") +
                text(p, "name").leftJustified(nameWidth) + QStringLiteral("  ") + text(p, "text");
  if (p.value(QLatin1String("readOnly")).toBool()) out += QStringLiteral("  [read-only]");
  if (has(p, "error")) out += QStringLiteral("  !! getter threw: ") + text(p, "error");
  while (out.endsWith(QLatin1Char(' '))) out.chop(1);
  return out;
}

QString FxPropertiesText(const QJsonArray& properties, int level) {
  if (properties.isEmpty()) return indent(level) + QStringLiteral("(no rows)\n");
  const int categoryWidth = widest(properties, "category"), nameWidth = widest(properties, "name");
  QString out;
  for (const QJsonValue& p : properties)
    out += indent(level) + FxPropertyText(p.toObject(), categoryWidth, nameWidth) + '\n';
  return out;
}

QString FxObjectText(const QJsonObject& o) {
  QString out = objectHeader(o);
  if (has(o, "properties"))
    out += indent(1) + QStringLiteral("Properties\n") + FxPropertiesText(o.value(QLatin1String("properties")).toArray());
  return out + indent(1) + QStringLiteral("Listing\n") + listingText(o) + '\n';
}

QString FxSetText(const QJsonObject& report) {
  const QJsonValue result = report.value(QLatin1String("result"));
  QString out =
      QStringLiteral("result: ") + (result.isNull() ? QStringLiteral("none") : QString::number(result.toInt()));
  if (result.toInt() == 5100) out += QStringLiteral(" (applied)");
  if (result.toInt() == -5001) out += QStringLiteral(" (refused)");
  out += '\n';
  if (has(report, "error")) out += QStringLiteral("error: ") + text(report, "error") + '\n';
  const QJsonValue after = report.value(QLatin1String("after"));
  out += QStringLiteral("after: ") +
         (after.isObject() ? FxPropertyText(after.toObject()) : QStringLiteral("(the row is gone)")) + '\n';
  // The whole palette after the edit: a change can move other rows.
  if (has(report, "properties"))
    out += QStringLiteral("palette after the edit:\n") + FxPropertiesText(report.value(QLatin1String("properties")).toArray());
  return out;
}

QString FxClassesText(const QJsonObject& report) {
  QList<QStringList> rows{{QStringLiteral("class"), QStringLiteral("provider"), QStringLiteral("printer")}};
  for (const QJsonValue& v : report.value(QLatin1String("classes")).toArray()) {
    const QJsonObject c = v.toObject();
    rows.append(
        {text(c, "class"), extensionText(c, "provider", "providerFrom"), extensionText(c, "printer", "printerFrom")});
  }
  int widths[2] = {0, 0};
  for (const QStringList& row : rows)
    for (int i = 0; i < 2; ++i) widths[i] = std::max(widths[i], row[i].size());
  QString out;
  for (const QStringList& row : rows)
    out += row[0].leftJustified(widths[0]) + QStringLiteral("  ") + row[1].leftJustified(widths[1]) +
           QStringLiteral("  ") + row[2] + '\n';
  return out;
}
