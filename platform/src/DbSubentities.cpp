/*
 * Keeps an ordered list of owned entity ids in which erased ids stay in place but are skipped by
 * every index-based operation, by iteration and by forEach. Positions given to insertAt and
 * eraseAt count only live entries, and rawIndex maps them to raw slots in m_ids.
 */
#include "DbSubentities.h"

#include "DbDatabase.h"
#include "DbHeavyPolylineImpl.h"

using oddb_heavy::change;

void OdDbObjectIterator::start(bool atBeginning) {
  m_pos = atBeginning ? 0 : m_ids.size();
  skipErased();
}

void OdDbObjectIterator::step() {
  if (!done()) ++m_pos;
  skipErased();
}

// Both start and step end here, so the iterator never rests on an erased id.
void OdDbObjectIterator::skipErased() {
  while (!done() && m_ids[m_pos].isErased()) ++m_pos;
}

OdDbEntityPtr OdDbObjectIterator::entity(OdDb::OpenMode mode) const {
  OdDbObjectPtr obj = objectId().openObject(mode);
  return OdDbEntity::cast(obj.get());
}

OdArray<OdDbObjectId> OdDbSubentityList::ids() const {
  OdArray<OdDbObjectId> live;
  for (const OdDbObjectId& id : m_ids)
    if (!id.isErased()) live.append(id);
  return live;
}

// Maps a live position to its slot in m_ids. With ids A, erased B, C, index 1 returns 2. An index
// past the live count yields m_ids.size(), so insertAt appends there and eraseAt does nothing.
unsigned OdDbSubentityList::rawIndex(unsigned index) const {
  for (unsigned i = 0; i < m_ids.size(); ++i)
    if (!m_ids[i].isErased() && index-- == 0) return i;
  return m_ids.size();
}

OdResult OdDbSubentityList::insertAt(OdDbObject* owner, unsigned index, OdDbEntity* sub) {
  OdDbDatabase* db = owner ? owner->database() : nullptr;
  if (!db || !sub || sub->isDBRO()) return eInvalidInput;
  OdDbObjectId id = db->addOdDbObject(sub, owner->objectId());
  m_ids.insertAt(rawIndex(index), id);
  return eOk;
}

void OdDbSubentityList::eraseAt(unsigned index) {
  const unsigned at = rawIndex(index);
  if (at >= m_ids.size()) return;
  change<OdDbEntity>(m_ids[at], [](OdDbEntity* e) { e->erase(); });
  m_ids.removeAt(at);
}

OdDbObjectIteratorPtr OdDbSubentityList::iterator() const {
  OdDbObjectIteratorPtr it(new OdRxObjectImpl<OdDbObjectIterator>(m_ids), kOdRxObjAttach);
  it->start();
  return it;
}

void OdDbSubentityList::forEach(void (*apply)(OdDbEntity*, const void*), const void* arg) const {
  for (const OdDbObjectId& id : ids()) change<OdDbEntity>(id, [&](OdDbEntity* e) { apply(e, arg); });
}

void OdDbSubentityList::dwgOut(OdDbDwgFiler* f) const {
  f->wrInt(m_ids.size());
  for (const OdDbObjectId& id : m_ids) {
    f->wrId(id);
    OdDbObjectPtr obj = id.openObject(OdDb::kForRead);
    if (obj.get()) obj->dwgOutFields(f);
  }
}
