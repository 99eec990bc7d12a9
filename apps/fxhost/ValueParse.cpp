/*
 * Parses command-line text into the CFxVariant that a row's setter receives. FxParseValue first
 * picks the kind to parse in through effectiveKind: the custom type if it names an editor, else
 * the kind of the current value, else the declared kind. It then dispatches to one helper per
 * kind. Each helper answers an FxParsedValue holding either the value or a message saying why the
 * text was refused. Numbers and coordinates go through the drawing's unit service when a database
 * is given, and names and handles are looked up in that database.
 */
#include "ValueParse.h"

#include "FxPropertyDescription.h"
#include "FxUtils.h"
#include "ValueFormat.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

// The error is empty, so ok() answers true.
FxParsedValue accepted(const CFxVariant& v) { return {v, QString()}; }
// The value is the empty variant; only the message matters to the caller.
FxParsedValue rejected(const QString& why) { return {CFxVariant(), why}; }

// Surrounding spaces are ignored, but "12.5" and "" both fail. *out is written even on failure.
bool parseInt(const QString& text, long* out) {
  bool ok = false;
  *out = text.trimmed().toLong(&ok);
  return ok;
}

// With a database the drawing's unit service reads the text in the drawing's linear units; without
// one it is a plain decimal. A result that parsed but is not finite (infinity, NaN) is refused.
bool parseReal(const QString& text, const CFxDatabase* db, double* out) {
  bool ok = false;
  if (db)
    *out = db->GetDrawingUnitService()->ParseReal(text, 0, 1, &ok);
  else
    *out = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(*out);
}

// A number in the drawing's angular units, or with its own suffix
// (d or a degree sign, r radians, g grads); answers radians.
bool parseAngle(const QString& text, const CFxDatabase* db, double* radians) {
  // Group 1 is the shortest run of non-spaces that still lets the optional unit letter close the
  // match. For example "45d" gives "45" and "d", "1.5 r" gives "1.5" and "r", and a bare "90"
  // gives "90" with no unit.
  static const QRegularExpression kAngle(QStringLiteral("^\\s*(\\S+?)\\s*([dDrRgG\\x{00B0}]?)\\s*$"));
  const QRegularExpressionMatch m = kAngle.match(text);
  double value = 0;
  if (!m.hasMatch() || !parseReal(m.captured(1), db, &value)) return false;
  // The unit letter is lowercased, so "D", "R" and "G" read like their lowercase forms.
  QChar unit = m.captured(2).isEmpty() ? QChar() : m.captured(2).at(0).toLower();
  if (unit.isNull()) {
    // Without a suffix, AUNITS 2 reads the number as grads and 3 as radians. Every other value,
    // and a missing database, reads it as degrees.
    const int aunits = db ? db->getAUNITS() : 0;
    unit = aunits == 2 ? QLatin1Char('g') : aunits == 3 ? QLatin1Char('r') : QLatin1Char('d');
  }
  // For example, "100g" gives 100·π/200 = π/2 and "90" in degrees gives 90·π/180 = π/2.
  if (unit == QLatin1Char('r'))
    *radians = value;
  else if (unit == QLatin1Char('g'))
    *radians = value * OdaPI / 200.0;
  else
    *radians = value * OdaPI / 180.0;
  return true;
}

FxParsedValue parseDouble(const QString& text, const QString& customType, const CFxVariant& current,
                          const CFxDatabase* db) {
  double v = 0;
  // Angle rows always answer radians, marked as having units.
  if (FxIsAngleType(customType)) {
    if (!parseAngle(text, db, &v)) return rejected(QStringLiteral("not an angle: \"%1\"").arg(text));
    return accepted(CFxVariant(v, true));
  }
  if (!parseReal(text, db, &v)) return rejected(QStringLiteral("not a number: \"%1\"").arg(text));
  // A Double row keeps the units flag of its current value; any other current kind gets the flag
  // set.
  const bool hasUnits = current.GetType() == CFxVariant::kDouble ? current.HasUnits() : true;
  return accepted(CFxVariant(v, hasUnits));
}

FxParsedValue parseInt32(const QString& text, const QString& customType) {
  long v = 0;
  // Lineweight rows also take words and millimetres; every other Int32 row takes only a plain
  // integer.
  if (customType == CFxPropertyType::kLineweightGUID) {
    if (!FxParseLineweight(text, &v)) return rejected(QStringLiteral("not a lineweight: \"%1\"").arg(text));
  } else if (!parseInt(text, &v)) {
    return rejected(QStringLiteral("not an integer: \"%1\"").arg(text));
  }
  return accepted(CFxVariant(v));
}

// A table that cannot be opened as a symbol table gives a null id, which parseObjectId reports as
// no such object.
OdDbObjectId recordByName(const OdDbObjectId& tableId, const QString& name) {
  OdDbObjectPtr table = tableId.openObject();
  OdDbSymbolTablePtr symbols = OdDbSymbolTable::cast(table.get());
  return symbols.get() ? symbols->getAt(OdString(name.toStdWString())) : OdDbObjectId();
}

// The text after '#' is read as hexadecimal, so "1A" is handle 26. Text that is not hexadecimal,
// or a missing database, gives a null id.
OdDbObjectId objectByHandle(const QString& hex, const CFxDatabase* db) {
  bool ok = false;
  const qulonglong handle = hex.toULongLong(&ok, 16);
  return ok && db ? db->getOdDbObjectId(OdDbHandle(handle)) : OdDbObjectId();
}

// A leading '#' is checked first, so it means a handle on every row. Names are looked up only for
// layer and linetype rows, so other object rows must be given by handle.
FxParsedValue parseObjectId(const QString& text, const QString& customType, const CFxDatabase* db) {
  if (!db) return rejected(QStringLiteral("no drawing to look \"%1\" up in").arg(text));
  OdDbObjectId id;
  if (text.startsWith(QLatin1Char('#')))
    id = objectByHandle(text.mid(1), db);
  else if (customType == CFxPropertyType::kLayerGUID)
    id = recordByName(db->getLayerTableId(), text);
  else if (customType == CFxPropertyType::kLinetypeGUID)
    id = recordByName(db->getLinetypeTableId(), text);
  else
    return rejected(QStringLiteral("give the object as #<handle>: \"%1\"").arg(text));
  if (id.isNull()) return rejected(QStringLiteral("no such object: \"%1\"").arg(text));
  return accepted(CFxVariant(id));
}

// The number of comma-separated parts must equal the dimension exactly; "1,2" on a 3D row is
// refused. Each part goes through parseReal, so drawing units apply.
FxParsedValue parsePoint(const QString& text, int dimension, const CFxDatabase* db) {
  const QStringList parts = text.split(QLatin1Char(','));
  double c[3] = {0, 0, 0};
  if (parts.size() != dimension)
    return rejected(QStringLiteral("give %1 coordinates: \"%2\"").arg(dimension).arg(text));
  for (int i = 0; i < dimension; ++i)
    if (!parseReal(parts[i], db, &c[i])) return rejected(QStringLiteral("not a coordinate: \"%1\"").arg(parts[i]));
  return accepted(dimension == 2 ? CFxVariant(OdGePoint2d(c[0], c[1])) : CFxVariant(OdGePoint3d(c[0], c[1], c[2])));
}

// The element whose tag is the integer given, else the one whose label reads so.
FxParsedValue parseChoice(const QString& text, const QString& customType, const CFxVariant& current,
                          const CFxDatabase* db) {
  // The choices come from the current value's collection, so a choice row can only be parsed
  // against a current value that carries them.
  const auto& elements = current.GetCollection().GetElements();
  // An integer text is tried as a tag first; with duplicate tags the first element wins.
  long tag = 0;
  if (parseInt(text, &tag))
    for (const auto& e : elements)
      if (e.GetTag().GetType() == CFxVariant::kInt32 && e.GetTag().GetInt32() == tag) return accepted(CFxVariant(e));
  for (const auto& e : elements)
    if (FxValueText(e.GetValue(), customType, db).compare(text.trimmed(), Qt::CaseInsensitive) == 0)
      return accepted(CFxVariant(e));
  // The refusal lists each choice as "label (tag)" so the user can see what is accepted.
  QStringList choices;
  for (const auto& e : elements)
    choices << QStringLiteral("%1 (%2)").arg(FxValueText(e.GetValue(), customType, db),
                                             FxValueText(e.GetTag(), QString(), db));
  return rejected(QStringLiteral("\"%1\" is none of the choices: %2").arg(text, choices.join(QStringLiteral(", "))));
}

// The editor is picked by the custom type where it names one, else by the
// declared kind, else (Auto) by what the getter answers.
int effectiveKind(int kind, const QString& customType, const CFxVariant& current) {
  // Transparency, layer and linetype rows get their own editors whatever the value or declared
  // kind says.
  if (customType == CFxPropertyType::kTransparencyGUID) return CFxVariant::kTransparency;
  if (customType == CFxPropertyType::kLayerGUID || customType == CFxPropertyType::kLinetypeGUID)
    return CFxVariant::kObjectId;
  // The palette edits what it shows: the kind of the value the getter
  // answers, whatever the row declares (an area declared Double but shown
  // as text is edited as text); the declared kind when nothing is shown.
  // Over table cells that differ the row shows the varies text: the declared
  // kind is edited then.
  const bool varies =
      current == CFxVariant(QCoreApplication::translate("CFxVariant", CFxVariant::varies));
  // For example, a row declared Double whose getter answers a String is parsed as String; an empty
  // current value falls back to the declared kind.
  const int shown = current.IsEmpty() || varies ? kind : int(current.GetType());
  // A single element shown on the row is edited as its whole choice list.
  if (shown == CFxVariant::kCollectionElement) return CFxVariant::kCollection;
  return shown == CFxVariant::kAuto ? int(CFxVariant::kString) : shown;
}

}  // namespace

// Accepts, in order: the words ByLayer, ByBlock and seven colour names; "r,g,b" with each part
// 0..255; or an index 1..255, optionally prefixed "color ". Case and surrounding spaces are
// ignored.
bool FxParseColor(const QString& input, OdCmColor* color) {
  static const struct {
    const char* name;
    OdCmColor color;
  } kWords[] = {
      {"bylayer", OdCmColor(OdCmEntityColor::kByLayer)},
      {"byblock", OdCmColor(OdCmEntityColor::kByBlock)},
      {"red", OdCmColor::fromIndex(1)},
      {"yellow", OdCmColor::fromIndex(2)},
      {"green", OdCmColor::fromIndex(3)},
      {"cyan", OdCmColor::fromIndex(4)},
      {"blue", OdCmColor::fromIndex(5)},
      {"magenta", OdCmColor::fromIndex(6)},
      {"white", OdCmColor::fromIndex(7)},
  };
  const QString text = input.trimmed().toLower();
  for (const auto& word : kWords)
    if (text == QLatin1String(word.name)) {
      *color = word.color;
      return true;
    }
  // Text with exactly three comma-separated parts is only ever read as RGB; if that fails, no
  // index reading is tried.
  const QStringList rgb = text.split(QLatin1Char(','));
  if (rgb.size() == 3) {
    long c[3];
    for (int i = 0; i < 3; ++i)
      if (!parseInt(rgb[i], &c[i]) || c[i] < 0 || c[i] > 255) return false;
    *color = OdCmColor::fromRGB(OdUInt8(c[0]), OdUInt8(c[1]), OdUInt8(c[2]));
    return true;
  }
  long index = 0;
  // Lowercasing has already run, so "Color 5" matches the prefix and gives index 5.
  const QString number = text.startsWith(QLatin1String("color ")) ? text.mid(6) : text;
  if (!parseInt(number, &index) || index < 1 || index > 255) return false;
  *color = OdCmColor::fromIndex(OdInt16(index));
  return true;
}

// Accepts ByLayer, ByBlock, or a percent from 0 to 90 with an optional trailing '%', so "50%" and
// "50" are the same.
bool FxParseTransparency(const QString& input, OdCmTransparency* transparency) {
  QString text = input.trimmed().toLower();
  if (text == QLatin1String("bylayer") || text == QLatin1String("byblock")) {
    *transparency =
        OdCmTransparency(text == QLatin1String("bylayer") ? OdCmTransparency::kByLayer : OdCmTransparency::kByBlock);
    return true;
  }
  if (text.endsWith(QLatin1Char('%'))) text.chop(1);
  bool ok = false;
  const double percent = text.toDouble(&ok);
  // The negated range test also refuses NaN, since every comparison with NaN is false.
  if (!ok || !(percent >= 0 && percent <= 90)) return false;
  *transparency = OdCmTransparency::fromPercent(percent);
  return true;
}

// The words map to their lineweight constants. "0.25 mm" becomes 25 hundredths, and a bare integer
// is taken as hundredths as it stands.
bool FxParseLineweight(const QString& input, long* weight) {
  static const struct {
    const char* name;
    long weight;
  } kWords[] = {{"bylayer", OdDb::kLnWtByLayer}, {"byblock", OdDb::kLnWtByBlock}, {"default", OdDb::kLnWtByLwDefault}};
  const QString text = input.trimmed().toLower();
  for (const auto& word : kWords)
    if (text == QLatin1String(word.name)) {
      *weight = word.weight;
      return true;
    }
  if (text.endsWith(QLatin1String("mm"))) {
    bool ok = false;
    const double mm = text.chopped(2).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(mm)) return false;
    *weight = std::lround(mm * 100.0);
    return true;
  }
  return parseInt(text, weight);
}

// The text is parsed in the kind chosen by effectiveKind, not necessarily the declared kind.
FxParsedValue FxParseValue(const QString& text, int kind, const QString& customType, const CFxVariant& current,
                           const CFxDatabase* db) {
  switch (effectiveKind(kind, customType, current)) {
    case CFxVariant::kDouble: return parseDouble(text, customType, current, db);
    case CFxVariant::kString: return accepted(CFxVariant(text));
    case CFxVariant::kInt32: return parseInt32(text, customType);
    case CFxVariant::kColor: {
      OdCmColor color;
      if (!FxParseColor(text, &color)) return rejected(QStringLiteral("not a colour: \"%1\"").arg(text));
      return accepted(CFxVariant(color));
    }
    case CFxVariant::kTransparency: {
      OdCmTransparency t;
      if (!FxParseTransparency(text, &t))
        return rejected(QStringLiteral("not a transparency (ByLayer, ByBlock, 0..90): \"%1\"").arg(text));
      return accepted(CFxVariant(t));
    }
    case CFxVariant::kObjectId: return parseObjectId(text, customType, db);
    case CFxVariant::kCollection: return parseChoice(text, customType, current, db);
    case CFxVariant::kPoint2d: return parsePoint(text, 2, db);
    case CFxVariant::kPoint3d: return parsePoint(text, 3, db);
  }
  // Any kind without a case above ends here; the message names the declared kind number, not the
  // effective one.
  return rejected(QStringLiteral("the row's kind %1 cannot be edited here").arg(kind));
}
