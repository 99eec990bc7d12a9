/*
 * Implements the surface entity classes. Their getters read through odReadField, and their setters
 * store a value only when a validity condition holds. In each dwgOutFields the base class's fields
 * are written before the class's own, so the stream order is entity, isoline densities, then the
 * subclass data. Extruded and swept surfaces share one sweep option block, which isValid checks as
 * a whole.
 */
#include "DbSurfaces.h"
#include "DbFields.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbSurface, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbPlaneSurface, OdDbSurface, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbExtrudedSurface, OdDbSurface, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbSweptSurface, OdDbSurface, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbLoftedSurface, OdDbSurface, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbRevolvedSurface, OdDbSurface, NEWOBJ_CONSTR)

namespace {
// Densities from 0 to 2047 inclusive pass this check; both density setters refuse anything higher.
bool isIsolines(OdUInt16 d) { return d <= 2047; }
}  // namespace

OdUInt16 OdDbSurface::uIsolineDensity() const { return odReadField(this, m_uIsolines); }
OdResult OdDbSurface::setUIsolineDensity(OdUInt16 density) {
  return odWriteFieldIf(this, m_uIsolines, density, isIsolines(density));
}
OdUInt16 OdDbSurface::vIsolineDensity() const { return odReadField(this, m_vIsolines); }
OdResult OdDbSurface::setVIsolineDensity(OdUInt16 density) {
  return odWriteFieldIf(this, m_vIsolines, density, isIsolines(density));
}
void OdDbSurface::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrInt(m_uIsolines);
  f->wrInt(m_vIsolines);
}

// The corner loop comes from the region. A null region or a failed getLoop leaves m_loop unchanged
// and reports eInvalidInput.
OdResult OdDbPlaneSurface::createFromRegion(const OdDbRegion* region) {
  assertWriteEnabled();
  OdGePoint3dArray corners;
  if (!region || region->getLoop(corners) != eOk) return eInvalidInput;
  return m_loop.set(corners);
}
OdResult OdDbPlaneSurface::getGeomExtents(OdGeExtents3d& extents) const {
  assertReadEnabled();
  // An empty corner loop has no extents, so eDegenerateGeometry is returned and extents is left
  // unchanged.
  if (m_loop.corners().isEmpty()) return eDegenerateGeometry;
  extents = m_loop.extents();
  return eOk;
}
void OdDbPlaneSurface::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSurface::dwgOutFields(f);
  for (const OdGePoint3d& p : m_loop.corners()) f->wrPoint3d(p);
}

// The draft angle must lie strictly within a quarter turn either side of zero, and the scale must
// be positive. A NaN draft angle fails the comparison and is rejected.
bool OdDbSweepOptions::isValid() const {
  return std::fabs(m_draftAngle) < OdaPI / 2 && std::isfinite(m_alignAngle) && std::isfinite(m_twistAngle) &&
         std::isfinite(m_scaleFactor) && m_scaleFactor > 0.0;
}
// The fixed order is draft, align, scale, twist, bank, and extruded and swept surfaces both use
// it.
void OdDbSweepOptions::write(OdDbDwgFiler* f) const {
  f->wrDouble(m_draftAngle);
  f->wrDouble(m_alignAngle);
  f->wrDouble(m_scaleFactor);
  f->wrDouble(m_twistAngle);
  f->wrBool(m_bank);
}

OdGeVector3d OdDbExtrudedSurface::getSweepVec() const { return odReadField(this, m_sweepVec); }
OdResult OdDbExtrudedSurface::setSweepVec(const OdGeVector3d& v) {
  return odWriteFieldIf(this, m_sweepVec, v, !v.isZeroLength() && std::isfinite(v.length()));
}
double OdDbExtrudedSurface::getHeight() const { return odReadField(this, m_sweepVec).length(); }
// Keeps the sweep vector's direction and rescales it, and a negative height reverses it. With
// sweep vector (0,0,4), setHeight(-2) stores (0,0,-2), and getHeight then reports 2 because it
// returns the length.
OdResult OdDbExtrudedSurface::setHeight(double height) {
  return odWriteFieldIf(this, m_sweepVec, m_sweepVec.normal() * height, std::isfinite(height) && height != 0.0);
}
void OdDbExtrudedSurface::getSweepOptions(OdDbSweepOptions& options) const { options = odReadField(this, m_options); }
OdResult OdDbExtrudedSurface::setSweepOptions(const OdDbSweepOptions& options) {
  return odWriteFieldIf(this, m_options, options, options.isValid());
}
void OdDbExtrudedSurface::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSurface::dwgOutFields(f);
  f->wrVector3d(m_sweepVec);
  m_options.write(f);
}

void OdDbSweptSurface::getSweepOptions(OdDbSweepOptions& options) const { options = odReadField(this, m_options); }
OdResult OdDbSweptSurface::setSweepOptions(const OdDbSweepOptions& options) {
  return odWriteFieldIf(this, m_options, options, options.isValid());
}
void OdDbSweptSurface::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSurface::dwgOutFields(f);
  m_options.write(f);
}

void OdDbLoftOptions::write(OdDbDwgFiler* f) const {
  f->wrBool(m_ruled);
  f->wrBool(m_closed);
  f->wrInt(m_normal);
}

int OdDbLoftedSurface::numCrossSections() const { return odReadField(this, m_crossSections); }
int OdDbLoftedSurface::numGuideCurves() const { return odReadField(this, m_guideCurves); }
// Both counts are checked before either is stored, so a rejected pair leaves the old counts
// intact. At least one cross section is required, while zero guide curves is allowed.
OdResult OdDbLoftedSurface::setCurveCounts(int crossSections, int guideCurves) {
  assertWriteEnabled();
  if (crossSections < 1 || guideCurves < 0) return eInvalidInput;
  odStoreField(m_crossSections, crossSections);
  odStoreField(m_guideCurves, guideCurves);
  return eOk;
}
void OdDbLoftedSurface::getLoftOptions(OdDbLoftOptions& options) const { options = odReadField(this, m_options); }
OdResult OdDbLoftedSurface::setLoftOptions(const OdDbLoftOptions& options) {
  return odWriteFieldIf(this, m_options, options, options.isValid());
}
void OdDbLoftedSurface::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSurface::dwgOutFields(f);
  f->wrInt(m_crossSections);
  f->wrInt(m_guideCurves);
  m_options.write(f);
}

double OdDbRevolvedSurface::getRevolveAngle() const { return odReadField(this, m_angle); }
OdResult OdDbRevolvedSurface::setRevolveAngle(double angle) {
  // Accepts any nonzero angle up to a full turn in either sense, so both -2π and 2π are valid.
  return odWriteFieldIf(this, m_angle, angle, std::fabs(angle) <= Oda2PI && angle != 0.0);
}
OdGePoint3d OdDbRevolvedSurface::getAxisPnt() const { return odReadField(this, m_axisPoint); }
OdResult OdDbRevolvedSurface::setAxisPnt(const OdGePoint3d& p) {
  odWriteField(this, m_axisPoint, p);
  return eOk;
}
OdGeVector3d OdDbRevolvedSurface::getAxisVec() const { return odReadField(this, m_axisVec); }
OdResult OdDbRevolvedSurface::setAxisVec(const OdGeVector3d& v) {
  // The axis is stored normalized, so (0,3,4) becomes (0,0.6,0.8). Zero-length or non-finite input
  // is refused.
  return odWriteFieldIf(this, m_axisVec, v.normal(), !v.isZeroLength() && std::isfinite(v.length()));
}
void OdDbRevolvedSurface::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSurface::dwgOutFields(f);
  f->wrDouble(m_angle);
  f->wrPoint3d(m_axisPoint);
  f->wrVector3d(m_axisVec);
}
