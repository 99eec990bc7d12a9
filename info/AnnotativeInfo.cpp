/*
 * Prints the annotative lines of an object, and its text height, which for an annotative object is
 * given as both the sheet height and the model height.
 */
#include "info/AnnotativeInfo.h"

#include "framework/FxAnnotative.h"
#include "info/InfoLines.h"

namespace fxinfo {

void PrintAnnotative(const OdDbObject& object, CFxPrintInfoContext& context) {
  const bool annotative = fx::IsAnnotative(&object);
  context.PrintString(info_items::tr("Annotative"), YesNo(annotative));
  // The scale line appears only when the object is annotative.
  if (annotative) context.PrintString(info_items::tr("Annotative Scale"), fx::CurrentScaleName(&object));
}

void PrintTextHeight(const OdDbObject& object, double modelHeight, const CFxString& plainLabel,
                     CFxPrintInfoContext& context) {
  // A non-annotative object gets a single model-height line under the caller's own label.
  if (!fx::IsAnnotative(&object)) {
    context.PrintDist(plainLabel, modelHeight);
    return;
  }
  // The sheet height is derived from the model height by fx::OnSheet.
  context.PrintDist(info_items::tr("Sheet text height"), fx::OnSheet(&object, modelHeight));
  context.PrintDist(info_items::tr("Model text height"), modelHeight);
}

}  // namespace fxinfo
