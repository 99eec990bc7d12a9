// 3D solid: only the General rows.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbSimpleEntities.h"

class CFx3dSolidPE : public fx::Provider<CFx3dSolidPE, CFxEntityPE, OdDb3dSolid> {
  ODRX_DECLARE_MEMBERS(CFx3dSolidPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "3D Solid");
  static fx::DescriptorList s_Names;
  // Returns the shared empty table from fx::NoRows, so this class contributes no rows.
  static const fx::Rows& Table() { return fx::NoRows(); }
};
