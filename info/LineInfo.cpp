/*
 * Prints a line's end points in world coordinates. Its length, angle and deltas are derived in the
 * working plane when the listing is printed in UCS.
 */
#include "info/LineInfo.h"

#include "framework/domain/FxGeometry.h"

void CFxLineInfo::Print(const OdDbLine& line, CFxPrintInfoContext& context) {
  OdGePoint3d start = line.startPoint(), end = line.endPoint();
  context.PrintPoint(info_items::tr("from point"), start);
  context.PrintPoint(info_items::tr("to point"), end);
  // From here on the coordinates are working-plane ones. The points already printed stay in world
  // coordinates.
  start = fxinfo::Working(context, start);
  end = fxinfo::Working(context, end);
  context.PrintDist(info_items::tr("Length"), start.distanceTo(end));

  const double dx = end.x - start.x, dy = end.y - start.y;
  // This is the length projected onto the XY plane. For example, from (0,0,0) to (3,4,12) the
  // Length is 13 but the Length in CCS is 5.
  if (context.IsPrintInUCS()) context.PrintDist(info_items::tr("Length in CCS"), std::hypot(dx, dy));
  context.PrintAngle(info_items::tr("Angle in XY Plane"), fx::PlanarAngle(dx, dy));
  context.PrintDist(info_items::tr("Delta X"), end.x - start.x);
  context.PrintDist(info_items::tr("Delta Y"), end.y - start.y);
  context.PrintDist(info_items::tr("Delta Z"), end.z - start.z);
}
