// Table: the whole table (style, size, flow, position) and, while the host's
// table editor has cells of it selected, the rows of those cells.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbTable.h"

class CFxTablePE : public fx::Provider<CFxTablePE, CFxEntityPE, OdDbTable> {
  ODRX_DECLARE_MEMBERS(CFxTablePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Table");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  // The cell rows, for a table with selected cells.
  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;
};
