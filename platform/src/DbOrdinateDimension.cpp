/*
 * Holds an ordinate dimension's origin, defining point and leader end, plus a flag choosing the
 * axis its measurement runs along. Accessors go through the shared field helpers, and dwgOutFields
 * appends these fields after the base dimension's.
 */
#include "DbOrdinateDimension.h"

#include "DbFields.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbOrdinateDimension, OdDbDimension, NEWOBJ_CONSTR)

OdGePoint3d OdDbOrdinateDimension::origin() const { return odReadField(this, m_origin); }
void OdDbOrdinateDimension::setOrigin(const OdGePoint3d& value) { odWriteField(this, m_origin, value); }
OdGePoint3d OdDbOrdinateDimension::definingPoint() const { return odReadField(this, m_definingPoint); }
void OdDbOrdinateDimension::setDefiningPoint(const OdGePoint3d& value) { odWriteField(this, m_definingPoint, value); }
OdGePoint3d OdDbOrdinateDimension::leaderEndPoint() const { return odReadField(this, m_leaderEnd); }
void OdDbOrdinateDimension::setLeaderEndPoint(const OdGePoint3d& value) { odWriteField(this, m_leaderEnd, value); }
bool OdDbOrdinateDimension::isUsingXAxis() const { return odReadField(this, m_xAxis); }

void OdDbOrdinateDimension::useXAxis() { odWriteField(this, m_xAxis, true); }
void OdDbOrdinateDimension::useYAxis() { odWriteField(this, m_xAxis, false); }

double OdDbOrdinateDimension::getMeasurement() const {
  assertReadEnabled();
  // Absolute coordinate difference along the chosen axis. For origin (2,5) and defining point
  // (7,1), the X axis gives 5 and the Y axis gives 4.
  return std::fabs(m_xAxis ? m_definingPoint.x - m_origin.x : m_definingPoint.y - m_origin.y);
}

void OdDbOrdinateDimension::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbDimension::dwgOutFields(f);
  f->wrPoint3d(m_origin);
  f->wrPoint3d(m_definingPoint);
  f->wrPoint3d(m_leaderEnd);
  f->wrBool(m_xAxis);
}
