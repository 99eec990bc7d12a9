#include "info/PointInfo.h"

#include "framework/domain/FxGeometry.h"

#include <cmath>

void CFxPointInfo::Print(const OdDbPoint& point, CFxPrintInfoContext& context) {
  context.PrintPoint(info_items::tr("Position"), point.position());
  // The point's X axis: its plane's X axis turned by the point's rotation.
  const double r = point.ecsRotation();
  const OdGeVector3d xAxis =
      fxinfo::WorkingDirection(context, OdGeMatrix3d::planeToWorld(point.normal()) * OdGeVector3d(std::cos(r), std::sin(r), 0));
  context.PrintAngle(info_items::tr("Angle of X Axis"), fx::PlanarAngle(xAxis.x, xAxis.y));
}
