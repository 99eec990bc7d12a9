// Viewports of a sheet: centre and size, and per object either the sheet's
// settings (on, clipping, lock, scales, shade plot) or, while the user
// works inside a viewport, its coordinate-system settings.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbViewport.h"

class CFxViewportPE : public fx::Provider<CFxViewportPE, CFxEntityPE, OdDbViewport> {
  ODRX_DECLARE_MEMBERS(CFxViewportPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Viewport");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;
};
