/*
 * Keeps a diametric dimension's two chord points, leader length and extension-arc flag through the
 * checked field helpers. It measures the diameter as the distance between the chord points and
 * writes these fields after the base dimension's fields.
 */
#include "DbDiametricDimension.h"

#include "DbFields.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbDiametricDimension, OdDbDimension, NEWOBJ_CONSTR)

OdGePoint3d OdDbDiametricDimension::chordPoint() const { return odReadField(this, m_chordPoint); }
void OdDbDiametricDimension::setChordPoint(const OdGePoint3d& value) { odWriteField(this, m_chordPoint, value); }
OdGePoint3d OdDbDiametricDimension::farChordPoint() const { return odReadField(this, m_farChordPoint); }
void OdDbDiametricDimension::setFarChordPoint(const OdGePoint3d& value) { odWriteField(this, m_farChordPoint, value); }
double OdDbDiametricDimension::leaderLength() const { return odReadField(this, m_leaderLength); }
void OdDbDiametricDimension::setLeaderLength(double value) { odWriteField(this, m_leaderLength, value); }
bool OdDbDiametricDimension::extArcOn() const { return odReadField(this, m_extArc); }
void OdDbDiametricDimension::setExtArcOn(bool value) { odWriteField(this, m_extArc, value); }

// E.g. chord points (0,0,0) and (10,0,0) measure 10; the leader length and the flag play no part.
double OdDbDiametricDimension::getMeasurement() const {
  assertReadEnabled();
  return m_chordPoint.distanceTo(m_farChordPoint);
}

void OdDbDiametricDimension::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbDimension::dwgOutFields(f);
  f->wrPoint3d(m_chordPoint);
  f->wrPoint3d(m_farChordPoint);
  f->wrDouble(m_leaderLength);
  f->wrBool(m_extArc);
}
