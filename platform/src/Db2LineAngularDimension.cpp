#include "Db2LineAngularDimension.h"

#include "DbAngles.h"
#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDb2LineAngularDimension, OdDbDimension, NEWOBJ_CONSTR)

OdGePoint3d OdDb2LineAngularDimension::xLine1Start() const { return odReadField(this, m_xLine1Start); }
void OdDb2LineAngularDimension::setXLine1Start(const OdGePoint3d& value) { odWriteField(this, m_xLine1Start, value); }
OdGePoint3d OdDb2LineAngularDimension::xLine1End() const { return odReadField(this, m_xLine1End); }
void OdDb2LineAngularDimension::setXLine1End(const OdGePoint3d& value) { odWriteField(this, m_xLine1End, value); }
OdGePoint3d OdDb2LineAngularDimension::xLine2Start() const { return odReadField(this, m_xLine2Start); }
void OdDb2LineAngularDimension::setXLine2Start(const OdGePoint3d& value) { odWriteField(this, m_xLine2Start, value); }
OdGePoint3d OdDb2LineAngularDimension::xLine2End() const { return odReadField(this, m_xLine2End); }
void OdDb2LineAngularDimension::setXLine2End(const OdGePoint3d& value) { odWriteField(this, m_xLine2End, value); }
OdGePoint3d OdDb2LineAngularDimension::arcPoint() const { return odReadField(this, m_arcPoint); }
void OdDb2LineAngularDimension::setArcPoint(const OdGePoint3d& value) { odWriteField(this, m_arcPoint, value); }

double OdDb2LineAngularDimension::getMeasurement() const {
  assertReadEnabled();
  return odAngleBetween(m_xLine1End - m_xLine1Start, m_xLine2End - m_xLine2Start);
}

void OdDb2LineAngularDimension::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbDimension::dwgOutFields(f);
  f->wrPoint3d(m_xLine1Start);
  f->wrPoint3d(m_xLine1End);
  f->wrPoint3d(m_xLine2Start);
  f->wrPoint3d(m_xLine2End);
  f->wrPoint3d(m_arcPoint);
}
