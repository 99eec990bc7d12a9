/*
 * Prints a planar surface's isoline densities, followed by its bounding box when the extents can
 * be computed.
 */
#include "info/PlaneSurfaceInfo.h"


void CFxPlaneSurfaceInfo::Print(const OdDbPlaneSurface& surface, CFxPrintInfoContext& context) {
  context.PrintInt(info_items::tr("U-isolines "), surface.uIsolineDensity());
  context.PrintInt(info_items::tr("V-isolines "), surface.vIsolineDensity());
  OdGeExtents3d box;
  // If the extents fail, the listing ends after the isolines, with no box heading.
  if (surface.getGeomExtents(box) != eOk) return;
  context.PrintString(info_items::tr("Bounding Box"));
  context.PrintPoint(info_items::tr("Lower Bound"), box.minPoint());
  context.PrintPoint(info_items::tr("Upper Bound"), box.maxPoint());
}
