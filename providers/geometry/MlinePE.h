// Multiline: its style, justification and scale; a change rebuilds it.
#pragma once

#include "providers/entity/EntityPE.h"
#include "framework/domain/FxCurves.h"

#include "DbMline.h"

class CFxMlinePE : public fx::Provider<CFxMlinePE, CFxEntityPE, OdDbMline> {
  ODRX_DECLARE_MEMBERS(CFxMlinePE);

public:
  static constexpr const char* kDisplayName = fx::kMlineDisplayName;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
