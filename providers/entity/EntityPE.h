// General properties that every entity shows first. Exported, with its
// statics, so that providers of other modules can derive from it.
#pragma once

#include "framework/FxProvider.h"

#include "DbEntity.h"

// Root provider for OdDbEntity, derived from CFxPropertyPEImpl. Its general rows come from Table,
// and the static getters, setters and read-only checks below are what those rows call.
class FX_MODULE_EXPORT CFxEntityPE : public fx::Provider<CFxEntityPE, CFxPropertyPEImpl, OdDbEntity> {
  ODRX_DECLARE_MEMBERS(CFxEntityPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Entity");
  // Names registered for this provider's rows.
  static fx::DescriptorList s_Names;
  // The general rows, built on the first call and shared afterwards.
  static const fx::Rows& Table();

  // Returns whatever CFxPropertyPEImpl answers.
  bool HasDynamicProperties() const override;
  // Adds nothing to the container for plain entities.
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;

  // Each getter returns the property of an OdDbEntity as a CFxVariant, through FieldGet and a
  // codec. The hyperlink getter reads through CFxUtils instead.
  static CFxVariant GetColor(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
  static CFxVariant GetLayer(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
  static CFxVariant GetLinetype(const OdDbObject* object, const CFxPropertyDescription* desc,
                                const CFxVariant& context);
  static CFxVariant GetLinetypeScale(const OdDbObject* object, const CFxPropertyDescription* desc,
                                     const CFxVariant& context);
  static CFxVariant GetPlotStyle(const OdDbObject* object, const CFxPropertyDescription* desc,
                                 const CFxVariant& context);
  static CFxVariant GetLineweight(const OdDbObject* object, const CFxPropertyDescription* desc,
                                  const CFxVariant& context);
  static CFxVariant GetHyperlink(const OdDbObject* object, const CFxPropertyDescription* desc,
                                 const CFxVariant& context);
  static CFxVariant GetTransparency(const OdDbObject* object, const CFxPropertyDescription* desc,
                                    const CFxVariant& context);

  // Each setter returns a long status, kApplied or kRefused for the hyperlink, and writes through
  // an entity-specific writer with the doSubents flag.
  static long SetColor(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                       const CFxVariant& context);
  // Throws OdError_NotThatKindOfClass when the id is not a layer.
  static long SetLayer(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                       const CFxVariant& context);
  static long SetLinetype(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                          const CFxVariant& context);
  static long SetLinetypeScale(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                               const CFxVariant& context);
  static long SetPlotStyle(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                           const CFxVariant& context);
  static long SetLineweight(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                            const CFxVariant& context);
  static long SetHyperlink(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                           const CFxVariant& context);
  static long SetTransparency(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                              const CFxVariant& context);

  // Always returns false.
  static bool IsLinetypeScaleReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
  // True when the object's drawing uses colour-dependent plot styles.
  static bool IsPlotStyleReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);

  // Translation in the context "CFxEntityPE".
  static QString tr(const char* text, const char* disambiguation = nullptr, int n = -1);
  // Same translation as tr.
  static QString trUtf8(const char* text, const char* disambiguation = nullptr, int n = -1);
};
