/*
 * Prints a lightweight polyline's closed-or-open flag, area, perimeter and each vertex, in that
 * order, through the shared print context.
 */
#include "info/PolylineInfo.h"

#include "framework/domain/FxCurves.h"

void CFxPolylineInfo::Print(const OdDbPolyline& polyline, CFxPrintInfoContext& context) {
  context.PrintString(info_items::tr("PolyLine Flags"), polyline.isClosed() ? info_values::tr("Closed") : info_values::tr("Open"));
  double area = 0.0;
  // The status of getArea is not checked, so if it fails, area keeps 0.0 and the Area line prints
  // zero.
  polyline.getArea(area);
  context.PrintArea(info_items::tr("Area"), area);
  context.PrintDist(info_items::tr("Perimeter"), fx::PolylineLength(&polyline));
  fxinfo::PrintEach(context, polyline.numVerts(), [&](unsigned i) {
    OdGePoint3d point;
    polyline.getPointAt(i, point);
    // Labels count from one: vertex index 0 prints as Location 1, and index 4 prints as Location
    // 5.
    context.PrintPoint(info_items::tr("Location %1").arg(i + 1), point);
  });
}
