// Construction line: base point, second point and direction.
#pragma once

#include "EntityPE.h"

#include "DbSimpleEntities.h"

class CFxXlinePE : public fx::Provider<CFxXlinePE, CFxEntityPE, OdDbXline> {
  ODRX_DECLARE_MEMBERS(CFxXlinePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "ILine");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
