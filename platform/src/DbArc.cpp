/*
 * Keeps an arc as centre, radius, start and end angles, thickness and normal, and builds a
 * geometric arc from them for its end points and area. Both angle setters bring the angle into [0,
 * 2π). geometry() measures the sweep counter-clockwise from start to end, so the arc always runs
 * that way.
 */
#include "DbArc.h"

#include "DbFields.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbArc, OdDbCurve, NEWOBJ_CONSTR)

OdGePoint3d OdDbArc::center() const { return odReadField(this, m_center); }
void OdDbArc::setCenter(const OdGePoint3d& center) { odWriteField(this, m_center, center); }
double OdDbArc::radius() const { return odReadField(this, m_radius); }
void OdDbArc::setRadius(double radius) { odWriteField(this, m_radius, radius); }
double OdDbArc::startAngle() const { return odReadField(this, m_startAngle); }
void OdDbArc::setStartAngle(double angle) { odWriteField(this, m_startAngle, odNormalizedAngle(angle)); }
double OdDbArc::endAngle() const { return odReadField(this, m_endAngle); }
void OdDbArc::setEndAngle(double angle) { odWriteField(this, m_endAngle, odNormalizedAngle(angle)); }
double OdDbArc::thickness() const { return odReadField(this, m_thickness); }
void OdDbArc::setThickness(double thickness) { odWriteField(this, m_thickness, thickness); }
OdGeVector3d OdDbArc::normal() const { return odReadField(this, m_normal); }
void OdDbArc::setNormal(const OdGeVector3d& normal) { odWriteField(this, m_normal, normal.normal()); }

OdGeCircArc3d OdDbArc::geometry() const {
  assertReadEnabled();
  // The sweep is normalized as well: start 3π/2 and end π/2 give π, so the arc ends at 5π/2 rather
  // than turning back. Equal angles give a sweep of zero.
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
  // The sweep passed on is the counter-clockwise one from geometry(), so it lies in [0, 2π).
  area = odgeSegmentArea(arc.radius(), arc.endAng() - arc.startAng());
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
