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
  static constexpr bool kObjectRowsWithList = true;
  static fx::DescriptorList s_Names;
  // Empty: every row depends on the reference.
  static const fx::Rows& Table();

  // "Reference", "Cloud" or "Block".
  CFxString GetClassNameW(const OdDbObject* object) const override;
  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;

  // Attribute rows (CFxAttributeDescription): the attribute of the row's
  // tag and occurrence; none once it is gone.
  static CFxVariant GetAttribute(const OdDbObject* object, const CFxPropertyDescription* desc,
                                 const CFxVariant& context);
  // Keeps the attribute's fields whose codes the new text still holds.
  static long SetAttribute(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                           const CFxVariant& context);
  // Read-only on a locked layer, and when the attribute is gone.
  static bool IsAttributeReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);

  // Dynamic block rows (CFxDynBlockDescription): the property at the row's
  // index, as long as it carries the row's name.
  static CFxVariant GetDynamicProperty(const OdDbObject* object, const CFxPropertyDescription* desc,
                                       const CFxVariant& context);
  static long SetDynamicProperty(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                                 const CFxVariant& context);
  static bool IsDynamicPropertyReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);

  // Cloud rows.
  static CFxVariant GetCloudShape(const OdDbObject* object, const CFxPropertyDescription* desc,
                                  const CFxVariant& context);
  static CFxVariant GetCloudRadius(const OdDbObject* object, const CFxPropertyDescription* desc,
                                   const CFxVariant& context);
  // Positive radii that give the outline a bounded number of arcs.
  static long SetCloudRadius(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                             const CFxVariant& context);
};
