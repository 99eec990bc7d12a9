// Linear dimensions, aligned and rotated: the unit rows after the two-arrow
// rows. Two providers alike but for the class they serve.
#pragma once

#include "providers/dimension/Dimension2ArrowPE.h"

class CFxAlignedDimensionPE : public fx::Provider<CFxAlignedDimensionPE, CFxDimension2ArrowPE, OdDbAlignedDimension> {
  ODRX_DECLARE_MEMBERS(CFxAlignedDimensionPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "AlignedDimension");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};

class CFxRotatedDimensionPE : public fx::Provider<CFxRotatedDimensionPE, CFxDimension2ArrowPE, OdDbRotatedDimension> {
  ODRX_DECLARE_MEMBERS(CFxRotatedDimensionPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "RotatedDimension");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
