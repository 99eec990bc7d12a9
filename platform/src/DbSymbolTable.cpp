/*
 * Implements symbol tables, their record types and dictionaries, which hold child objects by id
 * and add new children to the database with themselves as owner. Tables keep an ordered id list
 * and find records by a case-insensitive name scan, while dictionaries keep ids in a map ordered
 * by key. Layer records add per-viewport overrides for color, linetype, line weight, plot style
 * and transparency, which the viewport-aware getters consult before falling back to the layer's
 * own values. Iterators are built from the current id lists, or for dictionaries from a copy of
 * the entries.
 */
#include "DbDatabase.h"

#include "DbFields.h"
#include "DbViewport.h"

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
  // Opens the table for write and throws when the id does not name a symbol table; add then checks
  // the record's class, name and uniqueness.
  OdDbObjectPtr table = tableId.openObject(OdDb::kForWrite);
  OdDbSymbolTablePtr typed = OdDbSymbolTable::cast(table.get());
  if (typed.isNull()) throw OdError_NotThatKindOfClass();
  return typed->add(record);
}

OdString OdDbSymbolTableRecord::getName() const { return odReadField(this, m_name); }

OdResult OdDbSymbolTableRecord::setName(const OdString& name) {
  return odWriteFieldIf(this, m_name, name, !name.isEmpty());
}

// A record counts as dependent when a vertical bar appears anywhere in its name, as in
// "xref|Walls".
bool OdDbSymbolTableRecord::isDependent() const {
  assertReadEnabled();
  return m_name.str().find(L'|') != std::wstring::npos;
}

void OdDbSymbolTableRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_name);
}

// Opens each record in turn and compares names case-insensitively, so "Walls" finds "WALLS". The
// first match wins, objects that are not records are skipped, and a miss returns a null id.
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

// Every check runs before addOdDbObject, so a rejected record is never added to the database, and
// recordClass restricts each table to its own record type. The record is owned by this table and
// appended after existing ids, which sets the order iterators see.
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

OdString OdDbLayerTableRecord::description() const { return odReadField(this, m_description); }
void OdDbLayerTableRecord::setDescription(const OdString& value) { odWriteField(this, m_description, value); }
bool OdDbLayerTableRecord::isPlottable() const { return odReadField(this, m_plottable); }
void OdDbLayerTableRecord::setIsPlottable(bool value) { odWriteField(this, m_plottable, value); }
OdString OdDbLayerTableRecord::plotStyleName() const { return odReadField(this, m_plotStyleName); }
void OdDbLayerTableRecord::setPlotStyleName(const OdString& value) { odWriteField(this, m_plotStyleName, value); }
OdCmTransparency OdDbLayerTableRecord::transparency() const { return odReadField(this, m_transparency); }
void OdDbLayerTableRecord::setTransparency(const OdCmTransparency& value) {
  odWriteField(this, m_transparency, value);
}
bool OdDbLayerTableRecord::VPDFLT() const { return odReadField(this, m_vpdflt); }
void OdDbLayerTableRecord::setVPDFLT(bool value) { odWriteField(this, m_vpdflt, value); }

bool OdDbLayerTableRecord::Overrides::operator==(const Overrides& o) const {
  return viewport == o.viewport && hasColor == o.hasColor && hasLinetype == o.hasLinetype &&
         hasLineWeight == o.hasLineWeight && hasPlotStyle == o.hasPlotStyle && hasTransparency == o.hasTransparency &&
         color == o.color && linetypeId == o.linetypeId && lineWeight == o.lineWeight && plotStyle == o.plotStyle &&
         transparency == o.transparency;
}

const OdDbLayerTableRecord::Overrides* OdDbLayerTableRecord::overridesOf(const OdDbObjectId& viewportId) const {
  assertReadEnabled();
  // A null viewport id is answered before the scan, so viewport-aware getters called with it
  // return the layer's own values.
  if (viewportId.isNull()) return nullptr;
  for (const Overrides& o : m_overrides)
    if (o.viewport == viewportId) return &o;
  return nullptr;
}

// Only layout viewports take overrides; the model viewport and other
// records keep the layer's own values.
OdDbLayerTableRecord::Overrides& OdDbLayerTableRecord::overridesForWrite(const OdDbObjectId& viewportId) {
  assertWriteEnabled();
  OdDbObjectPtr viewport = viewportId.openObject();
  // The viewport check runs before the search, so an id that does not open as an OdDbViewport
  // throws eInvalidInput whether or not an entry already exists for it.
  if (viewport.isNull() || !viewport->isKindOf(OdDbViewport::desc())) throw OdError(eInvalidInput);
  // An existing entry is reused, so repeated setters for one viewport accumulate in a single
  // entry.
  for (Overrides& o : m_overrides)
    if (o.viewport == viewportId) return o;
  m_overrides.append(Overrides());
  m_overrides[m_overrides.size() - 1].viewport = viewportId;
  return m_overrides[m_overrides.size() - 1];
}

// Generates a viewport-aware getter and setter pair for each overridable property. The getter
// returns the override only when its has-flag is set and reports this through the optional
// isOverride pointer. The setter creates or reuses the viewport's entry, sets the flag, then
// stores the value. After setColor(red, vp), color(vp, &b) returns red with b true, while
// color(otherVp, &b) returns m_color with b false.
#define OD_LAYER_OVERRIDE(Type, getter, setter, has, member, own)                                     \
  Type OdDbLayerTableRecord::getter(const OdDbObjectId& viewportId, bool* isOverride) const {         \
    const Overrides* o = overridesOf(viewportId);                                                     \
    const bool overridden = o && o->has;                                                              \
    if (isOverride) *isOverride = overridden;                                                         \
    return overridden ? o->member : own;                                                              \
  }                                                                                                   \
  void OdDbLayerTableRecord::setter(const Type& value, const OdDbObjectId& viewportId) {              \
    Overrides& o = overridesForWrite(viewportId);                                                     \
    odStoreField(o.has, true);                                                                        \
    odStoreField(o.member, value);                                                                    \
  }

OD_LAYER_OVERRIDE(OdCmColor, color, setColor, hasColor, color, m_color)
OD_LAYER_OVERRIDE(OdDbObjectId, linetypeObjectId, setLinetypeObjectId, hasLinetype, linetypeId, m_linetypeId)
OD_LAYER_OVERRIDE(OdString, plotStyleName, setPlotStyleName, hasPlotStyle, plotStyle, m_plotStyleName)
OD_LAYER_OVERRIDE(OdCmTransparency, transparency, setTransparency, hasTransparency, transparency, m_transparency)
#undef OD_LAYER_OVERRIDE

OdDb::LineWeight OdDbLayerTableRecord::lineWeight(const OdDbObjectId& viewportId, bool* isOverride) const {
  const Overrides* o = overridesOf(viewportId);
  const bool overridden = o && o->hasLineWeight;
  if (isOverride) *isOverride = overridden;
  return overridden ? o->lineWeight : m_lineWeight;
}

void OdDbLayerTableRecord::setLineWeight(OdDb::LineWeight value, const OdDbObjectId& viewportId) {
  // Unlike the macro setters, this one validates the value first, so an invalid weight throws
  // before any override entry is created.
  if (!OdDb::isValidLineWeight(value)) throw OdError(eInvalidInput);
  Overrides& o = overridesForWrite(viewportId);
  odStoreField(o.hasLineWeight, true);
  odStoreField(o.lineWeight, value);
}

void OdDbLayerTableRecord::removeViewportOverrides(const OdDbObjectId& viewportId) {
  assertWriteEnabled();
  // Removing only the first match is enough because overridesForWrite reuses an existing entry
  // rather than adding a second one. An unknown viewport is a no-op.
  for (unsigned i = 0; i < m_overrides.size(); ++i)
    if (m_overrides[i].viewport == viewportId) {
      m_overrides.removeAt(i);
      return;
    }
}

bool OdDbLayerTableRecord::hasOverrides(const OdDbObjectId& viewportId) const {
  return overridesOf(viewportId) != nullptr;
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
  f->wrString(m_description);
  f->wrBool(m_plottable);
  f->wrString(m_plotStyleName);
  // Transparency is written as its method followed by its alpha, the same pair written for each
  // override below.
  f->wrInt(m_transparency.method());
  f->wrInt(m_transparency.alpha());
  f->wrBool(m_vpdflt);
  for (const Overrides& o : m_overrides) {
    f->wrId(o.viewport);
    // Packs the has-flags into one integer: color 1, linetype 2, line weight 4, plot style 8,
    // transparency 16. An entry that overrides color and line weight writes 5. All five values
    // follow whether or not their flag is set.
    f->wrInt((o.hasColor ? 1 : 0) | (o.hasLinetype ? 2 : 0) | (o.hasLineWeight ? 4 : 0) | (o.hasPlotStyle ? 8 : 0) |
             (o.hasTransparency ? 16 : 0));
    f->wrColor(o.color);
    f->wrId(o.linetypeId);
    f->wrInt(o.lineWeight);
    f->wrString(o.plotStyle);
    f->wrInt(o.transparency.method());
    f->wrInt(o.transparency.alpha());
  }
}

// Throws before touching the database when there is no database or no entity. The new id goes to
// the end of m_entities, which is the order newIterator walks.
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

OdDb::UnitsValue OdDbBlockTableRecord::blockInsertUnits() const { return odReadField(this, m_insertUnits); }
void OdDbBlockTableRecord::setBlockInsertUnits(OdDb::UnitsValue value) { odWriteField(this, m_insertUnits, value); }
OdDbBlockTableRecord::BlockScaling OdDbBlockTableRecord::blockScaling() const { return odReadField(this, m_scaling); }
void OdDbBlockTableRecord::setBlockScaling(BlockScaling value) { odWriteField(this, m_scaling, value); }

void OdDbBlockTableRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSymbolTableRecord::dwgOutFields(f);
  for (const OdDbObjectId& id : m_entities) f->wrId(id);
  f->wrString(m_pathName);
  f->wrInt(m_insertUnits);
  f->wrInt(m_scaling);
}

// Looks the key up in the map without opening any object; a missing key gives a null id rather
// than an exception.
OdDbObjectId OdDbDictionary::getAt(const OdString& key) const {
  assertReadEnabled();
  auto it = m_entries.find(key);
  return it == m_entries.end() ? OdDbObjectId() : it->second;
}

unsigned OdDbDictionary::numEntries() const { return unsigned(odReadField(this, m_entries).size()); }

// Ids come back in key order, because m_entries is a std::map.
OdArray<OdDbObjectId> OdDbDictionary::entryIds() const {
  OdArray<OdDbObjectId> ids;
  for (const auto& entry : odReadField(this, m_entries)) ids.append(entry.second);
  return ids;
}

// An object already in the database is stored under its existing id, without being added again or
// given a new owner; any other object is added with this dictionary as owner. Assigning through
// operator[] replaces the id under an existing key, so a key never appears twice.
OdDbObjectId OdDbDictionary::setAt(const OdString& key, OdDbObject* object) {
  assertWriteEnabled();
  OdDbDatabase* db = database();
  if (!db || !object) throw OdError(eInvalidInput);
  OdDbObjectId id = object->isDBRO() ? object->objectId() : db->addOdDbObject(object, objectId());
  m_entries[key] = id;
  return id;
}

// Only the map entry is dropped, and the object the id names is not erased here. Returns false
// when the key was absent.
bool OdDbDictionary::remove(const OdString& key) {
  assertWriteEnabled();
  return m_entries.erase(key) > 0;
}

// Scans the entries by value. If several keys hold the same id, the one first in key order is
// returned, and a miss returns an empty string.
OdString OdDbDictionary::nameAt(const OdDbObjectId& id) const {
  assertReadEnabled();
  for (const auto& e : m_entries)
    if (e.second == id) return e.first;
  return OdString();
}

// Creates the sub-dictionary on first use, so the first call for a dictionary name both adds it to
// the named objects dictionary and stores the object; later calls reuse it. If the named objects
// dictionary does not open as a dictionary the call throws eWasOpenForRead, and if the entry under
// dictionaryName is not a dictionary it throws NotThatKindOfClass.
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

OdDbSymbolTableRecordPtr OdDbSymbolTableIterator::getRecord(OdDb::OpenMode mode) const {
  OdDbObjectPtr obj = getRecordId().openObject(mode);
  return OdDbSymbolTableRecord::cast(obj.get());
}

// start(atBeginning) runs before the iterator is returned, so callers can read from it at once.
OdDbSymbolTableIteratorPtr OdDbSymbolTable::newIterator(bool atBeginning) const {
  OdDbSymbolTableIteratorPtr it(new OdRxObjectImpl<OdDbSymbolTableIterator>(recordIds()), kOdRxObjAttach);
  it->start(atBeginning);
  return it;
}

// Built from entityIds, so the iterator's start and step skip erased entities.
OdDbObjectIteratorPtr OdDbBlockTableRecord::newIterator(bool atBeginning) const {
  OdDbObjectIteratorPtr it(new OdRxObjectImpl<OdDbObjectIterator>(entityIds()), kOdRxObjAttach);
  it->start(atBeginning);
  return it;
}

// The entries are copied into a vector in key order, so changes made to the dictionary after this
// call do not show up in the iterator.
OdDbDictionaryIteratorPtr OdDbDictionary::newIterator() const {
  const std::map<OdString, OdDbObjectId>& byKey = odReadField(this, m_entries);
  std::vector<std::pair<OdString, OdDbObjectId>> entries(byKey.begin(), byKey.end());
  return OdDbDictionaryIteratorPtr(new OdRxObjectImpl<OdDbDictionaryIterator>(std::move(entries)), kOdRxObjAttach);
}
