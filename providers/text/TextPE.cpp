#include "providers/text/TextPE.h"

ODRX_DEFINE_MEMBERS(CFxTextPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxTextPE::s_Names;

namespace {
using T = OdDbText;
using namespace fx::text;

OdDbTextStyleTableRecordPtr StyleOf(const OdDbObject* object) {
  auto text = fx::Readable<OdDbText>(object);
  return text.get() ? StyleRecord(text->textStyle()) : OdDbTextStyleTableRecordPtr();
}

// The element the palette hands a choice setter.
CFxVariant Chosen(bool yes) {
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
CFxVariant GetTextRotation(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto text = fx::Readable<OdDbText>(object);
  if (text.isNull()) return CFxVariant();
  return CFxVariant(fx::IsOrientedToSheet(object) ? 0.0 : fx::NormalizedAngle(text->rotation()), true);
}

// The style's flag shows where it is set; the text's own otherwise.
CFxVariant GetUpsideDown(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto text = fx::Readable<OdDbText>(object);
  if (text.isNull()) return CFxVariant();
  OdDbTextStyleTableRecordPtr style = StyleRecord(text->textStyle());
  return fx::YesNoList((style.get() && style->isUpsideDown()) || text->isMirroredInY());
}

CFxVariant GetBackward(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto text = fx::Readable<OdDbText>(object);
  if (text.isNull()) return CFxVariant();
  OdDbTextStyleTableRecordPtr style = StyleRecord(text->textStyle());
  return fx::YesNoList((style.get() && style->isBackwards()) || text->isMirroredInX());
}

// The text takes the style's obliquing, width, upside-down and backward
// settings through the rows that show them.
long SetTextStyle(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                  const CFxVariant& context) {
  auto text = fx::Writable<OdDbText>(object);
  if (text.isNull() || value.GetType() != CFxVariant::kObjectId) return fx::kRefused;
  OdDbTextStyleTableRecordPtr style = StyleRecord(value.GetId());
  if (style.isNull()) return fx::kRefused;
  text->setTextStyle(value.GetId());
  fx::SetDouble<T, &T::setOblique>(object, desc, CFxVariant(style->obliquingAngle(), true), context);
  fx::SetDoubleOrKeep<T, &T::setWidthFactor>(object, desc, CFxVariant(style->xScale(), false), context);
  fx::SetFlagChoice<T, &T::mirrorInY, fx::kYes, fx::kNo>(object, desc, Chosen(style->isUpsideDown()), context);
  fx::SetFlagChoice<T, &T::mirrorInX, fx::kYes, fx::kNo>(object, desc, Chosen(style->isBackwards()), context);
  CFxObjectAnnotationContext::UpdateTextFromTextStyle(text.get());
  return fx::kApplied;
}

bool IsUpsideDownReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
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
  using Ty = CFxPropertyType;
  static const Rows rows = fx::Table({
      ThicknessRow<T, kAuto>(),
      {kText, QT_TRANSLATE_NOOP("property_types", "Contents"), kAuto, nullptr, "Text_ContentsSimple",
       &GetText<T, &T::textString>, &SetContents},
      {kText, row::kTextStyle, kAuto, nullptr, "Text_TextStyle", &GetObjectId<T, &T::textStyle>, &SetTextStyle},
      {kText, QT_TRANSLATE_NOOP("property_types", "Justify"), kAuto, nullptr, "Text_Justify", &GetJustify,
       &SetJustify},
      HeightRow(),
      {kText, QT_TRANSLATE_NOOP("property_types", "Rotation"), kDouble, &Ty::kAngleGUID, "Text_Rotation",
       &GetTextRotation, &SetDouble<T, &T::setRotation>, &IsRotationReadOnly},
      {kText, QT_TRANSLATE_NOOP("property_types", "Spacing"), kAuto, nullptr, "Text_WidthFactor",
       &GetDouble<T, &T::widthFactor>, &SetDoubleOrKeep<T, &T::setWidthFactor>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Angle"), kDouble, &Ty::kAngleGUID, "Text_Obliquing",
       &GetAngle<T, &T::oblique>, &SetDouble<T, &T::setOblique>},
      AlignmentRows(),
      PositionRows(kDouble),
      {kMisc, QT_TRANSLATE_NOOP("property_types", "UpsideDown"), kAuto, nullptr, "Misc_UpsideDown", &GetUpsideDown,
       &SetFlagChoice<T, &T::mirrorInY, kYes, kNo>, &IsUpsideDownReadOnly},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Backward"), kAuto, nullptr, "Misc_Backward", &GetBackward,
       &SetFlagChoice<T, &T::mirrorInX, kYes, kNo>, &IsBackwardReadOnly},
  });
  return rows;
}
