// Text style: font, size and the way its characters are set, read-only for
// the host's style lists. It has no class record of its own.
#pragma once

#include "framework/FxProvider.h"

#include "DbTextStyle.h"

class CFxTextStylePE : public fx::Provider<CFxTextStylePE, CFxPropertyPEImpl, OdDbTextStyleTableRecord> {
public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "TextStyle");
  static constexpr bool kTranslated = false;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
