// Listings of dimensions: the base printer with the annotative lines and the
// listing of the dimension's style overrides, and a printer per kind.
#pragma once

#include "info/InfoPrinter.h"

#include "DbClasses.h"

class CFxDimensionInfo : public CFxPrintObjectInfoPE {
public:
  // "Dimension style overrides" and one line per variable whose effective
  // value differs from the style's; nothing without overrides.
  virtual void PrintOverrides(const OdDbObject* object, CFxPrintInfoContext& context) const;
  virtual void PrintAnnotative(const OdDbObject* object, CFxPrintInfoContext& context) const;
};

namespace fxinfo {
// Lines every dimension kind prints: "related", "type", the text position
// and text, the style's name. Some kinds print "related" only when the
// object has an extension dictionary (`onlyWithDictionary`).
void PrintRelated(const OdDbEntity& object, CFxPrintInfoContext& context, bool onlyWithDictionary = false);
void PrintType(const CFxString& type, CFxPrintInfoContext& context);
void PrintDimensionText(const OdDbDimension& dimension, CFxPrintInfoContext& context);
void PrintDimensionStyle(const OdDbObjectId& style, CFxPrintInfoContext& context);
// "Dimension style overrides" and one line per variable whose value in the
// effective record differs from the style's; nothing without overrides or
// when the style does not open.
void PrintStyleOverrides(const OdDbDimStyleTableRecord& effective, const OdDbObjectId& style,
                         CFxPrintInfoContext& context);
}  // namespace fxinfo

#define FX_DIMENSION_INFO(Name, Base)                                                          \
  class Name : public Base {                                                                    \
  public:                                                                                       \
    void PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const override; \
  };
FX_DIMENSION_INFO(CFxAlignedDimensionInfo, CFxDimensionInfo)
FX_DIMENSION_INFO(CFxRotatedDimensionInfo, CFxDimensionInfo)
FX_DIMENSION_INFO(CFxArcDimensionInfo, CFxDimensionInfo)
FX_DIMENSION_INFO(CFxOrdinateDimensionInfo, CFxDimensionInfo)
FX_DIMENSION_INFO(CFx2LineAngularDimensionInfo, CFxDimensionInfo)
FX_DIMENSION_INFO(CFxDiametricDimensionInfo, CFxDimensionInfo)
FX_DIMENSION_INFO(CFxRadialDimensionInfo, CFxDimensionInfo)
FX_DIMENSION_INFO(CFxRadialDimensionLargeInfo, CFxDimensionInfo)
// Three-point angular dimensions list neither annotative lines nor overrides.
FX_DIMENSION_INFO(CFx3PointAngularDimensionInfo, CFxPrintObjectInfoPE)
#undef FX_DIMENSION_INFO
