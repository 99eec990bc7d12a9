// Dimensions with two arrows (linear, arc length, angular): arrows, dimension
// and extension lines, text placement and fit. A base provider; the kinds
// derive from it.
#pragma once

#include "providers/dimension/DimensionPE.h"

class CFxDimension2ArrowPE : public fx::Provider<CFxDimension2ArrowPE, CFxDimensionPE, OdDbDimension> {
  ODRX_DECLARE_MEMBERS(CFxDimension2ArrowPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Dimension");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  void GetPropertyNamesDynamic(const OdDbObject*, CKestrelonContainerPtr&) override {}
};
