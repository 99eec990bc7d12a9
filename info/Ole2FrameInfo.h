// Listing of an OLE frame: what it holds, where, how large, and how it prints.
#pragma once

#include "info/InfoPrinter.h"

#include "DbOle2Frame.h"

class CFxOle2FrameInfo : public fxinfo::Printer<CFxOle2FrameInfo, OdDbOle2Frame> {
public:
  static void Print(const OdDbOle2Frame& frame, CFxPrintInfoContext& context);
};
