// Listing of a multiline: justification, scale, style and vertices, under the module's class name.
#pragma once

#include "info/InfoPrinter.h"

#include "DbMline.h"

class CFxMlineInfo : public fxinfo::Printer<CFxMlineInfo, OdDbMline> {
public:
  static void Print(const OdDbMline& object, CFxPrintInfoContext& context);
  CFxString GetClassNameW(const OdDbObject* object) const override;
};
