/*
 * Measures an arc-length dimension from a centre, two extension points and a point on the arc, and
 * writes these along with the arc symbol type. getMeasurement hands the four stored points to a
 * local helper, which picks the way round the arc runs.
 */
#include "DbArcDimension.h"

#include "DbFields.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbArcDimension, OdDbDimension, NEWOBJ_CONSTR)

OdGePoint3d OdDbArcDimension::centerPoint() const { return odReadField(this, m_center); }
void OdDbArcDimension::setCenterPoint(const OdGePoint3d& value) { odWriteField(this, m_center, value); }
OdGePoint3d OdDbArcDimension::xLine1Point() const { return odReadField(this, m_xLine1); }
void OdDbArcDimension::setXLine1Point(const OdGePoint3d& value) { odWriteField(this, m_xLine1, value); }
OdGePoint3d OdDbArcDimension::xLine2Point() const { return odReadField(this, m_xLine2); }
void OdDbArcDimension::setXLine2Point(const OdGePoint3d& value) { odWriteField(this, m_xLine2, value); }
OdGePoint3d OdDbArcDimension::arcPoint() const { return odReadField(this, m_arcPoint); }
void OdDbArcDimension::setArcPoint(const OdGePoint3d& value) { odWriteField(this, m_arcPoint, value); }
OdInt16 OdDbArcDimension::arcSymbolType() const { return odReadField(this, m_arcSymbol); }
void OdDbArcDimension::setArcSymbolType(OdInt16 value) { odWriteField(this, m_arcSymbol, value); }

namespace {
// The radius times the sweep from the first point to the second that holds
// the arc point (counter-clockwise in the XY plane, else the other way round).
double odArcDimensionLength(const OdGePoint3d& c, const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& on) {
  // Angles come from x and y only, so the sweep is taken in the XY plane. The radius below still
  // uses the full 3D distance.
  const double a1 = std::atan2(p1.y - c.y, p1.x - c.x);
  const double a2 = std::atan2(p2.y - c.y, p2.x - c.x);
  const double a = std::atan2(on.y - c.y, on.x - c.x);
  // Brings a difference into [0, 2π). The inner fmod keeps the sign; adding 2π and taking fmod
  // again removes it.
  auto ccw = [](double from, double to) { return std::fmod(std::fmod(to - from, Oda2PI) + Oda2PI, Oda2PI); };
  const double sweep = ccw(a1, a2);
  // Example: centre at the origin, first point (1,0), second point (0,1), arc point (-1,0). The
  // sweep is π/2, but the arc point lies π from the first point, so the other way round is taken
  // and the result is 1 × 3π/2.
  return c.distanceTo(p1) * (ccw(a1, a) <= sweep ? sweep : Oda2PI - sweep);
}
}  // namespace

double OdDbArcDimension::getMeasurement() const {
  assertReadEnabled();
  return odArcDimensionLength(m_center, m_xLine1, m_xLine2, m_arcPoint);
}

void OdDbArcDimension::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbDimension::dwgOutFields(f);
  f->wrPoint3d(m_center);
  f->wrPoint3d(m_xLine1);
  f->wrPoint3d(m_xLine2);
  f->wrPoint3d(m_arcPoint);
  f->wrInt(m_arcSymbol);
}
