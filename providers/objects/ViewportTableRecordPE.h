// The palette with nothing selected: the drawing's current settings for new
// objects, its plot style table and the view of the current viewport, with
// the drawing's annotation scale as a per-object row.
#pragma once

#include "framework/FxProvider.h"

#include "DbViewTableRecords.h"

class CFxViewportTableRecordPE
    : public fx::Provider<CFxViewportTableRecordPE, CFxPropertyPEImpl, OdDbViewportTableRecord> {
  ODRX_DECLARE_MEMBERS(CFxViewportTableRecordPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "ViewportTableRecord");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;

  static CFxVariant GetColor(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
  static CFxVariant GetLayer(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
  static CFxVariant GetLinetype(const OdDbObject* object, const CFxPropertyDescription* desc,
                                const CFxVariant& context);
  static CFxVariant GetLinetypeScale(const OdDbObject* object, const CFxPropertyDescription* desc,
                                     const CFxVariant& context);
  static CFxVariant GetLineweight(const OdDbObject* object, const CFxPropertyDescription* desc,
                                  const CFxVariant& context);
  static CFxVariant GetHyperlink(const OdDbObject* object, const CFxPropertyDescription* desc,
                                 const CFxVariant& context);
  static CFxVariant GetTransparency(const OdDbObject* object, const CFxPropertyDescription* desc,
                                    const CFxVariant& context);
  static CFxVariant GetPlotStyle(const OdDbObject* object, const CFxPropertyDescription* desc,
                                 const CFxVariant& context);
  static CFxVariant GetPlotStyleTable(const OdDbObject* object, const CFxPropertyDescription* desc,
                                      const CFxVariant& context);
  static CFxVariant GetPlotStyleType(const OdDbObject* object, const CFxPropertyDescription* desc,
                                     const CFxVariant& context);
  static CFxVariant GetCenterX(const OdDbObject* object, const CFxPropertyDescription* desc,
                               const CFxVariant& context);
  static CFxVariant GetCenterY(const OdDbObject* object, const CFxPropertyDescription* desc,
                               const CFxVariant& context);
  static CFxVariant GetCenterZ(const OdDbObject* object, const CFxPropertyDescription* desc,
                               const CFxVariant& context);
  static CFxVariant GetUcsName(const OdDbObject* object, const CFxPropertyDescription* desc,
                               const CFxVariant& context);
  static CFxVariant GetAnnotationScale(const OdDbObject* object, const CFxPropertyDescription* desc,
                                       const CFxVariant& context);

  static long SetColor(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                       const CFxVariant& context);
  // Throws OdError_NotThatKindOfClass when the id is not a layer.
  static long SetLayer(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                       const CFxVariant& context);
  static long SetLinetype(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                          const CFxVariant& context);
  static long SetLinetypeScale(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                               const CFxVariant& context);
  static long SetLineweight(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                            const CFxVariant& context);
  static long SetHyperlink(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                           const CFxVariant& context);
  static long SetTransparency(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                              const CFxVariant& context);
  static long SetPlotStyle(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                           const CFxVariant& context);
  static long SetPlotStyleTable(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                                const CFxVariant& context);
  static long SetAnnotationScale(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                                 const CFxVariant& context);

  static bool IsLinetypeScaleReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
  static bool IsPlotStyleReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
};
