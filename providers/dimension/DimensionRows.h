// What the dimension providers share (dimensions now, leaders and tolerance
// frames next): the categories, the checks of dimension numbers, the choice
// lists and tables, and the row shapes over a dimension variable, each
// templated on the object class and its accessor and mutator. A row reads
// the effective value through the accessor and writes an override through
// the mutator.
#pragma once

#include "framework/FxAnnotative.h"
#include "framework/FxGeneralRows.h"
#include "framework/domain/FxDimVars.h"
#include "framework/FxObjectRows.h"
#include "framework/FxValues.h"
#include "framework/domain/FxStrings.h"

#include "DbClasses.h"

namespace fx::dimension {

// Categories ("property_groups").
extern const char* const kLinesArrows;  // "Lines && Arrows"
extern const char* const kFit;
extern const char* const kPrimaryUnits;
extern const char* const kAlternateUnits;
extern const char* const kTolerance;

// Rows the per-object pass looks up.
inline constexpr RowName kDimStyle = {QT_TRANSLATE_NOOP("property_types", "Dim style")};

// Numbers of dimension variables. "Positive" in the messages of sizes
// that take 0 means not negative.
inline bool IsNonZero(double v) { return v != 0.0; }
inline constexpr Check kSize = {&IsNonNegative, QT_TRANSLATE_NOOP("errors", "Value must be positive")};
inline constexpr Check kSizeAboveZero = {&IsPositive, QT_TRANSLATE_NOOP("errors", "Value must be positive")};
inline constexpr Check kNotNegative = {&IsNonNegative, QT_TRANSLATE_NOOP("errors", "Value must be non-negative")};
inline constexpr Check kNotZero = {&IsNonZero, QT_TRANSLATE_NOOP("errors", "Value must be non-zero")};

// A dimension variable of kind Double; factors pass Units = false.
template <class T, auto Get, auto Set, const Check& C = kAnyNumber, bool Units = true>
Row DimDouble(const char* category, const char* name, const char* icon, FxIsReadOnlyMethod readOnly = nullptr) {
  return Row{category, name, kAuto, nullptr, icon, &GetDouble<T, Get, Units>, &SetDouble<T, Set, C>, readOnly};
}

// "Annotative" of dimensions, leaders and frames: the choice goes through
// the host's update of the object's dimension overrides.
template <class T>
long SetAnnotativeOverrides(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                            const CFxVariant&) {
  long tag = 0;
  if (Writable<T>(object).isNull() || !ChosenTag(value, tag)) return fx::kRefused;
  CFxObjectAnnotationContext::UpdateDimensionsOverrides(object->objectId(), tag == kYes.tag);
  return fx::kApplied;
}

// "Annotative" and, while the object is, its annotation scale (Misc).
template <class T>
const Rows& AnnotativeRows(bool annotative) {
  static const AnnotativeGroup group(AnnotativeRow<T>(kMisc, &SetAnnotativeOverrides<T>),
                                     {AnnotationScaleRow<T>(kMisc)});
  return group.For(annotative);
}

// Colours.
template <class T, auto Get>
CFxVariant GetColorValue(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? CFxVariant(OdCmColor(std::invoke(Get, p.get()))) : CFxVariant();
}

template <class T, auto Set>
long SetColorValue(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  OdCmColor color;
  if (p.isNull() || !general::TakeColor(value, color)) return fx::kRefused;
  return detail::Apply<Set>(p.get(), color);
}

template <class T, auto Get, auto Set>
Row DimColor(const char* category, const char* name, const char* icon, int kind = kColor) {
  return Row{category, name, kind, nullptr, icon, &GetColorValue<T, Get>, &SetColorValue<T, Set>};
}

// Lineweights: an Int32 that is a lineweight, as the General row takes it.
template <class T, auto Set>
long SetLineweightValue(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                        const CFxVariant&) {
  auto p = Writable<T>(object);
  OdDb::LineWeight weight = OdDb::kLnWtByLayer;
  if (p.isNull() || !general::TakeLineweight(value, weight)) return fx::kRefused;
  return detail::Apply<Set>(p.get(), weight);
}

template <class T, auto Get, auto Set>
Row DimLineweight(const char* category, const char* name, const char* icon) {
  return Row{category, name, kInt32, &CFxPropertyType::kLineweightGUID, icon, &GetInt<T, Get>,
             &SetLineweightValue<T, Set>};
}

// A reference to a record of the object's own drawing, of class Record.
template <class Record>
bool IsRecordOf(const OdDbObjectId& id, const OdDbObject* owner) {
  if (id.isNull() || !owner || id.database() != owner->database()) return false;
  OdDbObjectPtr record = id.openObject();
  return Record::cast(record.get()).get() != nullptr;
}

// An ObjectId row over a variable holding a record (the text style).
template <class T, auto Set, class Record>
long SetRecordId(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  if (p.isNull() || value.GetType() != CFxVariant::kObjectId || !IsRecordOf<Record>(value.GetId(), p.get()))
    return fx::kRefused;
  return detail::Apply<Set>(p.get(), value.GetId());
}

// On/Off over a flag: element 0 (tag 1) stands for true and shows the label
// the row gives it, element 1 (tag 0) the other one.
extern const Choice kOnTrue, kOffFalse, kOffTrue, kOnFalse;

template <class T, auto Get, auto Set>
Row OnWhenTrue(const char* category, const char* name, const char* icon) {
  return FlagChoice<T, Get, Set, kOnTrue, kOffFalse>(category, name, icon);
}

template <class T, auto Get, auto Set>
Row OffWhenTrue(const char* category, const char* name, const char* icon) {
  return FlagChoice<T, Get, Set, kOffTrue, kOnFalse>(category, name, icon);
}

// A Collection of the labels (translated in the context) whose tags are
// given, with the element at `selected` chosen.
CFxVariant ChoicesAt(const char* context, std::initializer_list<Choice> choices, long selected);

// The zero-suppression toggle over the bit Mask of a variable: "Yes" and
// "No", both tagged with the mask. "Yes" sets the bit, "No" clears it
// (told apart by label); the other bits stay.
bool IsChosenYes(const CFxVariant& value, bool& yes);

template <class T, auto Get, int Mask>
CFxVariant GetZeroToggle(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  if (p.isNull()) return CFxVariant();
  const bool set = (int(std::invoke(Get, p.get())) & Mask) != 0;
  return ChoicesAt("property_values", {{kYes.label, Mask}, {kNo.label, Mask}}, set ? 0 : 1);
}

template <class T, auto Get, auto Set, int Mask>
long SetZeroToggle(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  long tag = 0;
  if (p.isNull() || !ChosenTag(value, tag)) return fx::kRefused;
  bool yes = false;
  if (tag != Mask || !IsChosenYes(value, yes)) return fx::kApplied;
  const int bits = int(std::invoke(Get, p.get()));
  return detail::ApplyTag<Set>(p.get(), yes ? (bits | Mask) : (bits & ~Mask));
}

template <class T, auto Get, auto Set, int Mask>
Row ZeroToggle(const char* category, const char* name, const char* icon) {
  return Row{category, name, kAuto, nullptr, icon, &GetZeroToggle<T, Get, Mask>, &SetZeroToggle<T, Get, Set, Mask>};
}

// "Suppress leading/trailing zeros" of the primary units: angular
// dimensions keep them in dimazin (masks 1 and 2), every other dimension in
// dimzin (masks 4 and 8). One row serves both, deciding by the object.
bool IsAngularDimension(const OdDbObject* object);

template <int LinearMask, int AngularMask>
CFxVariant GetPrimaryZeroToggle(const OdDbObject* object, const CFxPropertyDescription* desc,
                                const CFxVariant& context) {
  return IsAngularDimension(object)
             ? GetZeroToggle<OdDbDimension, &OdDbDimension::dimazin, AngularMask>(object, desc, context)
             : GetZeroToggle<OdDbDimension, &OdDbDimension::dimzin, LinearMask>(object, desc, context);
}

template <int LinearMask, int AngularMask>
long SetPrimaryZeroToggle(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                          const CFxVariant& context) {
  using T = OdDbDimension;
  return IsAngularDimension(object)
             ? SetZeroToggle<T, &T::dimazin, &T::setDimazin, AngularMask>(object, desc, value, context)
             : SetZeroToggle<T, &T::dimzin, &T::setDimzin, LinearMask>(object, desc, value, context);
}

template <int LinearMask, int AngularMask>
Row PrimaryZeroToggle(const char* category, const char* name, const char* icon) {
  return Row{category, name, kAuto, nullptr, icon, &GetPrimaryZeroToggle<LinearMask, AngularMask>,
             &SetPrimaryZeroToggle<LinearMask, AngularMask>};
}

// Zero feet and zero inches over the two low bits of a zero-suppression
// variable: "Yes" (tag 1) and "No" (tag 0); the setters remap the two bits
// and keep the others.
enum FeetOrInches { kFeet, kInches };
bool SuppressesZero(FeetOrInches which, int bits);
int RemapZeroSuppression(FeetOrInches which, bool suppress, int bits);

template <class T, auto Get, FeetOrInches Which>
CFxVariant GetFeetInches(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? YesNoList(SuppressesZero(Which, int(std::invoke(Get, p.get())))) : CFxVariant();
}

template <class T, auto Get, auto Set, FeetOrInches Which>
long SetFeetInches(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  long tag = 0;
  if (p.isNull() || !ChosenTag(value, tag)) return fx::kRefused;
  if (tag != kYes.tag && tag != kNo.tag) return fx::kApplied;
  return detail::ApplyTag<Set>(p.get(), RemapZeroSuppression(Which, tag == kYes.tag, int(std::invoke(Get, p.get()))));
}

template <class T, auto Get, auto Set, FeetOrInches Which>
Row FeetInches(const char* category, const char* name, const char* icon) {
  return Row{category, name, kAuto, nullptr, icon, &GetFeetInches<T, Get, Which>,
             &SetFeetInches<T, Get, Set, Which>};
}

// Precision lists: sample formats of nine precisions (tags 0 to 8), from
// the row of the format table the unit setting picks.
enum PrecisionRow { kScientific, kDecimal, kEngineering, kArchitectural, kFractional, kDms, kGradians, kRadians };
extern const char* const kPrecisionFormats[8][9];
// Which row a unit value picks: rows[value - first]; a value outside gives
// no row (nine empty labels).
struct PrecisionMap {
  const PrecisionRow* rows;
  int count;
  int first;
  int RowOf(int unit) const;  // -1 for none
};
extern const PrecisionMap kPrimaryPrecision;    // by dimlunit
extern const PrecisionMap kAlternatePrecision;  // by dimaltu
extern const PrecisionMap kAnglePrecision;      // by dimaunit
CFxVariant PrecisionList(int row, long selected);

// Tolerance precisions: always decimal.
inline int DecimalRow(const OdDbDimension*) { return kDecimal; }

template <class T, auto RowOf, auto Get>
CFxVariant GetPrecision(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? PrecisionList(std::invoke(RowOf, p.get()), long(std::invoke(Get, p.get()))) : CFxVariant();
}

template <class T, auto Set>
long SetPrecision(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  long tag = 0;
  if (p.isNull() || !ChosenTag(value, tag)) return fx::kRefused;
  if (tag < 0 || tag > 8) return fx::kApplied;
  return detail::ApplyTag<Set>(p.get(), tag);
}

template <class T, auto RowOf, auto Get, auto Set>
Row Precision(const char* category, const char* name, const char* icon, FxIsReadOnlyMethod readOnly = nullptr) {
  return Row{category, name, kAuto, nullptr, icon, &GetPrecision<T, RowOf, Get>, &SetPrecision<T, Set>, readOnly};
}

// Prefix and suffix of a text around its first "<>" (dimpost, dimapost).
// A text without "<>" is all suffix.
struct PostParts {
  OdString prefix, suffix;
  bool marked;
};
PostParts SplitPost(const OdString& post);
OdString WithPrefix(const OdString& post, const OdString& prefix);
OdString WithSuffix(const OdString& post, const OdString& suffix);

template <class T, auto Get, bool Prefix>
CFxVariant GetPostPart(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  if (p.isNull()) return CFxVariant();
  const PostParts parts = SplitPost(std::invoke(Get, p.get()));
  return CFxVariant(fx::ToQString((Prefix ? parts.prefix : parts.suffix)));
}

template <class T, auto Get, auto Set, bool Prefix>
long SetPostPart(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  if (p.isNull() || value.GetType() != CFxVariant::kString) return fx::kRefused;
  const OdString typed = fx::ToOdString(value.GetString());
  const OdString post = std::invoke(Get, p.get());
  return detail::Apply<Set>(p.get(), Prefix ? WithPrefix(post, typed) : WithSuffix(post, typed));
}

template <class T, auto Get, auto Set, bool Prefix>
Row PostPart(const char* category, const char* name, const char* icon, FxIsReadOnlyMethod readOnly = nullptr) {
  return Row{category, name, kAuto, nullptr, icon, &GetPostPart<T, Get, Prefix>, &SetPostPart<T, Get, Set, Prefix>,
             readOnly};
}

// The choice lists of dimensions.
extern const Choice kLinearUnitFormats[6];
extern const Choice kAlternateUnitFormats[8];
extern const Choice kAngleFormats[4];
extern const Choice kFractionTypes[3];
extern const Choice kFits[4];
extern const Choice kTextVertical[5];
extern const Choice kTextHorizontal[5];
extern const Choice kTextMovements[3];
extern const Choice kCenterMarks[3];
extern const Choice kToleranceDisplays[5];
extern const Choice kToleranceVertical[3];
extern const Choice kInspectionFrame[2];       // context "CFxDimensionPE"
extern const Choice kInspectionFrameShape[3];  // context "CFxDimensionPE"

// Arrows: the label and the arrowhead block of each of the 21 entries;
// an element's tag is its position.
struct Arrow {
  const char* label;
  const wchar_t* block;
};
extern const Arrow kArrows[21];
enum { kClosedFilled = 0, kCustomArrow = 20 };
// The entry of an arrowhead block: 0 for the null id, the first whose block
// name matches (case ignored), else "Custom arrow"; a block that does not
// open (erased, of another drawing) counts as the default.
int ArrowIndex(const OdDbObjectId& block);
CFxVariant ArrowList(const OdDbObjectId& block);
// The block a chosen arrow names in the object's drawing: a standard entry
// is found or made; "Custom arrow" with a label of its own must name a
// block of the drawing. False for a tag of no entry, the "Custom arrow"
// label itself, or a block that is not there; nothing is made then.
bool ChosenArrowBlock(const OdDbObject* object, const CFxVariant& value, OdDbObjectId& block);
// True when the element chosen is "Custom arrow" itself.
bool IsCustomArrowLabel(const CFxVariant& value);

// The arrows of a dimension with two: the first (dimblk1) or second
// (dimblk2) while separate arrowheads are on, else the common dimblk.
// Choosing one turns separate arrowheads on, after copying the common
// arrowhead to both ends when they were off, and changes only this end.
enum ArrowEnd { kFirstArrow, kSecondArrow };

template <class T, ArrowEnd End>
CFxVariant GetArrow(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  if (p.isNull()) return CFxVariant();
  return ArrowList(!p->dimsah() ? p->dimblk() : End == kFirstArrow ? p->dimblk1() : p->dimblk2());
}

template <class T>
void SeparateArrowheads(T* p) {
  if (!p->dimsah()) {
    const OdDbObjectId common = p->dimblk();
    p->setDimblk1(common);
    p->setDimblk2(common);
    p->setDimblk(OdDbObjectId());
  }
  p->setDimsah(true);
}

template <class T, ArrowEnd End>
long SetArrow(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  long tag = 0;
  if (p.isNull() || !ChosenTag(value, tag)) return fx::kRefused;
  if (tag < 0 || tag > kCustomArrow) return fx::kApplied;
  if (IsCustomArrowLabel(value)) {
    SeparateArrowheads(p.get());
    return fx::kApplied;
  }
  OdDbObjectId block;
  if (!ChosenArrowBlock(p.get(), value, block)) return fx::kRefused;
  SeparateArrowheads(p.get());
  if (End == kFirstArrow)
    p->setDimblk1(block);
  else
    p->setDimblk2(block);
  return fx::kApplied;
}

template <class T, ArrowEnd End>
Row ArrowRow(const char* category, const char* name, const char* icon) {
  return Row{category, name, kAuto, nullptr, icon, &GetArrow<T, End>, &SetArrow<T, End>};
}

// The arrow of a dimension with one (radial, diametric, large radial): the
// block of the end it points with (dimblk1 for large radial dimensions,
// dimblk2 for the others) while separate arrowheads are on, else dimblk.
// Choosing one turns separate arrowheads on and sets both ends.
CFxVariant GetOneArrow(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&);
long SetOneArrow(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&);

// "Yes" when the object's extension dictionary holds "ACAD_DIMASSOC", as text.
template <class T>
CFxVariant GetAssociativeText(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  if (Readable<T>(object).isNull()) return CFxVariant();
  return CFxVariant(QCoreApplication::translate("property_values", IsAssociativeDimension(object) ? kYes.label : kNo.label));
}

// Read-only unless the extension lines have a fixed length.
bool IsExtLineFixedLengthReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);

// "ExtLine fixed", "ExtLine fixed length" (read-only while not fixed) and
// "ExtLine LColor": the rows linear, angular and ordinate dimensions share.
Rows FixedExtensionRows();

// The overall scale of an object that scales with the sheet comes from its
// annotation scale.
inline bool IsAnnotationScaledReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  return IsAnnotative(object);
}

// A row that is read-only by a test of its own.
inline Row ReadOnlyWhen(Row row, FxIsReadOnlyMethod test) {
  row.readOnly = test;
  return row;
}

// The style of a leader or tolerance frame: the object becomes annotative
// exactly when the style is; one made annotative takes its scale from the
// sheet (dimscale 0), one made plain keeps its look at its former scale
// (dimscale 1/factor, a factor that is not a positive number counting as 1).
template <class T>
long SetStyleWithScale(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                       const CFxVariant&) {
  auto p = Writable<T>(object);
  if (p.isNull() || value.GetType() != CFxVariant::kObjectId) return fx::kRefused;
  const OdDbObjectId style = value.GetId();
  if (style.isNull()) return fx::kApplied;
  if (!IsRecordOf<OdDbDimStyleTableRecord>(style, p.get())) return fx::kRefused;
  const bool styleAnnotative = CFxObjectAnnotationContext::IsAnnotative(style);
  const bool wasAnnotative = IsAnnotative(p.get());
  double factor = wasAnnotative ? AnnotationFactor(p.get()) : 1.0;
  if (!std::isfinite(factor) || factor <= 0.0) factor = 1.0;
  p->setDimensionStyle(style);
  CFxObjectAnnotationContext::SetAnnotative(p->objectId(), styleAnnotative, false);
  if (styleAnnotative)
    p->setDimscale(0.0);
  else if (wasAnnotative)
    p->setDimscale(1.0 / factor);
  return fx::kApplied;
}

// Linetype lists: every linetype of the drawing, named as it is, tagged
// with its id; the current one (else the first) selected.
CFxVariant LinetypeList(const OdDbObject* object, const OdDbObjectId& current);

template <class T, auto Get>
CFxVariant GetLinetypeChoice(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? LinetypeList(object, std::invoke(Get, p.get())) : CFxVariant();
}

// The chosen element's tag must be a linetype of the object's drawing.
template <class T, auto Set>
long SetLinetypeChoice(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                       const CFxVariant&) {
  auto p = Writable<T>(object);
  if (p.isNull() || value.GetType() != CFxVariant::kCollectionElement) return fx::kRefused;
  const CFxVariant& tag = value.GetCollectionElement().GetTag();
  if (tag.GetType() != CFxVariant::kObjectId || !IsRecordOf<OdDbLinetypeTableRecord>(tag.GetId(), p.get()))
    return fx::kRefused;
  return detail::Apply<Set>(p.get(), tag.GetId());
}

template <class T, auto Get, auto Set>
Row LinetypeChoice(const char* category, const char* name, const char* icon) {
  return Row{category, name, kAuto, nullptr, icon, &GetLinetypeChoice<T, Get>, &SetLinetypeChoice<T, Set>};
}

}  // namespace fx::dimension
