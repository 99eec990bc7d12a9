// Listing of a planar surface: isolines and bounding box.
#pragma once

#include "info/InfoPrinter.h"

#include "DbSurfaces.h"

class CFxPlaneSurfaceInfo : public fxinfo::Printer<CFxPlaneSurfaceInfo, OdDbPlaneSurface> {
public:
  static void Print(const OdDbPlaneSurface& object, CFxPrintInfoContext& context);
};
