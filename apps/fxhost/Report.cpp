#include "Report.h"

#include "ValueFormat.h"

namespace {
QString classNameOrNone(const OdRxClass* c) { return c ? FxFromOd(c->name()) : QStringLiteral("none"); }

QJsonArray propertiesJson(const OdDbObject* object, CFxPropertyPEImpl* provider, CFxDatabase* db, int vertex) {
  QJsonArray out;
  if (!provider) return out;
  CKestrelonContainerPtr container = provider->Describe(object);
  for (const FxRow& row : FxReadRows(object, container.get(), vertex)) out.append(FxPropertyJson(row, db));
  return out;
}

void addListing(QJsonObject& o, const OdDbObject* object, CFxDatabase* db, int lineLimit, bool inUcs) {
  const FxListing listing = FxListObject(object, db, lineLimit, inUcs);
  o["listing"] = FxListingJson(listing);
  if (lineLimit > 0) o["stopped"] = listing.stopped;
  if (!listing.error.isEmpty()) o["listingError"] = listing.error;
}
}  // namespace

QJsonObject FxPropertyJson(const FxRow& row, const CFxDatabase* db) {
  const CFxPropertyDescription* d = row.desc;
  const QString& customType = d->GetType().GetCustomType();
  QJsonObject o{
      {"category", d->GetCategory()},
      {"name", d->GetName()},
      {"kind", d->GetType().GetKind()},
      {"customType", FxCustomTypeName(customType)},
      {"dynamic", d->IsDynamic()},
      {"readOnly", row.readOnly},
      {"icon", d->GetIcon()},
      {"darkIcon", d->GetDarkIcon()},
      {"value", FxValueJson(row.value, customType, db)},
      {"text", FxValueText(row.value, customType, db)},
  };
  if (!row.error.isEmpty()) o["error"] = row.error;
  return o;
}

QJsonArray FxListingJson(const FxListing& listing) {
  QJsonArray out;
  for (const CFxInfoLine& line : listing.lines)
    out.append(line.bare ? QJsonObject{{"text", line.value}}
                         : QJsonObject{{"label", line.label}, {"value", line.value}});
  return out;
}

QJsonObject FxObjectJson(const OdDbObjectId& id, CFxDatabase* db, const QString& sampleLabel,
                         const FxObjectReportOptions& options) {
  QJsonObject o{{"handle", FxFromOd(id.getHandle().ascii())}};
  if (!sampleLabel.isEmpty()) o["sample"] = sampleLabel;
  OdDbObjectPtr object = id.openObject(OdDb::kForRead);
  if (object.isNull()) {
    o["error"] = QStringLiteral("the object does not open for read");
    return o;
  }
  CFxPropertyPEImpl* provider = FxProviderOf(object->isA());
  o["class"] = FxFromOd(object->isA()->name());
  o["provider"] = FxProviderName(provider);
  o["printer"] = FxPrinterName(FxPrinterOf(object->isA()));
  try {
    o["displayName"] = provider ? provider->GetClassNameW(object.get()) : QString();
    if (options.properties) o["properties"] = propertiesJson(object.get(), provider, db, options.vertex);
  } catch (const OdError& e) {
    o["error"] = FxErrorText(e);
  } catch (const std::exception& e) {
    o["error"] = QString::fromLocal8Bit(e.what());
  }
  addListing(o, object.get(), db, options.lineLimit, options.listInUcs);
  return o;
}

QJsonObject FxClassesJson() {
  QJsonArray classes;
  for (const OdRxClass* c : odrxClasses()) {
    if (!OdDbObject::desc() || !c->isDerivedFrom(OdDbObject::desc())) continue;
    classes.append(QJsonObject{
        {"class", FxFromOd(c->name())},
        {"provider", FxProviderName(FxProviderOf(c))},
        {"providerFrom", classNameOrNone(FxProviderHolder(c))},
        {"printer", FxPrinterName(FxPrinterOf(c))},
        {"printerFrom", classNameOrNone(FxPrinterHolder(c))},
    });
  }
  return {{"classes", classes}};
}
