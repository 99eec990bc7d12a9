// Listing of a helix: position, length, radii, turns and axis.
#pragma once

#include "info/InfoPrinter.h"

#include "DbCurves.h"

class CFxHelixInfo : public fxinfo::Printer<CFxHelixInfo, OdDbHelix> {
public:
  static void Print(const OdDbHelix& helix, CFxPrintInfoContext& context);
};
