// Multiline text: contents, style, attachment, flow direction, width,
// height, rotation against the current UCS, background mask, line spacing
// and location, and the annotative group with the sheet width.
#pragma once

#include "providers/entity/EntityPE.h"
#include "providers/text/TextRows.h"

class CFxMTextPE : public fx::Provider<CFxMTextPE, CFxEntityPE, OdDbMText> {
  ODRX_DECLARE_MEMBERS(CFxMTextPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Note");
  // The annotation-scale row's action, translated in this provider's context.
  static constexpr const char* kEditAnnotationScales = QT_TRANSLATE_NOOP("CFxMTextPE", "Edit annotation scales");
  static constexpr bool kObjectRowsWithList = true;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;
};
