/*
 * Prints a region's area and perimeter and, when its extents can be computed, the lower and upper
 * corners of its bounding box.
 */
#include "info/RegionInfo.h"


void CFxRegionInfo::Print(const OdDbRegion& region, CFxPrintInfoContext& context) {
  double area = 0.0, perimeter = 0.0;
  region.getArea(area);
  region.getPerimeter(perimeter);
  context.PrintArea(info_items::tr("Area"), area);
  context.PrintDist(info_items::tr("Perimeter"), perimeter);
  OdGeExtents3d box;
  // Area and perimeter are already printed, and print 0.0 if their calls failed; without extents
  // only the box lines are left out.
  if (region.getGeomExtents(box) != eOk) return;
  context.PrintPoint(info_items::tr("Bounding Box %1").arg(info_values::tr("Lower Bound")), box.minPoint());
  context.PrintPoint(info_items::tr("Bounding Box %1").arg(info_values::tr("Upper Bound")), box.maxPoint());
}
