// Construction line: base point, second point and direction.
#pragma once

#include "providers/entity/EntityPE.h"
#include "framework/domain/FxCurves.h"

#include "DbSimpleEntities.h"

class CFxXlinePE : public fx::Provider<CFxXlinePE, CFxEntityPE, OdDbXline> {
  ODRX_DECLARE_MEMBERS(CFxXlinePE);

public:
  static constexpr const char* kDisplayName = fx::kXlineDisplayName;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
