// Listing of a region: area, perimeter and bounding box.
#pragma once

#include "info/InfoPrinter.h"

#include "DbSimpleEntities.h"

class CFxRegionInfo : public fxinfo::Printer<CFxRegionInfo, OdDbRegion> {
public:
  static void Print(const OdDbRegion& object, CFxPrintInfoContext& context);
};
