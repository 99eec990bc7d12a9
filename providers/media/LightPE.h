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
};
