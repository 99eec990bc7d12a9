/*
 * Turns a CFxVariant into the text the palette shows and into a JSON value. Both paths dispatch on
 * the variant's type and refine by the row's custom type for angles, lineweights, colors,
 * transparency, object ids, collections and points. With a database, reals and angles are
 * formatted by its drawing-unit service. Without one they fall back to plain numbers with twelve
 * significant digits, and angles are given in degrees. Collection text shows the current element's
 * value, and the JSON for collections and elements recurses through FxWriteValueJson.
 */
#include "ValueFormat.h"

#include "DbSymbolTable.h"
#include "FxPropertyDescription.h"
#include "FxUtils.h"


#include <cmath>

namespace {

// Twelve significant digits hide binary noise: 0.1 + 0.2 prints as "0.3".
QString plainNumber(double v) { return QString::number(v, 'g', 12); }

QString realText(double v, const CFxDatabase* db) {
  return db ? db->GetDrawingUnitService()->FormatReal(v) : plainNumber(v);
}

QString angleText(double radians, const CFxDatabase* db) {
  // Without a database, radians become degrees: pi/2 gives "90".
  return db ? db->GetDrawingUnitService()->FormatAngle(radians) : plainNumber(radians * 180.0 / OdaPI);
}

QString doubleText(const CFxVariant& v, const QString& customType, const CFxDatabase* db) {
  if (FxIsAngleType(customType)) return angleText(v.GetDouble(), db);
  // Only doubles flagged with units go through the drawing-unit formatting; others print as plain
  // numbers.
  return v.HasUnits() ? realText(v.GetDouble(), db) : plainNumber(v.GetDouble());
}

QString collectionText(const CFxVariantCollection& c, const QString& customType, const CFxDatabase* db) {
  const auto& elements = c.GetElements();
  // A negative or out-of-range current index, such as -1, gives empty text rather than an
  // out-of-bounds read.
  if (c.GetCurrent() < 0 || c.GetCurrent() >= long(elements.size())) return QString();
  return FxValueText(elements[size_t(c.GetCurrent())].GetValue(), customType, db);
}

QString colorMethodName(const OdCmColor& c) {
  switch (c.colorMethod()) {
    case OdCmEntityColor::kByLayer: return QStringLiteral("ByLayer");
    case OdCmEntityColor::kByBlock: return QStringLiteral("ByBlock");
    case OdCmEntityColor::kByACI: return QStringLiteral("ACI");
    case OdCmEntityColor::kByColor: return QStringLiteral("RGB");
    case OdCmEntityColor::kForeground: return QStringLiteral("Foreground");
    case OdCmEntityColor::kNone: return QStringLiteral("None");
  }
  // Reached for any color method outside the cases above.
  return QStringLiteral("Unknown");
}

void writeColor(FxJsonWriter& json, const OdCmColor& c) {
  json.beginObject();
  if (c.isByACI()) json.key("index").number(c.colorIndex());
  json.key("kind").string(QStringLiteral("color"));
  json.key("method").string(colorMethodName(c));
  if (c.isByColor()) {
    json.key("rgb").beginArray();
    // The rgb array is written only for colors set by RGB.
    for (double channel : {c.red(), c.green(), c.blue()}) json.number(channel);
    json.endArray();
  }
  json.key("text").string(CFxUtils::ColorToDisplayString(c));
  json.endObject();
}

void writeTransparency(FxJsonWriter& json, const OdCmTransparency& t) {
  // Indexed by t.method(), so the order must follow the transparency method enum: ByLayer,
  // ByBlock, ByAlpha, then the error value.
  static const char* const kMethods[] = {"ByLayer", "ByBlock", "ByAlpha", "Error"};
  json.beginObject();
  if (t.isByAlpha()) json.key("alpha").number(t.alpha());
  json.key("kind").string(QStringLiteral("transparency"));
  json.key("method").string(QLatin1String(kMethods[t.method()]));
  if (t.isByAlpha()) json.key("percent").number(FxTransparencyPercent(t));
  json.key("text").string(FxTransparencyText(t));
  json.endObject();
}

void writeObjectId(FxJsonWriter& json, const OdDbObjectId& id) {
  json.beginObject();
  json.key("handle").string(QString::fromStdWString(id.getHandle().ascii().str()));
  json.key("kind").string(QStringLiteral("objectId"));
  json.key("name").string(FxObjectIdText(id));
  json.endObject();
}

// The members of an element, in an object the caller opens: "kind" may come between.
void writeElementMembers(FxJsonWriter& json, const CFxVariantCollectionElement& e, const QString& customType,
                         const CFxDatabase* db, const char* kind) {
  if (kind) json.key("kind").string(QLatin1String(kind));
  json.key("tag");
  // The tag gets an empty custom type, so none of the type-specific formatting applies to it.
  FxWriteValueJson(json, e.GetTag(), QString(), db);
  json.key("value");
  FxWriteValueJson(json, e.GetValue(), customType, db);
}

// A choice list: its elements are written straight out, no tree per row.
void writeCollection(FxJsonWriter& json, const CFxVariantCollection& c, const QString& customType,
                     const CFxDatabase* db) {
  json.beginObject();
  // The current index is written as stored, even when it is out of range; "text" is then empty.
  json.key("current").number(c.GetCurrent());
  json.key("elements").beginArray();
  for (const auto& e : c.GetElements()) {
    json.beginObject();
    writeElementMembers(json, e, customType, db, nullptr);
    json.endObject();
  }
  json.endArray();
  json.key("kind").string(QStringLiteral("collection"));
  json.key("text").string(collectionText(c, customType, db));
  json.endObject();
}

void writePoint(FxJsonWriter& json, const char* kind, std::initializer_list<std::pair<const char*, double>> axes) {
  json.beginObject();
  json.key("kind").string(QLatin1String(kind));
  for (const auto& axis : axes) json.key(axis.first).number(axis.second);
  json.endObject();
}

}  // namespace

bool FxIsAngleType(const QString& customType) {
  return customType == CFxPropertyType::kAngleGUID || customType == CFxPropertyType::kOrientGUID;
}

QString FxCustomTypeName(const QString& customType) {
  const QString name = CFxPropertyType::NameOf(customType);
  // An unknown custom type is shown as its raw string.
  return name.isEmpty() ? customType : name;
}

QString FxLineweightText(long weight) {
  switch (weight) {
    case OdDb::kLnWtByLayer: return QStringLiteral("ByLayer");
    case OdDb::kLnWtByBlock: return QStringLiteral("ByBlock");
    case OdDb::kLnWtByLwDefault: return QStringLiteral("Default");
  }
  // The weight is in hundredths of a millimetre: 25 gives "0.25 mm" and 211 gives "2.11 mm".
  return QStringLiteral("%1 mm").arg(weight / 100.0, 0, 'f', 2);
}

// Alpha 255 (opaque) gives 0 and alpha 0 gives 100. Alpha 128 gives 127 * 100 / 255 = 49.8, which
// rounds to 50.
int FxTransparencyPercent(const OdCmTransparency& t) { return int(std::lround((255 - t.alpha()) * 100.0 / 255.0)); }

QString FxTransparencyText(const OdCmTransparency& t) {
  switch (t.method()) {
    case OdCmTransparency::kByLayer: return QStringLiteral("ByLayer");
    case OdCmTransparency::kByBlock: return QStringLiteral("ByBlock");
    case OdCmTransparency::kByAlpha: return QString::number(FxTransparencyPercent(t));
    case OdCmTransparency::kErrorValue: break;
  }
  return QStringLiteral("?");
}

QString FxObjectIdText(const OdDbObjectId& id) {
  if (id.isNull()) return QString();
  // Passing true also opens erased objects, so an erased record still shows its name.
  OdDbObjectPtr object = id.openObject(OdDb::kForRead, true);
  OdDbSymbolTableRecordPtr record = OdDbSymbolTableRecord::cast(object.get());
  if (record.get()) return QString::fromStdWString(record->getName().str());
  // Anything that is not a symbol table record, including an object that fails to open, shows as
  // '#' plus its handle.
  return QLatin1Char('#') + QString::fromStdWString(id.getHandle().ascii().str());
}

QString FxValueText(const CFxVariant& v, const QString& customType, const CFxDatabase* db) {
  switch (v.GetType()) {
    case CFxVariant::kAuto: return QString();
    case CFxVariant::kDouble: return doubleText(v, customType, db);
    case CFxVariant::kString: return v.GetString();
    case CFxVariant::kInt32:
      // Only int32 values of the lineweight custom type get lineweight text; other int32 values
      // print as plain integers.
      return customType == CFxPropertyType::kLineweightGUID ? FxLineweightText(v.GetInt32())
                                                            : QString::number(v.GetInt32());
    case CFxVariant::kColor: return CFxUtils::ColorToDisplayString(v.GetColor());
    case CFxVariant::kCollection: return collectionText(v.GetCollection(), customType, db);
    case CFxVariant::kCollectionElement: return FxValueText(v.GetCollectionElement().GetValue(), customType, db);
    case CFxVariant::kObjectId: return FxObjectIdText(v.GetId());
    case CFxVariant::kPoint2d: {
      const OdGePoint2d p = v.GetPoint2d();
      return realText(p.x, db) + QStringLiteral(", ") + realText(p.y, db);
    }
    case CFxVariant::kPoint3d: {
      const OdGePoint3d p = v.GetPoint3d();
      return QStringList{realText(p.x, db), realText(p.y, db), realText(p.z, db)}.join(QStringLiteral(", "));
    }
    case CFxVariant::kTransparency: return FxTransparencyText(v.GetTransparency());
  }
  return QString();
}

void FxWriteValueJson(FxJsonWriter& json, const CFxVariant& v, const QString& customType, const CFxDatabase* db) {
  switch (v.GetType()) {
    case CFxVariant::kAuto: return json.null();
    // The JSON keeps the raw double, while the text form applies units and angle formatting.
    case CFxVariant::kDouble: return json.number(v.GetDouble());
    case CFxVariant::kString: return json.string(v.GetString());
    case CFxVariant::kInt32: return json.number(v.GetInt32());
    case CFxVariant::kColor: return writeColor(json, v.GetColor());
    case CFxVariant::kCollection: return writeCollection(json, v.GetCollection(), customType, db);
    case CFxVariant::kCollectionElement:
      json.beginObject();
      writeElementMembers(json, v.GetCollectionElement(), customType, db, "collectionElement");
      return json.endObject();
    case CFxVariant::kObjectId: return writeObjectId(json, v.GetId());
    case CFxVariant::kPoint2d: {
      const OdGePoint2d p = v.GetPoint2d();
      return writePoint(json, "point2d", {{"x", p.x}, {"y", p.y}});
    }
    case CFxVariant::kPoint3d: {
      const OdGePoint3d p = v.GetPoint3d();
      return writePoint(json, "point3d", {{"x", p.x}, {"y", p.y}, {"z", p.z}});
    }
    case CFxVariant::kTransparency: return writeTransparency(json, v.GetTransparency());
  }
  // Any variant type not handled above is written as null.
  json.null();
}

QJsonValue FxValueJson(const CFxVariant& value, const QString& customType, const CFxDatabase* db) {
  // Uses the same writer as the streaming path, so the tree matches the streamed value.
  return FxJsonTree([&](FxJsonWriter& json) { FxWriteValueJson(json, value, customType, db); });
}
