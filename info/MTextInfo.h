// Listing of a multiline text: location and box, style, heights, spacing,
// attachment, direction and contents, and whether it is annotative.
#pragma once

#include "info/InfoPrinter.h"

#include "DbText.h"

class CFxMTextInfo : public fxinfo::Printer<CFxMTextInfo, OdDbMText> {
public:
  CFxString GetClassNameW(const OdDbObject* object) const override;
  static void Print(const OdDbMText& text, CFxPrintInfoContext& context);
};
