#include "info/Polyline2dInfo.h"

#include "framework/domain/FxGeometry.h"
#include "framework/domain/FxStrings.h"

#include <algorithm>


// Prints a 2D polyline's closed flag, shared widths, area, length and vertices. The vertices are
// first collected, so that the widths can be compared before any vertex line is printed. Each
// vertex is then listed with its handle, world position and widths until the context stops the
// listing.
void CFx2dPolylineInfo::Print(const OdDb2dPolyline& polyline, CFxPrintInfoContext& context) {
  // A sub-entity that is not a 2D vertex throws here, before even the flags line is printed.
  std::vector<OdDb2dVertexPtr> vertices;
  for (OdDbObjectIteratorPtr it = polyline.vertexIterator(); !it->done(); it->step()) {
    OdDbEntityPtr entity = it->entity();
    OdDb2dVertexPtr v = OdDb2dVertex::cast(entity.get());
    if (v.isNull()) throw OdError_NotThatKindOfClass(entity->isA(), OdDb2dVertex::desc());
    vertices.push_back(v);
  }
  const bool closed = polyline.isClosed();
  context.PrintString(info_items::tr("PolyLine Flags"), closed ? info_values::tr("Closed") : info_values::tr("Open"));
  // One start width and one end width for the whole polyline.
  const bool uniform =
      !vertices.empty() && std::all_of(vertices.begin(), vertices.end(), [&](const OdDb2dVertexPtr& v) {
        // The widths are compared exactly. Widths of 0.5/0.5 on every vertex print one pair of
        // overall widths, but a single vertex ending at 1.0 suppresses them. A polyline without
        // vertices prints neither.
        return v->startWidth() == vertices.front()->startWidth() && v->endWidth() == vertices.front()->endWidth();
      });
  if (uniform) {
    context.PrintDist(info_items::tr("starting width"), vertices.front()->startWidth());
    context.PrintDist(info_items::tr("ending width"), vertices.front()->endWidth());
  }
  double area = 0.0;
  // Only a closed polyline lists its area, and only when the area is computed successfully.
  if (closed && polyline.getArea(area) == eOk) context.PrintArea(info_items::tr("Area"), area);
  context.PrintDist(info_items::tr("Length"), fx::CurveLength(polyline));

  // Vertex positions lie in the polyline's plane. Multiplying by this matrix gives the world
  // points that the context expects.
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(polyline.normal());
  for (const OdDb2dVertexPtr& v : vertices) {
    context.PrintString(info_items::tr("VERTEX"));
    context.PrintString(info_items::tr("Handle"), fx::ToQString(v->getDbHandle().ascii()));
    context.PrintPoint(info_items::tr("at point"), toWorld * v->position());
    context.PrintDist(info_items::tr("starting width"), v->startWidth());
    context.PrintDist(info_items::tr("ending width"), v->endWidth());
    if (!context.CheckCounter()) return;
  }
}
