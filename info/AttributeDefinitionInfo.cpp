/*
 * Lists an attribute definition using the shared text helpers: its style and font, start point,
 * height, text, prompt and tag, its angles, its flags and its annotative lines.
 */
#include "info/AttributeDefinitionInfo.h"

#include "info/AnnotativeInfo.h"
#include "info/InfoLines.h"
#include "info/TextInfo.h"

// The class name is a fixed translated value, whatever the object.
CFxString CFxAttributeDefinitionInfo::GetClassNameW(const OdDbObject*) const { return info_values::tr("ATTDEF"); }

void CFxAttributeDefinitionInfo::Print(const OdDbAttributeDefinition& definition, CFxPrintInfoContext& context) {
  // The style record is opened once and shared by the style-name line and the font-file line.
  OdDbTextStyleTableRecordPtr style = fxinfo::StyleOf(definition.textStyle());
  fxinfo::PrintStyleName(style.get(), context);
  fxinfo::PrintFontFile(style.get(), context);
  context.PrintPoint(info_items::tr("Start point"), definition.position());
  fxinfo::PrintTextHeight(definition, definition.height(), info_items::tr("height"), context);
  context.PrintString(info_items::tr("text"), fxinfo::Text(definition.textString()));
  context.PrintString(info_items::tr("prompt"), fxinfo::Text(definition.prompt()));
  context.PrintString(info_items::tr("tag"), fxinfo::Text(definition.tag()));
  fxinfo::PrintTextAngles(definition, context);
  // The flags that apply, in this order, each with its blank; "normal" for none.
  QString flags;
  // Example: with invisible and verify set, the line reads "invisible verify " with its trailing
  // blank kept.
  if (definition.isInvisible()) flags += info_values::tr("invisible ");
  if (definition.isConstant()) flags += info_values::tr("constant ");
  if (definition.isVerifiable()) flags += info_values::tr("verify ");
  if (definition.isPreset()) flags += info_values::tr("preset");
  // An empty flags string means no flag is set.
  context.PrintString(info_items::tr("flags"), flags.isEmpty() ? info_values::tr("normal") : flags);
  fxinfo::PrintAnnotative(definition, context);
}
