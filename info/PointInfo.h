// Listing of a point: position and the direction of its X axis.
#pragma once

#include "info/InfoPrinter.h"

#include "DbSimpleEntities.h"

class CFxPointInfo : public fxinfo::Printer<CFxPointInfo, OdDbPoint> {
public:
  static void Print(const OdDbPoint& object, CFxPrintInfoContext& context);
};
