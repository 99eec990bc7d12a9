// Listing of a construction line: base point and direction, under the module's class name.
#pragma once

#include "info/InfoPrinter.h"

#include "DbSimpleEntities.h"

class CFxXlineInfo : public fxinfo::Printer<CFxXlineInfo, OdDbXline> {
public:
  static void Print(const OdDbXline& object, CFxPrintInfoContext& context);
  CFxString GetClassNameW(const OdDbObject* object) const override;
};
