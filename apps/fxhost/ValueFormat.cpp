#include "ValueFormat.h"

#include "DbSymbolTable.h"
#include "FxPropertyDescription.h"
#include "FxUtils.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace {

QString plainNumber(double v) { return QString::number(v, 'g', 12); }

QString realText(double v, const CFxDatabase* db) {
  return db ? db->GetDrawingUnitService()->FormatReal(v) : plainNumber(v);
}

QString angleText(double radians, const CFxDatabase* db) {
  return db ? db->GetDrawingUnitService()->FormatAngle(radians) : plainNumber(radians * 180.0 / OdaPI);
}

QString doubleText(const CFxVariant& v, const QString& customType, const CFxDatabase* db) {
  if (FxIsAngleType(customType)) return angleText(v.GetDouble(), db);
  return v.HasUnits() ? realText(v.GetDouble(), db) : plainNumber(v.GetDouble());
}

QString collectionText(const CFxVariantCollection& c, const QString& customType, const CFxDatabase* db) {
  const auto& elements = c.GetElements();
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
  return QStringLiteral("Unknown");
}

QJsonObject colorJson(const OdCmColor& c) {
  QJsonObject o{{"kind", "color"}, {"method", colorMethodName(c)}, {"text", CFxUtils::ColorToDisplayString(c)}};
  if (c.isByACI()) o["index"] = c.colorIndex();
  if (c.isByColor()) o["rgb"] = QJsonArray{c.red(), c.green(), c.blue()};
  return o;
}

QJsonObject transparencyJson(const OdCmTransparency& t) {
  static const char* const kMethods[] = {"ByLayer", "ByBlock", "ByAlpha", "Error"};
  QJsonObject o{{"kind", "transparency"}, {"method", kMethods[t.method()]}, {"text", FxTransparencyText(t)}};
  if (t.isByAlpha()) {
    o["alpha"] = t.alpha();
    o["percent"] = FxTransparencyPercent(t);
  }
  return o;
}

QJsonObject objectIdJson(const OdDbObjectId& id) {
  return {{"kind", "objectId"},
          {"handle", QString::fromStdWString(id.getHandle().ascii().str())},
          {"name", FxObjectIdText(id)}};
}

QJsonObject elementJson(const CFxVariantCollectionElement& e, const QString& customType, const CFxDatabase* db) {
  return {{"value", FxValueJson(e.GetValue(), customType, db)}, {"tag", FxValueJson(e.GetTag(), QString(), db)}};
}

QJsonObject collectionJson(const CFxVariantCollection& c, const QString& customType, const CFxDatabase* db) {
  QJsonArray elements;
  for (const auto& e : c.GetElements()) elements.append(elementJson(e, customType, db));
  return {{"kind", "collection"},
          {"current", int(c.GetCurrent())},
          {"elements", elements},
          {"text", collectionText(c, customType, db)}};
}

}  // namespace

bool FxIsAngleType(const QString& customType) {
  return customType == CFxPropertyType::kAngleGUID || customType == CFxPropertyType::kOrientGUID;
}

QString FxCustomTypeName(const QString& customType) {
  const QString name = CFxPropertyType::NameOf(customType);
  return name.isEmpty() ? customType : name;
}

QString FxLineweightText(long weight) {
  switch (weight) {
    case OdDb::kLnWtByLayer: return QStringLiteral("ByLayer");
    case OdDb::kLnWtByBlock: return QStringLiteral("ByBlock");
    case OdDb::kLnWtByLwDefault: return QStringLiteral("Default");
  }
  return QStringLiteral("%1 mm").arg(weight / 100.0, 0, 'f', 2);
}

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
  OdDbObjectPtr object = id.openObject(OdDb::kForRead, true);
  OdDbSymbolTableRecordPtr record = OdDbSymbolTableRecord::cast(object.get());
  if (record.get()) return QString::fromStdWString(record->getName().str());
  return QLatin1Char('#') + QString::fromStdWString(id.getHandle().ascii().str());
}

QString FxValueText(const CFxVariant& v, const QString& customType, const CFxDatabase* db) {
  switch (v.GetType()) {
    case CFxVariant::kAuto: return QString();
    case CFxVariant::kDouble: return doubleText(v, customType, db);
    case CFxVariant::kString: return v.GetString();
    case CFxVariant::kInt32:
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

QJsonValue FxValueJson(const CFxVariant& v, const QString& customType, const CFxDatabase* db) {
  switch (v.GetType()) {
    case CFxVariant::kAuto: return QJsonValue::Null;
    case CFxVariant::kDouble: return v.GetDouble();
    case CFxVariant::kString: return v.GetString();
    case CFxVariant::kInt32: return double(v.GetInt32());
    case CFxVariant::kColor: return colorJson(v.GetColor());
    case CFxVariant::kCollection: return collectionJson(v.GetCollection(), customType, db);
    case CFxVariant::kCollectionElement: {
      QJsonObject o = elementJson(v.GetCollectionElement(), customType, db);
      o["kind"] = "collectionElement";
      return o;
    }
    case CFxVariant::kObjectId: return objectIdJson(v.GetId());
    case CFxVariant::kPoint2d: {
      const OdGePoint2d p = v.GetPoint2d();
      return QJsonObject{{"kind", "point2d"}, {"x", p.x}, {"y", p.y}};
    }
    case CFxVariant::kPoint3d: {
      const OdGePoint3d p = v.GetPoint3d();
      return QJsonObject{{"kind", "point3d"}, {"x", p.x}, {"y", p.y}, {"z", p.z}};
    }
    case CFxVariant::kTransparency: return transparencyJson(v.GetTransparency());
  }
  return QJsonValue::Null;
}
