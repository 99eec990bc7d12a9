/*
 * Keeps a group's name, description, selectability and an ordered list of member ids. Members are
 * appended one at a time, and nulls and duplicates are turned away. The whole list is copied out
 * on request.
 */
#include "DbGroup.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbGroup, OdDbObject, NEWOBJ_CONSTR)

OdString OdDbGroup::name() const { return odReadField(this, m_name); }
// An empty name gives eInvalidInput and leaves the old name.
OdResult OdDbGroup::setName(const OdString& value) { return odWriteFieldIf(this, m_name, value, !value.isEmpty()); }
OdString OdDbGroup::description() const { return odReadField(this, m_description); }
void OdDbGroup::setDescription(const OdString& value) { odWriteField(this, m_description, value); }
bool OdDbGroup::isSelectable() const { return odReadField(this, m_selectable); }
void OdDbGroup::setSelectable(bool value) { odWriteField(this, m_selectable, value); }

OdResult OdDbGroup::append(const OdDbObjectId& id) {
  assertWriteEnabled();
  if (id.isNull()) return eNullObjectId;
  // A linear scan rejects a duplicate id with eDuplicateKey; members keep the order they were
  // appended in.
  for (const OdDbObjectId& member : m_members)
    if (member == id) return eDuplicateKey;
  m_members.append(id);
  return eOk;
}

// Replaces the caller's array with a copy of every member and returns the count.
OdUInt32 OdDbGroup::allEntityIds(OdArray<OdDbObjectId>& ids) const {
  ids = odReadField(this, m_members);
  return ids.size();
}

OdUInt32 OdDbGroup::numEntities() const { return odReadField(this, m_members).size(); }

void OdDbGroup::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_name);
  f->wrString(m_description);
  f->wrBool(m_selectable);
  // No member count precedes the ids.
  for (const OdDbObjectId& id : m_members) f->wrId(id);
}
