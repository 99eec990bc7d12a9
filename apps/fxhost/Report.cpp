/*
 * Builds an FxObjectReport for one object id and writes it as JSON through the streaming
 * FxJsonWriter: open state, class, provider and printer names, display name, palette rows with
 * their texts, and the printer listing. The same writer pattern covers a single row and the class
 * table. FxReadObject runs first; the writers only read the finished report, so the JSON and text
 * outputs agree. FxObjectJson and FxPropertyJson turn the same writers into Qt trees through
 * FxJsonTree. Each writer emits its keys in alphabetical order.
 */
#include "Report.h"

#include "ValueFormat.h"

namespace {
QString classNameOrNone(const OdRxClass* c) { return c ? FxFromOd(c->name()) : QStringLiteral("none"); }

// The rows and their texts: what fails in either fails the whole palette.
void readProperties(FxObjectReport& r, const OdDbObject* object, CFxPropertyPEImpl* provider, int vertex,
                    const CFxDatabase* db) {
  // With no provider there are no rows, but hasProperties still becomes true, so an empty
  // properties array is written.
  if (provider) {
    // The container is kept in the report so the rows' description pointers stay valid after this
    // function returns.
    r.container = provider->Describe(object);
    r.rows = FxReadRows(object, r.container.get(), vertex);
    for (const FxRow& row : r.rows) r.texts.push_back(FxRowText(row, db));
  }
  // Reached only if Describe, every row read and every text format returned without a throw.
  r.hasProperties = true;
}
}  // namespace

FxObjectReport FxReadObject(const OdDbObjectId& id, CFxDatabase* db, const QString& sampleLabel,
                            const FxObjectReportOptions& options) {
  FxObjectReport r;
  r.handle = FxFromOd(id.getHandle().ascii());
  r.sample = sampleLabel;
  // If the object fails to open, the report keeps opened false and carries only handle, sample and
  // error.
  OdDbObjectPtr object = id.openObject(OdDb::kForRead);
  if (object.isNull()) {
    r.error = QStringLiteral("the object does not open for read");
    return r;
  }
  r.opened = true;
  CFxPropertyPEImpl* provider = FxProviderOf(object->isA());
  r.className = FxFromOd(object->isA()->name());
  r.provider = FxProviderName(provider);
  r.printer = FxPrinterName(FxPrinterOf(object->isA()));
  try {
    // GetClassNameW may throw, and hasDisplayName is set only after it returns. The properties are
    // read only once the display name has been read.
    r.displayName = provider ? provider->GetClassNameW(object.get()) : QString();
    r.hasDisplayName = true;
    if (options.properties) readProperties(r, object.get(), provider, options.vertex, db);
  } catch (const OdError& e) {
    r.threw = true;
    r.error = FxErrorText(e);
  } catch (const std::exception& e) {
    r.threw = true;
    r.error = QString::fromLocal8Bit(e.what());
  }
  // Drops rows and texts that a throw cut off partway, so a half-read palette is never written.
  if (!r.hasProperties) r.rows.clear(), r.texts.clear();
  // The listing is read even after the provider threw, because FxListObject catches the printer's
  // own errors.
  r.listing = FxListObject(object.get(), db, options.lineLimit, options.listInUcs);
  // The writers report "stopped" only when a limit was asked for.
  r.limited = options.lineLimit > 0;
  return r;
}

QString FxRowText(const FxRow& row, const CFxDatabase* db) {
  return FxValueText(row.value, row.desc->GetType().GetCustomType(), db);
}

void FxWritePropertyJson(FxJsonWriter& json, const FxRow& row, const CFxDatabase* db, const QString* text) {
  const CFxPropertyDescription* d = row.desc;
  const QString& customType = d->GetType().GetCustomType();
  json.beginObject();
  json.key("category").string(d->GetCategory());
  json.key("customType").string(FxCustomTypeName(customType));
  json.key("darkIcon").string(d->GetDarkIcon());
  json.key("dynamic").boolean(d->IsDynamic());
  if (!row.error.isEmpty()) json.key("error").string(row.error);
  json.key("icon").string(d->GetIcon());
  json.key("kind").number(d->GetType().GetKind());
  json.key("name").string(d->GetName());
  json.key("readOnly").boolean(row.readOnly);
  json.key("text").string(text ? *text : FxRowText(row, db));
  json.key("value");
  FxWriteValueJson(json, row.value, customType, db);
  json.endObject();
}

void FxWriteObjectJson(FxJsonWriter& json, const FxObjectReport& o, const CFxDatabase* db) {
  json.beginObject();
  if (!o.opened) {
    json.key("error").string(o.error);
    json.key("handle").string(o.handle);
    if (!o.sample.isEmpty()) json.key("sample").string(o.sample);
    // Closes the error-only object early; the remaining keys need an opened object.
    return json.endObject();
  }
  json.key("class").string(o.className);
  if (o.hasDisplayName) json.key("displayName").string(o.displayName);
  if (o.threw) json.key("error").string(o.error);
  json.key("handle").string(o.handle);
  json.key("listing").beginArray();
  for (const CFxInfoLine& line : o.listing.lines) {
    json.beginObject();
    if (line.bare) {
      json.key("text").string(line.value);
    } else {
      json.key("label").string(line.label);
      json.key("value").string(line.value);
    }
    json.endObject();
  }
  json.endArray();
  if (!o.listing.error.isEmpty()) json.key("listingError").string(o.listing.error);
  json.key("printer").string(o.printer);
  if (o.hasProperties) {
    json.key("properties").beginArray();
    // When hasProperties is true, texts was filled row by row from the same rows, so index i
    // matches. Passing the text avoids formatting it again.
    for (std::size_t i = 0; i < o.rows.size(); ++i) FxWritePropertyJson(json, o.rows[i], db, &o.texts[i]);
    json.endArray();
  }
  json.key("provider").string(o.provider);
  if (!o.sample.isEmpty()) json.key("sample").string(o.sample);
  if (o.limited) json.key("stopped").boolean(o.listing.stopped);
  json.endObject();
}

QJsonObject FxObjectJson(const OdDbObjectId& id, CFxDatabase* db, const QString& sampleLabel,
                         const FxObjectReportOptions& options) {
  const FxObjectReport report = FxReadObject(id, db, sampleLabel, options);
  // Uses the same writer as the streaming path, so the tree has the same keys.
  return FxJsonTree([&](FxJsonWriter& json) { FxWriteObjectJson(json, report, db); }).toObject();
}

QJsonObject FxPropertyJson(const FxRow& row, const CFxDatabase* db) {
  return FxJsonTree([&](FxJsonWriter& json) { FxWritePropertyJson(json, row, db); }).toObject();
}

std::vector<FxClassReport> FxClasses() {
  std::vector<FxClassReport> classes;
  for (const OdRxClass* c : odrxClasses()) {
    // Skips classes not derived from OdDbObject. If OdDbObject itself is not registered, no class
    // is listed.
    if (!OdDbObject::desc() || !c->isDerivedFrom(OdDbObject::desc())) continue;
    // The values follow FxClassReport's field order: className, provider, providerFrom, printer,
    // printerFrom.
    classes.push_back({FxFromOd(c->name()), FxProviderName(FxProviderOf(c)), classNameOrNone(FxProviderHolder(c)),
                       FxPrinterName(FxPrinterOf(c)), classNameOrNone(FxPrinterHolder(c))});
  }
  return classes;
}

void FxWriteClassesJson(FxJsonWriter& json, const std::vector<FxClassReport>& classes) {
  json.beginArray();
  for (const FxClassReport& c : classes) {
    json.beginObject();
    json.key("class").string(c.className);
    json.key("printer").string(c.printer);
    json.key("printerFrom").string(c.printerFrom);
    json.key("provider").string(c.provider);
    json.key("providerFrom").string(c.providerFrom);
    json.endObject();
  }
  json.endArray();
}
