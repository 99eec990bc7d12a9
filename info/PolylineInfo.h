// Listing of a lightweight polyline: closed or open, area, perimeter and
// every vertex.
#pragma once

#include "info/InfoPrinter.h"

#include "DbCurves.h"

class CFxPolylineInfo : public fxinfo::Printer<CFxPolylineInfo, OdDbPolyline> {
public:
  static void Print(const OdDbPolyline& polyline, CFxPrintInfoContext& context);
};
