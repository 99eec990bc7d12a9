// Listing of a 3D face: its four corners.
#pragma once

#include "info/InfoPrinter.h"

#include "DbSimpleEntities.h"

class CFxFaceInfo : public fxinfo::Printer<CFxFaceInfo, OdDbFace> {
public:
  static void Print(const OdDbFace& object, CFxPrintInfoContext& context);
};
