// Listing of a 3D polyline: area, length and every vertex.
#pragma once

#include "info/InfoPrinter.h"

#include "DbPolylines.h"

class CFx3dPolylineInfo : public fxinfo::Printer<CFx3dPolylineInfo, OdDb3dPolyline> {
public:
  static void Print(const OdDb3dPolyline& object, CFxPrintInfoContext& context);
};
