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

  static CFxVariant GetRotation(const OdDbObject* object, const CFxPropertyDescription* desc,
                                const CFxVariant& context);
  static CFxVariant GetWidth(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
  static CFxVariant GetHeight(const OdDbObject* object, const CFxPropertyDescription* desc,
                              const CFxVariant& context);
  static CFxVariant GetScale(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
  static CFxVariant GetName(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
  static CFxVariant GetPath(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);

  static long SetRotation(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                          const CFxVariant& context);
  static long SetWidth(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                       const CFxVariant& context);
  static long SetHeight(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                        const CFxVariant& context);
  static long SetScale(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                       const CFxVariant& context);
};
