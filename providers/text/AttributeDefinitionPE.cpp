#include "providers/text/AttributeDefinitionPE.h"

#include "providers/text/TextRows.h"

ODRX_DEFINE_MEMBERS(CFxAttributeDefinitionPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxAttributeDefinitionPE::s_Names;

namespace {
using T = OdDbText;
using A = OdDbAttributeDefinition;
using namespace fx::text;

OdDbMTextPtr MTextOf(const OdDbObject* object) {
  auto def = fx::Readable<A>(object);
  return def.get() && def->isMTextAttributeDefinition() ? def->getMTextAttributeDefinition() : OdDbMTextPtr();
}

// Runs a setter of the multiline text on a copy and keeps the copy when
// the setter applied the value.
long EditMText(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
               const CFxVariant& context, FxSetMethod set) {
  auto def = fx::Writable<A>(object);
  OdDbMTextPtr mtext = def.get() && def->isMTextAttributeDefinition() ? def->getMTextAttributeDefinition() : nullptr;
  if (mtext.isNull()) return fx::kRefused;
  const long result = set(mtext.get(), desc, value, context);
  if (result == fx::kApplied) def->setMTextAttributeDefinition(mtext.get());
  return result;
}

// The single-line layout rows do not apply to a multiline definition,
// and "Width" applies to nothing else.
bool IsMultiline(const OdDbObject* object, const CFxPropertyDescription*) { return MTextOf(object).get() != nullptr; }

bool IsSingleLine(const OdDbObject* object, const CFxPropertyDescription*) {
  auto def = fx::Readable<A>(object);
  return def.get() && !def->isMTextAttributeDefinition();
}

// "Justify": the text's justification, or the attachment of a multiline
// definition.
CFxVariant GetAttributeDefinitionJustify(const OdDbObject* object, const CFxPropertyDescription* desc,
                                         const CFxVariant& context) {
  OdDbMTextPtr mtext = MTextOf(object);
  if (mtext.isNull()) return fx::text::GetJustify(object, desc, context);
  return fx::ChoiceList(std::begin(kAttachments), std::end(kAttachments), mtext->attachment());
}

long SetAttributeDefinitionJustify(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                                   const CFxVariant& context) {
  if (IsSingleLine(object, desc)) return fx::text::SetJustify(object, desc, value, context);
  return EditMText(object, desc, value, context, &SetAttachment);
}

// "Width": the width of a multiline definition's text.
CFxVariant GetAttributeDefinitionWidth(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdDbMTextPtr mtext = MTextOf(object);
  return mtext.get() ? CFxVariant(mtext->width(), true) : CFxVariant();
}

long SetWidth(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
              const CFxVariant& context) {
  return EditMText(object, desc, value, context, &SetMTextWidth);
}

const fx::Rows& LayoutRows() {
  using namespace fx;
  static const Rows rows = {
      {kText, QT_TRANSLATE_NOOP("property_types", "Justify"), kAuto, nullptr, "Text_Justify", &GetAttributeDefinitionJustify,
       &SetAttributeDefinitionJustify},
      {kText, QT_TRANSLATE_NOOP("property_types", "Spacing"), kDouble, nullptr, "Text_WidthFactor",
       &GetDouble<T, &T::widthFactor>, &SetDoubleOrKeep<T, &T::setWidthFactor>, &IsMultiline},
      {kText, QT_TRANSLATE_NOOP("property_types", "Angle"), kDouble, &CFxPropertyType::kAngleGUID, "Text_Obliquing",
       &GetAngle<T, &T::oblique>, &SetDouble<T, &T::setOblique>, &IsMultiline},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "UpsideDown"), kAuto, nullptr, "Misc_UpsideDown",
       &GetFlagChoice<T, &T::isMirroredInY, kYes, kNo>, &SetFlagChoice<T, &T::mirrorInY, kYes, kNo>, &IsMultiline},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Backward"), kAuto, nullptr, "Misc_Backward",
       &GetFlagChoice<T, &T::isMirroredInX, kYes, kNo>, &SetFlagChoice<T, &T::mirrorInX, kYes, kNo>, &IsMultiline},
      YesNo<A, &A::isMTextAttributeDefinition, &A::convertIntoMTextAttributeDefinition>(
          kMisc, QT_TRANSLATE_NOOP("property_types", "Multilines"), "Misc_Multilines"),
      {kText, row::kWidth, kDouble, &CFxPropertyType::kWidthGUID, "Text_Width",
       &GetAttributeDefinitionWidth, &SetWidth, &IsSingleLine},
  };
  return rows;
}
}  // namespace

// The annotative group is the text's; an annotative definition shows its
// height as the model height, as a text does.
void CFxAttributeDefinitionPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  const bool annotative = fx::IsAnnotative(object);
  fx::ShowTitleFor(container, fx::kText, kHeightTitle, annotative);
  fx::AddDynamicRows(container, LayoutRows(), "CFxAttributeDefinitionPE");
  fx::AddDynamicRows(container, TextAnnotativeGroup().For(annotative), "CFxAttributeDefinitionPE");
}

const fx::Rows& CFxAttributeDefinitionPE::Table() {
  using namespace fx;
  using Ty = CFxPropertyType;
  static const Rows rows = fx::Table({
      ThicknessRow<T, kAuto>(),
      {kText, QT_TRANSLATE_NOOP("property_types", "Tag"), kAuto, nullptr, "Text_Tag", &GetText<A, &A::tag>,
       &SetText<A, &A::setTag>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Prompt"), kAuto, nullptr, "Text_Prompt", &GetText<A, &A::prompt>,
       &SetText<A, &A::setPrompt>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Value"), kAuto, nullptr, "Text_ContentsSimple",
       &GetText<T, &T::textString>, &SetContents},
      {kText, row::kTextStyle, kAuto, nullptr, "Text_TextStyle", &GetObjectId<T, &T::textStyle>,
       &SetStyleAndUpdate<A>},
      HeightRow(),
      {kText, QT_TRANSLATE_NOOP("property_types", "Rotation"), kDouble, &Ty::kAngleGUID, "Text_Rotation",
       &GetDouble<T, &T::rotation>, &SetDouble<T, &T::setRotation>, &IsRotationReadOnly},
      AlignmentRows(),
      PositionRows(kAuto),
      YesNo<A, &A::isInvisible, &A::setInvisible>(kMisc, QT_TRANSLATE_NOOP("property_types", "Invisible"),
                                                  "Misc_Invisible"),
      YesNo<A, &A::isConstant, &A::setConstant>(kMisc, QT_TRANSLATE_NOOP("property_types", "Constant"),
                                                "Misc_Constant"),
      YesNo<A, &A::isVerifiable, &A::setVerifiable>(kMisc, QT_TRANSLATE_NOOP("property_types", "Verify"),
                                                    "Misc_Verify"),
      YesNo<A, &A::isPreset, &A::setPreset>(kMisc, QT_TRANSLATE_NOOP("property_types", "Preset"), "Misc_Preset"),
      YesNo<A, &A::lockPositionInBlock, &A::setLockPositionInBlock>(
          kMisc, QT_TRANSLATE_NOOP("property_types", "Lock position"), "Misc_DisplayLocked"),
  });
  return rows;
}
