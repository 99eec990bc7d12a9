// Dimension styles: every setting of the style as a raw value, read-only,
// under untranslated names.
#pragma once

#include "framework/FxProvider.h"

#include "DbClasses.h"

class CFxDimensionStylePE : public fx::Provider<CFxDimensionStylePE, CFxPropertyPEImpl, OdDbDimStyleTableRecord> {
public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "DimensionStyle");
  static constexpr bool kTranslated = false;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
