// Attribute definitions: the text rows of a single-line text with the
// attribute's tag, prompt and flags; per object the layout rows, which a
// multiline definition reads from its multiline text, and the annotative
// group.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbText.h"

class CFxAttributeDefinitionPE
    : public fx::Provider<CFxAttributeDefinitionPE, CFxEntityPE, OdDbAttributeDefinition> {
  ODRX_DECLARE_MEMBERS(CFxAttributeDefinitionPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "BlockAttributeDef");
  // The annotation-scale row's action, translated in this provider's context.
  static constexpr const char* kEditAnnotationScales =
      QT_TRANSLATE_NOOP("CFxAttributeDefinitionPE", "Edit annotation scales");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;
};
