// Linetype: its name and description for the host's linetype lists. It has
// no class record of its own.
#pragma once

#include "framework/FxProvider.h"

#include "DbSymbolTable.h"

class CFxLineStylePE : public fx::Provider<CFxLineStylePE, CFxPropertyPEImpl, OdDbLinetypeTableRecord> {
public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "LineStyle");
  static constexpr bool kTranslated = false;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
