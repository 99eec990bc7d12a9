#include "info/RayInfo.h"

#include "framework/FxValues.h"

namespace fxinfo {
void PrintUnboundedLine(const OdDbUnboundedLine& line, CFxPrintInfoContext& context, const CFxString& baseLabel,
                        const CFxString& directionLabel) {
  context.PrintPoint(baseLabel, line.basePoint());
  context.PrintVector3D(directionLabel, line.unitDir());
  const OdGeVector3d d = WorkingDirection(context, line.unitDir());
  context.PrintAngle(info_items::tr("Angle in XY Plane"), fx::PlanarAngle(d.x, d.y));
}
}  // namespace fxinfo

void CFxRayInfo::Print(const OdDbRay& ray, CFxPrintInfoContext& context) {
  fxinfo::PrintUnboundedLine(ray, context, info_items::tr("Base point"), info_items::tr("Unit direction"));
}
