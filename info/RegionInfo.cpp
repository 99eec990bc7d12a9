#include "info/RegionInfo.h"

using fxinfo::Label;

void CFxRegionInfo::Print(const OdDbRegion& region, CFxPrintInfoContext& context) {
  double area = 0.0, perimeter = 0.0;
  region.getArea(area);
  region.getPerimeter(perimeter);
  context.PrintArea(Label("Area"), area);
  context.PrintDist(Label("Perimeter"), perimeter);
  OdGeExtents3d box;
  if (region.getGeomExtents(box) != eOk) return;
  context.PrintPoint(Label("Bounding Box %1").arg(fxinfo::Value("Lower Bound")), box.minPoint());
  context.PrintPoint(Label("Bounding Box %1").arg(fxinfo::Value("Upper Bound")), box.maxPoint());
}
