// Dimensions: what every kind shares — associativity, style, arrow size,
// text appearance and placement, overall scale, primary-unit decoration
// and the primary tolerance — and the annotative rows of each dimension.
#pragma once

#include "providers/dimension/DimensionRows.h"
#include "providers/entity/EntityPE.h"

class CFxDimensionPE : public fx::Provider<CFxDimensionPE, CFxEntityPE, OdDbDimension> {
  ODRX_DECLARE_MEMBERS(CFxDimensionPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Dimension");
  static constexpr bool kObjectRowsWithList = true;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;

  static CFxVariant GetAssociative(const OdDbObject* object, const CFxPropertyDescription* desc,
                                   const CFxVariant& context);
  static CFxVariant GetFillColor(const OdDbObject* object, const CFxPropertyDescription* desc,
                                 const CFxVariant& context);
  static CFxVariant GetDecimalSeparator(const OdDbObject* object, const CFxPropertyDescription* desc,
                                        const CFxVariant& context);
  static CFxVariant GetToleranceDisplay(const OdDbObject* object, const CFxPropertyDescription* desc,
                                        const CFxVariant& context);
  static CFxVariant GetInspectionFrame(const OdDbObject* object, const CFxPropertyDescription* desc,
                                       const CFxVariant& context);
  static CFxVariant GetInspectionFrameShape(const OdDbObject* object, const CFxPropertyDescription* desc,
                                            const CFxVariant& context);
  static CFxVariant GetAnnotative(const OdDbObject* object, const CFxPropertyDescription* desc,
                                  const CFxVariant& context);

  static long SetDimStyle(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                          const CFxVariant& context);
  static long SetFillColor(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                           const CFxVariant& context);
  static long SetPositionX(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                           const CFxVariant& context);
  static long SetPositionY(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                           const CFxVariant& context);
  static long SetTextOverride(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                              const CFxVariant& context);
  static long SetDecimalSeparator(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                                  const CFxVariant& context);
  static long SetToleranceDisplay(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                                  const CFxVariant& context);
  static long SetToleranceLimitUpper(OdDbObject* object, const CFxPropertyDescription* desc,
                                     const CFxVariant& value, const CFxVariant& context);
  static long SetInspectionFrame(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                                 const CFxVariant& context);
  static long SetInspectionFrameShape(OdDbObject* object, const CFxPropertyDescription* desc,
                                      const CFxVariant& value, const CFxVariant& context);
  static long SetAnnotative(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                            const CFxVariant& context);

  static bool IsTextOverrideReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
  static bool IsDimScaleOverallReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
  static bool IsToleranceLimitLowerReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
  static bool IsToleranceLimitUpperReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
  // Tolerance precisions, primary and alternate: editable for a tolerance
  // that is shown (not "Basic") or for limits.
  static bool IsTolerancePrecisionReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);

  // The tolerance display of a dimension: 0 none, 1 symmetrical, 2
  // deviation, 3 limits, 4 basic.
  static int ToleranceDisplay(const OdDbDimension& dimension);
};
