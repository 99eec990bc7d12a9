// Attributes of block references: edited through the reference's rows, so
// an attribute shows only the General rows.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbText.h"

class CFxAttributePE : public fx::Provider<CFxAttributePE, CFxEntityPE, OdDbAttribute> {
  ODRX_DECLARE_MEMBERS(CFxAttributePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "BlockAttribute");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
