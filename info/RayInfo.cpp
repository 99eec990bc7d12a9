/*
 * Prints a ray as its base point, direction and the direction's angle in the XY plane;
 * PrintUnboundedLine takes the labels as arguments, so construction lines reuse it with their own
 * wording.
 */
#include "info/RayInfo.h"

#include "framework/domain/FxGeometry.h"

namespace fxinfo {
void PrintUnboundedLine(const OdGePoint3d& base, const OdGeVector3d& direction, CFxPrintInfoContext& context,
                        const CFxString& baseLabel, const CFxString& directionLabel) {
  context.PrintPoint(baseLabel, base);
  context.PrintVector3D(directionLabel, direction);
  // The printed vector is the direction as given, while the XY angle is computed from the vector
  // WorkingDirection returns for this context.
  const OdGeVector3d d = WorkingDirection(context, direction);
  context.PrintAngle(info_items::tr("Angle in XY Plane"), fx::PlanarAngle(d.x, d.y));
}
}  // namespace fxinfo

void CFxRayInfo::Print(const OdDbRay& ray, CFxPrintInfoContext& context) {
  fxinfo::PrintUnboundedLine(ray.basePoint(), ray.unitDir(), context, info_items::tr("Base point"), info_items::tr("Unit direction"));
}
