// The annotative group: the per-object rows of objects that scale with the
// sheet ("Annotative", "Annotative Scale", "Sheet text height", "Match
// orientation to sheet"), and the host's answers they are built on. Each
// row is a function of its own, templated on the provider's database class.
#pragma once

#include "framework/FxRowNames.h"
#include "framework/FxValues.h"

#include "FxAnnotationContext.h"

#pragma GCC visibility push(default)

namespace fx {

// The host's view of the object's annotation scaling.
bool IsAnnotative(const OdDbObject* object);
// Annotative, with its orientation following the sheet: such objects show
// no rotation of their own.
bool IsOrientedToSheet(const OdDbObject* object);

// The model size of an annotative object ("Model text height", "Model
// defined width") follows its sheet size and scales: read-only there, and
// its setter refuses such an object before it writes.
bool IsModelSizeReadOnly(const OdDbObject* object, const CFxPropertyDescription*);
template <FxSetMethod Set>
long SetModelSize(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                  const CFxVariant& context) {
  return IsAnnotative(object) ? fx::kRefused : Set(object, desc, value, context);
}
CFxString CurrentScaleName(const OdDbObject* object);
// Paper units per drawing unit of the object's current scale; 1.0 when the
// drawing does not know the scale.
double AnnotationFactor(const OdDbObject* object);
// A size in the model as it shows on the sheet; the size itself when the
// factor is (near) zero.
double OnSheet(const OdDbObject* object, double modelSize);
// Whether the object carries the "AcadAnnoPO" data, and setting or removing it.
bool MatchesSheetOrientation(const OdDbObject* object);
long SetSheetOrientation(OdDbObject* object, bool match);

// Opens the host's dialog for the scales of the objects.
CFxVariant EditAnnotationScales(const OdArray<OdDbObjectId>& objects, const CFxPropertyDescription* desc);
// Read-only for an object that is not annotative.
bool IsAnnotationScaleReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);

template <class T>
CFxVariant GetAnnotative(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return Readable<T>(object).get() ? YesNoList(IsAnnotative(object)) : CFxVariant();
}

// Tag 1 makes the object annotative, any other tag plain; the host's answer
// is not the palette's business.
template <class T>
long SetAnnotative(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  long tag = 0;
  if (Writable<T>(object).isNull() || !ChosenTag(value, tag)) return fx::kRefused;
  CFxObjectAnnotationContext::SetAnnotative(object->objectId(), tag == kYes.tag, false);
  return fx::kApplied;
}

template <class T>
CFxVariant GetAnnotationScale(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return Readable<T>(object).get() ? CFxVariant(CurrentScaleName(object)) : CFxVariant();
}

// Scales are edited in the host's dialog (the row's group action).
template <class T>
long KeepAnnotationScale(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&, const CFxVariant&) {
  return Writable<T>(object).get() ? fx::kApplied : fx::kRefused;
}

template <class T>
CFxVariant GetMatchOrientation(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return Readable<T>(object).get() ? YesNoList(MatchesSheetOrientation(object)) : CFxVariant();
}

// Tag 1 sets the "AcadAnnoPO" data, any other tag removes it.
template <class T>
long SetMatchOrientation(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                         const CFxVariant&) {
  long tag = 0;
  if (Writable<T>(object).isNull() || !ChosenTag(value, tag)) return fx::kRefused;
  return SetSheetOrientation(object, tag == kYes.tag);
}

// A size of the object as it shows on the sheet.
template <class T, auto Size>
CFxVariant GetOnSheet(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? CFxVariant(OnSheet(object, std::invoke(Size, p.get())), true) : CFxVariant();
}

// The text height on the sheet, through the host's height update.
template <class T>
long SetSheetTextHeight(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                        const CFxVariant&) {
  auto p = Writable<T>(object);
  if (p.isNull() || !IsFiniteDouble(value) || std::fabs(value.GetDouble()) <= 1e-10) return fx::kRefused;
  return CFxObjectAnnotationContext::UpdateAnnotativeTextHeight(p.get(), value.GetDouble()) ? fx::kApplied
                                                                                            : fx::kRefused;
}

// The rows. "Annotative" and "Match orientation to sheet" take the
// provider's own setter and read-only test where its objects differ.
template <class T>
Row AnnotativeRow(const char* category, FxSetMethod set = &SetAnnotative<T>, FxIsReadOnlyMethod readOnly = nullptr,
                  FxGetMethod get = &GetAnnotative<T>) {
  return Row{category, row::kAnnotative, kCollection, nullptr, "Misc_annotative",
             get, set, readOnly};
}

// The annotation-scale row. Its action's description is the same text for
// every provider, translated in the context of the provider that shows the
// row: each marks it in its own context and hands it over.
template <class T>
Row AnnotationScaleRow(const char* category, const char* action) {
  return Row{category,
             row::kAnnotativeScale,
             kAuto,
             &CFxPropertyType::kLineEditToolButtonGUID,
             "Misc_annotative_scale",
             &GetAnnotationScale<T>,
             &KeepAnnotationScale<T>,
             &IsAnnotationScaleReadOnly,
             &EditAnnotationScales,
             action};
}

template <class T>
Row MatchOrientationRow(const char* category, FxSetMethod set = &SetMatchOrientation<T>,
                        FxIsReadOnlyMethod readOnly = nullptr, FxGetMethod get = &GetMatchOrientation<T>) {
  return Row{category, row::kMatchOrientation, kCollection, nullptr,
             "Misc_match_orientation", get, set, readOnly};
}

template <class T, auto Height>
Row SheetTextHeightRow(const char* category = kText) {
  return Row{category, row::kSheetTextHeight, kAuto, nullptr,
             "Text_sheet_text_height", &GetOnSheet<T, Height>, &SetSheetTextHeight<T>};
}

// The group as a whole: "Annotative" for every object, and after it, for
// annotative objects only, "Annotative Scale" and the rows the kind of
// object adds (sheet sizes, "Match orientation to sheet").
class AnnotativeGroup {
public:
  AnnotativeGroup(const Row& annotative, Rows whenAnnotative);
  const Rows& For(bool annotative) const { return annotative ? m_annotative : m_plain; }

private:
  Rows m_plain;
  Rows m_annotative;
};

}  // namespace fx

#pragma GCC visibility pop
