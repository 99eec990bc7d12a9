// Objects an entity owns as entities of their own (the vertices of heavy
// polylines and meshes): the list that keeps them and the iterator over it.
#pragma once

#include "DbEntity.h"

// Walks a list of owned objects in order, skipping erased ones.
class OdDbObjectIterator : public OdRxObject {
public:
  explicit OdDbObjectIterator(const OdArray<OdDbObjectId>& ids = OdArray<OdDbObjectId>()) : m_ids(ids) {}
  void start(bool atBeginning = true);
  bool done() const { return m_pos >= m_ids.size(); }
  void step();
  OdDbObjectId objectId() const { return done() ? OdDbObjectId() : m_ids[m_pos]; }
  OdDbEntityPtr entity(OdDb::OpenMode mode = OdDb::kForRead) const;

private:
  void skipErased();
  OdArray<OdDbObjectId> m_ids;
  unsigned m_pos = 0;
};
typedef OdSmartPtr<OdDbObjectIterator> OdDbObjectIteratorPtr;

// The owned sub-entities of an entity, in order. Not a class of its own in
// the drawing: the polylines and meshes keep one each. A sub-entity erased
// on its own stays in the list (it may come back) but is passed over: the
// ids, the count and the positions below are those of the ones not erased.
class OdDbSubentityList {
public:
  // Makes `sub` database-resident, owned by `owner`, at `index` (the end
  // when past it).
  OdResult insertAt(OdDbObject* owner, unsigned index, OdDbEntity* sub);
  OdResult append(OdDbObject* owner, OdDbEntity* sub) { return insertAt(owner, size(), sub); }
  // Erases the object and forgets it.
  void eraseAt(unsigned index);
  OdArray<OdDbObjectId> ids() const;
  unsigned size() const { return ids().size(); }
  OdDbObjectIteratorPtr iterator() const;
  // Each one opened for the change (read, upgraded, downgraded after).
  void forEach(void (*apply)(OdDbEntity* sub, const void* arg), const void* arg) const;
  // The ids and every sub-entity's fields, so an owner's snapshot covers them.
  void dwgOut(OdDbDwgFiler* filer) const;

private:
  // Where the sub-entity at `index` of the ones not erased stands in m_ids;
  // the end when there is none.
  unsigned rawIndex(unsigned index) const;

  OdArray<OdDbObjectId> m_ids;
};
