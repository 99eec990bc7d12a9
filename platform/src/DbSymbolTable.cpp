#include "DbDatabase.h"

ODRX_DEFINE_MEMBERS(OdDbSymbolTableRecord, OdDbObject, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbSymbolTable, OdDbObject, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbLinetypeTableRecord, OdDbSymbolTableRecord, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbLayerTableRecord, OdDbSymbolTableRecord, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbRegAppTableRecord, OdDbSymbolTableRecord, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbBlockTableRecord, OdDbSymbolTableRecord, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbLayerTable, OdDbSymbolTable, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbLinetypeTable, OdDbSymbolTable, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbRegAppTable, OdDbSymbolTable, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbBlockTable, OdDbSymbolTable, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbDictionary, OdDbObject, NEWOBJ_CONSTR)

OdDbObjectId odAddRecord(const OdDbObjectId& tableId, OdDbSymbolTableRecord* record) {
  OdDbObjectPtr table = tableId.openObject(OdDb::kForWrite);
  OdDbSymbolTablePtr typed = OdDbSymbolTable::cast(table.get());
  if (typed.isNull()) throw OdError_NotThatKindOfClass();
  return typed->add(record);
}

OdString OdDbSymbolTableRecord::getName() const {
  assertReadEnabled();
  return m_name;
}

OdResult OdDbSymbolTableRecord::setName(const OdString& name) {
  assertWriteEnabled();
  if (name.isEmpty()) return eInvalidInput;
  m_name = name;
  return eOk;
}

bool OdDbSymbolTableRecord::isDependent() const {
  assertReadEnabled();
  return m_name.str().find(L'|') != std::wstring::npos;
}

void OdDbSymbolTableRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_name);
}

OdDbObjectId OdDbSymbolTable::getAt(const OdString& name) const {
  assertReadEnabled();
  for (const OdDbObjectId& id : m_records) {
    OdDbObjectPtr obj = id.openObject();
    OdDbSymbolTableRecordPtr rec = OdDbSymbolTableRecord::cast(obj.get());
    if (rec.get() && rec->getName().iCompare(name) == 0) return id;
  }
  return OdDbObjectId();
}

OdDbObjectId OdDbSymbolTable::add(OdDbSymbolTableRecord* record) {
  assertWriteEnabled();
  if (!record || !record->isKindOf(recordClass())) throw OdError_NotThatKindOfClass();
  if (record->getName().isEmpty()) throw OdError(eInvalidInput);
  if (has(record->getName())) throw OdError(eDuplicateKey);
  OdDbDatabase* db = database();
  if (!db) throw OdError(eNotApplicable);
  OdDbObjectId id = db->addOdDbObject(record, objectId());
  m_records.append(id);
  return id;
}

void OdDbSymbolTable::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  for (const OdDbObjectId& id : m_records) f->wrId(id);
}

OdString OdDbLinetypeTableRecord::comments() const {
  assertReadEnabled();
  return m_comments;
}
void OdDbLinetypeTableRecord::setComments(const OdString& c) {
  assertWriteEnabled();
  m_comments = c;
}
double OdDbLinetypeTableRecord::patternLength() const {
  assertReadEnabled();
  return m_patternLength;
}
void OdDbLinetypeTableRecord::setPatternLength(double l) {
  assertWriteEnabled();
  m_patternLength = l;
}
void OdDbLinetypeTableRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSymbolTableRecord::dwgOutFields(f);
  f->wrString(m_comments);
  f->wrDouble(m_patternLength);
}

#define OD_LAYER_ACCESSORS(Type, Getter, Setter, Member) \
  Type OdDbLayerTableRecord::Getter() const {            \
    assertReadEnabled();                                 \
    return Member;                                       \
  }                                                      \
  void OdDbLayerTableRecord::Setter(Type v) {            \
    assertWriteEnabled();                                \
    Member = v;                                          \
  }
OD_LAYER_ACCESSORS(bool, isOff, setIsOff, m_off)
OD_LAYER_ACCESSORS(bool, isFrozen, setIsFrozen, m_frozen)
OD_LAYER_ACCESSORS(bool, isLocked, setIsLocked, m_locked)
OD_LAYER_ACCESSORS(bool, isHidden, setIsHidden, m_hidden)
OD_LAYER_ACCESSORS(OdDb::LineWeight, lineWeight, setLineWeight, m_lineWeight)
#undef OD_LAYER_ACCESSORS

OdCmColor OdDbLayerTableRecord::color() const {
  assertReadEnabled();
  return m_color;
}
void OdDbLayerTableRecord::setColor(const OdCmColor& c) {
  assertWriteEnabled();
  m_color = c;
}
OdDbObjectId OdDbLayerTableRecord::linetypeObjectId() const {
  assertReadEnabled();
  return m_linetypeId;
}
void OdDbLayerTableRecord::setLinetypeObjectId(const OdDbObjectId& id) {
  assertWriteEnabled();
  m_linetypeId = id;
}
void OdDbLayerTableRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSymbolTableRecord::dwgOutFields(f);
  f->wrColor(m_color);
  f->wrId(m_linetypeId);
  f->wrInt(m_lineWeight);
  f->wrBool(m_off);
  f->wrBool(m_frozen);
  f->wrBool(m_locked);
  f->wrBool(m_hidden);
}

OdDbObjectId OdDbBlockTableRecord::appendOdDbEntity(OdDbEntity* entity) {
  assertWriteEnabled();
  OdDbDatabase* db = database();
  if (!db || !entity) throw OdError(eInvalidInput);
  OdDbObjectId id = db->addOdDbObject(entity, objectId());
  m_entities.append(id);
  return id;
}

void OdDbBlockTableRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSymbolTableRecord::dwgOutFields(f);
  for (const OdDbObjectId& id : m_entities) f->wrId(id);
}

OdDbObjectId OdDbDictionary::getAt(const OdString& key) const {
  assertReadEnabled();
  auto it = m_entries.find(key);
  return it == m_entries.end() ? OdDbObjectId() : it->second;
}

OdDbObjectId OdDbDictionary::setAt(const OdString& key, OdDbObject* object) {
  assertWriteEnabled();
  OdDbDatabase* db = database();
  if (!db || !object) throw OdError(eInvalidInput);
  OdDbObjectId id = object->isDBRO() ? object->objectId() : db->addOdDbObject(object, objectId());
  m_entries[key] = id;
  return id;
}

bool OdDbDictionary::remove(const OdString& key) {
  assertWriteEnabled();
  return m_entries.erase(key) > 0;
}

void OdDbDictionary::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  for (const auto& e : m_entries) {
    f->wrString(e.first);
    f->wrId(e.second);
  }
}
