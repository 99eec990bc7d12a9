// Multiple inserts: position, scale, name, rotation, the array's rows and
// columns, and the block's units.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbMInsertBlock.h"

class CFxMInsertBlockPE : public fx::Provider<CFxMInsertBlockPE, CFxEntityPE, OdDbMInsertBlock> {
  ODRX_DECLARE_MEMBERS(CFxMInsertBlockPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "BlockN");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  // The list, and the General linetype scale made editable for multiple inserts.
  void GetPropertyNames(const OdDbObject* object, CKestrelonContainerPtr& container, const OdRxClass* objectClass,
                        const OdRxClass* providerClass) override;
};
