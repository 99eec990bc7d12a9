// Hatch: origin, associativity, island detection, elevation and area for
// every hatch; per hatch the pattern rows (type, name, angle, scale,
// spacing) or the gradient rows (colours, angle, centring), the annotative
// rows and the additive area over a selection.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbHatch.h"

class CFxHatchPE : public fx::Provider<CFxHatchPE, CFxEntityPE, OdDbHatch> {
  ODRX_DECLARE_MEMBERS(CFxHatchPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Hatch");
  // The annotation-scale row's action, translated in this provider's context.
  static constexpr const char* kEditAnnotationScales = QT_TRANSLATE_NOOP("CFxHatchPE", "Edit annotation scales");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  // "Gradient" for a gradient hatch.
  CFxString GetClassNameW(const OdDbObject* object) const override;
  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;
};
