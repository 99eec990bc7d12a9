// Listing of a viewport entity: its annotation scale.
#pragma once

#include "info/InfoPrinter.h"

#include "DbViewport.h"

class CFxViewportInfo : public fxinfo::Printer<CFxViewportInfo, OdDbViewport> {
public:
  static void Print(const OdDbViewport& viewport, CFxPrintInfoContext& context);
};
