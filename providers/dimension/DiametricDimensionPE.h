// Diametric dimensions: whether each half of the dimension line is drawn.
#pragma once

#include "providers/dimension/Dimension1ArrowPE.h"

class CFxDiametricDimensionPE : public fx::Provider<CFxDiametricDimensionPE, CFxDimension1ArrowPE, OdDbDiametricDimension> {
  ODRX_DECLARE_MEMBERS(CFxDiametricDimensionPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "DiametricDimension");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
