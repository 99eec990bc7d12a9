// Multiline style: caps, fill and the element lines, read-only for the
// host's style lists. It has no class record of its own.
#pragma once

#include "framework/FxProvider.h"

#include "DbMlineStyle.h"

class CFxRichLineStylePE : public fx::Provider<CFxRichLineStylePE, CFxPropertyPEImpl, OdDbMlineStyle> {
public:
  // Multilines are "RichLine" in this module; their styles follow.
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "RichLineStyle");
  static constexpr bool kTranslated = false;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
