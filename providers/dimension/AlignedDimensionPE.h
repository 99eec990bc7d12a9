// Aligned dimensions: the unit rows after the two-arrow rows.
#pragma once

#include "providers/dimension/Dimension2ArrowPE.h"

class CFxAlignedDimensionPE : public fx::Provider<CFxAlignedDimensionPE, CFxDimension2ArrowPE, OdDbAlignedDimension> {
  ODRX_DECLARE_MEMBERS(CFxAlignedDimensionPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "AlignedDimension");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
