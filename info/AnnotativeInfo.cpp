#include "info/AnnotativeInfo.h"

#include "framework/FxAnnotative.h"
#include "info/InfoLines.h"

namespace fxinfo {

void PrintAnnotative(const OdDbObject& object, CFxPrintInfoContext& context) {
  const bool annotative = fx::IsAnnotative(&object);
  context.PrintString(Label("Annotative"), YesNo(annotative));
  if (annotative) context.PrintString(Label("Annotative Scale"), fx::CurrentScaleName(&object));
}

void PrintTextHeight(const OdDbObject& object, double modelHeight, const char* plainLabel,
                     CFxPrintInfoContext& context) {
  if (!fx::IsAnnotative(&object)) {
    context.PrintDist(Label(plainLabel), modelHeight);
    return;
  }
  context.PrintDist(Label("Sheet text height"), fx::OnSheet(&object, modelHeight));
  context.PrintDist(Label("Model text height"), modelHeight);
}

}  // namespace fxinfo
