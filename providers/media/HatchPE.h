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
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  // "Gradient" for a gradient hatch.
  CFxString GetClassNameW(const OdDbObject* object) const override;
  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;

  static CFxVariant GetPatternType(const OdDbObject* object, const CFxPropertyDescription* desc,
                                   const CFxVariant& context);
  static CFxVariant GetPatternName(const OdDbObject* object, const CFxPropertyDescription* desc,
                                   const CFxVariant& context);
  static CFxVariant GetCentered(const OdDbObject* object, const CFxPropertyDescription* desc,
                                const CFxVariant& context);
  static CFxVariant GetAdditiveArea(const OdDbObject* object, const CFxPropertyDescription* desc,
                                    const CFxVariant& context);

  static long SetAssociative(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                             const CFxVariant& context);
  static long SetPatternType(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                             const CFxVariant& context);
  static long SetPatternName(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                             const CFxVariant& context);

  static bool IsPatternNameReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
  static bool IsSpacingReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);

  // The union's area over the objects, a Double.
  static CFxVariant GetAdditiveAreaOf(const OdArray<OdDbObjectId>& objects, const CFxPropertyDescription* desc);
};
