// What the host reports about an object, read once and then written as
// JSON (FxWriteObjectJson, streamed) or as text (TextRender.h): both say the
// same because both write the same report.
#pragma once

#include "JsonWriter.h"
#include "Readout.h"

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

struct FxObjectReportOptions {
  bool properties = true;  // palette rows too, not only the listing
  int vertex = 0;          // context of per-vertex rows
  int lineLimit = 0;       // lines per listing, 0 for all
  bool listInUcs = false;  // listings printed in the UCS
};

// One object: its classes and extensions, its palette rows and its listing.
struct FxObjectReport {
  QString handle;
  QString sample;  // the sample object's label, "" for others
  bool opened = false;
  QString className, provider, printer;
  bool hasDisplayName = false;  // false when the provider threw first
  QString displayName;
  bool hasProperties = false;  // asked for, and read without a throw
  CKestrelonContainerPtr container;  // keeps the rows' descriptions alive
  std::vector<FxRow> rows;
  std::vector<QString> texts;  // each row's value as the palette shows it
  FxListing listing;
  bool limited = false;  // a line limit was given: say whether it stopped the printer
  bool threw = false;    // the provider threw
  QString error;         // why it does not open, or what the provider threw
};

FxObjectReport FxReadObject(const OdDbObjectId& id, CFxDatabase* db, const QString& sampleLabel,
                            const FxObjectReportOptions& options);

// {"handle", "class", "displayName", "sample"?, "provider", "printer",
//  "properties"?, "listing", "stopped"?, "listingError"?, "error"?}
void FxWriteObjectJson(FxJsonWriter& json, const FxObjectReport& object, const CFxDatabase* db);
// {"category", "name", "kind", "customType", "dynamic", "readOnly", "icon",
//  "darkIcon", "value", "text", "error"?}; `text` the value's text when it
// is at hand already.
void FxWritePropertyJson(FxJsonWriter& json, const FxRow& row, const CFxDatabase* db, const QString* text = nullptr);

// The text the palette shows for the row's value.
QString FxRowText(const FxRow& row, const CFxDatabase* db);

// The same as trees, for callers that look into them.
QJsonObject FxObjectJson(const OdDbObjectId& id, CFxDatabase* db, const QString& sampleLabel,
                         const FxObjectReportOptions& options);
QJsonObject FxPropertyJson(const FxRow& row, const CFxDatabase* db);

// Every registered class deriving from OdDbObject, in registration order,
// and where its provider and printer come from.
struct FxClassReport {
  QString className, provider, providerFrom, printer, printerFrom;
};
std::vector<FxClassReport> FxClasses();
// [{"class", "provider", "providerFrom", "printer", "printerFrom"}]
void FxWriteClassesJson(FxJsonWriter& json, const std::vector<FxClassReport>& classes);
