/*
 * Lightweight polyline whose vertices (2D point, bulge, start and end widths) sit in one array, in
 * a plane given by the normal and elevation. toWorld lifts plane points to world coordinates.
 * segType classifies the segment that starts at a vertex, and getLineSegAt and getArcSegAt build a
 * segment only when it has the matching type. A closed polyline gets one more segment, from the
 * last vertex back to the first, through nextIndex. getArea and dwgOutFields read the same array
 * directly.
 */
#include "DbPolyline.h"

#include "DbFields.h"
#include "GeArrays.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbPolyline, OdDbCurve, NEWOBJ_CONSTR)

unsigned int OdDbPolyline::numVerts() const { return unsigned(odReadField(this, m_vertices).size()); }

OdResult OdDbPolyline::addVertexAt(unsigned int index, const OdGePoint2d& point, double bulge, double startWidth,
                                   double endWidth) {
  assertWriteEnabled();
  // The index may equal the size, which appends: with 3 vertices, index 3 appends and index 4
  // gives eInvalidIndex.
  if (index > m_vertices.size()) return eInvalidIndex;
  m_vertices.insert(m_vertices.begin() + index, Vertex{point, bulge, startWidth, endWidth});
  return eOk;
}

OdResult OdDbPolyline::removeVertexAt(unsigned int index) {
  assertWriteEnabled();
  if (index >= m_vertices.size()) return eInvalidIndex;
  m_vertices.erase(m_vertices.begin() + index);
  return eOk;
}

OdGePoint3d OdDbPolyline::toWorld(const OdGePoint2d& p) const {
  // The 2D point is placed at the elevation in the plane's own coordinates, then mapped by the
  // plane-to-world matrix built from the normal.
  return OdGeMatrix3d::planeToWorld(m_normal) * OdGePoint3d(p.x, p.y, m_elevation);
}

unsigned int OdDbPolyline::nextIndex(unsigned int index) const {
  // The last vertex wraps to 0. It is reached only for a closed polyline, since segType returns
  // kPoint for an open polyline's last vertex.
  return index + 1 == m_vertices.size() ? 0 : index + 1;
}

OdResult OdDbPolyline::getPointAt(unsigned int index, OdGePoint3d& point) const {
  assertReadEnabled();
  if (index >= m_vertices.size()) return eInvalidIndex;
  point = toWorld(m_vertices[index].point);
  return eOk;
}

OdResult OdDbPolyline::getPointAt(unsigned int index, OdGePoint2d& point) const {
  return odReadFieldAt(this, m_vertices, index, &Vertex::point, point);
}

OdResult OdDbPolyline::setPointAt(unsigned int index, const OdGePoint2d& point) {
  return odWriteFieldAt(this, m_vertices, index, &Vertex::point, point);
}

OdResult OdDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  return odReadFieldAt(this, m_vertices, index, &Vertex::bulge, bulge);
}

OdResult OdDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  return odWriteFieldAt(this, m_vertices, index, &Vertex::bulge, bulge);
}

OdResult OdDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
  assertReadEnabled();
  if (index >= m_vertices.size()) return eInvalidIndex;
  // A non-zero constant width overrides the per-vertex widths. Those widths stay stored and come
  // back once the constant width is set to 0.
  const bool constant = m_constantWidth != 0.0;
  startWidth = constant ? m_constantWidth : m_vertices[index].startWidth;
  endWidth = constant ? m_constantWidth : m_vertices[index].endWidth;
  return eOk;
}

OdResult OdDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
  assertWriteEnabled();
  if (index >= m_vertices.size()) return eInvalidIndex;
  odStoreField(m_vertices[index].startWidth, startWidth);
  odStoreField(m_vertices[index].endWidth, endWidth);
  return eOk;
}

double OdDbPolyline::getConstantWidth() const { return odReadField(this, m_constantWidth); }
void OdDbPolyline::setConstantWidth(double width) { odWriteField(this, m_constantWidth, width); }
bool OdDbPolyline::isClosed() const { return odReadField(this, m_closed); }
void OdDbPolyline::setClosed(bool closed) { odWriteField(this, m_closed, closed); }
bool OdDbPolyline::hasPlinegen() const { return odReadField(this, m_plinegen); }
void OdDbPolyline::setPlinegen(bool plinegen) { odWriteField(this, m_plinegen, plinegen); }
double OdDbPolyline::elevation() const { return odReadField(this, m_elevation); }
void OdDbPolyline::setElevation(double elevation) { odWriteField(this, m_elevation, elevation); }
double OdDbPolyline::thickness() const { return odReadField(this, m_thickness); }
void OdDbPolyline::setThickness(double thickness) { odWriteField(this, m_thickness, thickness); }
OdGeVector3d OdDbPolyline::normal() const { return odReadField(this, m_normal); }
// Only the unit-length normal is stored.
void OdDbPolyline::setNormal(const OdGeVector3d& normal) { odWriteField(this, m_normal, normal.normal()); }

OdDbPolyline::SegType OdDbPolyline::segType(unsigned int index) const {
  assertReadEnabled();
  const size_t n = m_vertices.size();
  // The order of checks matters. An index out of range gives kEmpty, and a single vertex or an
  // open polyline's last vertex gives kPoint. A vertex equal to its next one gives kCoincident
  // before the bulge is examined, so a bulged zero-length span is never an arc.
  if (index >= n) return kEmpty;
  if (n == 1 || (!m_closed && index + 1 == n)) return kPoint;
  const Vertex& v = m_vertices[index];
  if (v.point.isEqualTo(m_vertices[nextIndex(index)].point)) return kCoincident;
  return v.bulge != 0.0 ? kArc : kLine;
}

OdResult OdDbPolyline::getLineSegAt(unsigned int index, OdGeLineSeg3d& segment) const {
  const SegType type = segType(index);
  // A coincident span is accepted and yields a zero-length segment.
  if (type != kLine && type != kCoincident) return eInvalidInput;
  segment.set(toWorld(m_vertices[index].point), toWorld(m_vertices[nextIndex(index)].point));
  return eOk;
}

OdResult OdDbPolyline::getArcSegAt(unsigned int index, OdGeCircArc3d& arc) const {
  if (segType(index) != kArc) return eInvalidInput;
  const OdGePoint2d p1 = m_vertices[index].point, p2 = m_vertices[nextIndex(index)].point;
  const double b = m_vertices[index].bulge;
  const OdGeVector2d chord = p2 - p1;
  const double c = chord.length();
  // The bulge is the tangent of a quarter of the sweep. Example: b=1 from (0,0) to (2,0) gives
  // sweep π, radius 2·2/4 = 1 and centre offset 0, so the centre is (1,0); the start angle is π
  // and the arc runs from π to 2π, through (1,-1).
  const double sweep = 4.0 * std::atan(std::fabs(b));
  const double radius = c * (1.0 + b * b) / (4.0 * std::fabs(b));
  // The centre lies on the chord's perpendicular; a positive bulge turns
  // counter-clockwise, with the centre to the left of the chord.
  const OdGeVector2d left(-chord.y / c, chord.x / c);
  const OdGePoint2d mid(0.5 * (p1.x + p2.x), 0.5 * (p1.y + p2.y));
  // The offset is signed by b: with c=2 and b=-0.5 it is -0.75, which puts the centre right of the
  // chord. When |b| > 1 the centre crosses to the other side.
  const OdGePoint2d center = mid + left * (c * (1.0 - b * b) / (4.0 * b));
  // Counted counter-clockwise: a clockwise segment runs from its end.
  const double start = ((b > 0 ? p1 : p2) - center).angle();
  arc.set(toWorld(center), m_normal, m_normal.perpVector(), radius, start, start + sweep);
  return eOk;
}

OdResult OdDbPolyline::getStartPoint(OdGePoint3d& point) const { return getPointAt(0, point); }

OdResult OdDbPolyline::getEndPoint(OdGePoint3d& point) const {
  const unsigned int n = numVerts();
  // A closed polyline ends at its first vertex. An empty one gives eInvalidIndex here, and
  // getStartPoint also gives it, through getPointAt.
  return n == 0 ? eInvalidIndex : getPointAt(m_closed ? 0 : n - 1, point);
}

OdResult OdDbPolyline::getArea(double& area) const {
  assertReadEnabled();
  // The outline closes back to the first vertex; an open polyline's last
  // bulge belongs to no segment.
  OdGePoint2dArray points;
  OdGeDoubleArray bulges;
  for (const Vertex& v : m_vertices) {
    points.append(v.point);
    bulges.append(v.bulge);
  }
  if (!m_closed && !bulges.isEmpty()) bulges[bulges.size() - 1] = 0.0;
  // The signed outline area changes sign with the winding direction; fabs makes it positive either
  // way.
  area = std::fabs(odgeClosedOutlineArea(points, bulges));
  return eOk;
}

void OdDbPolyline::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbCurve::dwgOutFields(f);
  // The vertex count comes first, then each vertex's five numbers, then the settings shared by all
  // vertices.
  f->wrInt((long long)m_vertices.size());
  for (const Vertex& v : m_vertices) {
    f->wrDouble(v.point.x);
    f->wrDouble(v.point.y);
    f->wrDouble(v.bulge);
    f->wrDouble(v.startWidth);
    f->wrDouble(v.endWidth);
  }
  f->wrDouble(m_constantWidth);
  f->wrDouble(m_elevation);
  f->wrDouble(m_thickness);
  f->wrBool(m_closed);
  f->wrBool(m_plinegen);
  f->wrVector3d(m_normal);
}
