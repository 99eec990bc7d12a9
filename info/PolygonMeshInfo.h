// Listing of a polygon mesh: which way it is closed and every vertex.
#pragma once

#include "info/InfoPrinter.h"

#include "DbMeshes.h"

class CFxPolygonMeshInfo : public fxinfo::Printer<CFxPolygonMeshInfo, OdDbPolygonMesh> {
public:
  static void Print(const OdDbPolygonMesh& object, CFxPrintInfoContext& context);
};
