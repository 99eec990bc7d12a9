// Listing of a spline: length, order and kind, then its knots, control
// points and fit points with their tolerances.
#pragma once

#include "info/InfoPrinter.h"

#include "DbCurves.h"

class CFxSplineInfo : public fxinfo::Printer<CFxSplineInfo, OdDbSpline> {
public:
  static void Print(const OdDbSpline& spline, CFxPrintInfoContext& context);
};
