// Ordinate dimensions: one extension line and no arrows, then the unit rows.
#pragma once

#include "providers/dimension/DimensionPE.h"

class CFxOrdinateDimensionPE : public fx::Provider<CFxOrdinateDimensionPE, CFxDimensionPE, OdDbOrdinateDimension> {
  ODRX_DECLARE_MEMBERS(CFxOrdinateDimensionPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "OrdinateDimension");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
