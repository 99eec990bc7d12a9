/*
 * Prints a single-line text: style name, typeface, font file, start point, height, the string,
 * rotation, width scale, obliquing angle and then its annotative state. The fxinfo helpers take
 * the style record that StyleOf opens and print an empty value when it is null, so a text with no
 * usable style still lists every line. Print opens the style once and passes the same pointer to
 * each helper.
 */
#include "info/TextInfo.h"

#include "info/AnnotativeInfo.h"
#include "info/InfoLines.h"

namespace fxinfo {

OdDbTextStyleTableRecordPtr StyleOf(const OdDbObjectId& style) {
  OdDbObjectPtr record = style.openObject();
  // cast returns null when the id does not open a text style record.
  return OdDbTextStyleTableRecord::cast(record.get());
}

void PrintStyleName(const OdDbTextStyleTableRecord* style, CFxPrintInfoContext& context) {
  // A null style prints the label with an empty string rather than leaving the line out.
  context.PrintString(info_items::tr("TextStyle"), style ? Text(style->getName()) : CFxString());
}

void PrintFontFile(const OdDbTextStyleTableRecord* style, CFxPrintInfoContext& context) {
  context.PrintString(info_items::tr("Font file"), style ? Text(style->fileName()) : CFxString());
}

void PrintTextAngles(const OdDbText& text, CFxPrintInfoContext& context) {
  context.PrintAngle(info_items::tr("rotation angle"), text.rotation());
  context.PrintScale(info_items::tr("width scale"), text.widthFactor());
  context.PrintAngle(info_items::tr("obliquing angle"), text.oblique());
}
}  // namespace fxinfo

// The class name shown is the translated TEXT value.
CFxString CFxTextInfo::GetClassNameW(const OdDbObject*) const { return info_values::tr("TEXT"); }

void CFxTextInfo::Print(const OdDbText& text, CFxPrintInfoContext& context) {
  OdDbTextStyleTableRecordPtr style = fxinfo::StyleOf(text.textStyle());
  OdString typeface;
  bool bold = false, italic = false;
  int charset = 0, pitchAndFamily = 0;
  // Without a style, typeface stays empty and the Typeface line prints empty text.
  if (style.get()) style->getFont(typeface, bold, italic, charset, pitchAndFamily);
  fxinfo::PrintStyleName(style.get(), context);
  context.PrintString(info_items::tr("Typeface"), fxinfo::Text(typeface));
  fxinfo::PrintFontFile(style.get(), context);
  context.PrintPoint(info_items::tr("Start point"), text.position());
  fxinfo::PrintTextHeight(text, text.height(), info_items::tr("height"), context);
  context.PrintString(info_items::tr("text"), fxinfo::Text(text.textString()));
  fxinfo::PrintTextAngles(text, context);
  fxinfo::PrintAnnotative(text, context);
}
