#include "TextInfo.h"

#include "AnnotativeInfo.h"

namespace fxinfo {
namespace {
CFxString Text(const OdString& s) { return QString::fromStdWString(s.str()); }
}  // namespace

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
  context.PrintString(Label("Typeface"), QString::fromStdWString(typeface.str()));
  fxinfo::PrintFontFile(style.get(), context);
  context.PrintPoint(Label("Start point"), text.position());
  fxinfo::PrintTextHeight(text, text.height(), "height", context);
  context.PrintString(Label("text"), QString::fromStdWString(text.textString().str()));
  fxinfo::PrintTextAngles(text, context);
  fxinfo::PrintAnnotative(text, context);
}
