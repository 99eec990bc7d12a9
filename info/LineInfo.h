// Listing of a line: its end points, length, direction and deltas.
#pragma once

#include "info/InfoPrinter.h"

#include "DbEntity.h"

class CFxLineInfo : public fxinfo::Printer<CFxLineInfo, OdDbLine> {
public:
  static void Print(const OdDbLine& line, CFxPrintInfoContext& context);
};
