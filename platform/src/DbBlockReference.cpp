#include "DbBlockReference.h"

ODRX_DEFINE_MEMBERS(OdDbBlockReference, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbTableStyle, OdDbObject, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbTable, OdDbBlockReference, NEWOBJ_CONSTR)

ODDB_DEFINE_ACCESSORS(OdDbTableStyle, OdString, name, setName, m_name)
ODDB_DEFINE_ACCESSORS(OdDbTable, OdUInt32, numRows, setNumRows, m_rows)
ODDB_DEFINE_ACCESSORS(OdDbTable, OdUInt32, numColumns, setNumColumns, m_columns)
ODDB_DEFINE_ACCESSORS(OdDbTable, OdGeVector3d, direction, setDirection, m_direction)
ODDB_DEFINE_ACCESSORS(OdDbTable, OdDbObjectId, tableStyle, setTableStyle, m_style)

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
  f->wrScale3d(m_scale);
  f->wrDouble(m_rotation);
  f->wrVector3d(m_normal);
}

void OdDbTableStyle::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_name);
}

void OdDbTable::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbBlockReference::dwgOutFields(f);
  f->wrInt(m_rows);
  f->wrInt(m_columns);
  f->wrVector3d(m_direction);
  f->wrId(m_style);
}
