#include "Db3PointAngularDimension.h"

#include "DbAngles.h"
#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDb3PointAngularDimension, OdDbDimension, NEWOBJ_CONSTR)

OdGePoint3d OdDb3PointAngularDimension::centerPoint() const { return odReadField(this, m_center); }
void OdDb3PointAngularDimension::setCenterPoint(const OdGePoint3d& value) { odWriteField(this, m_center, value); }
OdGePoint3d OdDb3PointAngularDimension::xLine1Point() const { return odReadField(this, m_xLine1); }
void OdDb3PointAngularDimension::setXLine1Point(const OdGePoint3d& value) { odWriteField(this, m_xLine1, value); }
OdGePoint3d OdDb3PointAngularDimension::xLine2Point() const { return odReadField(this, m_xLine2); }
void OdDb3PointAngularDimension::setXLine2Point(const OdGePoint3d& value) { odWriteField(this, m_xLine2, value); }
OdGePoint3d OdDb3PointAngularDimension::arcPoint() const { return odReadField(this, m_arcPoint); }
void OdDb3PointAngularDimension::setArcPoint(const OdGePoint3d& value) { odWriteField(this, m_arcPoint, value); }

// The angle from the first extension point to the second about the centre,
// on the side of the arc point: beyond a half turn when the arc point lies
// outside the smaller sector.
double OdDb3PointAngularDimension::getMeasurement() const {
  assertReadEnabled();
  const OdGeVector3d u = m_xLine1 - m_center, w = m_xLine2 - m_center, v = m_arcPoint - m_center;
  const double angle = odAngleBetween(u, w);
  const OdGeVector3d n = u.crossProduct(w);
  const double nn = n.dotProduct(n);
  if (!(nn > 1e-24 * u.dotProduct(u) * w.dotProduct(w)) || v.isZeroLength()) return angle;
  // v = a u + b w in the plane of the two: inside the smaller sector when both are positive.
  const double a = v.crossProduct(w).dotProduct(n) / nn, b = u.crossProduct(v).dotProduct(n) / nn;
  const double off = 1e-9 * v.length();
  const bool outside = a * u.length() < -off || b * w.length() < -off;
  return outside ? Oda2PI - angle : angle;
}

void OdDb3PointAngularDimension::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbDimension::dwgOutFields(f);
  f->wrPoint3d(m_center);
  f->wrPoint3d(m_xLine1);
  f->wrPoint3d(m_xLine2);
  f->wrPoint3d(m_arcPoint);
}
