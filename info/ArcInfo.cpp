#include "info/ArcInfo.h"

#include "framework/domain/FxCurves.h"

// In UCS the sweep is listed; its start and end angles would be measured in
// the arc's own plane.
void CFxArcInfo::Print(const OdDbArc& arc, CFxPrintInfoContext& context) {
  context.PrintPoint(info_items::tr("Center point"), arc.center());
  context.PrintDist(info_items::tr("Radius"), arc.radius());
  if (context.IsPrintInUCS()) context.PrintVector3D(info_items::tr("Extrusion direction relative to UCS"), arc.normal());
  OdGePoint3d start, end;
  arc.getStartPoint(start);
  arc.getEndPoint(end);
  context.PrintPoint(info_items::tr("Start point"), start);
  context.PrintPoint(info_items::tr("End point"), end);
  context.PrintDist(info_items::tr("Length"), fx::ArcLength(&arc));
  if (context.IsPrintInUCS()) {
    context.PrintAngle(info_items::tr("Total angle"), fx::ArcSweep(&arc));
  } else {
    context.PrintAngle(info_items::tr("Start angle"), arc.startAngle());
    context.PrintAngle(info_items::tr("End angle"), arc.endAngle());
  }
}
