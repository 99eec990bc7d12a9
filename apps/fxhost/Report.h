// What the host reports, as JSON objects; the text output is drawn from
// these too, so both always say the same.
#pragma once

#include "Readout.h"

#include <QJsonArray>
#include <QJsonObject>

// {"category", "name", "kind", "customType", "dynamic", "readOnly", "icon",
//  "darkIcon", "value", "text", "error"?}
QJsonObject FxPropertyJson(const FxRow& row, const CFxDatabase* db);

// [{"label", "value"} or {"text"}]
QJsonArray FxListingJson(const FxListing& listing);

struct FxObjectReportOptions {
  bool properties = true;  // palette rows too, not only the listing
  int vertex = 0;          // context of per-vertex rows
  int lineLimit = 0;       // lines per listing, 0 for all
  bool listInUcs = false;  // listings printed in the UCS
};

// {"handle", "class", "displayName", "sample"?, "provider", "printer",
//  "properties"?, "listing", "stopped"?, "listingError"?, "error"?}
QJsonObject FxObjectJson(const OdDbObjectId& id, CFxDatabase* db, const QString& sampleLabel,
                         const FxObjectReportOptions& options);

// {"classes": [{"class", "provider", "providerFrom", "printer", "printerFrom"}]}
// for every registered class deriving from OdDbObject, in registration order.
QJsonObject FxClassesJson();
