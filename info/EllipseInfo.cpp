#include "info/EllipseInfo.h"

void CFxEllipseInfo::Print(const OdDbEllipse& ellipse, CFxPrintInfoContext& context) {
  using fxinfo::Label;
  context.PrintPoint(Label("Center"), ellipse.center());
  context.PrintVector3D(Label("Major Axis"), ellipse.majorAxis());
  context.PrintVector3D(Label("Minor Axis"), ellipse.minorAxis());
  context.PrintScale(Label("Radius Ratio"), ellipse.radiusRatio());
  double area = 0.0;
  ellipse.getArea(area);
  context.PrintArea(Label("Area"), area);
  OdGePoint3d start, end;
  ellipse.getStartPoint(start);
  ellipse.getEndPoint(end);
  context.PrintPoint(Label("Start point"), start);
  context.PrintPoint(Label("End point"), end);
  context.PrintAngle(Label("Start Angle"), ellipse.startAngle());
  context.PrintAngle(Label("End Angle"), ellipse.endAngle());
}
