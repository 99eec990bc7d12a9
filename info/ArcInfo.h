// Listing of an arc: centre, radius, end points, length and angles.
#pragma once

#include "info/InfoPrinter.h"

#include "DbCurves.h"

class CFxArcInfo : public fxinfo::Printer<CFxArcInfo, OdDbArc> {
public:
  static void Print(const OdDbArc& arc, CFxPrintInfoContext& context);
};
