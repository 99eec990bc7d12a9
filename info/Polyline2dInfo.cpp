#include "info/Polyline2dInfo.h"

#include "framework/FxValues.h"

#include <algorithm>

using fxinfo::Label;

void CFx2dPolylineInfo::Print(const OdDb2dPolyline& polyline, CFxPrintInfoContext& context) {
  std::vector<OdDb2dVertexPtr> vertices;
  for (OdDbObjectIteratorPtr it = polyline.vertexIterator(); !it->done(); it->step()) {
    OdDbEntityPtr entity = it->entity();
    OdDb2dVertexPtr v = OdDb2dVertex::cast(entity.get());
    if (v.isNull()) throw OdError_NotThatKindOfClass(entity->isA(), OdDb2dVertex::desc());
    vertices.push_back(v);
  }
  const bool closed = polyline.isClosed();
  context.PrintString(Label("PolyLine Flags"), fxinfo::Value(closed ? "Closed" : "Open"));
  // One start width and one end width for the whole polyline.
  const bool uniform =
      !vertices.empty() && std::all_of(vertices.begin(), vertices.end(), [&](const OdDb2dVertexPtr& v) {
        return v->startWidth() == vertices.front()->startWidth() && v->endWidth() == vertices.front()->endWidth();
      });
  if (uniform) {
    context.PrintDist(Label("starting width"), vertices.front()->startWidth());
    context.PrintDist(Label("ending width"), vertices.front()->endWidth());
  }
  double area = 0.0;
  if (closed && polyline.getArea(area) == eOk) context.PrintArea(Label("Area"), area);
  context.PrintDist(Label("Length"), fx::CurveLength(polyline));

  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(polyline.normal());
  for (const OdDb2dVertexPtr& v : vertices) {
    context.PrintString(Label("VERTEX"));
    context.PrintString(Label("Handle"), QString::fromStdWString(v->getDbHandle().ascii().str()));
    context.PrintPoint(Label("at point"), toWorld * v->position());
    context.PrintDist(Label("starting width"), v->startWidth());
    context.PrintDist(Label("ending width"), v->endWidth());
    if (!context.CheckCounter()) return;
  }
}
