// Rotated dimensions: the unit rows after the two-arrow rows.
#pragma once

#include "providers/dimension/Dimension2ArrowPE.h"

class CFxRotatedDimensionPE : public fx::Provider<CFxRotatedDimensionPE, CFxDimension2ArrowPE, OdDbRotatedDimension> {
  ODRX_DECLARE_MEMBERS(CFxRotatedDimensionPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "RotatedDimension");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
