// Dimension styles: every setting of the style as a raw value, read-only,
// under untranslated names.
#pragma once

#include "framework/FxProvider.h"

#include "DbClasses.h"

class CFxDimensionStylePE : public fx::Provider<CFxDimensionStylePE, CFxPropertyPEImpl, OdDbDimStyleTableRecord> {
public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "DimensionStyle");
  static constexpr bool kTranslated = false;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  static CFxVariant GetDecimalSeparator(const OdDbObject* object, const CFxPropertyDescription* desc,
                                        const CFxVariant& context);
  static CFxVariant GetAfterPrimaryUnits(const OdDbObject* object, const CFxPropertyDescription* desc,
                                         const CFxVariant& context);
  static CFxVariant GetBelowPrimaryUnits(const OdDbObject* object, const CFxPropertyDescription* desc,
                                         const CFxVariant& context);
  static CFxVariant GetFollowSheet(const OdDbObject* object, const CFxPropertyDescription* desc,
                                   const CFxVariant& context);
  static CFxVariant GetFixedLength(const OdDbObject* object, const CFxPropertyDescription* desc,
                                   const CFxVariant& context);
  static CFxVariant GetTextFill(const OdDbObject* object, const CFxPropertyDescription* desc,
                                const CFxVariant& context);
  static CFxVariant GetFrameText(const OdDbObject* object, const CFxPropertyDescription* desc,
                                 const CFxVariant& context);
  static CFxVariant GetTextAlignment(const OdDbObject* object, const CFxPropertyDescription* desc,
                                     const CFxVariant& context);
  static CFxVariant GetToleranceCalculation(const OdDbObject* object, const CFxPropertyDescription* desc,
                                            const CFxVariant& context);
  static CFxVariant GetName(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
};
