#include "providers/text/TextPE.h"

#include "framework/FxAnnotative.h"

#include "DbField.h"

ODRX_DEFINE_MEMBERS(CFxTextPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxTextPE::s_Names;

const CFxTextPE::Justification CFxTextPE::kJustifications[15] = {
    {QT_TRANSLATE_NOOP("property_values", "Left"), OdDb::kTextLeft, OdDb::kTextBase},
    {QT_TRANSLATE_NOOP("property_values", "Center"), OdDb::kTextCenter, OdDb::kTextBase},
    {QT_TRANSLATE_NOOP("property_values", "Right"), OdDb::kTextRight, OdDb::kTextBase},
    {QT_TRANSLATE_NOOP("property_values", "Aligned"), OdDb::kTextAlign, OdDb::kTextBase},
    {QT_TRANSLATE_NOOP("property_values", "Middle"), OdDb::kTextMid, OdDb::kTextBase},
    {QT_TRANSLATE_NOOP("property_values", "Fit"), OdDb::kTextFit, OdDb::kTextBase},
    {QT_TRANSLATE_NOOP("property_values", "Top Left"), OdDb::kTextLeft, OdDb::kTextTop},
    {QT_TRANSLATE_NOOP("property_values", "Top Center"), OdDb::kTextCenter, OdDb::kTextTop},
    {QT_TRANSLATE_NOOP("property_values", "Top Right"), OdDb::kTextRight, OdDb::kTextTop},
    {QT_TRANSLATE_NOOP("property_values", "Middle Left"), OdDb::kTextLeft, OdDb::kTextVertMid},
    {QT_TRANSLATE_NOOP("property_values", "Middle Center"), OdDb::kTextCenter, OdDb::kTextVertMid},
    {QT_TRANSLATE_NOOP("property_values", "Middle Right"), OdDb::kTextRight, OdDb::kTextVertMid},
    {QT_TRANSLATE_NOOP("property_values", "Bottom Left"), OdDb::kTextLeft, OdDb::kTextBottom},
    {QT_TRANSLATE_NOOP("property_values", "Bottom Center"), OdDb::kTextCenter, OdDb::kTextBottom},
    {QT_TRANSLATE_NOOP("property_values", "Bottom Right"), OdDb::kTextRight, OdDb::kTextBottom},
};

const fx::ModelTitle CFxTextPE::kHeightTitle = {QT_TRANSLATE_NOOP("property_types", "Height"), "Text_Height",
                                                QT_TRANSLATE_NOOP("property_types", "Model text height"),
                                                "Text_model_text_height"};

OdResult FxUpdateTextHeight(OdDbEntity* text, double height) {
  return CFxObjectAnnotationContext::UpdateAnnotativeTextHeight(text, height) ? eOk : eInvalidInput;
}

namespace {
using T = OdDbText;
// The key of the field that makes a text's string.
const wchar_t* const kTextField = L"TEXT";

bool IsTwoPoint(int justification) {
  return justification == CFxTextPE::kAligned || justification == CFxTextPE::kFit;
}

OdDbTextStyleTableRecordPtr StyleOf(const OdDbObject* object) {
  OdDbTextPtr text = fx::Readable<OdDbText>(object);
  return text.get() ? CFxTextPE::StyleRecord(text->textStyle()) : OdDbTextStyleTableRecordPtr();
}

// The element the palette hands a choice setter.
CFxVariant Chosen(bool yes) {
  return CFxVariant(CFxVariantCollectionElement(CFxVariant(), CFxVariant(yes ? fx::kYes.tag : fx::kNo.tag)));
}

const fx::Rows& PlainGroup() {
  static const fx::Rows rows = {fx::AnnotativeRow<T>(fx::kText, &CFxTextPE::SetAnnotative)};
  return rows;
}

const fx::Rows& AnnotativeGroup() {
  static const fx::Rows rows = {
      fx::AnnotativeRow<T>(fx::kText, &CFxTextPE::SetAnnotative),
      fx::AnnotationScaleRow<T>(fx::kText),
      fx::SheetTextHeightRow<T, &T::height>(),
      fx::MatchOrientationRow<T>(fx::kText),
  };
  return rows;
}
}  // namespace

const fx::Rows& CFxTextPE::Table() {
  using namespace fx;
  using Ty = CFxPropertyType;
  static const Rows rows = {
      {kGeneral, QT_TRANSLATE_NOOP("property_types", "Thickness"), kAuto, nullptr, "General_Thickness",
       &GetDouble<T, &T::thickness>, &SetDouble<T, &T::setThickness>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Contents"), kAuto, nullptr, "Text_ContentsSimple",
       &GetText<T, &T::textString>, &SetContents},
      {kText, QT_TRANSLATE_NOOP("property_types", "TextStyle"), kAuto, nullptr, "Text_TextStyle",
       &GetObjectId<T, &T::textStyle>, &SetTextStyle},
      {kText, QT_TRANSLATE_NOOP("property_types", "Justify"), kAuto, nullptr, "Text_Justify", &GetJustify,
       &SetJustify},
      {kText, QT_TRANSLATE_NOOP("property_types", "Height"), kAuto, nullptr, "Text_Height",
       &GetDouble<T, &T::height>, &SetDoubleOrKeep<T, &FxUpdateTextHeight>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Rotation"), kDouble, &Ty::kAngleGUID, "Text_Rotation",
       &GetRotation, &SetDouble<T, &T::setRotation>, &IsRotationReadOnly},
      {kText, QT_TRANSLATE_NOOP("property_types", "Spacing"), kAuto, nullptr, "Text_WidthFactor",
       &GetDouble<T, &T::widthFactor>, &SetDoubleOrKeep<T, &T::setWidthFactor>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Angle"), kDouble, &Ty::kAngleGUID, "Text_Obliquing",
       &GetAngle<T, &T::oblique>, &SetDouble<T, &T::setOblique>},
      AlignmentRow<0>(),
      AlignmentRow<1>(),
      AlignmentRow<2>(),
      PositionRow<0>(kDouble),
      PositionRow<1>(kDouble),
      PositionRow<2>(kDouble),
      {kMisc, QT_TRANSLATE_NOOP("property_types", "UpsideDown"), kAuto, nullptr, "Misc_UpsideDown", &GetUpsideDown,
       &SetFlagChoice<T, &T::mirrorInY, kYes, kNo>, &IsUpsideDownReadOnly},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Backward"), kAuto, nullptr, "Misc_Backward", &GetBackward,
       &SetFlagChoice<T, &T::mirrorInX, kYes, kNo>, &IsBackwardReadOnly},
  };
  return rows;
}

void CFxTextPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  fx::Retype(container, fx::kText, "TextStyle", fx::kObjectId, CFxPropertyType::kTextStyleGUID);
  const bool annotative = fx::IsAnnotative(object);
  fx::ShowTitleFor(container, fx::kText, kHeightTitle, annotative);
  fx::AddDynamicRows(container, AnnotativeRows(annotative), "CFxTextPE");
}

const fx::Rows& CFxTextPE::AnnotativeRows(bool annotative) { return annotative ? AnnotativeGroup() : PlainGroup(); }

int CFxTextPE::CurrentJustification(const OdDbText& text) {
  for (int i = 0; i < 15; ++i)
    if (kJustifications[i].horizontal == text.horizontalMode() && kJustifications[i].vertical == text.verticalMode())
      return i;
  return kLeft;
}

OdDbTextStyleTableRecordPtr CFxTextPE::StyleRecord(const OdDbObjectId& id) {
  OdDbObjectPtr style = id.openObject();
  return OdDbTextStyleTableRecord::cast(style.get());
}

CFxVariant CFxTextPE::GetJustify(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdDbTextPtr text = fx::Readable<OdDbText>(object);
  if (text.isNull()) return CFxVariant();
  fx::Choice choices[15];
  for (long i = 0; i < 15; ++i) choices[i] = {kJustifications[i].label, i};
  return fx::ChoiceList(std::begin(choices), std::end(choices), CurrentJustification(*text));
}

// Annotative text that follows the sheet's orientation has no rotation of its own.
CFxVariant CFxTextPE::GetRotation(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdDbTextPtr text = fx::Readable<OdDbText>(object);
  if (text.isNull()) return CFxVariant();
  return CFxVariant(fx::IsOrientedToSheet(object) ? 0.0 : fx::NormalizedAngle(text->rotation()), true);
}

// The style's flag shows where it is set; the text's own otherwise.
CFxVariant CFxTextPE::GetUpsideDown(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdDbTextPtr text = fx::Readable<OdDbText>(object);
  if (text.isNull()) return CFxVariant();
  OdDbTextStyleTableRecordPtr style = StyleRecord(text->textStyle());
  return fx::YesNoList((style.get() && style->isUpsideDown()) || text->isMirroredInY());
}

CFxVariant CFxTextPE::GetBackward(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdDbTextPtr text = fx::Readable<OdDbText>(object);
  if (text.isNull()) return CFxVariant();
  OdDbTextStyleTableRecordPtr style = StyleRecord(text->textStyle());
  return fx::YesNoList((style.get() && style->isBackwards()) || text->isMirroredInX());
}

long CFxTextPE::SetContents(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                            const CFxVariant&) {
  OdDbTextPtr text = fx::Writable<OdDbText>(object);
  if (text.isNull() || value.GetType() != CFxVariant::kString) return kFxSetRefused;
  const OdString contents(value.GetString().toStdWString());
  if (contents == text->textString()) return kFxSetApplied;
  const OdDbObjectId fieldId = text->getField(kTextField);
  if (fieldId.isNull()) {
    text->setTextString(contents);
    return kFxSetApplied;
  }
  OdDbObjectPtr opened = fieldId.openObject(OdDb::kForWrite);
  OdDbFieldPtr field = OdDbField::cast(opened.get());
  if (field.isNull()) return kFxSetRefused;

  // A child whose code the contents still hold stays; its code gives way
  // to a reference by its place among the children kept.
  std::wstring code = contents.str();
  OdDbFieldArray kept;
  for (OdUInt32 i = 0; i < field->childCount(); ++i) {
    OdDbFieldPtr child = field->getChild(i);
    const std::wstring childCode = child.get() ? child->getFieldCode(OdDbField::kFieldCode).str() : std::wstring();
    const size_t at = childCode.empty() ? std::wstring::npos : code.find(childCode);
    if (at == std::wstring::npos) continue;
    code.replace(at, childCode.size(), L"%<\\_FldIdx " + std::to_wstring(kept.size()) + L">%");
    kept.append(child);
  }
  if (kept.isEmpty()) {
    text->removeField(kTextField);
    text->setTextString(contents);
    return kFxSetApplied;
  }
  field->setFieldCode(OdString(code), OdDbField::kPreserveFields, &kept);
  text->setTextString(field->getFieldCode(OdDbField::kEvaluatedText));
  return kFxSetApplied;
}

// The text takes the style's obliquing, width, upside-down and backward
// settings through the rows that show them.
long CFxTextPE::SetTextStyle(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                             const CFxVariant& context) {
  OdDbTextPtr text = fx::Writable<OdDbText>(object);
  if (text.isNull() || value.GetType() != CFxVariant::kObjectId) return kFxSetRefused;
  OdDbTextStyleTableRecordPtr style = StyleRecord(value.GetId());
  if (style.isNull()) return kFxSetRefused;
  text->setTextStyle(value.GetId());
  fx::SetDouble<T, &T::setOblique>(object, desc, CFxVariant(style->obliquingAngle(), true), context);
  fx::SetDoubleOrKeep<T, &T::setWidthFactor>(object, desc, CFxVariant(style->xScale(), false), context);
  fx::SetFlagChoice<T, &T::mirrorInY, fx::kYes, fx::kNo>(object, desc, Chosen(style->isUpsideDown()), context);
  fx::SetFlagChoice<T, &T::mirrorInX, fx::kYes, fx::kNo>(object, desc, Chosen(style->isBackwards()), context);
  CFxObjectAnnotationContext::UpdateTextFromTextStyle(text.get());
  return kFxSetApplied;
}

long CFxTextPE::SetJustify(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                           const CFxVariant&) {
  OdDbTextPtr text = fx::Writable<OdDbText>(object);
  long tag = 0;
  if (text.isNull() || !fx::ChosenTag(value, tag)) return kFxSetRefused;
  if (tag < 0 || tag >= 15) return kFxSetApplied;  // no entry: nothing to change
  const Justification& chosen = kJustifications[tag];
  if (chosen.horizontal == text->horizontalMode() && chosen.vertical == text->verticalMode()) return kFxSetApplied;
  const int current = CurrentJustification(*text);
  // Annotative text is never aligned or fit; refused before anything changes.
  if (IsTwoPoint(tag) && fx::IsAnnotative(object)) return kFxSetRefused;

  if (current == kAligned) {
    text->setRotation(0.0);
    text->setHeight(1.0);
  } else if (current == kFit) {
    text->setRotation(0.0);
    text->setWidthFactor(1.0);
  }
  if (!IsTwoPoint(tag)) {
    // The point the text hangs on stays where it was.
    if (tag == kLeft && !IsTwoPoint(current)) text->setPosition(text->alignmentPoint());
    if (current == kLeft) text->setAlignmentPoint(text->position());
    text->setHorizontalMode(chosen.horizontal);
    text->setVerticalMode(chosen.vertical);
    return kFxSetApplied;
  }
  // The baseline runs from the position to the right end of the text's box.
  OdGePoint3dArray corners;
  text->getBoundingPoints(corners);
  if (corners.size() < 4) return kFxSetRefused;
  text->setAlignmentPoint(corners[3]);
  text->setHorizontalMode(chosen.horizontal);
  text->setVerticalMode(OdDb::kTextBase);
  text->adjustAlignment();
  return kFxSetApplied;
}

long CFxTextPE::SetAnnotative(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                              const CFxVariant& context) {
  OdDbTextPtr text = fx::Writable<OdDbText>(object);
  if (text.get() && (text->horizontalMode() == OdDb::kTextAlign || text->horizontalMode() == OdDb::kTextFit))
    return kFxSetRefused;
  return fx::SetAnnotative<OdDbText>(object, desc, value, context);
}

bool CFxTextPE::IsRotationReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  OdDbTextPtr text = fx::Readable<OdDbText>(object);
  return text.isNull() || IsTwoPoint(CurrentJustification(*text)) || fx::IsOrientedToSheet(object);
}

// Left text has no alignment point.
bool CFxTextPE::IsAlignmentReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  OdDbTextPtr text = fx::Readable<OdDbText>(object);
  return text.isNull() || text->isDefaultAlignment();
}

// The position is the text's own for left, aligned and fit text; for other
// justifications it follows from the alignment point.
bool CFxTextPE::IsPositionReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  OdDbTextPtr text = fx::Readable<OdDbText>(object);
  if (text.isNull()) return true;
  const OdDb::TextHorzMode h = text->horizontalMode();
  return !(text->isDefaultAlignment() || h == OdDb::kTextAlign || h == OdDb::kTextFit);
}

bool CFxTextPE::IsUpsideDownReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  OdDbTextStyleTableRecordPtr style = StyleOf(object);
  return style.get() && style->isUpsideDown();
}

bool CFxTextPE::IsBackwardReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  OdDbTextStyleTableRecordPtr style = StyleOf(object);
  return style.get() && style->isBackwards();
}
