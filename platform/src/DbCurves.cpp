/*
 * Implements the arc, circle, ellipse and lightweight polyline entities, with a shared angle
 * normalizer and a segment-area helper. Arcs and circles keep simple fields and build their
 * geometry on demand. The ellipse validates its shape in set and works in parametric angles. The
 * polyline stores 2D vertices with bulge and widths in its own plane, and maps them to world space
 * with its normal and elevation. Each entity writes its base curve fields first, then its own
 * fields in a fixed order.
 */
#include "DbCurves.h"

#include "DbFields.h"
#include "GeArrays.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbArc, OdDbCurve, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbCircle, OdDbCurve, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbEllipse, OdDbCurve, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbPolyline, OdDbCurve, NEWOBJ_CONSTR)

double odNormalizedAngle(double radians) {
  // fmod keeps the sign of its input, so -π/2 comes out as -π/2 and is then shifted to 3π/2.
  double a = std::fmod(radians, Oda2PI);
  if (a < 0) a += Oda2PI;
  // A tiny negative input such as -1e-20 rounds to exactly 2π after the shift; mapping that to 0
  // keeps the result inside [0, 2π).
  return a >= Oda2PI ? 0.0 : a;
}

namespace {
// Area between an arc of the given sweep and its chord.
double segmentArea(double radius, double sweep) { return 0.5 * radius * radius * (sweep - std::sin(sweep)); }
}  // namespace

// Arc

OdGePoint3d OdDbArc::center() const { return odReadField(this, m_center); }
void OdDbArc::setCenter(const OdGePoint3d& center) { odWriteField(this, m_center, center); }
double OdDbArc::radius() const { return odReadField(this, m_radius); }
void OdDbArc::setRadius(double radius) { odWriteField(this, m_radius, radius); }
double OdDbArc::startAngle() const { return odReadField(this, m_startAngle); }
// Both angle setters store the normalized angle, so a stored angle always lies in [0, 2π).
void OdDbArc::setStartAngle(double angle) { odWriteField(this, m_startAngle, odNormalizedAngle(angle)); }
double OdDbArc::endAngle() const { return odReadField(this, m_endAngle); }
void OdDbArc::setEndAngle(double angle) { odWriteField(this, m_endAngle, odNormalizedAngle(angle)); }
double OdDbArc::thickness() const { return odReadField(this, m_thickness); }
void OdDbArc::setThickness(double thickness) { odWriteField(this, m_thickness, thickness); }
OdGeVector3d OdDbArc::normal() const { return odReadField(this, m_normal); }
void OdDbArc::setNormal(const OdGeVector3d& normal) { odWriteField(this, m_normal, normal.normal()); }

OdGeCircArc3d OdDbArc::geometry() const {
  assertReadEnabled();
  // Equal angles give a zero sweep, not a full turn. Start 5π/3 and end π/3 give 2π/3.
  const double sweep = odNormalizedAngle(m_endAngle - m_startAngle);
  return OdGeCircArc3d(m_center, m_normal, m_normal.perpVector(), m_radius, m_startAngle, m_startAngle + sweep);
}

OdResult OdDbArc::getStartPoint(OdGePoint3d& point) const {
  point = geometry().startPoint();
  return eOk;
}

OdResult OdDbArc::getEndPoint(OdGePoint3d& point) const {
  point = geometry().endPoint();
  return eOk;
}

OdResult OdDbArc::getArea(double& area) const {
  OdGeCircArc3d arc = geometry();
  // The helper computes half of r²(θ − sin θ). Radius 1 and sweep π give π/2, the half disc cut
  // off by the diameter.
  area = segmentArea(arc.radius(), arc.endAng() - arc.startAng());
  return eOk;
}

void OdDbArc::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbCurve::dwgOutFields(f);
  f->wrPoint3d(m_center);
  f->wrDouble(m_radius);
  f->wrDouble(m_startAngle);
  f->wrDouble(m_endAngle);
  f->wrDouble(m_thickness);
  f->wrVector3d(m_normal);
}

// Circle

OdGePoint3d OdDbCircle::center() const { return odReadField(this, m_center); }
void OdDbCircle::setCenter(const OdGePoint3d& center) { odWriteField(this, m_center, center); }
double OdDbCircle::radius() const { return odReadField(this, m_radius); }
void OdDbCircle::setRadius(double radius) { odWriteField(this, m_radius, radius); }
double OdDbCircle::thickness() const { return odReadField(this, m_thickness); }
void OdDbCircle::setThickness(double thickness) { odWriteField(this, m_thickness, thickness); }
OdGeVector3d OdDbCircle::normal() const { return odReadField(this, m_normal); }
void OdDbCircle::setNormal(const OdGeVector3d& normal) { odWriteField(this, m_normal, normal.normal()); }

OdResult OdDbCircle::getStartPoint(OdGePoint3d& point) const {
  // Every circle starts and ends at this same point, found from the normal's perpVector.
  point = center() + normal().perpVector() * radius();
  return eOk;
}

OdResult OdDbCircle::getEndPoint(OdGePoint3d& point) const { return getStartPoint(point); }

OdResult OdDbCircle::getArea(double& area) const {
  area = OdaPI * radius() * radius();
  return eOk;
}

void OdDbCircle::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbCurve::dwgOutFields(f);
  f->wrPoint3d(m_center);
  f->wrDouble(m_radius);
  f->wrDouble(m_thickness);
  f->wrVector3d(m_normal);
}

// Ellipse

OdGePoint3d OdDbEllipse::center() const { return odReadField(this, m_center); }
void OdDbEllipse::setCenter(const OdGePoint3d& center) { odWriteField(this, m_center, center); }
OdGeVector3d OdDbEllipse::normal() const { return odReadField(this, m_normal); }
OdGeVector3d OdDbEllipse::majorAxis() const { return odReadField(this, m_majorAxis); }
// The minor axis is perpendicular to both the normal and the major axis, and its length is the
// ratio times the major length. It is derived, never stored.
OdGeVector3d OdDbEllipse::minorAxis() const { return normal().crossProduct(majorAxis()) * radiusRatio(); }
double OdDbEllipse::radiusRatio() const { return odReadField(this, m_radiusRatio); }
double OdDbEllipse::startAngle() const { return odReadField(this, m_startAngle); }
void OdDbEllipse::setStartAngle(double angle) { odWriteField(this, m_startAngle, angle); }
double OdDbEllipse::endAngle() const { return odReadField(this, m_endAngle); }
void OdDbEllipse::setEndAngle(double angle) { odWriteField(this, m_endAngle, angle); }

OdResult OdDbEllipse::setRadiusRatio(double ratio) {
  assertWriteEnabled();
  // The test is written as a negation so that NaN is refused. The ratio must lie in (0, 1], which
  // keeps the major axis the longer one.
  if (!(ratio > 0.0 && ratio <= 1.0)) return eInvalidInput;
  m_radiusRatio = ratio;
  return eOk;
}

void OdDbEllipse::get(OdGePoint3d& center, OdGeVector3d& unitNormal, OdGeVector3d& majorAxis, double& radiusRatio,
                      double& startAngle, double& endAngle) const {
  assertReadEnabled();
  center = m_center;
  unitNormal = m_normal;
  majorAxis = m_majorAxis;
  radiusRatio = m_radiusRatio;
  startAngle = m_startAngle;
  endAngle = m_endAngle;
}

OdResult OdDbEllipse::set(const OdGePoint3d& center, const OdGeVector3d& unitNormal, const OdGeVector3d& majorAxis,
                          double radiusRatio, double startAngle, double endAngle) {
  assertWriteEnabled();
  auto finite = [](const OdGeVector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
  const OdGeVector3d n = unitNormal.normal();
  // Rejected inputs are non-finite values, a zero normal or major axis, a ratio outside (0, 1],
  // and a major axis that is not perpendicular to the normal within 1e-9. Nothing is stored unless
  // every check passes.
  if (!finite(center.asVector()) || !finite(unitNormal) || !finite(majorAxis) || !std::isfinite(startAngle) ||
      !std::isfinite(endAngle) || n.isZeroLength() || majorAxis.isZeroLength() || !(radiusRatio > 0.0) ||
      radiusRatio > 1.0 || std::fabs(n.dotProduct(majorAxis.normal())) > 1e-9)
    return eInvalidInput;
  m_center = center;
  // The normal is stored as a unit vector; the major axis keeps its length, which is the major
  // radius.
  m_normal = n;
  m_majorAxis = majorAxis;
  m_radiusRatio = radiusRatio;
  m_startAngle = startAngle;
  m_endAngle = endAngle;
  return eOk;
}

double OdDbEllipse::paramAtAngle(double angle) const {
  // Maps a geometric angle to the parameter, with tan t = tan(angle) / ratio. With ratio 0.5 and
  // angle π/4, t = atan 2 ≈ 1.107. For angle 2π + π/4, atan2 again returns 1.107, and (7.069 −
  // 1.107) / 2π rounds to 1, so t becomes about 7.390.
  const double t = std::atan2(std::sin(angle), radiusRatio() * std::cos(angle));
  // The parameter stays in the turn of the angle it comes from.
  return t + Oda2PI * std::round((angle - t) / Oda2PI);
}

OdGePoint3d OdDbEllipse::pointAtParam(double param) const {
  // Parametric point: cos times the stored major axis plus sin times the derived minor axis.
  return center() + majorAxis() * std::cos(param) + minorAxis() * std::sin(param);
}

double OdDbEllipse::sweptParam() const {
  // fmod keeps the sign, so a negative difference stays negative here.
  double sweep = std::fmod(paramAtAngle(endAngle()) - paramAtAngle(startAngle()), Oda2PI);
  // Zero and negative sweeps get a full turn added. Equal start and end angles give 2π, a whole
  // ellipse. With ratio 1, start 3π/2 and end π/2 give −π, which becomes π.
  if (sweep <= 1e-12) sweep += Oda2PI;
  return sweep;
}

// Closed only when the sweep is a full turn within 1e-10.
bool OdDbEllipse::isClosed() const { return std::fabs(sweptParam() - Oda2PI) < 1e-10; }

OdResult OdDbEllipse::getStartPoint(OdGePoint3d& point) const {
  point = pointAtParam(paramAtAngle(startAngle()));
  return eOk;
}

OdResult OdDbEllipse::getEndPoint(OdGePoint3d& point) const {
  // The end is found by adding the sweep to the start parameter, so it always lies after the
  // start, even when the end angle is numerically smaller.
  point = pointAtParam(paramAtAngle(startAngle()) + sweptParam());
  return eOk;
}

OdResult OdDbEllipse::getArea(double& area) const {
  const double major = majorAxis().length();
  // A unit-circle segment with the same sweep, scaled by the major length squared times the ratio,
  // which is the product of the two radii. A full sweep gives πab.
  area = segmentArea(1.0, sweptParam()) * major * major * radiusRatio();
  return eOk;
}

void OdDbEllipse::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbCurve::dwgOutFields(f);
  f->wrPoint3d(m_center);
  f->wrVector3d(m_normal);
  f->wrVector3d(m_majorAxis);
  f->wrDouble(m_radiusRatio);
  f->wrDouble(m_startAngle);
  f->wrDouble(m_endAngle);
}

// Lightweight polyline

unsigned int OdDbPolyline::numVerts() const {
  assertReadEnabled();
  return unsigned(m_vertices.size());
}

OdResult OdDbPolyline::addVertexAt(unsigned int index, const OdGePoint2d& point, double bulge, double startWidth,
                                   double endWidth) {
  assertWriteEnabled();
  // index may equal the count, which appends; anything larger is refused.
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
  // Points are 2D in the plane of the normal. The elevation supplies their height before
  // planeToWorld maps them to world coordinates.
  return OdGeMatrix3d::planeToWorld(m_normal) * OdGePoint3d(p.x, p.y, m_elevation);
}

unsigned int OdDbPolyline::nextIndex(unsigned int index) const {
  // Wraps the last vertex to the first, so the segment after the last vertex closes the outline.
  return index + 1 == m_vertices.size() ? 0 : index + 1;
}

OdResult OdDbPolyline::getPointAt(unsigned int index, OdGePoint3d& point) const {
  assertReadEnabled();
  if (index >= m_vertices.size()) return eInvalidIndex;
  point = toWorld(m_vertices[index].point);
  return eOk;
}

OdResult OdDbPolyline::getPointAt(unsigned int index, OdGePoint2d& point) const {
  assertReadEnabled();
  if (index >= m_vertices.size()) return eInvalidIndex;
  point = m_vertices[index].point;
  return eOk;
}

OdResult OdDbPolyline::setPointAt(unsigned int index, const OdGePoint2d& point) {
  assertWriteEnabled();
  if (index >= m_vertices.size()) return eInvalidIndex;
  m_vertices[index].point = point;
  return eOk;
}

OdResult OdDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  assertReadEnabled();
  if (index >= m_vertices.size()) return eInvalidIndex;
  bulge = m_vertices[index].bulge;
  return eOk;
}

OdResult OdDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  assertWriteEnabled();
  if (index >= m_vertices.size()) return eInvalidIndex;
  m_vertices[index].bulge = bulge;
  return eOk;
}

OdResult OdDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
  assertReadEnabled();
  if (index >= m_vertices.size()) return eInvalidIndex;
  // A non-zero constant width overrides the per-vertex widths, which are still kept and written
  // out.
  const bool constant = m_constantWidth != 0.0;
  startWidth = constant ? m_constantWidth : m_vertices[index].startWidth;
  endWidth = constant ? m_constantWidth : m_vertices[index].endWidth;
  return eOk;
}

OdResult OdDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
  assertWriteEnabled();
  if (index >= m_vertices.size()) return eInvalidIndex;
  // Stored even while a constant width is set; getWidthsAt returns them only once the constant
  // width is zero.
  m_vertices[index].startWidth = startWidth;
  m_vertices[index].endWidth = endWidth;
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
void OdDbPolyline::setNormal(const OdGeVector3d& normal) { odWriteField(this, m_normal, normal.normal()); }

OdDbPolyline::SegType OdDbPolyline::segType(unsigned int index) const {
  assertReadEnabled();
  const size_t n = m_vertices.size();
  // Checks run in this order. Out of range gives kEmpty. A single vertex, or the last vertex of an
  // open polyline, gives kPoint. A segment to an equal point is kCoincident whatever its bulge.
  // Otherwise the bulge picks arc or line.
  if (index >= n) return kEmpty;
  if (n == 1 || (!m_closed && index + 1 == n)) return kPoint;
  const Vertex& v = m_vertices[index];
  if (v.point.isEqualTo(m_vertices[nextIndex(index)].point)) return kCoincident;
  return v.bulge != 0.0 ? kArc : kLine;
}

OdResult OdDbPolyline::getLineSegAt(unsigned int index, OdGeLineSeg3d& segment) const {
  const SegType type = segType(index);
  // Coincident segments are accepted and give a zero-length line.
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
  // The bulge is the tangent of a quarter of the sweep, so bulge 1 gives a sweep of π.
  const double sweep = 4.0 * std::atan(std::fabs(b));
  // Radius from chord and bulge: chord 2 with bulge 1 gives 2 × 2 / 4 = 1.
  const double radius = c * (1.0 + b * b) / (4.0 * std::fabs(b));
  // The centre lies on the chord's perpendicular; a positive bulge turns
  // counter-clockwise, with the centre to the left of the chord.
  const OdGeVector2d left(-chord.y / c, chord.x / c);
  const OdGePoint2d mid(0.5 * (p1.x + p2.x), 0.5 * (p1.y + p2.y));
  // The offset c(1 − b²)/(4b) along the left normal keeps the sign of b. From (0,0) to (2,0), b =
  // 0.5 puts the centre at (1, 0.75), b = −0.5 at (1, −0.75), and b = 1 at the midpoint.
  const OdGePoint2d center = mid + left * (c * (1.0 - b * b) / (4.0 * b));
  // Counted counter-clockwise: a clockwise segment runs from its end.
  const double start = ((b > 0 ? p1 : p2) - center).angle();
  // Start angle and sweep are both counter-clockwise, so a negative bulge yields the same arc
  // traced from the second point.
  arc.set(toWorld(center), m_normal, m_normal.perpVector(), radius, start, start + sweep);
  return eOk;
}

// An empty polyline gives eInvalidIndex through getPointAt.
OdResult OdDbPolyline::getStartPoint(OdGePoint3d& point) const { return getPointAt(0, point); }

OdResult OdDbPolyline::getEndPoint(OdGePoint3d& point) const {
  const unsigned int n = numVerts();
  // A closed polyline ends where it starts; an empty one has no end point.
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
  // Zeroing the last bulge of an open polyline makes the closing edge a straight chord.
  if (!m_closed && !bulges.isEmpty()) bulges[bulges.size() - 1] = 0.0;
  // Taken as a magnitude, so clockwise and counter-clockwise outlines give the same area.
  area = std::fabs(odgeClosedOutlineArea(points, bulges));
  return eOk;
}

void OdDbPolyline::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbCurve::dwgOutFields(f);
  // The vertex count comes first, so a reader knows how many five-value vertex records follow.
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
