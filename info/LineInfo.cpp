#include "info/LineInfo.h"

#include "framework/FxValues.h"

void CFxLineInfo::Print(const OdDbLine& line, CFxPrintInfoContext& context) {
  using fxinfo::Label;
  OdGePoint3d start = line.startPoint(), end = line.endPoint();
  context.PrintPoint(Label("from point"), start);
  context.PrintPoint(Label("to point"), end);
  start = fxinfo::Working(context, start);
  end = fxinfo::Working(context, end);
  context.PrintDist(Label("Length"), start.distanceTo(end));

  const double dx = end.x - start.x, dy = end.y - start.y;
  if (context.IsPrintInUCS()) context.PrintDist(Label("Length in CCS"), std::hypot(dx, dy));
  context.PrintAngle(Label("Angle in XY Plane"), fx::PlanarAngle(dx, dy));
  context.PrintDist(Label("Delta X"), end.x - start.x);
  context.PrintDist(Label("Delta Y"), end.y - start.y);
  context.PrintDist(Label("Delta Z"), end.z - start.z);
}
