// Listings of dimensions: the base printer with the annotative lines and the
// listing of the dimension's style overrides, and the aligned dimension.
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
// and text, the style's name.
void PrintRelated(const OdDbDimension& dimension, CFxPrintInfoContext& context);
void PrintType(const CFxString& type, CFxPrintInfoContext& context);
void PrintDimensionText(const OdDbDimension& dimension, CFxPrintInfoContext& context);
void PrintDimensionStyle(const OdDbDimension& dimension, CFxPrintInfoContext& context);
}  // namespace fxinfo

class CFxAlignedDimensionInfo : public CFxDimensionInfo {
public:
  void PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const override;
};
