/*
 * Describes single-line text rows. A static table uses the shared TextRows pieces plus this
 * provider's style setter, shown rotation and mirroring rows. Per object, GetPropertyNamesDynamic
 * retypes the style row, swaps the height title on annotative text and adds the annotative group.
 * Picking a style copies its obliquing, width factor and mirroring onto the text through the same
 * field setters the rows use. The mirroring rows read true when either the style or the text sets
 * the flag, and become read-only while the style sets it.
 */
#include "providers/text/TextPE.h"

ODRX_DEFINE_MEMBERS(CFxTextPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxTextPE::s_Names;

namespace {
using T = OdDbText;
using namespace fx::text;

OdDbTextStyleTableRecordPtr StyleOf(const OdDbObject* object) {
  auto text = fx::Readable<OdDbText>(object);
  // A null record when the object does not read as text.
  return text.get() ? StyleRecord(text->textStyle()) : OdDbTextStyleTableRecordPtr();
}

// The element the palette hands a choice setter.
CFxVariant Chosen(bool yes) {
  // Wraps the kYes or kNo tag with an empty key, in the element form that the Flag codec's setter
  // reads.
  return CFxVariant(CFxVariantCollectionElement(CFxVariant(), CFxVariant(yes ? fx::kYes.tag : fx::kNo.tag)));
}
}  // namespace

void CFxTextPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  fx::Retype(container, fx::kText, fx::row::kTextStyle, fx::kObjectId, CFxPropertyType::kTextStyleGUID);
  const bool annotative = fx::IsAnnotative(object);
  fx::ShowTitleFor(container, fx::kText, kHeightTitle, annotative);
  fx::AddDynamicRows(container, TextAnnotativeGroup().For(annotative), "CFxTextPE");
}

namespace {
// Annotative text that follows the sheet's orientation has no rotation of its own.
double ShownTextRotation(const T* text) {
  // Normalizes only the shown value; the setter writes the edited value as given.
  return fx::IsOrientedToSheet(text) ? 0.0 : fx::NormalizedAngle(text->rotation());
}

// The style's flag shows where it is set; the text's own otherwise.
bool IsUpsideDown(const T* text) {
  OdDbTextStyleTableRecordPtr style = StyleRecord(text->textStyle());
  // A style flag makes the row read true even when the text itself is not mirrored.
  return (style.get() && style->isUpsideDown()) || text->isMirroredInY();
}

bool IsBackward(const T* text) {
  OdDbTextStyleTableRecordPtr style = StyleRecord(text->textStyle());
  return (style.get() && style->isBackwards()) || text->isMirroredInX();
}

// The text takes the style's obliquing, width, upside-down and backward
// settings through the rows that show them.
long SetTextStyle(T* text, OdDbObjectId id) {
  using namespace fx;
  // An id that does not open as a text style record is refused before the text changes.
  OdDbTextStyleTableRecordPtr style = StyleRecord(id);
  if (style.isNull()) return fx::kRefused;
  text->setTextStyle(id);
  const CFxVariant none;
  // The FieldSet results are ignored, so a value that a codec rejects leaves that one setting as
  // it was while the style change still stands.
  FieldSet<codec::Number<>, T, &T::oblique, &T::setOblique>(text, nullptr, CFxVariant(style->obliquingAngle(), true),
                                                            none);
  FieldSet<codec::NumberOrKeep, T, &T::widthFactor, &T::setWidthFactor>(text, nullptr,
                                                                        CFxVariant(style->xScale(), false), none);
  FieldSet<codec::Flag<kYes, kNo>, T, &T::isMirroredInY, &T::mirrorInY>(text, nullptr, Chosen(style->isUpsideDown()),
                                                                        none);
  FieldSet<codec::Flag<kYes, kNo>, T, &T::isMirroredInX, &T::mirrorInX>(text, nullptr, Chosen(style->isBackwards()),
                                                                        none);
  // Runs after the four field copies, once the text holds the style and its settings.
  CFxObjectAnnotationContext::UpdateTextFromTextStyle(text);
  return fx::kApplied;
}

bool IsUpsideDownReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  // Read-only only while the style itself sets the flag; with no style record the row stays
  // editable.
  OdDbTextStyleTableRecordPtr style = StyleOf(object);
  return style.get() && style->isUpsideDown();
}

bool IsBackwardReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  OdDbTextStyleTableRecordPtr style = StyleOf(object);
  return style.get() && style->isBackwards();
}
}  // namespace

const fx::Rows& CFxTextPE::Table() {
  using namespace fx;
  // PositionRows(kDouble) keeps the position rows as built, apart from their read-only check.
  static const Rows rows = fx::Table({
      ThicknessRow<T, kAuto>(),
      Section(kText,
              {
                  Text<T, &T::textString, &SetContents>(QT_TRANSLATE_NOOP("property_types", "Contents"),
                                                        "Text_ContentsSimple")
                      .Declared(kAuto),
                  Id<T, &T::textStyle, &SetTextStyle>(row::kTextStyle, "Text_TextStyle").Declared(kAuto),
                  Choose<T, &JustificationOf, &SetJustify, kJustifyChoices>(
                      QT_TRANSLATE_NOOP("property_types", "Justify"), "Text_Justify"),
                  HeightRow(),
                  Angle<T, &ShownTextRotation, &T::setRotation>(QT_TRANSLATE_NOOP("property_types", "Rotation"),
                                                                "Text_Rotation")
                      .ReadOnlyWhen(&IsRotationReadOnly),
                  NumberOrKeep<T, &T::widthFactor, &T::setWidthFactor>(QT_TRANSLATE_NOOP("property_types", "Spacing"),
                                                                       "Text_WidthFactor")
                      .Declared(kAuto),
                  NormalAngle<T, &T::oblique, &T::setOblique>(QT_TRANSLATE_NOOP("property_types", "Angle"),
                                                              "Text_Obliquing"),
                  AlignmentRows(),
              }),
      PositionRows(kDouble),
      Section(kMisc,
              {
                  YesNo<T, &IsUpsideDown, &T::mirrorInY>(QT_TRANSLATE_NOOP("property_types", "UpsideDown"),
                                                         "Misc_UpsideDown")
                      .ReadOnlyWhen(&IsUpsideDownReadOnly),
                  YesNo<T, &IsBackward, &T::mirrorInX>(QT_TRANSLATE_NOOP("property_types", "Backward"), "Misc_Backward")
                      .ReadOnlyWhen(&IsBackwardReadOnly),
              }),
  });
  return rows;
}
