// Line: thickness, both end points in the current UCS, and what follows
// from them.
#pragma once

#include "providers/entity/EntityPE.h"

class CFxLinePE : public fx::Provider<CFxLinePE, CFxEntityPE, OdDbLine> {
  ODRX_DECLARE_MEMBERS(CFxLinePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Line");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
