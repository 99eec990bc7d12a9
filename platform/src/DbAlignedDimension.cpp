/*
 * Stores an aligned dimension as two extension-line points, a dimension-line point and an oblique
 * angle, and writes them after the base dimension fields.
 */
#include "DbAlignedDimension.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbAlignedDimension, OdDbDimension, NEWOBJ_CONSTR)

OdGePoint3d OdDbAlignedDimension::xLine1Point() const { return odReadField(this, m_xLine1); }
void OdDbAlignedDimension::setXLine1Point(const OdGePoint3d& p) { odWriteField(this, m_xLine1, p); }
OdGePoint3d OdDbAlignedDimension::xLine2Point() const { return odReadField(this, m_xLine2); }
void OdDbAlignedDimension::setXLine2Point(const OdGePoint3d& p) { odWriteField(this, m_xLine2, p); }
OdGePoint3d OdDbAlignedDimension::dimLinePoint() const { return odReadField(this, m_dimLine); }
void OdDbAlignedDimension::setDimLinePoint(const OdGePoint3d& p) { odWriteField(this, m_dimLine, p); }
double OdDbAlignedDimension::oblique() const { return odReadField(this, m_oblique); }
void OdDbAlignedDimension::setOblique(double r) { odWriteField(this, m_oblique, r); }

double OdDbAlignedDimension::getMeasurement() const {
  assertReadEnabled();
  // The measurement is the straight distance between the two extension points; the dimension-line
  // point and the oblique angle do not change it.
  return m_xLine1.distanceTo(m_xLine2);
}

void OdDbAlignedDimension::dwgOutFields(OdDbDwgFiler* f) const {
  // The base fields go first, then the four values in this order, which a reader must match.
  OdDbDimension::dwgOutFields(f);
  f->wrPoint3d(m_xLine1);
  f->wrPoint3d(m_xLine2);
  f->wrPoint3d(m_dimLine);
  f->wrDouble(m_oblique);
}
