/*
 * Prints a 3D polyline's area, when it can be computed, and its length. Its vertices follow as
 * Point 1, Point 2 and so on, until the context stops the listing.
 */
#include "info/Polyline3dInfo.h"

#include "framework/domain/FxGeometry.h"


void CFx3dPolylineInfo::Print(const OdDb3dPolyline& polyline, CFxPrintInfoContext& context) {
  double area = 0.0;
  if (polyline.getArea(area) == eOk) context.PrintArea(info_items::tr("Area"), area);
  context.PrintDist(info_items::tr("Length"), fx::CurveLength(polyline));
  int number = 0;
  for (OdDbObjectIteratorPtr it = polyline.vertexIterator(); !it->done(); it->step()) {
    OdDbEntityPtr entity = it->entity();
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::cast(entity.get());
    // A sub-entity that is not a 3D polyline vertex throws, leaving the points before it already
    // printed.
    if (v.isNull()) throw OdError_NotThatKindOfClass(entity->isA(), OdDb3dPolylineVertex::desc());
    context.PrintPoint(info_items::tr("Point %1").arg(++number), v->position());
    if (!context.CheckCounter()) return;
  }
}
