#include "info/PlaneSurfaceInfo.h"

using fxinfo::Label;

void CFxPlaneSurfaceInfo::Print(const OdDbPlaneSurface& surface, CFxPrintInfoContext& context) {
  context.PrintInt(Label("U-isolines "), surface.uIsolineDensity());
  context.PrintInt(Label("V-isolines "), surface.vIsolineDensity());
  OdGeExtents3d box;
  if (surface.getGeomExtents(box) != eOk) return;
  context.PrintString(Label("Bounding Box"));
  context.PrintPoint(Label("Lower Bound"), box.minPoint());
  context.PrintPoint(Label("Upper Bound"), box.maxPoint());
}
