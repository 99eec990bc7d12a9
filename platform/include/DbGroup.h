// Groups: named selections of entities, kept in the named-objects
// dictionary under "ACAD_GROUP".
#pragma once

#include "DbSymbolTable.h"

class OdDbGroup : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbGroup);

public:
  // The name the group is filed under in "ACAD_GROUP".
  OdString name() const;
  OdResult setName(const OdString& name);
  OdString description() const;
  void setDescription(const OdString& description);
  // Picking one member selects the whole group.
  bool isSelectable() const;
  void setSelectable(bool selectable);
  // Members in group order; an id the group has is not added again.
  OdResult append(const OdDbObjectId& id);
  OdUInt32 allEntityIds(OdArray<OdDbObjectId>& ids) const;
  OdUInt32 numEntities() const;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdString m_name, m_description;
  bool m_selectable = true;
  OdArray<OdDbObjectId> m_members;
};
typedef OdSmartPtr<OdDbGroup> OdDbGroupPtr;
