/*
 * Implements the 2D heavy polyline, whose vertices are separate objects reached by id through
 * m_vertices and opened or changed through the oddb_heavy helpers. Curve and spline fitting first
 * call straighten, then generate vertices from the remaining ones and record the new polyline
 * type. Area, world points and segment lengths are all computed from drawn(). The polyline's
 * elevation is written into the z of each vertex it appends, generates or updates through
 * setElevation.
 */
#include "Db2dPolyline.h"

#include "DbHeavyPolylineImpl.h"
#include "GeArrays.h"

#include <algorithm>
#include <cmath>

ODRX_DEFINE_MEMBERS(OdDb2dPolyline, OdDbCurve, NEWOBJ_CONSTR)

using oddb_heavy::adoptLook;
using oddb_heavy::change;
using oddb_heavy::openAs;
using oddb_heavy::segmentCount;

namespace {
// Length of a segment with a bulge (tan of a quarter of the swept angle;
// positive counter-clockwise).
double segmentLength(const OdGePoint3d& a, const OdGePoint3d& b, double bulge) {
  const double chord = a.distanceTo(b);
  // A zero bulge or coincident endpoints give the chord itself; otherwise the length is radius
  // times swept angle, with radius = chord / (2 sin(theta/2)). Example: chord 2 and bulge 1 give
  // theta = pi, radius 1 and length pi.
  if (bulge == 0.0 || chord == 0.0) return chord;
  const double theta = 4.0 * std::atan(std::fabs(bulge));
  return chord / (2.0 * std::sin(theta / 2.0)) * theta;
}

// A point on the smooth curve through four consecutive points, halfway
// between the middle two.
OdGePoint3d smoothMidpoint(const OdGePoint3d& p0, const OdGePoint3d& p1, const OdGePoint3d& p2,
                           const OdGePoint3d& p3) {
  // Weights of 9/16 on the middle pair and -1/16 on the outer pair reproduce straight evenly
  // spaced input exactly: x values 0, 1, 2, 3 give 27/16 - 3/16 = 1.5.
  OdGeVector3d v = (p1.asVector() + p2.asVector()) * (9.0 / 16.0) - (p0.asVector() + p3.asVector()) * (1.0 / 16.0);
  return OdGePoint3d(v.x, v.y, v.z);
}
}  // namespace

OdResult OdDb2dPolyline::appendVertex(OdDb2dVertex* vertex) {
  assertWriteEnabled();
  if (!vertex) return eInvalidInput;
  // Any z the caller set on the vertex is replaced by the polyline's elevation.
  vertex->m_position.z = m_elevation;
  return m_vertices.append(this, vertex);
}

OdDb::Poly2dType OdDb2dPolyline::polyType() const { return odReadField(this, m_type); }
void OdDb2dPolyline::setPolyType(OdDb::Poly2dType type) { odWriteField(this, m_type, type); }

void OdDb2dPolyline::straighten() {
  assertWriteEnabled();
  straightenAs<OdDb2dVertex>(OdDb::k2dVertex, OdDb::k2dSplineCtlVertex, OdDb::k2dCurveFitVertex,
                             OdDb::k2dSplineFitVertex);
  odStoreField(m_type, OdDb::k2dSimplePoly);
}

void OdDb2dPolyline::curveFit() {
  straighten();
  // The count is taken after straightening, so spans are formed only from the vertices straighten
  // leaves.
  const unsigned n = m_vertices.size();
  if (n < 2) return;
  std::vector<OdDb2dVertexPtr> defining;
  for (const OdDbObjectId& id : m_vertices.ids()) {
    defining.push_back(openAs<OdDb2dVertex>(id));
    if (defining.back().isNull()) return;  // a vertex that does not open: nothing to fit through
  }
  // Closed polylines wrap, so at(-1) is the last vertex; open ones clamp, so with n = 4, at(-1) is
  // vertex 0 and at(4) is vertex 3.
  auto at = [&](long i) {
    if (m_closed) return defining[(i + n) % n]->position();
    return defining[std::clamp(i, 0L, long(n) - 1)]->position();
  };
  // From the last span back, so the positions of earlier vertices hold.
  for (long i = long(m_closed ? n : n - 1) - 1; i >= 0; --i) {
    OdDb2dVertexPtr fit = OdDb2dVertex::createObject();
    adoptLook(fit.get(), this);
    fit->m_position = smoothMidpoint(at(i - 1), at(i), at(i + 1), at(i + 2));
    fit->m_position.z = m_elevation;
    // Both widths of the generated vertex copy the end width of the vertex that starts its span.
    fit->m_startWidth = fit->m_endWidth = defining[i]->endWidth();
    fit->m_type = OdDb::k2dCurveFitVertex;
    m_vertices.insertAt(this, unsigned(i + 1), fit.get());
  }
  odStoreField(m_type, OdDb::k2dFitCurvePoly);
}

OdResult OdDb2dPolyline::splineFit(OdDb::Poly2dType type, OdInt16 segments) {
  assertWriteEnabled();
  // Only quadratic and cubic types with at least one segment are accepted; they map to spline
  // degree 2 and 3.
  if ((type != OdDb::k2dQuadSplinePoly && type != OdDb::k2dCubicSplinePoly) || segments < 1) return eInvalidInput;
  straighten();
  const double z = m_elevation;
  fitSpline<OdDb2dVertex>(type == OdDb::k2dQuadSplinePoly ? 2 : 3, segments, OdDb::k2dSplineCtlVertex,
                          OdDb::k2dSplineFitVertex,
                          [z](OdDb2dVertex* v, const OdGePoint3d& p) { v->m_position = OdGePoint3d(p.x, p.y, z); });
  odStoreField(m_type, type);
  return eOk;
}

bool OdDb2dPolyline::isLinetypeGenerationOn() const { return odReadField(this, m_plinegen); }
void OdDb2dPolyline::setLinetypeGenerationOn() { odWriteField(this, m_plinegen, true); }
void OdDb2dPolyline::setLinetypeGenerationOff() { odWriteField(this, m_plinegen, false); }
double OdDb2dPolyline::elevation() const { return odReadField(this, m_elevation); }
void OdDb2dPolyline::setElevation(double elevation) {
  odWriteField(this, m_elevation, elevation);
  for (const OdDbObjectId& id : m_vertices.ids())
    change<OdDb2dVertex>(id, [elevation](OdDb2dVertex* v) { v->m_position.z = elevation; });
}
OdGeVector3d OdDb2dPolyline::normal() const { return odReadField(this, m_normal); }
OdResult OdDb2dPolyline::setNormal(const OdGeVector3d& n) {
  // The normal is stored as a unit vector, and the write happens only when the given vector is
  // nonzero and finite.
  return odWriteFieldIf(this, m_normal, n.normal(), !n.isZeroLength() && std::isfinite(n.length()));
}
double OdDb2dPolyline::thickness() const { return odReadField(this, m_thickness); }
void OdDb2dPolyline::setThickness(double t) { odWriteField(this, m_thickness, t); }

std::vector<OdDb2dPolyline::Drawn> OdDb2dPolyline::drawn() const {
  assertReadEnabled();
  std::vector<Drawn> out;
  for (const OdDbObjectId& id : m_vertices.ids()) {
    OdDb2dVertexPtr v = openAs<OdDb2dVertex>(id);
    // Vertices that do not open and spline control vertices are left out, so only the vertices the
    // outline passes through remain.
    if (v.get() && v->vertexType() != OdDb::k2dSplineCtlVertex) out.push_back({v->position(), v->bulge()});
  }
  return out;
}

OdResult OdDb2dPolyline::getArea(double& area) const {
  OdGePoint2dArray outline;
  OdGeDoubleArray bulges;
  for (const Drawn& d : drawn()) {
    outline.append(OdGePoint2d(d.point.x, d.point.y));
    bulges.append(d.bulge);
  }
  // An open polyline closes with a straight chord: its last bulge belongs
  // to no segment.
  if (!isClosed() && !bulges.isEmpty()) bulges[bulges.size() - 1] = 0.0;
  // Taking the absolute value makes the area independent of the outline's winding direction.
  area = std::fabs(odgeClosedOutlineArea(outline, bulges));
  return eOk;
}

OdGePoint3dArray OdDb2dPolyline::drawnPoints() const {
  // The drawn points lie in the plane of the normal; this matrix maps them into world coordinates.
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal());
  OdGePoint3dArray points;
  for (const Drawn& d : drawn()) points.append(toWorld * d.point);
  return points;
}

std::vector<double> OdDb2dPolyline::segmentLengths() const {
  const std::vector<Drawn> pts = drawn();
  std::vector<double> lengths;
  // The modulo lets the closing segment of a closed polyline run from the last point back to the
  // first.
  for (size_t i = 0; i < segmentCount(pts.size(), m_closed); ++i)
    lengths.push_back(segmentLength(pts[i].point, pts[(i + 1) % pts.size()].point, pts[i].bulge));
  return lengths;
}

void OdDb2dPolyline::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbHeavyPolyline::dwgOutFields(f);
  f->wrInt(m_type);
  f->wrBool(m_plinegen);
  f->wrDouble(m_elevation);
  f->wrDouble(m_thickness);
  f->wrVector3d(m_normal);
}
