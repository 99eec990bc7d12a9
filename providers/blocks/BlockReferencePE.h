// Block references, external references and revision clouds: geometry and
// block rows (or the cloud's), the dynamic block's properties, one row per
// attribute and the annotative group, all built for the object at hand.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbBlockReference.h"

class CFxBlockReferencePE : public fx::Provider<CFxBlockReferencePE, CFxEntityPE, OdDbBlockReference> {
  ODRX_DECLARE_MEMBERS(CFxBlockReferencePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Block");
  // The annotation-scale row's action, translated in this provider's context.
  static constexpr const char* kEditAnnotationScales =
      QT_TRANSLATE_NOOP("CFxBlockReferencePE", "Edit annotation scales");
  static constexpr bool kObjectRowsWithList = true;
  static fx::DescriptorList s_Names;
  // Empty: every row depends on the reference.
  static const fx::Rows& Table();

  // "Reference", "Cloud" or "Block".
  CFxString GetClassNameW(const OdDbObject* object) const override;
  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;
};
