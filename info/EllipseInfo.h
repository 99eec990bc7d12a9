// Listing of an ellipse: centre, axes, ratio, area, end points and angles.
#pragma once

#include "info/InfoPrinter.h"

#include "DbCurves.h"

class CFxEllipseInfo : public fxinfo::Printer<CFxEllipseInfo, OdDbEllipse> {
public:
  static void Print(const OdDbEllipse& ellipse, CFxPrintInfoContext& context);
};
