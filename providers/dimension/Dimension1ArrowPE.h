// Dimensions with one arrow (radial, diametric, large radial): the arrow,
// the centre mark, the dimension line and extension arc, the fixed text
// placement, then the unit rows. A base provider; the kinds derive from it.
#pragma once

#include "providers/dimension/DimensionPE.h"

class CFxDimension1ArrowPE : public fx::Provider<CFxDimension1ArrowPE, CFxDimensionPE, OdDbDimension> {
  ODRX_DECLARE_MEMBERS(CFxDimension1ArrowPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Dimension");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  void GetPropertyNamesDynamic(const OdDbObject*, CKestrelonContainerPtr&) override {}
};
