/*
 * Keeps a circle as centre, radius, thickness and unit normal, and derives its start point and
 * area from them.
 */
#include "DbCircle.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbCircle, OdDbCurve, NEWOBJ_CONSTR)

OdGePoint3d OdDbCircle::center() const { return odReadField(this, m_center); }
void OdDbCircle::setCenter(const OdGePoint3d& center) { odWriteField(this, m_center, center); }
double OdDbCircle::radius() const { return odReadField(this, m_radius); }
void OdDbCircle::setRadius(double radius) { odWriteField(this, m_radius, radius); }
double OdDbCircle::thickness() const { return odReadField(this, m_thickness); }
void OdDbCircle::setThickness(double thickness) { odWriteField(this, m_thickness, thickness); }
OdGeVector3d OdDbCircle::normal() const { return odReadField(this, m_normal); }
void OdDbCircle::setNormal(const OdGeVector3d& normal) { odWriteField(this, m_normal, normal.normal()); }

OdResult OdDbCircle::getStartPoint(OdGePoint3d& point) const {
  // The start point lies one radius from the centre along perpVector of the normal. getEndPoint
  // returns the same point, since the circle is closed.
  point = center() + normal().perpVector() * radius();
  return eOk;
}

OdResult OdDbCircle::getEndPoint(OdGePoint3d& point) const { return getStartPoint(point); }

OdResult OdDbCircle::getArea(double& area) const {
  // πr²: radius 2 gives 4π.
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
