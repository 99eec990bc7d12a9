// Listing lines of objects that scale with the sheet.
#pragma once

#include "info/InfoPrinter.h"

#pragma GCC visibility push(default)

namespace fxinfo {

// "Annotative" "Yes" and the "Annotative Scale" of an annotative object;
// "Annotative" "No" otherwise.
void PrintAnnotative(const OdDbObject& object, CFxPrintInfoContext& context);

// A text height: "Sheet text height" and "Model text height" for an
// annotative text, the height under the plain label otherwise.
void PrintTextHeight(const OdDbObject& object, double modelHeight, const CFxString& plainLabel,
                     CFxPrintInfoContext& context);

}  // namespace fxinfo

#pragma GCC visibility pop
