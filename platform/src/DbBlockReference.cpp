#include "DbBlockReference.h"

ODRX_DEFINE_MEMBERS(OdDbBlockReference, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbTableStyle, OdDbObject, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbTable, OdDbBlockReference, NEWOBJ_CONSTR)

OdDbObjectId OdDbBlockReference::blockTableRecord() const {
  assertReadEnabled();
  return m_blockId;
}
OdResult OdDbBlockReference::setBlockTableRecord(const OdDbObjectId& blockId) {
  assertWriteEnabled();
  OdDbObjectPtr obj = blockId.openObject();
  if (obj.isNull()) return eNullObjectId;
  if (!obj->isKindOf(OdDbBlockTableRecord::desc())) return eNotThatKindOfClass;
  m_blockId = blockId;
  return eOk;
}
OdGePoint3d OdDbBlockReference::position() const {
  assertReadEnabled();
  return m_position;
}
OdResult OdDbBlockReference::setPosition(const OdGePoint3d& position) {
  assertWriteEnabled();
  m_position = position;
  return eOk;
}
OdGeScale3d OdDbBlockReference::scaleFactors() const {
  assertReadEnabled();
  return m_scale;
}
OdResult OdDbBlockReference::setScaleFactors(const OdGeScale3d& scale) {
  assertWriteEnabled();
  if (scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0) return eInvalidInput;
  m_scale = scale;
  return eOk;
}
double OdDbBlockReference::rotation() const {
  assertReadEnabled();
  return m_rotation;
}
OdResult OdDbBlockReference::setRotation(double angle) {
  assertWriteEnabled();
  m_rotation = angle;
  return eOk;
}
OdGeVector3d OdDbBlockReference::normal() const {
  assertReadEnabled();
  return m_normal;
}
OdResult OdDbBlockReference::setNormal(const OdGeVector3d& normal) {
  assertWriteEnabled();
  if (normal.isZeroLength()) return eInvalidInput;
  m_normal = normal.normal();
  return eOk;
}
void OdDbBlockReference::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrId(m_blockId);
  f->wrPoint3d(m_position);
  f->wrDouble(m_scale.sx);
  f->wrDouble(m_scale.sy);
  f->wrDouble(m_scale.sz);
  f->wrDouble(m_rotation);
  f->wrVector3d(m_normal);
}

OdString OdDbTableStyle::name() const {
  assertReadEnabled();
  return m_name;
}
void OdDbTableStyle::setName(const OdString& name) {
  assertWriteEnabled();
  m_name = name;
}
void OdDbTableStyle::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_name);
}

OdUInt32 OdDbTable::numRows() const {
  assertReadEnabled();
  return m_rows;
}
void OdDbTable::setNumRows(OdUInt32 rows) {
  assertWriteEnabled();
  m_rows = rows;
}
OdUInt32 OdDbTable::numColumns() const {
  assertReadEnabled();
  return m_columns;
}
void OdDbTable::setNumColumns(OdUInt32 columns) {
  assertWriteEnabled();
  m_columns = columns;
}
OdGeVector3d OdDbTable::direction() const {
  assertReadEnabled();
  return m_direction;
}
void OdDbTable::setDirection(const OdGeVector3d& direction) {
  assertWriteEnabled();
  m_direction = direction;
}
OdDbObjectId OdDbTable::tableStyle() const {
  assertReadEnabled();
  return m_style;
}
void OdDbTable::setTableStyle(const OdDbObjectId& styleId) {
  assertWriteEnabled();
  m_style = styleId;
}
void OdDbTable::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbBlockReference::dwgOutFields(f);
  f->wrInt(m_rows);
  f->wrInt(m_columns);
  f->wrVector3d(m_direction);
  f->wrId(m_style);
}
