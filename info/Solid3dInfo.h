// Listing of a 3D solid: where it sits.
#pragma once

#include "info/InfoPrinter.h"

#include "DbSimpleEntities.h"

class CFx3dSolidInfo : public fxinfo::Printer<CFx3dSolidInfo, OdDb3dSolid> {
public:
  static void Print(const OdDb3dSolid& object, CFxPrintInfoContext& context);
};
