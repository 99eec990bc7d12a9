/*
 * Places a block: the id of a block table record, a position, scale, rotation and normal, and a
 * list of owned attributes. setBlockTableRecord opens the id to check it before storing, and the
 * scale and normal setters reject degenerate values. Attributes are appended to the list and
 * written before the other fields.
 */
#include "DbBlockReference.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbBlockReference, OdDbEntity, NEWOBJ_CONSTR)

OdDbObjectId OdDbBlockReference::blockTableRecord() const { return odReadField(this, m_blockId); }
OdResult OdDbBlockReference::setBlockTableRecord(const OdDbObjectId& blockId) {
  assertWriteEnabled();
  // An id that does not open gives eNullObjectId, and an object that is not a block table record
  // gives eNotThatKindOfClass. The field changes only on success.
  OdDbObjectPtr obj = blockId.openObject();
  if (obj.isNull()) return eNullObjectId;
  if (!obj->isKindOf(OdDbBlockTableRecord::desc())) return eNotThatKindOfClass;
  odStoreField(m_blockId, blockId);
  return eOk;
}
OdGePoint3d OdDbBlockReference::position() const { return odReadField(this, m_position); }
OdResult OdDbBlockReference::setPosition(const OdGePoint3d& position) {
  odWriteField(this, m_position, position);
  return eOk;
}
OdGeScale3d OdDbBlockReference::scaleFactors() const { return odReadField(this, m_scale); }
OdResult OdDbBlockReference::setScaleFactors(const OdGeScale3d& scale) {
  // Negative factors pass; only a zero factor on any axis is refused.
  return odWriteFieldIf(this, m_scale, scale, scale.sx != 0.0 && scale.sy != 0.0 && scale.sz != 0.0);
}
double OdDbBlockReference::rotation() const { return odReadField(this, m_rotation); }
OdResult OdDbBlockReference::setRotation(double angle) {
  odWriteField(this, m_rotation, angle);
  return eOk;
}
OdGeVector3d OdDbBlockReference::normal() const { return odReadField(this, m_normal); }
OdResult OdDbBlockReference::setNormal(const OdGeVector3d& normal) {
  // A zero-length normal is refused; otherwise the unit vector is stored.
  return odWriteFieldIf(this, m_normal, normal.normal(), !normal.isZeroLength());
}
OdDbObjectIteratorPtr OdDbBlockReference::attributeIterator() const {
  assertReadEnabled();
  return m_attributes.iterator();
}

OdDbObjectId OdDbBlockReference::appendAttribute(OdDbAttribute* attribute) {
  assertWriteEnabled();
  // A null attribute or a failed append gives a null id.
  if (!attribute || m_attributes.append(this, attribute) != eOk) return OdDbObjectId();
  return attribute->objectId();
}

void OdDbBlockReference::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  m_attributes.dwgOut(f);
  f->wrId(m_blockId);
  f->wrPoint3d(m_position);
  f->wrScale3d(m_scale);
  f->wrDouble(m_rotation);
  f->wrVector3d(m_normal);
}
