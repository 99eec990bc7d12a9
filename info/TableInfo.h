// Listing of a table: where it stands, which way it runs, its size and style.
#pragma once

#include "info/InfoPrinter.h"

#include "DbTable.h"

class CFxTableInfo : public fxinfo::Printer<CFxTableInfo, OdDbTable> {
public:
  CFxString GetClassNameW(const OdDbObject* object) const override;
  static void Print(const OdDbTable& table, CFxPrintInfoContext& context);
};
