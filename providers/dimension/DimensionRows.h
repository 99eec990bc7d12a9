// What the dimension providers share (dimensions, leaders and tolerance
// frames): the categories, the checks of dimension numbers, the choice
// lists and tables, the codecs of dimension variables (fx::codec) and the
// rows made of them, each over the object class, its accessor and its
// mutator. A row reads the effective value through the accessor and writes
// an override through the mutator.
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

// What a decimal separator of more or less than one character is refused
// with.
inline constexpr const char* kOneCharacterSeparator =
    QT_TRANSLATE_NOOP("errors", "Decimal separator must be one character");

// Numbers of dimension variables. "Positive" in the messages of sizes
// that take 0 means not negative.
inline bool IsNonZero(double v) { return v != 0.0; }
inline constexpr Check kSize = {&IsNonNegative, QT_TRANSLATE_NOOP("errors", "Value must be positive")};
inline constexpr Check kSizeAboveZero = {&IsPositive, QT_TRANSLATE_NOOP("errors", "Value must be positive")};
inline constexpr Check kNotNegative = {&IsNonNegative, QT_TRANSLATE_NOOP("errors", "Value must be non-negative")};
inline constexpr Check kNotZero = {&IsNonZero, QT_TRANSLATE_NOOP("errors", "Value must be non-zero")};

// A Collection of the labels (translated in the context) whose tags are
// given, with the element at `selected` chosen.
CFxVariant ChoicesAt(const char* context, std::initializer_list<Choice> choices, long selected);

// On/Off over a flag: element 0 (tag 1) stands for true and shows the label
// the row gives it, element 1 (tag 0) the other one.
extern const Choice kOnTrue, kOffFalse, kOffTrue, kOnFalse;

// Whether the chosen element is "Yes" or "No", told apart by label (the
// zero-suppression toggles tag both with their mask); false for neither.
bool IsChosenYes(const CFxVariant& value, bool& yes);

// Angular dimensions keep the zero suppression of their primary units in
// dimazin, the others in dimzin.
bool IsAngularDimension(const OdDbObject* object);

// Zero feet and zero inches over the two low bits of a zero-suppression
// variable: "Yes" (tag 1) and "No" (tag 0); the choice remaps the two bits
// and keeps the others.
enum FeetOrInches { kFeet, kInches };
bool SuppressesZero(FeetOrInches which, int bits);
int RemapZeroSuppression(FeetOrInches which, bool suppress, int bits);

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

// Prefix and suffix of a text around its first "<>" (dimpost, dimapost).
// A text without "<>" is all suffix.
struct PostParts {
  OdString prefix, suffix;
  bool marked;
};
PostParts SplitPost(const OdString& post);
OdString WithPrefix(const OdString& post, const OdString& prefix);
OdString WithSuffix(const OdString& post, const OdString& suffix);

// Linetype lists: every linetype of the drawing, named as it is, tagged
// with its id; the current one (else the first) selected.
CFxVariant LinetypeList(const OdDbObject* object, const OdDbObjectId& current);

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

// What a chosen arrow does: "Custom arrow" itself only turns separate
// arrowheads on (keep); any other entry names its block.
struct ChosenArrow {
  bool keep;
  OdDbObjectId block;
};

// The arrowheads of a dimension: separate ones turned on, after copying
// the common arrowhead to both ends when they were off.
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

// The arrows of a dimension with two: the first (dimblk1) or second
// (dimblk2) while separate arrowheads are on, else the common dimblk.
// Choosing one turns separate arrowheads on and changes only this end.
enum ArrowEnd { kFirstArrow, kSecondArrow };

template <class T, ArrowEnd End>
OdDbObjectId ArrowBlock(const T* p) {
  return !p->dimsah() ? p->dimblk() : End == kFirstArrow ? p->dimblk1() : p->dimblk2();
}

template <class T, ArrowEnd End>
void SetArrowBlock(T* p, ChosenArrow arrow) {
  SeparateArrowheads(p);
  if (arrow.keep) return;
  if (End == kFirstArrow)
    p->setDimblk1(arrow.block);
  else
    p->setDimblk2(arrow.block);
}

// The arrow of a dimension with one (radial, diametric, large radial): the
// block of the end it points with (dimblk1 for large radial dimensions,
// dimblk2 for the others) while separate arrowheads are on, else dimblk.
// Choosing one turns separate arrowheads on and sets both ends.
OdDbObjectId OneArrowBlock(const OdDbDimension* dim);
void SetOneArrowBlock(OdDbDimension* dim, ChosenArrow arrow);

// "Yes" when the object's extension dictionary holds "ACAD_DIMASSOC".
template <class T>
bool IsAssociative(const T* p) {
  return IsAssociativeDimension(p);
}

// Read-only unless the extension lines have a fixed length.
bool IsExtLineFixedLengthReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);

// "ExtLine fixed", "ExtLine fixed length" (read-only while not fixed) and
// "ExtLine LColor": the rows linear, angular and ordinate dimensions share
// (Lines && Arrows).
Rows FixedExtensionRows();

// The overall scale of an object that scales with the sheet comes from its
// annotation scale.
inline bool IsAnnotationScaledReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  return IsAnnotative(object);
}

// The style of a leader or tolerance frame: the object becomes annotative
// exactly when the style is; one made annotative takes its scale from the
// sheet (dimscale 0), one made plain keeps its look at its former scale
// (dimscale 1/factor, a factor that is not a positive number counting as 1).
// No style changes nothing.
template <class T>
long SetStyleWithScale(T* p, OdDbObjectId style) {
  if (style.isNull()) return fx::kApplied;
  if (!IsRecordOf<OdDbDimStyleTableRecord>(style, p)) return fx::kRefused;
  const bool styleAnnotative = CFxObjectAnnotationContext::IsAnnotative(style);
  const bool wasAnnotative = IsAnnotative(p);
  double factor = wasAnnotative ? AnnotationFactor(p) : 1.0;
  if (!std::isfinite(factor) || factor <= 0.0) factor = 1.0;
  p->setDimensionStyle(style);
  CFxObjectAnnotationContext::SetAnnotative(p->objectId(), styleAnnotative, false);
  if (styleAnnotative)
    p->setDimscale(0.0);
  else if (wasAnnotative)
    p->setDimscale(1.0 / factor);
  return fx::kApplied;
}

}  // namespace fx::dimension

// How the values of dimension variables travel between palette and object.
namespace fx::codec {

// The zero-suppression toggle over the bit Mask of a variable: "Yes" and
// "No", both tagged with the mask. "Yes" sets the bit, "No" clears it; the
// other bits stay, and a tag other than the mask changes nothing.
template <int Mask>
struct ZeroBit {
  static constexpr int kKind = kAuto;
  static constexpr bool kEditsCurrent = true;
  typedef long Stored;
  template <class T, class V>
  static CFxVariant Show(const T*, const V& bits) {
    const bool set = (int(bits) & Mask) != 0;
    return dimension::ChoicesAt("property_values", {{kYes.label, Mask}, {kNo.label, Mask}}, set ? 0 : 1);
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, long& bits) {
    long tag = 0;
    if (!ChosenTag(in, tag)) return fx::kRefused;
    bool yes = false;
    if (tag != Mask || !dimension::IsChosenYes(in, yes)) return fx::kApplied;
    bits = yes ? (bits | Mask) : (bits & ~long(Mask));
    return kWrite;
  }
};

// The same toggle over dimazin (mask Angular) on angular dimensions, over
// dimzin (mask Linear) on the others; the accessor picks the variable.
template <int Linear, int Angular>
struct PrimaryZeroBit {
  static constexpr int kKind = kAuto;
  static constexpr bool kEditsCurrent = true;
  typedef long Stored;
  template <class T, class V>
  static CFxVariant Show(const T* p, const V& bits) {
    return dimension::IsAngularDimension(p) ? ZeroBit<Angular>::Show(p, bits) : ZeroBit<Linear>::Show(p, bits);
  }
  template <class T>
  static long Take(const T* p, const CFxVariant& in, long& bits) {
    return dimension::IsAngularDimension(p) ? ZeroBit<Angular>::Take(p, in, bits) : ZeroBit<Linear>::Take(p, in, bits);
  }
};

// Zero feet or zero inches: "Yes"/"No" over the two low bits of a
// zero-suppression variable, remapped by the choice.
template <dimension::FeetOrInches Which>
struct FeetInches {
  static constexpr int kKind = kAuto;
  static constexpr bool kEditsCurrent = true;
  typedef long Stored;
  template <class T, class V>
  static CFxVariant Show(const T*, const V& bits) {
    return YesNoList(dimension::SuppressesZero(Which, int(bits)));
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, long& bits) {
    long tag = 0;
    if (!ChosenTag(in, tag)) return fx::kRefused;
    if (tag != kYes.tag && tag != kNo.tag) return fx::kApplied;
    bits = dimension::RemapZeroSuppression(Which, tag == kYes.tag, int(bits));
    return kWrite;
  }
};

// A precision, 0 to 8, listed with the sample formats of the row RowOf
// picks for the object.
template <auto RowOf>
struct Precision {
  static constexpr int kKind = kAuto;
  typedef long Stored;
  template <class T, class V>
  static CFxVariant Show(const T* p, const V& precision) {
    return dimension::PrecisionList(std::invoke(RowOf, p), long(precision));
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, long& precision) {
    if (!ChosenTag(in, precision)) return fx::kRefused;
    return precision < 0 || precision > 8 ? fx::kApplied : kWrite;
  }
};

// The prefix (before "<>") or the suffix of a post text; typing one keeps
// the other.
template <bool Prefix>
struct PostPart {
  static constexpr int kKind = kAuto;
  static constexpr bool kEditsCurrent = true;
  typedef OdString Stored;
  template <class T>
  static CFxVariant Show(const T*, const OdString& post) {
    const dimension::PostParts parts = dimension::SplitPost(post);
    return CFxVariant(ToQString(Prefix ? parts.prefix : parts.suffix));
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, OdString& post) {
    if (in.GetType() != CFxVariant::kString) return fx::kRefused;
    const OdString typed = ToOdString(in.GetString());
    post = Prefix ? dimension::WithPrefix(post, typed) : dimension::WithSuffix(post, typed);
    return kWrite;
  }
};

// The arrowhead list with the entry of a block chosen. Taking a choice:
// a tag of no entry changes nothing; "Custom arrow" itself keeps the
// blocks; any other entry must name a block (ChosenArrowBlock).
struct Arrow {
  static constexpr int kKind = kAuto;
  typedef dimension::ChosenArrow Stored;
  template <class T>
  static CFxVariant Show(const T*, const OdDbObjectId& block) {
    return dimension::ArrowList(block);
  }
  template <class T>
  static long Take(const T* p, const CFxVariant& in, dimension::ChosenArrow& arrow) {
    long tag = 0;
    if (!ChosenTag(in, tag)) return fx::kRefused;
    if (tag < 0 || tag > dimension::kCustomArrow) return fx::kApplied;
    arrow.keep = dimension::IsCustomArrowLabel(in);
    if (!arrow.keep && !dimension::ChosenArrowBlock(p, in, arrow.block)) return fx::kRefused;
    return kWrite;
  }
};

// A linetype of the object's drawing, chosen from the list of them.
struct Linetype {
  static constexpr int kKind = kAuto;
  typedef OdDbObjectId Stored;
  template <class T>
  static CFxVariant Show(const T* p, const OdDbObjectId& current) {
    return dimension::LinetypeList(p, current);
  }
  template <class T>
  static long Take(const T* p, const CFxVariant& in, OdDbObjectId& linetype) {
    if (in.GetType() != CFxVariant::kCollectionElement) return fx::kRefused;
    const CFxVariant& tag = in.GetCollectionElement().GetTag();
    if (tag.GetType() != CFxVariant::kObjectId || !IsRecordOf<OdDbLinetypeTableRecord>(tag.GetId(), p))
      return fx::kRefused;
    linetype = tag.GetId();
    return kWrite;
  }
};

// The decimal separator, one character as text; anything longer or
// shorter is refused with a message.
struct DecimalSeparator {
  static constexpr int kKind = kString;
  typedef OdInt16 Stored;
  template <class T, class V>
  static CFxVariant Show(const T*, const V& separator) {
    return CFxVariant(CFxString(QChar(ushort(separator))));
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, OdInt16& separator) {
    if (in.GetType() != CFxVariant::kString) return fx::kRefused;
    const CFxString text = in.GetString();
    if (text.size() != 1) return Refuse(dimension::kOneCharacterSeparator);
    separator = OdInt16(text.at(0).unicode());
    return kWrite;
  }
};

}  // namespace fx::codec

namespace fx::dimension {

// The rows over dimension variables: the effective value through the
// accessor, an override through the mutator. Declared Auto.
// A number; factors are Ratio.
template <class T, auto Get, auto Set, const Check& C = kAnyNumber>
Row DimDouble(const char* name, const char* icon) {
  return Field<codec::Number<C>, T, Get, Set>(name, icon).Declared(kAuto);
}
template <class T, auto Get, auto Set, const Check& C = kAnyNumber>
Row DimRatio(const char* name, const char* icon) {
  return Field<codec::Number<C, false>, T, Get, Set>(name, icon).Declared(kAuto);
}
// A record of the drawing (the text style), shown as its id.
template <class T, auto Get, auto Set, class Record>
Row RecordId(const char* name, const char* icon) {
  return Field<codec::RecordOf<Record>, T, Get, Set>(name, icon).Declared(kAuto);
}
template <class T, auto Get, auto Set>
Row OnWhenTrue(const char* name, const char* icon) {
  return Flag<T, Get, Set, kOnTrue, kOffFalse>(name, icon);
}
template <class T, auto Get, auto Set>
Row OffWhenTrue(const char* name, const char* icon) {
  return Flag<T, Get, Set, kOffTrue, kOnFalse>(name, icon);
}
template <class T, auto Get, auto Set, int Mask>
Row ZeroToggle(const char* name, const char* icon) {
  return Field<codec::ZeroBit<Mask>, T, Get, Set>(name, icon);
}
template <class T, auto Get, auto Set, FeetOrInches Which>
Row FeetInches(const char* name, const char* icon) {
  return Field<codec::FeetInches<Which>, T, Get, Set>(name, icon);
}
template <class T, auto RowOf, auto Get, auto Set>
Row Precision(const char* name, const char* icon) {
  return Field<codec::Precision<RowOf>, T, Get, Set>(name, icon);
}
template <class T, auto Get, auto Set, bool Prefix>
Row PostPart(const char* name, const char* icon) {
  return Field<codec::PostPart<Prefix>, T, Get, Set>(name, icon);
}
template <class T, ArrowEnd End>
Row ArrowRow(const char* name, const char* icon) {
  return Field<codec::Arrow, T, &ArrowBlock<T, End>, &SetArrowBlock<T, End>>(name, icon);
}
template <class T, auto Get, auto Set>
Row LinetypeChoice(const char* name, const char* icon) {
  return Field<codec::Linetype, T, Get, Set>(name, icon);
}

// "Suppress leading/trailing zeros" of the primary units, over dimazin on
// angular dimensions and dimzin on the others.
long PrimaryZeroBits(const OdDbDimension* dim);
void SetPrimaryZeroBits(OdDbDimension* dim, OdInt16 bits);
template <int LinearMask, int AngularMask>
Row PrimaryZeroToggle(const char* name, const char* icon) {
  return Field<codec::PrimaryZeroBit<LinearMask, AngularMask>, OdDbDimension, &PrimaryZeroBits, &SetPrimaryZeroBits>(
      name, icon);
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

// "Annotative" and, while the object is, its annotation scale (Misc), its
// action described by the provider's own text.
template <class T>
const Rows& AnnotativeRows(bool annotative, const char* action) {
  static const AnnotativeGroup group(AnnotativeRow<T>(kMisc, &SetAnnotativeOverrides<T>),
                                     {AnnotationScaleRow<T>(kMisc, action)});
  return group.For(annotative);
}

}  // namespace fx::dimension
