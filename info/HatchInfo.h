// Listing of a hatch: its pattern, area, associativity and origin.
#pragma once

#include "info/InfoPrinter.h"

#include "DbHatch.h"

class CFxHatchInfo : public fxinfo::Printer<CFxHatchInfo, OdDbHatch> {
public:
  static void Print(const OdDbHatch& hatch, CFxPrintInfoContext& context);
};
