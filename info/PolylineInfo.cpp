#include "info/PolylineInfo.h"

#include "framework/FxCurves.h"

void CFxPolylineInfo::Print(const OdDbPolyline& polyline, CFxPrintInfoContext& context) {
  using fxinfo::Label;
  context.PrintString(Label("PolyLine Flags"), fxinfo::Value(polyline.isClosed() ? "Closed" : "Open"));
  double area = 0.0;
  polyline.getArea(area);
  context.PrintArea(Label("Area"), area);
  context.PrintDist(Label("Perimeter"), fx::PolylineLength(&polyline));
  fxinfo::PrintEach(context, polyline.numVerts(), [&](unsigned i) {
    OdGePoint3d point;
    polyline.getPointAt(i, point);
    context.PrintPoint(Label("Location %1").arg(i + 1), point);
  });
}
