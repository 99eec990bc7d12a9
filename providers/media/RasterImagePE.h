// Raster images and wipeouts: adjustment, placement, size and scale, display
// options, and the picture's file for images that have one.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbRasterImage.h"

class CFxRasterImagePE : public fx::Provider<CFxRasterImagePE, CFxEntityPE, OdDbRasterImage> {
  ODRX_DECLARE_MEMBERS(CFxRasterImagePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Image");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;
};
