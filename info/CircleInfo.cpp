/*
 * Lists a circle's centre, radius, circumference, area and, in UCS, its extrusion direction.
 */
#include "info/CircleInfo.h"

void CFxCircleInfo::Print(const OdDbCircle& circle, CFxPrintInfoContext& context) {
  context.PrintPoint(info_items::tr("Center  point"), circle.center());
  context.PrintDist(info_items::tr("Radius"), circle.radius());
  // The circumference is 2π times the radius: a radius of 2 gives about 12.566.
  context.PrintDist(info_items::tr("Circumference"), Oda2PI * circle.radius());
  double area = 0.0;
  circle.getArea(area);
  context.PrintArea(info_items::tr("Area"), area);
  if (context.IsPrintInUCS()) context.PrintVector3D(info_items::tr("Extrusion direction relative to UCS"), circle.normal());
}
