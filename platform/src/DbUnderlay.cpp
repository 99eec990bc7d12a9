#include "DbUnderlay.h"

ODRX_DEFINE_MEMBERS(OdDbUnderlayDefinition, OdDbObject, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbPdfDefinition, OdDbUnderlayDefinition, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbDgnDefinition, OdDbUnderlayDefinition, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbUnderlayReference, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbPdfReference, OdDbUnderlayReference, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbDgnReference, OdDbUnderlayReference, NEWOBJ_CONSTR)

ODDB_DEFINE_ACCESSORS(OdDbUnderlayDefinition, OdString, getSourceFileName, setSourceFileName, m_sourceFile)
ODDB_DEFINE_ACCESSORS(OdDbUnderlayDefinition, OdString, getItemName, setItemName, m_itemName)
ODDB_DEFINE_ACCESSORS(OdDbUnderlayReference, OdDbObjectId, definitionId, setDefinitionId, m_definition)
ODDB_DEFINE_ACCESSORS(OdDbUnderlayReference, OdGePoint3d, position, setPosition, m_position)
ODDB_DEFINE_ACCESSORS(OdDbUnderlayReference, OdGeScale3d, scaleFactors, setScaleFactors, m_scale)
ODDB_DEFINE_ACCESSORS(OdDbUnderlayReference, double, rotation, setRotation, m_rotation)
ODDB_DEFINE_ACCESSORS(OdDbUnderlayReference, bool, isMonochrome, setIsMonochrome, m_monochrome)
ODDB_DEFINE_ACCESSORS(OdDbUnderlayReference, bool, isOn, setIsOn, m_on)
ODDB_DEFINE_ACCESSORS(OdDbUnderlayReference, bool, isClipped, setIsClipped, m_clipped)
ODDB_DEFINE_ACCESSORS(OdDbUnderlayReference, OdGePoint2dArray, clipBoundary, setClipBoundary, m_clipBoundary)

void OdDbUnderlayDefinition::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_sourceFile);
  f->wrString(m_itemName);
}

OdGeVector3d OdDbUnderlayReference::normal() const {
  assertReadEnabled();
  return m_normal;
}
void OdDbUnderlayReference::setNormal(const OdGeVector3d& normal) {
  assertWriteEnabled();
  if (!normal.isZeroLength()) m_normal = normal.normal();
}
OdGeMatrix3d OdDbUnderlayReference::transform() const {
  assertReadEnabled();
  return OdGeMatrix3d::translation(m_position.asVector()) * OdGeMatrix3d::planeToWorld(m_normal) *
         OdGeMatrix3d::rotation(m_rotation, OdGeVector3d::kZAxis) * OdGeMatrix3d::scaling(m_scale);
}

OdUInt8 OdDbUnderlayReference::contrast() const {
  assertReadEnabled();
  return m_contrast;
}
namespace {
// Contrast and fade are percentages.
OdResult setPercentage(OdUInt8& member, OdUInt8 value) {
  if (value > 100) return eInvalidInput;
  member = value;
  return eOk;
}
}  // namespace

OdResult OdDbUnderlayReference::setContrast(OdUInt8 contrast) {
  assertWriteEnabled();
  return setPercentage(m_contrast, contrast);
}
OdUInt8 OdDbUnderlayReference::fade() const {
  assertReadEnabled();
  return m_fade;
}
OdResult OdDbUnderlayReference::setFade(OdUInt8 fade) {
  assertWriteEnabled();
  return setPercentage(m_fade, fade);
}

void OdDbUnderlayReference::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrId(m_definition);
  f->wrPoint3d(m_position);
  f->wrScale3d(m_scale);
  f->wrDouble(m_rotation);
  f->wrVector3d(m_normal);
  f->wrInt(m_contrast);
  f->wrInt(m_fade);
  f->wrBool(m_monochrome);
  f->wrBool(m_on);
  f->wrBool(m_clipped);
  for (const OdGePoint2d& p : m_clipBoundary) f->wrPoint2d(p);
}
