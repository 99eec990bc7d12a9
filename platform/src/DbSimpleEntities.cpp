/*
 * Implements a set of simple entities. These are points, unbounded lines, faces with per-edge
 * visibility, four-cornered shapes, shapes, regions bounded by one planar loop, and box solids
 * kept as eight corner points. Accessors go through odReadField and odWriteField, and the bounded
 * setters use odWriteFieldIf or odWriteFieldAt and return their result codes. A region's loop is
 * validated in OdDbPlanarLoop::set and then serves area, perimeter and extents. Each dwgOutFields
 * writes base entity data first; corner arrays are written without a count.
 */
#include "DbSimpleEntities.h"
#include "DbFields.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbPoint, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbRay, OdDbCurve, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbXline, OdDbCurve, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbFace, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbSolid, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbTrace, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbShape, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbRegion, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDb3dSolid, OdDbEntity, NEWOBJ_CONSTR)

namespace {
// Rejects zero-length vectors and those whose length is infinite or NaN, so later normalising
// never divides by zero.
bool isDirection(const OdGeVector3d& v) { return std::isfinite(v.length()) && !v.isZeroLength(); }
// Eighty-five degrees in radians, about 1.4835.
const double kMaxOblique = 85.0 * OdaPI / 180.0;
}  // namespace

OdGePoint3d OdDbPoint::position() const { return odReadField(this, m_position); }
void OdDbPoint::setPosition(const OdGePoint3d& p) { odWriteField(this, m_position, p); }
double OdDbPoint::thickness() const { return odReadField(this, m_thickness); }
void OdDbPoint::setThickness(double t) { odWriteField(this, m_thickness, t); }
OdGeVector3d OdDbPoint::normal() const { return odReadField(this, m_normal); }
// A normalised copy is stored: a normal of (0,0,5) becomes (0,0,1), and (0,0,0) is refused.
OdResult OdDbPoint::setNormal(const OdGeVector3d& n) {
  return odWriteFieldIf(this, m_normal, n.normal(), isDirection(n));
}
double OdDbPoint::ecsRotation() const { return odReadField(this, m_ecsRotation); }
void OdDbPoint::setEcsRotation(double angle) { odWriteField(this, m_ecsRotation, angle); }
void OdDbPoint::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrPoint3d(m_position);
  f->wrDouble(m_thickness);
  f->wrDouble(m_ecsRotation);
  f->wrVector3d(m_normal);
}

OdGePoint3d OdDbUnboundedLine::basePoint() const { return odReadField(this, m_base); }
void OdDbUnboundedLine::setBasePoint(const OdGePoint3d& p) { odWriteField(this, m_base, p); }
OdGeVector3d OdDbUnboundedLine::unitDir() const { return odReadField(this, m_dir); }
// As with the point normal, the direction is stored as a unit vector and a zero or non-finite
// direction is refused.
OdResult OdDbUnboundedLine::setUnitDir(const OdGeVector3d& dir) {
  return odWriteFieldIf(this, m_dir, dir.normal(), isDirection(dir));
}
// The base point serves as the start point, and the call always reports success.
OdResult OdDbUnboundedLine::getStartPoint(OdGePoint3d& p) const {
  p = basePoint();
  return eOk;
}
void OdDbUnboundedLine::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbCurve::dwgOutFields(f);
  f->wrPoint3d(m_base);
  f->wrVector3d(m_dir);
}

OdResult OdDbFace::getVertexAt(OdUInt16 index, OdGePoint3d& p) const {
  return odReadFieldAt(this, m_corners, index, p);
}
OdResult OdDbFace::setVertexAt(OdUInt16 index, const OdGePoint3d& p) {
  return odWriteFieldAt(this, m_corners, index, p);
}
// Visibility is stored inverted, as a hidden flag. On an out-of-range index the result is passed
// through and visible is left untouched.
OdResult OdDbFace::isEdgeVisibleAt(OdUInt16 index, bool& visible) const {
  bool hidden = false;
  const OdResult r = odReadFieldAt(this, m_hidden, index, hidden);
  if (r == eOk) visible = !hidden;
  return r;
}
OdResult OdDbFace::makeEdgeVisibleAt(OdUInt16 index) { return odWriteFieldAt(this, m_hidden, index, false); }
OdResult OdDbFace::makeEdgeInvisibleAt(OdUInt16 index) { return odWriteFieldAt(this, m_hidden, index, true); }
void OdDbFace::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  // Corners and then hidden flags are written one by one with no count ahead of them.
  for (const OdGePoint3d& p : m_corners) f->wrPoint3d(p);
  for (bool h : m_hidden) f->wrBool(h);
}

OdResult OdDbFourCornered::getPointAt(OdUInt16 index, OdGePoint3d& p) const {
  return odReadFieldAt(this, m_corners, index, p);
}
OdResult OdDbFourCornered::setPointAt(OdUInt16 index, const OdGePoint3d& p) {
  return odWriteFieldAt(this, m_corners, index, p);
}
double OdDbFourCornered::thickness() const { return odReadField(this, m_thickness); }
void OdDbFourCornered::setThickness(double t) { odWriteField(this, m_thickness, t); }
OdGeVector3d OdDbFourCornered::normal() const { return odReadField(this, m_normal); }
void OdDbFourCornered::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  for (const OdGePoint3d& p : m_corners) f->wrPoint3d(p);
  f->wrDouble(m_thickness);
  f->wrVector3d(m_normal);
}

OdGePoint3d OdDbShape::position() const { return odReadField(this, m_position); }
void OdDbShape::setPosition(const OdGePoint3d& p) { odWriteField(this, m_position, p); }
OdString OdDbShape::name() const { return odReadField(this, m_name); }
// Only an empty name is refused.
OdResult OdDbShape::setName(const OdString& name) {
  return odWriteFieldIf(this, m_name, name, !name.isEmpty());
}
double OdDbShape::size() const { return odReadField(this, m_size); }
OdResult OdDbShape::setSize(double size) {
  return odWriteFieldIf(this, m_size, size, odIsPositive(size));
}
double OdDbShape::rotation() const { return odReadField(this, m_rotation); }
OdResult OdDbShape::setRotation(double angle) {
  return odWriteFieldIf(this, m_rotation, angle, std::isfinite(angle));
}
double OdDbShape::widthFactor() const { return odReadField(this, m_widthFactor); }
// Zero and negative factors are refused, as with size.
OdResult OdDbShape::setWidthFactor(double factor) {
  return odWriteFieldIf(this, m_widthFactor, factor, odIsPositive(factor));
}
double OdDbShape::oblique() const { return odReadField(this, m_oblique); }
OdResult OdDbShape::setOblique(double angle) {
  // A NaN angle fails the comparison and is refused, and so is 1.5 radians, about 86 degrees,
  // which is just over the limit.
  return odWriteFieldIf(this, m_oblique, angle, std::fabs(angle) <= kMaxOblique);
}
double OdDbShape::thickness() const { return odReadField(this, m_thickness); }
void OdDbShape::setThickness(double t) { odWriteField(this, m_thickness, t); }
void OdDbShape::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrPoint3d(m_position);
  f->wrString(m_name);
  f->wrDouble(m_size);
  f->wrDouble(m_rotation);
  f->wrDouble(m_widthFactor);
  f->wrDouble(m_oblique);
  f->wrDouble(m_thickness);
}

namespace {
// Twice the vector area of a closed outline: its length is twice the area,
// its direction the outline's normal.
OdGeVector3d twiceVectorArea(const OdGePoint3dArray& pts) {
  OdGeVector3d sum;
  for (unsigned i = 0; i < pts.size(); ++i)
    sum = sum + (pts[i] - pts[0]).crossProduct(pts[(i + 1) % pts.size()] - pts[0]);
  return sum;
}
}  // namespace

// Fewer than three corners gives eInvalidInput, a zero or non-finite area vector (for example
// collinear points) gives eDegenerateGeometry, and an off-plane corner gives eNotApplicable. The
// stored corners change only on success.
OdResult OdDbPlanarLoop::set(const OdGePoint3dArray& corners) {
  if (corners.size() < 3) return eInvalidInput;
  const OdGeVector3d n = twiceVectorArea(corners);
  if (!isDirection(n)) return eDegenerateGeometry;
  const OdGeVector3d unit = n.normal();
  // The planarity tolerance grows with the bounding-box diagonal, with a floor of 1. A diagonal of
  // 1000 allows 1e-6 off-plane, while any diagonal up to 1 allows 1e-9.
  const double scale = std::max(1.0, OdGeExtents3d().addPoints(corners).minPoint().distanceTo(
                                         OdGeExtents3d().addPoints(corners).maxPoint()));
  for (const OdGePoint3d& p : corners)
    if (std::fabs((p - corners[0]).dotProduct(unit)) > 1e-9 * scale) return eNotApplicable;  // not planar
  m_corners = corners;
  return eOk;
}

// Half the length of the vector area; for the unit square that is 2 / 2 = 1.
double OdDbPlanarLoop::area() const { return m_corners.isEmpty() ? 0.0 : twiceVectorArea(m_corners).length() / 2.0; }

double OdDbPlanarLoop::perimeter() const {
  double sum = 0.0;
  // The modulo adds the closing edge from the last corner back to the first, so the unit square
  // gives 4. An empty loop gives 0.
  for (unsigned i = 0; i < m_corners.size(); ++i) sum += m_corners[i].distanceTo(m_corners[(i + 1) % m_corners.size()]);
  return sum;
}

OdResult OdDbRegion::setLoop(const OdGePoint3dArray& corners) {
  assertWriteEnabled();
  // The loop's own validation decides the result, and a refused outline leaves the previous loop
  // in place.
  return m_loop.set(corners);
}
OdResult OdDbRegion::getLoop(OdGePoint3dArray& corners) const {
  corners = odReadField(this, m_loop).corners();
  return eOk;
}
OdResult OdDbRegion::getArea(double& area) const {
  assertReadEnabled();
  area = m_loop.area();
  return eOk;
}
OdResult OdDbRegion::getPerimeter(double& perimeter) const {
  assertReadEnabled();
  perimeter = m_loop.perimeter();
  return eOk;
}
OdResult OdDbRegion::getGeomExtents(OdGeExtents3d& extents) const {
  assertReadEnabled();
  // A region that never received a valid loop has no corners and reports degenerate geometry
  // instead of extents.
  if (m_loop.corners().isEmpty()) return eDegenerateGeometry;
  extents = m_loop.extents();
  return eOk;
}
void OdDbRegion::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  for (const OdGePoint3d& p : m_loop.corners()) f->wrPoint3d(p);
}

OdResult OdDb3dSolid::createBox(double xLen, double yLen, double zLen) {
  assertWriteEnabled();
  // Every length is checked before the corners are cleared, so a refused call keeps the previous
  // box.
  for (double l : {xLen, yLen, zLen})
    if (!std::isfinite(l) || l <= 0.0) return eInvalidInput;
  m_corners.clear();
  // Bits 0, 1 and 2 of i pick the sign on x, y and z, which gives a box centred on the origin. For
  // example, i = 5 (binary 101) gives (+x/2, -y/2, +z/2).
  for (int i = 0; i < 8; ++i)
    m_corners.append(OdGePoint3d((i & 1 ? 0.5 : -0.5) * xLen, (i & 2 ? 0.5 : -0.5) * yLen, (i & 4 ? 0.5 : -0.5) * zLen));
  return eOk;
}
OdResult OdDb3dSolid::transformBy(const OdGeMatrix3d& m) {
  assertWriteEnabled();
  // Each stored corner is transformed in place, so a solid with no corners stays empty and the
  // call still returns eOk.
  for (OdGePoint3d& p : m_corners) p.transformBy(m);
  return eOk;
}
OdResult OdDb3dSolid::getGeomExtents(OdGeExtents3d& extents) const {
  assertReadEnabled();
  // Extents need at least one corner; before createBox there are none.
  if (m_corners.isEmpty()) return eDegenerateGeometry;
  extents = OdGeExtents3d().addPoints(m_corners);
  return eOk;
}
void OdDb3dSolid::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  for (const OdGePoint3d& p : m_corners) f->wrPoint3d(p);
}
