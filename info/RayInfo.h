// Listing of a ray: base point and direction.
#pragma once

#include "info/InfoPrinter.h"

#include "DbSimpleEntities.h"

namespace fxinfo {
// Base point, unit direction and the direction's angle in the XY plane of a
// ray or a construction line.
void PrintUnboundedLine(const OdGePoint3d& base, const OdGeVector3d& direction, CFxPrintInfoContext& context,
                        const CFxString& baseLabel, const CFxString& directionLabel);
}  // namespace fxinfo

class CFxRayInfo : public fxinfo::Printer<CFxRayInfo, OdDbRay> {
public:
  static void Print(const OdDbRay& object, CFxPrintInfoContext& context);
};
