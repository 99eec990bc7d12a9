// Listing of a shape: name, position, size and rotation.
#pragma once

#include "info/InfoPrinter.h"

#include "DbSimpleEntities.h"

class CFxShapeInfo : public fxinfo::Printer<CFxShapeInfo, OdDbShape> {
public:
  static void Print(const OdDbShape& object, CFxPrintInfoContext& context);
};
