#include "info/CircleInfo.h"

void CFxCircleInfo::Print(const OdDbCircle& circle, CFxPrintInfoContext& context) {
  using fxinfo::Label;
  context.PrintPoint(Label("Center  point"), circle.center());
  context.PrintDist(Label("Radius"), circle.radius());
  context.PrintDist(Label("Circumference"), Oda2PI * circle.radius());
  double area = 0.0;
  circle.getArea(area);
  context.PrintArea(Label("Area"), area);
  if (context.IsPrintInUCS()) context.PrintVector3D(Label("Extrusion direction relative to UCS"), circle.normal());
}
