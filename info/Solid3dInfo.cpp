#include "info/Solid3dInfo.h"

// A solid sits where the middle of its extents is.
void CFx3dSolidInfo::Print(const OdDb3dSolid& solid, CFxPrintInfoContext& context) {
  OdGeExtents3d box;
  if (solid.getGeomExtents(box) != eOk) return;
  const OdGePoint3d position = box.minPoint() + (box.maxPoint() - box.minPoint()) * 0.5;
  context.PrintPoint(info_items::tr("Position"), position);
}
