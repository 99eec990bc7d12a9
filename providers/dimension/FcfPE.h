// Geometric tolerance frames: position, style, text colour, height and
// style, overall scale and frame colour, and the annotative rows.
#pragma once

#include "providers/dimension/DimensionRows.h"
#include "providers/entity/EntityPE.h"

class CFxFcfPE : public fx::Provider<CFxFcfPE, CFxEntityPE, OdDbFcf> {
  ODRX_DECLARE_MEMBERS(CFxFcfPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Tolerance");
  // The annotation-scale row's action, translated in this provider's context.
  static constexpr const char* kEditAnnotationScales = QT_TRANSLATE_NOOP("CFxFcfPE", "Edit annotation scales");
  static constexpr bool kObjectRowsWithList = true;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;
};
