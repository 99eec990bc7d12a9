// Solid: thickness and the four corners.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbSimpleEntities.h"

class CFxSolidPE : public fx::Provider<CFxSolidPE, CFxEntityPE, OdDbSolid> {
  ODRX_DECLARE_MEMBERS(CFxSolidPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Solid");
  static fx::DescriptorList s_Names;
  // Defined in SolidPE.cpp. The reference stays valid because the table is a function-local
  // static.
  static const fx::Rows& Table();
};
