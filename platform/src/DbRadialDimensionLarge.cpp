/*
 * Holds a radial dimension that carries an override centre, a jog point and a jog angle alongside
 * its true centre and chord point. Accessors go through odReadField and odWriteField, the
 * measurement is the radius from the true centre, and the fields are serialized after the base
 * dimension data.
 */
#include "DbRadialDimensionLarge.h"

#include "DbFields.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbRadialDimensionLarge, OdDbDimension, NEWOBJ_CONSTR)

OdGePoint3d OdDbRadialDimensionLarge::center() const { return odReadField(this, m_center); }
void OdDbRadialDimensionLarge::setCenter(const OdGePoint3d& value) { odWriteField(this, m_center, value); }
OdGePoint3d OdDbRadialDimensionLarge::chordPoint() const { return odReadField(this, m_chordPoint); }
void OdDbRadialDimensionLarge::setChordPoint(const OdGePoint3d& value) { odWriteField(this, m_chordPoint, value); }
OdGePoint3d OdDbRadialDimensionLarge::overrideCenter() const { return odReadField(this, m_overrideCenter); }
void OdDbRadialDimensionLarge::setOverrideCenter(const OdGePoint3d& value) { odWriteField(this, m_overrideCenter, value); }
OdGePoint3d OdDbRadialDimensionLarge::jogPoint() const { return odReadField(this, m_jogPoint); }
void OdDbRadialDimensionLarge::setJogPoint(const OdGePoint3d& value) { odWriteField(this, m_jogPoint, value); }
double OdDbRadialDimensionLarge::jogAngle() const { return odReadField(this, m_jogAngle); }
void OdDbRadialDimensionLarge::setJogAngle(double value) { odWriteField(this, m_jogAngle, value); }

// The stored centre is used, never the override centre, so moving the override centre, the jog
// point or the jog angle leaves the measured radius unchanged.
double OdDbRadialDimensionLarge::getMeasurement() const {
  assertReadEnabled();
  return m_center.distanceTo(m_chordPoint);
}

void OdDbRadialDimensionLarge::dwgOutFields(OdDbDwgFiler* f) const {
  // Unlike the plain radial dimension, there is no leader length or flag here: three extra fields
  // follow the two shared points, and the order defines the stream layout.
  OdDbDimension::dwgOutFields(f);
  f->wrPoint3d(m_center);
  f->wrPoint3d(m_chordPoint);
  f->wrPoint3d(m_overrideCenter);
  f->wrPoint3d(m_jogPoint);
  f->wrDouble(m_jogAngle);
}
