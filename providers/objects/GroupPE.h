// Group: name, description, whether it is picked as a whole, and its
// members. Attached under its own class as key.
#pragma once

#include "framework/FxProvider.h"

#include "DbGroup.h"

class CFxGroupPE : public fx::Provider<CFxGroupPE, CFxPropertyPEImpl, OdDbGroup> {
  ODRX_DECLARE_MEMBERS(CFxGroupPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Group");
  static constexpr bool kTranslated = false;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
