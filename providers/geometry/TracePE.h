// Trace: thickness and the four corners.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbSimpleEntities.h"

class CFxTracePE : public fx::Provider<CFxTracePE, CFxEntityPE, OdDbTrace> {
  ODRX_DECLARE_MEMBERS(CFxTracePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Trace");
  static fx::DescriptorList s_Names;
  // Defined in TracePE.cpp. The reference stays valid because the table is a function-local
  // static.
  static const fx::Rows& Table();
};
