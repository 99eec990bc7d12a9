#include "info/AttributeDefinitionInfo.h"

#include "info/AnnotativeInfo.h"
#include "info/InfoLines.h"
#include "info/TextInfo.h"

CFxString CFxAttributeDefinitionInfo::GetClassNameW(const OdDbObject*) const { return fxinfo::Value("ATTDEF"); }

void CFxAttributeDefinitionInfo::Print(const OdDbAttributeDefinition& definition, CFxPrintInfoContext& context) {
  using fxinfo::Label;
  OdDbTextStyleTableRecordPtr style = fxinfo::StyleOf(definition.textStyle());
  fxinfo::PrintStyleName(style.get(), context);
  fxinfo::PrintFontFile(style.get(), context);
  context.PrintPoint(Label("Start point"), definition.position());
  fxinfo::PrintTextHeight(definition, definition.height(), "height", context);
  context.PrintString(Label("text"), fxinfo::Text(definition.textString()));
  context.PrintString(Label("prompt"), fxinfo::Text(definition.prompt()));
  context.PrintString(Label("tag"), fxinfo::Text(definition.tag()));
  fxinfo::PrintTextAngles(definition, context);
  // The flags that apply, in this order, each with its blank; "normal" for none.
  QString flags;
  if (definition.isInvisible()) flags += fxinfo::Value("invisible ");
  if (definition.isConstant()) flags += fxinfo::Value("constant ");
  if (definition.isVerifiable()) flags += fxinfo::Value("verify ");
  if (definition.isPreset()) flags += fxinfo::Value("preset");
  context.PrintString(Label("flags"), flags.isEmpty() ? fxinfo::Value("normal") : flags);
  fxinfo::PrintAnnotative(definition, context);
}
