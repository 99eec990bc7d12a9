/*
 * Builds property rows for attribute definitions. A static table holds thickness, tag, prompt,
 * value, style, height, rotation, alignment, position and flag rows, most of them on the
 * single-line text part. Per object, GetPropertyNamesDynamic adds a layout set and the annotative
 * group. A definition may carry multiline text: the layout rows then read from that multiline
 * text, and Justify and Width write through EditMText, which stores the multiline text back only
 * when its setter reports kApplied. Rows that do not fit the definition's current form become
 * read-only rather than being removed.
 */
#include "providers/text/AttributeDefinitionPE.h"

#include "providers/text/TextRows.h"

ODRX_DEFINE_MEMBERS(CFxAttributeDefinitionPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxAttributeDefinitionPE::s_Names;

namespace {
using T = OdDbText;
using A = OdDbAttributeDefinition;
using namespace fx::text;

// Yields null for a failed read and for a single-line definition, so callers treat null as "not
// multiline".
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
  // A missing or single-line definition is refused before any setter runs.
  if (mtext.isNull()) return fx::kRefused;
  const long result = set(mtext.get(), desc, value, context);
  // Without this write-back the change would stay on the multiline object and never reach the
  // definition; any other result, such as kRefused, leaves the stored multiline text as it was.
  if (result == fx::kApplied) def->setMTextAttributeDefinition(mtext.get());
  return result;
}

// The single-line layout rows do not apply to a multiline definition,
// and "Width" applies to nothing else.
bool IsMultiline(const OdDbObject* object, const CFxPropertyDescription*) { return MTextOf(object).get() != nullptr; }

// A failed read gives false here, as it does in IsMultiline, so rows for both forms stay editable
// then; Justify's setter then falls through to EditMText, which refuses.
bool IsSingleLine(const OdDbObject* object, const CFxPropertyDescription*) {
  auto def = fx::Readable<A>(object);
  return def.get() && !def->isMTextAttributeDefinition();
}

// "Justify": the text's justification, or the attachment of a multiline
// definition.
using JustifyCodec = fx::codec::List<kJustifyChoices>;
using AttachmentCodec = fx::codec::List<kAttachments>;

CFxVariant GetAttributeDefinitionJustify(const OdDbObject* object, const CFxPropertyDescription* desc,
                                         const CFxVariant& context) {
  OdDbMTextPtr mtext = MTextOf(object);
  // Single-line: the index of the text's horizontal and vertical mode pair in the shared
  // justification table. Multiline: the attachment value is matched among the tags of
  // kAttachments.
  if (mtext.isNull()) return fx::FieldGet<JustifyCodec, T, &JustificationOf>(object, desc, context);
  return fx::ChoiceList(std::begin(kAttachments), std::end(kAttachments), mtext->attachment());
}

long SetAttributeDefinitionJustify(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                                   const CFxVariant& context) {
  // Single-line definitions set the text's justification directly; everything else goes through
  // the multiline copy as an attachment change.
  if (IsSingleLine(object, desc))
    return fx::FieldSet<JustifyCodec, T, &JustificationOf, &SetJustify>(object, desc, value, context);
  return EditMText(object, desc, value, context,
                   &fx::FieldSet<AttachmentCodec, OdDbMText, &OdDbMText::attachment, &SetAttachment>);
}

// "Width": the width of a multiline definition's text.
std::optional<double> DefinitionWidth(const A* def) {
  // MTextOf takes an OdDbObject, so the definition passes straight through; a single-line
  // definition gives nullopt.
  OdDbMTextPtr mtext = MTextOf(def);
  return mtext.get() ? std::optional<double>(mtext->width()) : std::nullopt;
}

long SetWidth(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
              const CFxVariant& context) {
  // With columns, SetMTextWidth writes the column width and gutter rather than the plain width.
  return EditMText(object, desc, value, context,
                   &fx::FieldSet<fx::codec::Number<>, OdDbMText, &OdDbMText::width, &SetMTextWidth>);
}

// The Multilines row toggles the definition between forms through
// convertIntoMTextAttributeDefinition, which flips which layout rows are read-only. Width sits in
// a second text section after Misc and carries the width GUID as its type.
const fx::Rows& LayoutRows() {
  using namespace fx;
  // The single-line rows are read-only on a multiline definition, "Width"
  // on a single-line one; "Justify" and "Width" edit the multiline text
  // through a copy.
  static const Rows rows = fx::Table({
      Section(kText,
              {
                  Direct(QT_TRANSLATE_NOOP("property_types", "Justify"), kAuto, "Text_Justify",
                         &GetAttributeDefinitionJustify, &SetAttributeDefinitionJustify),
                  NumberOrKeep<T, &T::widthFactor, &T::setWidthFactor>(QT_TRANSLATE_NOOP("property_types", "Spacing"),
                                                                       "Text_WidthFactor")
                      .ReadOnlyWhen(&IsMultiline),
                  NormalAngle<T, &T::oblique, &T::setOblique>(QT_TRANSLATE_NOOP("property_types", "Angle"),
                                                              "Text_Obliquing")
                      .ReadOnlyWhen(&IsMultiline),
              }),
      Section(kMisc,
              {
                  YesNo<T, &T::isMirroredInY, &T::mirrorInY>(QT_TRANSLATE_NOOP("property_types", "UpsideDown"),
                                                             "Misc_UpsideDown")
                      .ReadOnlyWhen(&IsMultiline),
                  YesNo<T, &T::isMirroredInX, &T::mirrorInX>(QT_TRANSLATE_NOOP("property_types", "Backward"),
                                                             "Misc_Backward")
                      .ReadOnlyWhen(&IsMultiline),
                  YesNo<A, &A::isMTextAttributeDefinition, &A::convertIntoMTextAttributeDefinition>(
                      QT_TRANSLATE_NOOP("property_types", "Multilines"), "Misc_Multilines"),
              }),
      Section(kText, {Direct(row::kWidth, kDouble, "Text_Width", &FieldGet<codec::Number<>, A, &DefinitionWidth>,
                             &SetWidth, &CFxPropertyType::kWidthGUID)
                          .ReadOnlyWhen(&IsSingleLine)}),
  });
  return rows;
}
}  // namespace

// The annotative group is the text's; an annotative definition shows its
// height as the model height, as a text does.
void CFxAttributeDefinitionPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  // The height row's title switches to its model-height form on annotative definitions.
  const bool annotative = fx::IsAnnotative(object);
  fx::ShowTitleFor(container, fx::kText, kHeightTitle, annotative);
  fx::AddDynamicRows(container, LayoutRows(), "CFxAttributeDefinitionPE");
  // Only the annotative group's rows for the current annotative state are added, under this
  // provider's name.
  fx::AddDynamicRows(container, TextAnnotativeGroup().For(annotative), "CFxAttributeDefinitionPE");
}

const fx::Rows& CFxAttributeDefinitionPE::Table() {
  using namespace fx;
  // Tag, prompt and the Misc flags belong to the definition; value, rotation and alignment use the
  // single-line text part. PositionRows(kAuto) re-declares the position rows as kAuto and drops
  // their type, unlike the kDouble form that plain text uses.
  static const Rows rows = fx::Table({
      ThicknessRow<T, kAuto>(),
      Section(
          kText,
          {
              Text<A, &A::tag, &A::setTag>(QT_TRANSLATE_NOOP("property_types", "Tag"), "Text_Tag").Declared(kAuto),
              Text<A, &A::prompt, &A::setPrompt>(QT_TRANSLATE_NOOP("property_types", "Prompt"), "Text_Prompt")
                  .Declared(kAuto),
              Text<T, &T::textString, &SetContents>(QT_TRANSLATE_NOOP("property_types", "Value"), "Text_ContentsSimple")
                  .Declared(kAuto),
              Id<A, &T::textStyle, &SetStyleAndUpdate<A>>(row::kTextStyle, "Text_TextStyle").Declared(kAuto),
              HeightRow(),
              Angle<T, &T::rotation, &T::setRotation>(QT_TRANSLATE_NOOP("property_types", "Rotation"), "Text_Rotation")
                  .ReadOnlyWhen(&IsRotationReadOnly),
              AlignmentRows(),
          }),
      PositionRows(kAuto),
      Section(kMisc,
              {
                  YesNo<A, &A::isInvisible, &A::setInvisible>(QT_TRANSLATE_NOOP("property_types", "Invisible"),
                                                              "Misc_Invisible"),
                  YesNo<A, &A::isConstant, &A::setConstant>(QT_TRANSLATE_NOOP("property_types", "Constant"),
                                                            "Misc_Constant"),
                  YesNo<A, &A::isVerifiable, &A::setVerifiable>(QT_TRANSLATE_NOOP("property_types", "Verify"),
                                                                "Misc_Verify"),
                  YesNo<A, &A::isPreset, &A::setPreset>(QT_TRANSLATE_NOOP("property_types", "Preset"), "Misc_Preset"),
                  YesNo<A, &A::lockPositionInBlock, &A::setLockPositionInBlock>(
                      QT_TRANSLATE_NOOP("property_types", "Lock position"), "Misc_DisplayLocked"),
              }),
  });
  return rows;
}
