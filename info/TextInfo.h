// Listing of a single-line text: style and font, start point, heights,
// text and angles, and whether it is annotative.
#pragma once

#include "info/InfoPrinter.h"

#include "DbText.h"
#include "DbTextStyle.h"

class CFxTextInfo : public fxinfo::Printer<CFxTextInfo, OdDbText> {
public:
  CFxString GetClassNameW(const OdDbObject* object) const override;
  static void Print(const OdDbText& text, CFxPrintInfoContext& context);
};

namespace fxinfo {
// The style record of a text, or null.
OdDbTextStyleTableRecordPtr StyleOf(const OdDbObjectId& style);
// "TextStyle" with the style's name; "Font file" with its font file.
void PrintStyleName(const OdDbTextStyleTableRecord* style, CFxPrintInfoContext& context);
void PrintFontFile(const OdDbTextStyleTableRecord* style, CFxPrintInfoContext& context);
// "rotation angle", "width scale" and "obliquing angle" of a text.
void PrintTextAngles(const OdDbText& text, CFxPrintInfoContext& context);
}  // namespace fxinfo
