/*
 * Prints an ellipse's own lines after the common ones. These are the centre, both axis vectors,
 * the radius ratio, the area, the start and end points and the start and end angles, in that
 * order.
 */
#include "info/EllipseInfo.h"

void CFxEllipseInfo::Print(const OdDbEllipse& ellipse, CFxPrintInfoContext& context) {
  context.PrintPoint(info_items::tr("Center"), ellipse.center());
  context.PrintVector3D(info_items::tr("Major Axis"), ellipse.majorAxis());
  context.PrintVector3D(info_items::tr("Minor Axis"), ellipse.minorAxis());
  context.PrintScale(info_items::tr("Radius Ratio"), ellipse.radiusRatio());
  double area = 0.0;
  ellipse.getArea(area);
  context.PrintArea(info_items::tr("Area"), area);
  OdGePoint3d start, end;
  ellipse.getStartPoint(start);
  ellipse.getEndPoint(end);
  context.PrintPoint(info_items::tr("Start point"), start);
  context.PrintPoint(info_items::tr("End point"), end);
  context.PrintAngle(info_items::tr("Start Angle"), ellipse.startAngle());
  context.PrintAngle(info_items::tr("End Angle"), ellipse.endAngle());
}
