#include "DbDatabase.h"

#include "DbFields.h"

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

OdString OdDbSymbolTableRecord::getName() const { return odReadField(this, m_name); }

OdResult OdDbSymbolTableRecord::setName(const OdString& name) {
  return odWriteFieldIf(this, m_name, name, !name.isEmpty());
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

const OdArray<OdDbObjectId>& OdDbSymbolTable::recordIds() const { return odReadField(this, m_records); }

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

OdString OdDbLinetypeTableRecord::comments() const { return odReadField(this, m_comments); }
void OdDbLinetypeTableRecord::setComments(const OdString& value) { odWriteField(this, m_comments, value); }
double OdDbLinetypeTableRecord::patternLength() const { return odReadField(this, m_patternLength); }
void OdDbLinetypeTableRecord::setPatternLength(double value) { odWriteField(this, m_patternLength, value); }

void OdDbLinetypeTableRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSymbolTableRecord::dwgOutFields(f);
  f->wrString(m_comments);
  f->wrDouble(m_patternLength);
}

OdCmColor OdDbLayerTableRecord::color() const { return odReadField(this, m_color); }
void OdDbLayerTableRecord::setColor(const OdCmColor& value) { odWriteField(this, m_color, value); }
OdDbObjectId OdDbLayerTableRecord::linetypeObjectId() const { return odReadField(this, m_linetypeId); }
void OdDbLayerTableRecord::setLinetypeObjectId(const OdDbObjectId& value) { odWriteField(this, m_linetypeId, value); }
bool OdDbLayerTableRecord::isOff() const { return odReadField(this, m_off); }
void OdDbLayerTableRecord::setIsOff(bool value) { odWriteField(this, m_off, value); }
bool OdDbLayerTableRecord::isFrozen() const { return odReadField(this, m_frozen); }
void OdDbLayerTableRecord::setIsFrozen(bool value) { odWriteField(this, m_frozen, value); }
bool OdDbLayerTableRecord::isLocked() const { return odReadField(this, m_locked); }
void OdDbLayerTableRecord::setIsLocked(bool value) { odWriteField(this, m_locked, value); }
bool OdDbLayerTableRecord::isHidden() const { return odReadField(this, m_hidden); }
void OdDbLayerTableRecord::setIsHidden(bool value) { odWriteField(this, m_hidden, value); }
OdDb::LineWeight OdDbLayerTableRecord::lineWeight() const { return odReadField(this, m_lineWeight); }
void OdDbLayerTableRecord::setLineWeight(OdDb::LineWeight value) { odWriteField(this, m_lineWeight, value); }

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

const OdArray<OdDbObjectId>& OdDbBlockTableRecord::entityIds() const { return odReadField(this, m_entities); }

OdString OdDbBlockTableRecord::pathName() const { return odReadField(this, m_pathName); }
void OdDbBlockTableRecord::setPathName(const OdString& value) { odWriteField(this, m_pathName, value); }

void OdDbBlockTableRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSymbolTableRecord::dwgOutFields(f);
  for (const OdDbObjectId& id : m_entities) f->wrId(id);
  f->wrString(m_pathName);
}

OdDbObjectId OdDbDictionary::getAt(const OdString& key) const {
  assertReadEnabled();
  auto it = m_entries.find(key);
  return it == m_entries.end() ? OdDbObjectId() : it->second;
}

unsigned OdDbDictionary::numEntries() const { return unsigned(odReadField(this, m_entries).size()); }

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

OdString OdDbDictionary::nameAt(const OdDbObjectId& id) const {
  assertReadEnabled();
  for (const auto& e : m_entries)
    if (e.second == id) return e.first;
  return OdString();
}

OdDbObjectId odSetNamedObject(OdDbDatabase* db, const OdString& dictionaryName, const OdString& key,
                              OdDbObject* object) {
  if (!db) throw OdError(eInvalidInput);
  OdDbObjectPtr named = db->getNamedObjectsDictionaryId().openObject(OdDb::kForWrite);
  OdDbDictionaryPtr root = OdDbDictionary::cast(named.get());
  if (root.isNull()) throw OdError(eWasOpenForRead);
  OdDbObjectId dictionaryId = root->getAt(dictionaryName);
  if (dictionaryId.isNull()) dictionaryId = root->setAt(dictionaryName, OdDbDictionary::createObject().get());
  OdDbObjectPtr dictionary = dictionaryId.openObject(OdDb::kForWrite);
  OdDbDictionaryPtr typed = OdDbDictionary::cast(dictionary.get());
  if (typed.isNull()) throw OdError_NotThatKindOfClass();
  return typed->setAt(key, object);
}

void OdDbDictionary::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  for (const auto& e : m_entries) {
    f->wrString(e.first);
    f->wrId(e.second);
  }
}
