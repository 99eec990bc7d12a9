// What the host asks of the module for one object: its provider and rows,
// its printer and listing, and the C++ names of both.
#pragma once

#include "FxPrintInfo.h"
#include "FxPropertyPEImpl.h"
#include "FxRowCall.h"

#include <typeinfo>
#include <vector>

CFxPropertyPEImpl* FxProviderOf(const OdRxClass* objectClass);
CFxPrintObjectInfoPE* FxPrinterOf(const OdRxClass* objectClass);
// The nearest class from objectClass up that has the extension attached itself.
const OdRxClass* FxProviderHolder(const OdRxClass* objectClass);
const OdRxClass* FxPrinterHolder(const OdRxClass* objectClass);

// C++ class names, "none" for null.
QString FxProviderName(const CFxPropertyPEImpl* provider);
QString FxPrinterName(const CFxPrintObjectInfoPE* printer);
// Demangled, without an OdStaticRxObject<> or OdRxObjectImpl<> wrapper.
QString FxCppClassName(const std::type_info& type);
// A drawing database string as Qt text.
QString FxFromOd(const OdString& s);

// Rows about one vertex (or control or fit point) get its index as context.
bool FxIsPerVertexRow(const CFxPropertyDescription* desc);
CFxVariant FxRowContext(const CFxPropertyDescription* desc, int vertex);

// One row as the palette reads it.
struct FxRow {
  const CFxPropertyDescription* desc = nullptr;
  CFxVariant value;
  bool readOnly = false;
  QString error;  // what the getter or read-only test threw
};
FxRow FxReadRow(const OdDbObject* object, const CFxPropertyDescription* desc, int vertex);

// All rows of an object; `container` keeps the descriptions alive.
std::vector<FxRow> FxReadRows(const OdDbObject* object, const CKestrelonContainer* container, int vertex);

// The row with that name (and category, when one is given): the first, or
// the occurrence-th of several (counted from 1).
const CFxPropertyDescription* FxFindRow(const CKestrelonContainer* container, const QString& name,
                                        const QString& category = QString(), int occurrence = 1);

struct FxListing {
  std::vector<CFxInfoLine> lines;
  bool stopped = false;  // the printer stopped at the line limit
  QString error;         // what the printer threw
};
// lineLimit 0: no limit. inUcs: printed in the current UCS.
FxListing FxListObject(const OdDbObject* object, CFxDatabase* db, int lineLimit, bool inUcs = false);

// The text of an exception the module threw.
QString FxErrorText(const OdError& e);
