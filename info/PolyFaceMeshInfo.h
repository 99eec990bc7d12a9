// Listing of a polyface mesh: its vertices and faces in drawing order.
#pragma once

#include "info/InfoPrinter.h"

#include "DbMeshes.h"

class CFxPolyFaceMeshInfo : public fxinfo::Printer<CFxPolyFaceMeshInfo, OdDbPolyFaceMesh> {
public:
  static void Print(const OdDbPolyFaceMesh& object, CFxPrintInfoContext& context);
};
