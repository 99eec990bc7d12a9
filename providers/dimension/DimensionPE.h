// Dimensions: what every kind shares — associativity, style, arrow size,
// text appearance and placement, overall scale, primary-unit decoration
// and the primary tolerance — and the annotative rows of each dimension.
#pragma once

#include "providers/dimension/DimensionRows.h"
#include "providers/entity/EntityPE.h"

class CFxDimensionPE : public fx::Provider<CFxDimensionPE, CFxEntityPE, OdDbDimension> {
  ODRX_DECLARE_MEMBERS(CFxDimensionPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Dimension");
  // The annotation-scale row's action, translated in this provider's context.
  static constexpr const char* kEditAnnotationScales = QT_TRANSLATE_NOOP("CFxDimensionPE", "Edit annotation scales");
  static constexpr bool kObjectRowsWithList = true;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;
};
