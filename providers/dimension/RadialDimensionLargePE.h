// Jogged radial dimensions: the dimension line, the override centre and the jog.
#pragma once

#include "providers/dimension/Dimension1ArrowPE.h"

class CFxRadialDimensionLargePE : public fx::Provider<CFxRadialDimensionLargePE, CFxDimension1ArrowPE, OdDbRadialDimensionLarge> {
  ODRX_DECLARE_MEMBERS(CFxRadialDimensionLargePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "RadialDimensionLarge");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
