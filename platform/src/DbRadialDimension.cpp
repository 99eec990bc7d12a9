/*
 * Stores a radial dimension's centre, chord point, leader length and extension-arc flag behind
 * odReadField and odWriteField accessors. It measures the radius as the centre-to-chord distance
 * and serializes these fields after the base dimension data.
 */
#include "DbRadialDimension.h"

#include "DbFields.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbRadialDimension, OdDbDimension, NEWOBJ_CONSTR)

OdGePoint3d OdDbRadialDimension::center() const { return odReadField(this, m_center); }
void OdDbRadialDimension::setCenter(const OdGePoint3d& value) { odWriteField(this, m_center, value); }
OdGePoint3d OdDbRadialDimension::chordPoint() const { return odReadField(this, m_chordPoint); }
void OdDbRadialDimension::setChordPoint(const OdGePoint3d& value) { odWriteField(this, m_chordPoint, value); }
double OdDbRadialDimension::leaderLength() const { return odReadField(this, m_leaderLength); }
void OdDbRadialDimension::setLeaderLength(double value) { odWriteField(this, m_leaderLength, value); }
bool OdDbRadialDimension::extArcOn() const { return odReadField(this, m_extArc); }
void OdDbRadialDimension::setExtArcOn(bool value) { odWriteField(this, m_extArc, value); }

// The leader length and arc flag play no part here, so only moving the centre or chord point
// changes the measured value.
double OdDbRadialDimension::getMeasurement() const {
  assertReadEnabled();
  return m_center.distanceTo(m_chordPoint);
}

void OdDbRadialDimension::dwgOutFields(OdDbDwgFiler* f) const {
  // Base dimension data goes first, then the four own fields in a fixed order that forms this
  // entity's stream layout.
  OdDbDimension::dwgOutFields(f);
  f->wrPoint3d(m_center);
  f->wrPoint3d(m_chordPoint);
  f->wrDouble(m_leaderLength);
  f->wrBool(m_extArc);
}
