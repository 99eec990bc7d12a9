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

double OdDb3PointAngularDimension::getMeasurement() const {
  assertReadEnabled();
  return odAngleBetween(m_xLine1 - m_center, m_xLine2 - m_center);
}

void OdDb3PointAngularDimension::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbDimension::dwgOutFields(f);
  f->wrPoint3d(m_center);
  f->wrPoint3d(m_xLine1);
  f->wrPoint3d(m_xLine2);
  f->wrPoint3d(m_arcPoint);
}
