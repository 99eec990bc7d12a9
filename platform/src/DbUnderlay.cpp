#include "DbUnderlay.h"

ODRX_DEFINE_MEMBERS(OdDbUnderlayDefinition, OdDbObject, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbPdfDefinition, OdDbUnderlayDefinition, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbDgnDefinition, OdDbUnderlayDefinition, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbUnderlayReference, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbPdfReference, OdDbUnderlayReference, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbDgnReference, OdDbUnderlayReference, NEWOBJ_CONSTR)

OdString OdDbUnderlayDefinition::getSourceFileName() const {
  assertReadEnabled();
  return m_sourceFile;
}
void OdDbUnderlayDefinition::setSourceFileName(const OdString& file) {
  assertWriteEnabled();
  m_sourceFile = file;
}
OdString OdDbUnderlayDefinition::getItemName() const {
  assertReadEnabled();
  return m_itemName;
}
void OdDbUnderlayDefinition::setItemName(const OdString& item) {
  assertWriteEnabled();
  m_itemName = item;
}
void OdDbUnderlayDefinition::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_sourceFile);
  f->wrString(m_itemName);
}

OdDbObjectId OdDbUnderlayReference::definitionId() const {
  assertReadEnabled();
  return m_definition;
}
void OdDbUnderlayReference::setDefinitionId(const OdDbObjectId& id) {
  assertWriteEnabled();
  m_definition = id;
}
OdGePoint3d OdDbUnderlayReference::position() const {
  assertReadEnabled();
  return m_position;
}
void OdDbUnderlayReference::setPosition(const OdGePoint3d& position) {
  assertWriteEnabled();
  m_position = position;
}
OdGeScale3d OdDbUnderlayReference::scaleFactors() const {
  assertReadEnabled();
  return m_scale;
}
void OdDbUnderlayReference::setScaleFactors(const OdGeScale3d& scale) {
  assertWriteEnabled();
  m_scale = scale;
}
double OdDbUnderlayReference::rotation() const {
  assertReadEnabled();
  return m_rotation;
}
void OdDbUnderlayReference::setRotation(double angle) {
  assertWriteEnabled();
  m_rotation = angle;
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
OdResult OdDbUnderlayReference::setContrast(OdUInt8 contrast) {
  assertWriteEnabled();
  if (contrast > 100) return eInvalidInput;
  m_contrast = contrast;
  return eOk;
}
OdUInt8 OdDbUnderlayReference::fade() const {
  assertReadEnabled();
  return m_fade;
}
OdResult OdDbUnderlayReference::setFade(OdUInt8 fade) {
  assertWriteEnabled();
  if (fade > 100) return eInvalidInput;
  m_fade = fade;
  return eOk;
}
bool OdDbUnderlayReference::isMonochrome() const {
  assertReadEnabled();
  return m_monochrome;
}
void OdDbUnderlayReference::setIsMonochrome(bool monochrome) {
  assertWriteEnabled();
  m_monochrome = monochrome;
}
bool OdDbUnderlayReference::isOn() const {
  assertReadEnabled();
  return m_on;
}
void OdDbUnderlayReference::setIsOn(bool on) {
  assertWriteEnabled();
  m_on = on;
}
bool OdDbUnderlayReference::isClipped() const {
  assertReadEnabled();
  return m_clipped;
}
void OdDbUnderlayReference::setIsClipped(bool clipped) {
  assertWriteEnabled();
  m_clipped = clipped;
}
const OdGePoint2dArray& OdDbUnderlayReference::clipBoundary() const {
  assertReadEnabled();
  return m_clipBoundary;
}
void OdDbUnderlayReference::setClipBoundary(const OdGePoint2dArray& boundary) {
  assertWriteEnabled();
  m_clipBoundary = boundary;
}

void OdDbUnderlayReference::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrId(m_definition);
  f->wrPoint3d(m_position);
  f->wrDouble(m_scale.sx);
  f->wrDouble(m_scale.sy);
  f->wrDouble(m_scale.sz);
  f->wrDouble(m_rotation);
  f->wrVector3d(m_normal);
  f->wrInt(m_contrast);
  f->wrInt(m_fade);
  f->wrBool(m_monochrome);
  f->wrBool(m_on);
  f->wrBool(m_clipped);
  for (const OdGePoint2d& p : m_clipBoundary) {
    f->wrDouble(p.x);
    f->wrDouble(p.y);
  }
}
