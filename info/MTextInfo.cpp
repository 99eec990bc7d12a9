/*
 * Prints a multiline text's location, width, normal, rotation, style, height, line spacing,
 * attachment, flow direction, contents and annotative lines. The attachment and direction are
 * numbered values, and NameOf turns them into translated names from the two tables. The listing's
 * class name is a translated "MTEXT" instead of the class's own name.
 */
#include "info/MTextInfo.h"

#include "framework/domain/FxCurves.h"
#include "info/AnnotativeInfo.h"
#include "info/InfoLines.h"
#include "info/TextInfo.h"

namespace {
// Entry k-1 names attachment value k, so value 1 is TopLeft and value 9 is BottomRight.
const char* const kAttachments[] = {
    QT_TRANSLATE_NOOP("info_values", "TopLeft"),    QT_TRANSLATE_NOOP("info_values", "TopCenter"),
    QT_TRANSLATE_NOOP("info_values", "TopRight"),   QT_TRANSLATE_NOOP("info_values", "MiddleLeft"),
    QT_TRANSLATE_NOOP("info_values", "MiddleCenter"), QT_TRANSLATE_NOOP("info_values", "MiddleRight"),
    QT_TRANSLATE_NOOP("info_values", "BottomLeft"), QT_TRANSLATE_NOOP("info_values", "BottomCenter"),
    QT_TRANSLATE_NOOP("info_values", "BottomRight"),
};
// Entry k-1 names flow direction value k, from 1 (Left to Right) to 5 (ByStyle).
const char* const kDirections[] = {
    QT_TRANSLATE_NOOP("info_values", "Left to Right"), QT_TRANSLATE_NOOP("info_values", "Right to Left"),
    QT_TRANSLATE_NOOP("info_values", "Top to Bottom"), QT_TRANSLATE_NOOP("info_values", "Bottom to Top"),
    QT_TRANSLATE_NOOP("info_values", "ByStyle"),
};

// The name of a value 1..n of a list, or empty.
template <size_t N>
CFxString NameOf(const char* const (&names)[N], int value) {
  // For example, value 5 reads names[4], which is "MiddleCenter" among the attachments. A value of
  // 0 or 10 gives an empty text rather than reading outside the table.
  return value >= 1 && value <= int(N) ? fxinfo::Value(names[value - 1]) : CFxString();
}
}  // namespace

CFxString CFxMTextInfo::GetClassNameW(const OdDbObject*) const { return info_values::tr("MTEXT"); }

void CFxMTextInfo::Print(const OdDbMText& text, CFxPrintInfoContext& context) {
  context.PrintPoint(info_items::tr("Position"), text.location());
  context.PrintDist(info_items::tr("Width"), text.width());
  context.PrintVector3D(info_items::tr("Normal"), text.normal());
  context.PrintAngle(info_items::tr("Angle"), text.rotation());
  OdDbTextStyleTableRecordPtr style = fxinfo::StyleOf(text.textStyle());
  fxinfo::PrintStyleName(style.get(), context);
  fxinfo::PrintTextHeight(text, text.textHeight(), info_items::tr("Text Height"), context);
  // Baselines are 5/3 of the text height apart at factor 1.
  context.PrintDist(info_items::tr("Line Spacing"), text.textHeight() * text.lineSpacingFactor() * fx::kMTextLineSpacing);
  // An attachment outside 1..9 prints an empty value.
  context.PrintString(info_items::tr("Attachment"), NameOf(kAttachments, text.attachment()));
  context.PrintString(info_items::tr("Direction"), NameOf(kDirections, text.flowDirection()));
  context.PrintString(info_items::tr("Contents"), fxinfo::Text(text.contents()));
  fxinfo::PrintAnnotative(text, context);
}
