// Lights: name, type, state, shadows, intensity, colour and glyph, the
// position and per object the target, attenuation and shadow details. No
// General rows.
#pragma once

#include "framework/FxProvider.h"

#include "DbLight.h"

class CFxLightPE : public fx::Provider<CFxLightPE, CFxPropertyPEImpl, OdDbLight> {
  ODRX_DECLARE_MEMBERS(CFxLightPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Light");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;

  static CFxVariant GetType(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
  static CFxVariant GetFilterColor(const OdDbObject* object, const CFxPropertyDescription* desc,
                                   const CFxVariant& context);
  static CFxVariant GetTargeted(const OdDbObject* object, const CFxPropertyDescription* desc,
                                const CFxVariant& context);
  static CFxVariant GetAttenuationType(const OdDbObject* object, const CFxPropertyDescription* desc,
                                       const CFxVariant& context);
  static CFxVariant GetMapSize(const OdDbObject* object, const CFxPropertyDescription* desc,
                               const CFxVariant& context);

  static long SetName(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                      const CFxVariant& context);
  static long SetType(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                      const CFxVariant& context);
  static long SetFilterColor(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                             const CFxVariant& context);
  static long SetTargeted(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                          const CFxVariant& context);
  static long SetMapSize(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                         const CFxVariant& context);
  static long SetSoftness(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                          const CFxVariant& context);

  static bool IsShadowsReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
  static bool IsShadowTypeReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
  static bool IsShadowMapReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
};
