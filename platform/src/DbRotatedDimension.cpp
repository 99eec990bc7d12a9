/*
 * Keeps the two extension-line points, the dimension-line point, a rotation and an oblique angle
 * for a rotated linear dimension. It measures the distance between the extension points along the
 * rotation direction and serializes the fields after the base dimension data.
 */
#include "DbRotatedDimension.h"

#include "DbFields.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbRotatedDimension, OdDbDimension, NEWOBJ_CONSTR)

OdGePoint3d OdDbRotatedDimension::xLine1Point() const { return odReadField(this, m_xLine1); }
void OdDbRotatedDimension::setXLine1Point(const OdGePoint3d& value) { odWriteField(this, m_xLine1, value); }
OdGePoint3d OdDbRotatedDimension::xLine2Point() const { return odReadField(this, m_xLine2); }
void OdDbRotatedDimension::setXLine2Point(const OdGePoint3d& value) { odWriteField(this, m_xLine2, value); }
OdGePoint3d OdDbRotatedDimension::dimLinePoint() const { return odReadField(this, m_dimLine); }
void OdDbRotatedDimension::setDimLinePoint(const OdGePoint3d& value) { odWriteField(this, m_dimLine, value); }
double OdDbRotatedDimension::rotation() const { return odReadField(this, m_rotation); }
void OdDbRotatedDimension::setRotation(double value) { odWriteField(this, m_rotation, value); }
double OdDbRotatedDimension::oblique() const { return odReadField(this, m_oblique); }
void OdDbRotatedDimension::setOblique(double value) { odWriteField(this, m_oblique, value); }

// Projects xLine2 minus xLine1 onto a unit vector at the rotation angle in the XY plane and drops
// the sign. For points (0,0) and (3,4), rotation 0 gives 3 and rotation pi/2 gives 4. Neither the
// oblique angle nor the dimension-line point affects the result.
double OdDbRotatedDimension::getMeasurement() const {
  assertReadEnabled();
  const OdGeVector3d along(std::cos(m_rotation), std::sin(m_rotation), 0.0);
  return std::fabs((m_xLine2 - m_xLine1).dotProduct(along));
}

void OdDbRotatedDimension::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbDimension::dwgOutFields(f);
  // The five fields follow the base data in a fixed order: three points, then rotation, then
  // oblique.
  f->wrPoint3d(m_xLine1);
  f->wrPoint3d(m_xLine2);
  f->wrPoint3d(m_dimLine);
  f->wrDouble(m_rotation);
  f->wrDouble(m_oblique);
}
