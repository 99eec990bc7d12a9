#include "DbSurfaces.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbSurface, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbPlaneSurface, OdDbSurface, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbExtrudedSurface, OdDbSurface, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbSweptSurface, OdDbSurface, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbLoftedSurface, OdDbSurface, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbRevolvedSurface, OdDbSurface, NEWOBJ_CONSTR)

namespace {
bool isIsolines(OdUInt16 d) { return d <= 2047; }
}  // namespace

OdUInt16 OdDbSurface::uIsolineDensity() const {
  assertReadEnabled();
  return m_uIsolines;
}
OdResult OdDbSurface::setUIsolineDensity(OdUInt16 density) {
  assertWriteEnabled();
  if (!isIsolines(density)) return eInvalidInput;
  m_uIsolines = density;
  return eOk;
}
OdUInt16 OdDbSurface::vIsolineDensity() const {
  assertReadEnabled();
  return m_vIsolines;
}
OdResult OdDbSurface::setVIsolineDensity(OdUInt16 density) {
  assertWriteEnabled();
  if (!isIsolines(density)) return eInvalidInput;
  m_vIsolines = density;
  return eOk;
}
void OdDbSurface::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrInt(m_uIsolines);
  f->wrInt(m_vIsolines);
}

OdResult OdDbPlaneSurface::createFromRegion(const OdDbRegion* region) {
  assertWriteEnabled();
  OdGePoint3dArray corners;
  if (!region || region->getLoop(corners) != eOk) return eInvalidInput;
  return m_loop.set(corners);
}
OdResult OdDbPlaneSurface::getGeomExtents(OdGeExtents3d& extents) const {
  assertReadEnabled();
  if (m_loop.corners().isEmpty()) return eDegenerateGeometry;
  extents = m_loop.extents();
  return eOk;
}
void OdDbPlaneSurface::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSurface::dwgOutFields(f);
  for (const OdGePoint3d& p : m_loop.corners()) f->wrPoint3d(p);
}

bool OdDbSweepOptions::isValid() const {
  return std::fabs(m_draftAngle) < OdaPI / 2 && std::isfinite(m_alignAngle) && std::isfinite(m_twistAngle) &&
         std::isfinite(m_scaleFactor) && m_scaleFactor > 0.0;
}
void OdDbSweepOptions::write(OdDbDwgFiler* f) const {
  f->wrDouble(m_draftAngle);
  f->wrDouble(m_alignAngle);
  f->wrDouble(m_scaleFactor);
  f->wrDouble(m_twistAngle);
  f->wrBool(m_bank);
}

OdGeVector3d OdDbExtrudedSurface::getSweepVec() const {
  assertReadEnabled();
  return m_sweepVec;
}
OdResult OdDbExtrudedSurface::setSweepVec(const OdGeVector3d& v) {
  assertWriteEnabled();
  if (v.isZeroLength() || !std::isfinite(v.length())) return eInvalidInput;
  m_sweepVec = v;
  return eOk;
}
double OdDbExtrudedSurface::getHeight() const {
  assertReadEnabled();
  return m_sweepVec.length();
}
OdResult OdDbExtrudedSurface::setHeight(double height) {
  assertWriteEnabled();
  if (!std::isfinite(height) || height == 0.0) return eInvalidInput;
  m_sweepVec = m_sweepVec.normal() * height;
  return eOk;
}
void OdDbExtrudedSurface::getSweepOptions(OdDbSweepOptions& options) const {
  assertReadEnabled();
  options = m_options;
}
OdResult OdDbExtrudedSurface::setSweepOptions(const OdDbSweepOptions& options) {
  assertWriteEnabled();
  if (!options.isValid()) return eInvalidInput;
  m_options = options;
  return eOk;
}
void OdDbExtrudedSurface::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSurface::dwgOutFields(f);
  f->wrVector3d(m_sweepVec);
  m_options.write(f);
}

void OdDbSweptSurface::getSweepOptions(OdDbSweepOptions& options) const {
  assertReadEnabled();
  options = m_options;
}
OdResult OdDbSweptSurface::setSweepOptions(const OdDbSweepOptions& options) {
  assertWriteEnabled();
  if (!options.isValid()) return eInvalidInput;
  m_options = options;
  return eOk;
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

int OdDbLoftedSurface::numCrossSections() const {
  assertReadEnabled();
  return m_crossSections;
}
int OdDbLoftedSurface::numGuideCurves() const {
  assertReadEnabled();
  return m_guideCurves;
}
OdResult OdDbLoftedSurface::setCurveCounts(int crossSections, int guideCurves) {
  assertWriteEnabled();
  if (crossSections < 1 || guideCurves < 0) return eInvalidInput;
  m_crossSections = crossSections;
  m_guideCurves = guideCurves;
  return eOk;
}
void OdDbLoftedSurface::getLoftOptions(OdDbLoftOptions& options) const {
  assertReadEnabled();
  options = m_options;
}
OdResult OdDbLoftedSurface::setLoftOptions(const OdDbLoftOptions& options) {
  assertWriteEnabled();
  if (!options.isValid()) return eInvalidInput;
  m_options = options;
  return eOk;
}
void OdDbLoftedSurface::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSurface::dwgOutFields(f);
  f->wrInt(m_crossSections);
  f->wrInt(m_guideCurves);
  m_options.write(f);
}

double OdDbRevolvedSurface::getRevolveAngle() const {
  assertReadEnabled();
  return m_angle;
}
OdResult OdDbRevolvedSurface::setRevolveAngle(double angle) {
  assertWriteEnabled();
  if (!(std::fabs(angle) <= Oda2PI) || angle == 0.0) return eInvalidInput;
  m_angle = angle;
  return eOk;
}
OdGePoint3d OdDbRevolvedSurface::getAxisPnt() const {
  assertReadEnabled();
  return m_axisPoint;
}
OdResult OdDbRevolvedSurface::setAxisPnt(const OdGePoint3d& p) {
  assertWriteEnabled();
  m_axisPoint = p;
  return eOk;
}
OdGeVector3d OdDbRevolvedSurface::getAxisVec() const {
  assertReadEnabled();
  return m_axisVec;
}
OdResult OdDbRevolvedSurface::setAxisVec(const OdGeVector3d& v) {
  assertWriteEnabled();
  if (v.isZeroLength() || !std::isfinite(v.length())) return eInvalidInput;
  m_axisVec = v.normal();
  return eOk;
}
void OdDbRevolvedSurface::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSurface::dwgOutFields(f);
  f->wrDouble(m_angle);
  f->wrPoint3d(m_axisPoint);
  f->wrVector3d(m_axisVec);
}
