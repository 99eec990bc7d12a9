// Layer: its state for the host's layer lists, read-only, with what the
// active viewport overrides.
#pragma once

#include "framework/FxProvider.h"

#include "DbSymbolTable.h"

class CFxLayerPE : public fx::Provider<CFxLayerPE, CFxPropertyPEImpl, OdDbLayerTableRecord> {
  ODRX_DECLARE_MEMBERS(CFxLayerPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Layer");
  static constexpr bool kTranslated = false;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
