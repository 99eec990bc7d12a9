#include "TextRender.h"

#include <QJsonArray>

namespace {

QString indent(int level) { return QString(level * 2, QLatin1Char(' ')); }

int widest(const QJsonArray& items, const char* key) {
  int width = 0;
  for (const QJsonValue& v : items) width = std::max(width, v.toObject().value(QLatin1String(key)).toString().size());
  return width;
}

QString propertiesText(const QJsonArray& properties) {
  if (properties.isEmpty()) return indent(2) + QStringLiteral("(no rows)\n");
  const int categoryWidth = widest(properties, "category"), nameWidth = widest(properties, "name");
  QString out;
  for (const QJsonValue& p : properties)
    out += indent(2) + FxPropertyText(p.toObject(), categoryWidth, nameWidth) + '\n';
  return out;
}

QString listingText(const QJsonObject& object) {
  QString out;
  for (const QJsonValue& v : object.value(QLatin1String("listing")).toArray()) {
    const QJsonObject line = v.toObject();
    out +=
        indent(2) +
        (line.contains(QLatin1String("text")) ? line.value(QLatin1String("text")).toString()
                                              : line.value(QLatin1String("label")).toString() + QStringLiteral(": ") +
                                                    line.value(QLatin1String("value")).toString()) +
        '\n';
  }
  if (object.value(QLatin1String("stopped")).toBool())
    out += indent(2) + QStringLiteral("-- the printer stopped: line limit reached --\n");
  if (object.contains(QLatin1String("listingError")))
    out += indent(2) + QStringLiteral("!! the printer threw: ") +
           object.value(QLatin1String("listingError")).toString() + '\n';
  return out;
}

QString objectHeader(const QJsonObject& o) {
  QString out =
      o.value(QLatin1String("handle")).toString() + QStringLiteral("  ") + o.value(QLatin1String("class")).toString();
  const QString display = o.value(QLatin1String("displayName")).toString();
  if (!display.isEmpty()) out += QStringLiteral("  \"%1\"").arg(display);
  const QString sample = o.value(QLatin1String("sample")).toString();
  if (!sample.isEmpty()) out += QStringLiteral("  (%1)").arg(sample);
  out += '\n' + indent(1) +
         QStringLiteral("provider %1, printer %2\n")
             .arg(o.value(QLatin1String("provider")).toString(), o.value(QLatin1String("printer")).toString());
  if (o.contains(QLatin1String("error")))
    out += indent(1) + QStringLiteral("!! ") + o.value(QLatin1String("error")).toString() + '\n';
  return out;
}

}  // namespace

QString FxPropertyText(const QJsonObject& p, int categoryWidth, int nameWidth) {
  QString out = p.value(QLatin1String("category")).toString().leftJustified(categoryWidth) + QStringLiteral("  ") +
                p.value(QLatin1String("name")).toString().leftJustified(nameWidth) + QStringLiteral("  ") +
                p.value(QLatin1String("text")).toString();
  if (p.value(QLatin1String("readOnly")).toBool()) out += QStringLiteral("  [read-only]");
  if (p.contains(QLatin1String("error")))
    out += QStringLiteral("  !! getter threw: ") + p.value(QLatin1String("error")).toString();
  while (out.endsWith(QLatin1Char(' '))) out.chop(1);
  return out;
}

QString FxObjectText(const QJsonObject& o) {
  QString out = objectHeader(o);
  if (o.contains(QLatin1String("properties")))
    out += indent(1) + QStringLiteral("Properties\n") + propertiesText(o.value(QLatin1String("properties")).toArray());
  return out + indent(1) + QStringLiteral("Listing\n") + listingText(o) + '\n';
}

QString FxSetText(const QJsonObject& report) {
  QString out;
  const QJsonValue result = report.value(QLatin1String("result"));
  out += QStringLiteral("result: ") + (result.isNull() ? QStringLiteral("none") : QString::number(result.toInt()));
  if (result.toInt() == 5100) out += QStringLiteral(" (applied)");
  if (result.toInt() == -5001) out += QStringLiteral(" (refused)");
  out += '\n';
  if (report.contains(QLatin1String("error")))
    out += QStringLiteral("error: ") + report.value(QLatin1String("error")).toString() + '\n';
  const QJsonValue after = report.value(QLatin1String("after"));
  out += QStringLiteral("after: ") +
         (after.isObject() ? FxPropertyText(after.toObject()) : QStringLiteral("(the row is gone)")) + '\n';
  return out;
}

QString FxClassesText(const QJsonObject& report) {
  // "CFxEntityPE (from OdDbEntity)" when the extension is inherited.
  auto extension = [](const QJsonObject& c, const char* name, const char* holder) {
    const QString at = c.value(QLatin1String(holder)).toString();
    QString text = c.value(QLatin1String(name)).toString();
    if (at != c.value(QLatin1String("class")).toString() && at != QLatin1String("none"))
      text += QStringLiteral(" (from %1)").arg(at);
    return text;
  };
  QList<QStringList> rows{{QStringLiteral("class"), QStringLiteral("provider"), QStringLiteral("printer")}};
  for (const QJsonValue& v : report.value(QLatin1String("classes")).toArray()) {
    const QJsonObject c = v.toObject();
    rows.append({c.value(QLatin1String("class")).toString(), extension(c, "provider", "providerFrom"),
                 extension(c, "printer", "printerFrom")});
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
