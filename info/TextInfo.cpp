#include "info/TextInfo.h"

#include "info/AnnotativeInfo.h"
#include "info/InfoLines.h"

namespace fxinfo {

OdDbTextStyleTableRecordPtr StyleOf(const OdDbObjectId& style) {
  OdDbObjectPtr record = style.openObject();
  return OdDbTextStyleTableRecord::cast(record.get());
}

void PrintStyleName(const OdDbTextStyleTableRecord* style, CFxPrintInfoContext& context) {
  context.PrintString(Label("TextStyle"), style ? Text(style->getName()) : CFxString());
}

void PrintFontFile(const OdDbTextStyleTableRecord* style, CFxPrintInfoContext& context) {
  context.PrintString(Label("Font file"), style ? Text(style->fileName()) : CFxString());
}

void PrintTextAngles(const OdDbText& text, CFxPrintInfoContext& context) {
  context.PrintAngle(Label("rotation angle"), text.rotation());
  context.PrintScale(Label("width scale"), text.widthFactor());
  context.PrintAngle(Label("obliquing angle"), text.oblique());
}
}  // namespace fxinfo

CFxString CFxTextInfo::GetClassNameW(const OdDbObject*) const { return fxinfo::Value("TEXT"); }

void CFxTextInfo::Print(const OdDbText& text, CFxPrintInfoContext& context) {
  using fxinfo::Label;
  OdDbTextStyleTableRecordPtr style = fxinfo::StyleOf(text.textStyle());
  OdString typeface;
  bool bold = false, italic = false;
  int charset = 0, pitchAndFamily = 0;
  if (style.get()) style->getFont(typeface, bold, italic, charset, pitchAndFamily);
  fxinfo::PrintStyleName(style.get(), context);
  context.PrintString(Label("Typeface"), fxinfo::Text(typeface));
  fxinfo::PrintFontFile(style.get(), context);
  context.PrintPoint(Label("Start point"), text.position());
  fxinfo::PrintTextHeight(text, text.height(), "height", context);
  context.PrintString(Label("text"), fxinfo::Text(text.textString()));
  fxinfo::PrintTextAngles(text, context);
  fxinfo::PrintAnnotative(text, context);
}
