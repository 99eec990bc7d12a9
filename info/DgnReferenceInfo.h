// Listing of a DGN underlay: its name, placement, adjustment and clipping.
#pragma once

#include "info/InfoPrinter.h"

#include "DbUnderlay.h"

class CFxDgnReferenceInfo : public fxinfo::Printer<CFxDgnReferenceInfo, OdDbDgnReference> {
public:
  static void Print(const OdDbDgnReference& underlay, CFxPrintInfoContext& context);
};
