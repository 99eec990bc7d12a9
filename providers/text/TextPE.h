// Single-line text: contents with their fields, style, justification,
// height, angles, alignment point, position and mirroring, and the
// annotative group. Attribute definitions share most of these rows
// (providers/text/TextRows.h).
#pragma once

#include "providers/entity/EntityPE.h"
#include "providers/text/TextRows.h"

class CFxTextPE : public fx::Provider<CFxTextPE, CFxEntityPE, OdDbText> {
  ODRX_DECLARE_MEMBERS(CFxTextPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Simplenote");
  // The annotation-scale row's action, translated in this provider's context.
  static constexpr const char* kEditAnnotationScales = QT_TRANSLATE_NOOP("CFxTextPE", "Edit annotation scales");
  static constexpr bool kObjectRowsWithList = true;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;
};
