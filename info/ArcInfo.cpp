#include "info/ArcInfo.h"

#include "framework/FxCurves.h"

// In UCS the sweep is listed; its start and end angles would be measured in
// the arc's own plane.
void CFxArcInfo::Print(const OdDbArc& arc, CFxPrintInfoContext& context) {
  using fxinfo::Label;
  context.PrintPoint(Label("Center point"), arc.center());
  context.PrintDist(Label("Radius"), arc.radius());
  if (context.IsPrintInUCS()) context.PrintVector3D(Label("Extrusion direction relative to UCS"), arc.normal());
  OdGePoint3d start, end;
  arc.getStartPoint(start);
  arc.getEndPoint(end);
  context.PrintPoint(Label("Start point"), start);
  context.PrintPoint(Label("End point"), end);
  context.PrintDist(Label("Length"), fx::ArcLength(&arc));
  if (context.IsPrintInUCS()) {
    context.PrintAngle(Label("Total angle"), fx::ArcSweep(&arc));
  } else {
    context.PrintAngle(Label("Start angle"), arc.startAngle());
    context.PrintAngle(Label("End angle"), arc.endAngle());
  }
}
