// Radial dimensions: whether the dimension line is drawn.
#pragma once

#include "providers/dimension/Dimension1ArrowPE.h"

// Provider for OdDbRadialDimension, registered under the one-arrow dimension provider, with its
// own table of one row.
class CFxRadialDimensionPE : public fx::Provider<CFxRadialDimensionPE, CFxDimension1ArrowPE, OdDbRadialDimension> {
  ODRX_DECLARE_MEMBERS(CFxRadialDimensionPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "RadialDimension");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
