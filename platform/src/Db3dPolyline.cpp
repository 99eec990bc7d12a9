/*
 * Holds a 3D polyline as a list of vertex objects plus a spline type, and derives its area and
 * segment lengths from the vertices that are drawn. Vertices are added through appendVertex.
 * splineFit first straightens, then fits new vertices and records the type, so the type and the
 * vertex kinds change together. The geometry queries start from drawnPoints, which skips control
 * vertices.
 */
#include "Db3dPolyline.h"

#include "DbHeavyPolylineImpl.h"

ODRX_DEFINE_MEMBERS(OdDb3dPolyline, OdDbCurve, NEWOBJ_CONSTR)

using oddb_heavy::openAs;
using oddb_heavy::segmentCount;

OdResult OdDb3dPolyline::appendVertex(OdDb3dPolylineVertex* vertex) {
  assertWriteEnabled();
  return m_vertices.append(this, vertex);
}

OdDb::Poly3dType OdDb3dPolyline::polyType() const { return odReadField(this, m_type); }
void OdDb3dPolyline::setPolyType(OdDb::Poly3dType type) { odWriteField(this, m_type, type); }

void OdDb3dPolyline::straighten() {
  assertWriteEnabled();
  straightenAs<OdDb3dPolylineVertex>(OdDb::k3dSimpleVertex, OdDb::k3dControlVertex, OdDb::k3dFitVertex,
                                     OdDb::k3dFitVertex);
  odStoreField(m_type, OdDb::k3dSimplePoly);
}

OdResult OdDb3dPolyline::splineFit(OdDb::Poly3dType type, OdInt16 segments) {
  assertWriteEnabled();
  // Only the quadratic (degree 2) and cubic (degree 3) types with at least one segment are
  // accepted. straighten runs first, so fitting always starts from a simple polyline.
  if ((type != OdDb::k3dQuadSplinePoly && type != OdDb::k3dCubicSplinePoly) || segments < 1) return eInvalidInput;
  straighten();
  fitSpline<OdDb3dPolylineVertex>(type == OdDb::k3dQuadSplinePoly ? 2 : 3, segments, OdDb::k3dControlVertex,
                                  OdDb::k3dFitVertex,
                                  [](OdDb3dPolylineVertex* v, const OdGePoint3d& p) { v->setPosition(p); });
  odStoreField(m_type, type);
  return eOk;
}


OdGePoint3dArray OdDb3dPolyline::drawnPoints() const {
  assertReadEnabled();
  OdGePoint3dArray out;
  for (const OdDbObjectId& id : m_vertices.ids()) {
    OdDb3dPolylineVertexPtr v = openAs<OdDb3dPolylineVertex>(id);
    // Vertices that fail to open are skipped, along with control vertices.
    if (v.get() && v->vertexType() != OdDb::k3dControlVertex) out.append(v->position());
  }
  return out;
}

OdResult OdDb3dPolyline::getArea(double& area) const {
  const OdGePoint3dArray pts = drawnPoints();
  OdGeVector3d twice;
  // Area is half the length of the summed cross products of consecutive points, closing back to
  // the first point. A unit square at z = 0 sums to (0,0,2), which gives area 1. Fewer than three
  // points give 0.
  for (unsigned i = 0; i < pts.size(); ++i)
    twice = twice + pts[i].asVector().crossProduct(pts[(i + 1) % pts.size()].asVector());
  area = twice.length() / 2.0;
  return eOk;
}

std::vector<double> OdDb3dPolyline::segmentLengths() const {
  const OdGePoint3dArray pts = drawnPoints();
  std::vector<double> lengths;
  for (size_t i = 0; i < segmentCount(pts.size(), m_closed); ++i)
    lengths.push_back(pts[unsigned(i)].distanceTo(pts[unsigned((i + 1) % pts.size())]));
  return lengths;
}

void OdDb3dPolyline::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbHeavyPolyline::dwgOutFields(f);
  f->wrInt(m_type);
}
