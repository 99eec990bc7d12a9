// Listing of a 2D polyline: closed or open, widths, area, length and every vertex.
#pragma once

#include "info/InfoPrinter.h"

#include "DbPolylines.h"

class CFx2dPolylineInfo : public fxinfo::Printer<CFx2dPolylineInfo, OdDb2dPolyline> {
public:
  static void Print(const OdDb2dPolyline& object, CFxPrintInfoContext& context);
};
