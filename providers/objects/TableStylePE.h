// Table style: per cell style its alignment, colours, text, margins and
// grid lines, and the direction its rows flow in; read-only for the host's
// style lists. It has no class record of its own.
#pragma once

#include "framework/FxProvider.h"

#include "DbTableStyle.h"

class CFxTableStylePE : public fx::Provider<CFxTableStylePE, CFxPropertyPEImpl, OdDbTableStyle> {
public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "TableStyle");
  static constexpr bool kTranslated = false;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
