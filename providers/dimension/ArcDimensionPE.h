// Arc-length dimensions: the unit rows with the arc symbol after the fraction type.
#pragma once

#include "providers/dimension/Dimension2ArrowPE.h"

class CFxArcDimensionPE : public fx::Provider<CFxArcDimensionPE, CFxDimension2ArrowPE, OdDbArcDimension> {
  ODRX_DECLARE_MEMBERS(CFxArcDimensionPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "ArcLengthDimension");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
