#include "info/RayInfo.h"

#include "framework/FxValues.h"

namespace fxinfo {
void PrintUnboundedLine(const OdDbUnboundedLine& line, CFxPrintInfoContext& context, const char* baseLabel,
                        const char* directionLabel) {
  context.PrintPoint(Label(baseLabel), line.basePoint());
  context.PrintVector3D(Label(directionLabel), line.unitDir());
  const OdGeVector3d d = WorkingDirection(context, line.unitDir());
  context.PrintAngle(Label("Angle in XY Plane"), fx::PlanarAngle(d.x, d.y));
}
}  // namespace fxinfo

void CFxRayInfo::Print(const OdDbRay& ray, CFxPrintInfoContext& context) {
  fxinfo::PrintUnboundedLine(ray, context, "Base point", "Unit direction");
}
