// Listing of a subdivision mesh: its counts and bounding box.
#pragma once

#include "info/InfoPrinter.h"

#include "DbMeshes.h"

class CFxSubDMeshInfo : public fxinfo::Printer<CFxSubDMeshInfo, OdDbSubDMesh> {
public:
  static void Print(const OdDbSubDMesh& object, CFxPrintInfoContext& context);
};
