// Listing of a circle: centre, radius, circumference and area.
#pragma once

#include "info/InfoPrinter.h"

#include "DbCurves.h"

class CFxCircleInfo : public fxinfo::Printer<CFxCircleInfo, OdDbCircle> {
public:
  static void Print(const OdDbCircle& circle, CFxPrintInfoContext& context);
};
