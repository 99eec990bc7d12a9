/*
 * Rows that every dimension shares: associativity, style, arrow size, the text's look, position
 * and override, overall scale and text movement, primary-unit formatting, and tolerances with the
 * inspection frame. GetPropertyNamesDynamic looks rows up by section and name in the container, so
 * it acts only on rows already placed there; it also adds the annotative rows for each object.
 * Several rows share one stored value and keep a rule around it: a negative dimgap marks Basic
 * tolerance, equal dimtp and dimtm with dimtol mark a symmetrical one, and dimtfill decides
 * whether the fill colour counts. The read-only checks read these same values, so they follow
 * whatever the setters last wrote.
 */
#include "providers/dimension/DimensionPE.h"
#include "framework/domain/FxStrings.h"

#include "FxConstraintUtils.h"

// Registers the class in the runtime class tree under CFxEntityPE, the parent the two-arrow and
// one-arrow providers derive from.
ODRX_DEFINE_MEMBERS(CFxDimensionPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxDimensionPE::s_Names;

namespace {
using T = OdDbDimension;
using namespace fx::dimension;

// ToleranceDisplayOf returns these values and SetToleranceDisplay receives them through Choose, so
// they must equal the tags in kToleranceDisplays.
enum Tolerance { kNone, kSymmetrical, kDeviation, kLimits, kBasic };
// The nudge that keeps equal limits apart ("Deviation"), and the gap that
// marks "Basic" on a dimension whose gap was 0.
constexpr double kApart = 1e-8;

// Edits a single UCS coordinate of the text position. The point is converted to UCS, the Axis
// component is replaced, and the result is converted back to WCS, so the other two keep their UCS
// values. useSetTextPosition runs before the equal-value early return, so it takes effect even
// when the coordinate does not change.
template <int Axis>
long SetTextPositionAxis(OdDbObject* object, const CFxVariant& value) {
  auto dim = fx::Writable<T>(object);
  // Refuses an object that cannot be written as a dimension, and any value that IsFiniteDouble
  // rejects, before the point is touched.
  if (dim.isNull() || !fx::IsFiniteDouble(value)) return fx::kRefused;
  dim->useSetTextPosition();
  // Example: with Axis 0, entering 5 on text at UCS (2, 3, 0) stores the WCS form of UCS (5, 3,
  // 0).
  OdGePoint3d point = fx::ToUcs(object, dim->textPosition());
  if (point[Axis] == value.GetDouble()) return fx::kApplied;
  point[Axis] = value.GetDouble();
  dim->setTextPosition(fx::ToWcs(object, point));
  return fx::kApplied;
}

// These names are shared by the row definitions in Table and by the icon lookup below, so both
// find the same rows.
constexpr fx::RowName kInspectionFrameRow = {QT_TRANSLATE_NOOP("property_types", "Inspection frame")};
constexpr fx::RowName kInspectionFrameShapeRow = {QT_TRANSLATE_NOOP("property_types", "Inspection frame shape")};

// The inspection rows' icons follow no folder rule.
void IconsOfInspectionRows(const CKestrelonContainerPtr& container) {
  // FindRow gives null when the row is absent, and then that icon is skipped.
  if (CFxPropertyDescriptionImpl* row = fx::FindRow(container, kTolerance, kInspectionFrameRow)) {
    row->SetIcon(fx::IconPath("Misc/InspectionDim_On_20"));
    row->SetDarkIcon(fx::DarkIconPath("Misc/InspectionDim_On"));
  }
  if (CFxPropertyDescriptionImpl* row = fx::FindRow(container, kTolerance, kInspectionFrameShapeRow)) {
    row->SetIcon(fx::IconPath("Misc/InspectionDimFrame_20"));
    row->SetDarkIcon(fx::DarkIconPath("Misc/InspectionDimFrame"));
  }
}

}  // namespace

// Retype turns the style and text style rows into object-id rows with their own type GUIDs. That
// step and the icons run even for an unreadable object.
void CFxDimensionPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  fx::Retype(container, fx::kMisc, kDimStyle, fx::kObjectId, CFxPropertyType::kDimStyleGUID);
  fx::Retype(container, fx::kText, fx::row::kTextStyle, fx::kObjectId, CFxPropertyType::kTextStyleGUID);
  IconsOfInspectionRows(container);
  // The annotative rows need a readable dimension.
  if (fx::Readable<T>(object).isNull()) return;
  // These rows depend on whether this object is annotative right now, so they are built on each
  // call and not stored in the static table.
  fx::AddDynamicRows(container, AnnotativeRows<T>(fx::IsAnnotative(object), kEditAnnotationScales), "CFxDimensionPE");
}

namespace {
// Without a background fill the colour reads as none.
OdCmColor FillColor(const T* dim) {
  // With dimtfill 0 the row shows no colour, whatever background colour is stored.
  return dim->dimtfill() == 0 ? OdCmColor(OdCmEntityColor::kNone) : dim->getBgrndTxtColor();
}

// Fill mode: 0 none, 1 the drawing's background, 2 the colour.
void SetFillColor(T* dim, const OdCmColor& color) {
  // kNone gives mode 0 and kForeground gives 1; any other method gives 2. Picking none therefore
  // writes mode 0, and FillColor then reads none again.
  const OdInt16 mode = color.colorMethod() == OdCmEntityColor::kNone         ? 0
                       : color.colorMethod() == OdCmEntityColor::kForeground ? 1
                                                                             : 2;
  dim->setBgrndTxtColor(color, mode);
}

// The tolerance display of a dimension: 0 none, 1 symmetrical, 2
// deviation, 3 limits, 4 basic.
int ToleranceDisplay(const OdDbDimension& dim) {
  // Order matters: a negative gap is checked before dimtol and dimlim, so it reads as Basic even
  // with dimtol set. Examples: gap -0.09 with dimtol gives Basic; gap 0.09, dimtol, dimtp 0.1 and
  // dimtm 0.1 give Symmetrical; dimtol off with dimlim on gives Limits.
  if (dim.dimgap() < 0.0) return kBasic;
  if (dim.dimtol()) return dim.dimtp() == dim.dimtm() ? kSymmetrical : kDeviation;
  return dim.dimlim() ? kLimits : kNone;
}

// Adapts the reference-taking ToleranceDisplay to the pointer signature that Choose calls.
long ToleranceDisplayOf(const T* dim) { return ToleranceDisplay(*dim); }

// Starts from a non-negative gap so that leaving Basic clears its sign. dimtol is set only for
// Symmetrical and Deviation, and dimlim only for Limits. None, Basic or any unknown value clears
// both, so an unknown value reads back as None. Basic on gap 0.09 stores -0.09, and on gap 0 it
// stores -kApart.
void SetToleranceDisplay(T* dim, long display) {
  const double gap = std::fabs(dim->dimgap());
  dim->setDimgap(gap);
  dim->setDimtol(display == kSymmetrical || display == kDeviation);
  dim->setDimlim(display == kLimits);
  if (display == kSymmetrical) dim->setDimtm(dim->dimtp());
  // Only equal limits need the nudge. With dimtp = dimtm = 0.1, dimtm becomes 0.1 + 1e-8, so the
  // display reads back as Deviation and not as Symmetrical.
  if (display == kDeviation && dim->dimtm() == dim->dimtp()) dim->setDimtm(dim->dimtp() + kApart);
  // A gap of 0 cannot carry the sign: a tiny one does.
  if (display == kBasic) dim->setDimgap(gap > 0.0 ? -gap : -kApart);
}

// A symmetrical tolerance stays symmetrical.
void SetToleranceLimitUpper(T* dim, double limit) {
  // The check runs before dimtp changes. With dimtol on and both limits at 0.1, setting 0.2 moves
  // both to 0.2.
  if (dim->dimtol() && dim->dimtm() == dim->dimtp()) dim->setDimtm(limit);
  dim->setDimtp(limit);
}

// A new style replaces the dimension's overrides and decides whether it
// is annotative; no style changes nothing.
long SetDimStyle(T* dim, OdDbObjectId style) {
  if (style.isNull()) return fx::kApplied;
  // An id that IsRecordOf does not accept as a dimension style record for this dimension is
  // refused, and nothing is written.
  if (!fx::IsRecordOf<OdDbDimStyleTableRecord>(style, dim)) return fx::kRefused;
  dim->setDimensionStyle(style);
  dim->setDimstyleData(style);
  CFxObjectAnnotationContext::SetAnnotativeByStyle(dim->objectId());
  return fx::kApplied;
}

// The description and the previous value are ignored. The axis is fixed at compile time: 0 for x
// here and 1 for y below.
long SetPositionX(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  return SetTextPositionAxis<0>(object, value);
}

long SetPositionY(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  return SetTextPositionAxis<1>(object, value);
}

// A constraint dimension shows its constraint's expression; it keeps it.
void SetTextOverride(T* dim, OdString text) {
  if (!dim->isConstraintObject()) dim->setDimensionText(text);
}

// "Inspection frame": On and Off (context "CFxDimensionPE") over the flag.
struct InspectionOnOff {
  static constexpr int kKind = fx::kAuto;
  typedef bool Stored;
  // Picks by position: the first of the two entries when on, the second when off.
  static CFxVariant Show(const T*, bool on) {
    return ChoicesAt("CFxDimensionPE", {kInspectionFrame[0], kInspectionFrame[1]}, on ? 0 : 1);
  }
  static long Take(const T*, const CFxVariant& in, bool& on) {
    long tag = 0;
    if (!fx::ChosenTag(in, tag)) return fx::kRefused;
    // A tag other than 0 or 1 leaves the flag unwritten and still returns kApplied.
    if (tag != 1 && tag != 0) return fx::kApplied;
    on = tag == 1;
    return fx::kWrite;
  }
};

// "Inspection frame shape": the shape bits of the frame (the low three);
// the others stay.
struct InspectionShape {
  static constexpr int kKind = fx::kAuto;
  static constexpr bool kEditsCurrent = true;
  typedef int Stored;
  static CFxVariant Show(const T*, int frame) {
    // Bit 1 wins over bit 2, and with neither set the first entry is selected. Frame 3 shows
    // position 1, frame 2 shows position 2, and frame 0 or 4 shows position 0.
    const long selected = (frame & 1) ? 1 : (frame & 2) ? 2 : 0;
    return ChoicesAt("CFxDimensionPE", {kInspectionFrameShape[0], kInspectionFrameShape[1], kInspectionFrameShape[2]},
                     selected);
  }
  static long Take(const T*, const CFxVariant& in, int& frame) {
    long tag = 0;
    if (!fx::ChosenTag(in, tag)) return fx::kRefused;
    for (const fx::Choice& shape : kInspectionFrameShape)
      if (shape.tag == tag) {
        // Keeps every bit above the low three. Frame 13 (8 + 4 + 1) with tag 2 becomes 8 | 2 = 10.
        frame = (frame & ~7) | int(tag);
        return fx::kWrite;
      }
    // A tag that matches no shape writes nothing.
    return fx::kApplied;
  }
};

// Locked whenever the drawing's database has any constraints, not only when this dimension is one.
// Without constraint utilities or a manager the override stays editable.
bool IsTextOverrideReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  CFxConstraintUtils* utils = GetConstraintUtils();
  CFxConstraintManager* manager = utils ? utils->GetConstraintManager() : nullptr;
  return manager && object && manager->HasConstraints(object->database());
}

bool IsDimScaleOverallReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  return fx::IsAnnotative(object);
}

// Symmetrical keeps dimtm equal to dimtp through SetToleranceLimitUpper, so there only the upper
// limit is edited. None and Basic lock both limits, and an unreadable object locks them too.
bool IsToleranceLimitLowerReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto dim = fx::Readable<T>(object);
  if (dim.isNull()) return true;
  const int display = ToleranceDisplay(*dim);
  return display == kNone || display == kSymmetrical || display == kBasic;
}

bool IsToleranceLimitUpperReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto dim = fx::Readable<T>(object);
  if (dim.isNull()) return true;
  const int display = ToleranceDisplay(*dim);
  return display == kNone || display == kBasic;
}

// Tolerance precisions, primary and alternate: editable for a tolerance
// that is shown (not "Basic") or for limits.
bool IsTolerancePrecisionReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto dim = fx::Readable<T>(object);
  if (dim.isNull()) return true;
  // Reads dimtol and the gap's sign directly instead of the display. dimtol with a negative gap
  // (Basic) is locked. dimlim alone, with dimtol off, unlocks the row. dimtol with a positive gap
  // unlocks it whether or not dimlim is also set.
  return !((dim->dimtol() && dim->dimgap() >= 0.0) || ToleranceDisplay(*dim) == kLimits);
}
}  // namespace

// The table is built once on the first call. Rows with no range, such as the text offset and both
// tolerance limits, take any finite value the row accepts, negative ones included.
const fx::Rows& CFxDimensionPE::Table() {
  using namespace fx;
  using Ty = CFxPropertyType;
  // The x and y position rows read through codec::UcsAxis, the same UCS frame in which
  // SetTextPositionAxis writes. Prefix and suffix both edit dimpost and are told apart by the
  // boolean. The tolerance zero toggles use bits 4 and 8 of dimtzin, the same numbers as the first
  // argument of the primary toggles. The inspection rows pass nullptr where other rows pass a name
  // string.
  static const Rows rows = fx::Table({
      Section(kGeneral, {YesNoText<T, &IsAssociative<T>>(QT_TRANSLATE_NOOP("property_types", "Associative"),
                                                         "General_Associative")
                             .Declared(kAuto)}),
      Section(kMisc, {Id<T, &T::dimensionStyle, &SetDimStyle>(kDimStyle, "Misc_DimStyle").Declared(kAuto)}),
      Section(kLinesArrows, {DimDouble<T, &T::dimasz, &T::setDimasz, kSize>(
                                QT_TRANSLATE_NOOP("property_types", "Arrow size"), "Lines_Arrows_ArrowSize")}),
      Section(
          kText,
          {
              ColorValue<T, &FillColor, &SetFillColor>(QT_TRANSLATE_NOOP("property_types", "Fill color"),
                                                       "Text_FillColor", &Ty::kBackgroundColorGUID),
              ColorValue<T, &T::dimclrt, &T::setDimclrt>(QT_TRANSLATE_NOOP("property_types", "Text color"),
                                                         "Text_TextColor"),
              DimDouble<T, &T::dimtxt, &T::setDimtxt, kSizeAboveZero>(
                  QT_TRANSLATE_NOOP("property_types", "Text height"), "Text_Height"),
              // A negative gap is how "Basic" tolerance is kept.
              DimDouble<T, &T::dimgap, &T::setDimgap>(QT_TRANSLATE_NOOP("property_types", "Text offset"),
                                                      "Text_Offset"),
              RecordId<T, &T::dimtxsty, &T::setDimtxsty, OdDbTextStyleTableRecord>(row::kTextStyle, "Text_TextStyle"),
              // Moving the text makes its position the user's, even to where it is.
              Direct(QT_TRANSLATE_NOOP("property_types", "Position x"), kDouble, "Text_CoordinateX",
                     &FieldGet<codec::UcsAxis<0>, T, &T::textPosition>, &SetPositionX, &Ty::kCoordinateXGUID),
              Direct(QT_TRANSLATE_NOOP("property_types", "Position y"), kDouble, "Text_CoordinateY",
                     &FieldGet<codec::UcsAxis<1>, T, &T::textPosition>, &SetPositionY, &Ty::kCoordinateYGUID),
              Angle<T, &T::textRotation, &T::setTextRotation>(QT_TRANSLATE_NOOP("property_types", "Rotation"),
                                                              "Text_Rotation"),
              Text<T, &T::dimensionText, &SetTextOverride>(QT_TRANSLATE_NOOP("property_types", "Text override"),
                                                           "Text_Override")
                  .Declared(kAuto)
                  .ReadOnlyWhen(&IsTextOverrideReadOnly),
          }),
      Section(kFit,
              {
                  DimRatio<T, &T::dimscale, &T::setDimscale, kNotNegative>(
                      QT_TRANSLATE_NOOP("property_types", "Dim scale overall"), "Fit_DimScaleOverall")
                      .ReadOnlyWhen(&IsDimScaleOverallReadOnly),
                  Choose<T, &T::dimtmove, &T::setDimtmove, kTextMovements>(
                      QT_TRANSLATE_NOOP("property_types", "Text movement"), "Fit_TextMovement"),
              }),
      Section(kPrimaryUnits,
              {
                  Field<codec::DecimalSeparator, T, &T::dimdsep, &T::setDimdsep>(
                      QT_TRANSLATE_NOOP("property_types", "Decimal separator"), "Primary_units_DecimalSeparator")
                      .Declared(kAuto),
                  DimDouble<T, &T::dimrnd, &T::setDimrnd, kSize>(QT_TRANSLATE_NOOP("property_types", "Dim Roundoff"),
                                                                 "Primary_units_Roundoff"),
                  PostPart<T, &T::dimpost, &T::setDimpost, true>(QT_TRANSLATE_NOOP("property_types", "Dim prefix"),
                                                                 "Primary_units_DimPrefix"),
                  PostPart<T, &T::dimpost, &T::setDimpost, false>(QT_TRANSLATE_NOOP("property_types", "Dim suffix"),
                                                                  "Primary_units_DimSuffix"),
                  // dimzin, or dimazin on angular dimensions.
                  PrimaryZeroToggle<4, 1>(QT_TRANSLATE_NOOP("property_types", "Suppress leading zeros"),
                                          "Primary_units_SuppressLeadingZeroes"),
                  PrimaryZeroToggle<8, 2>(QT_TRANSLATE_NOOP("property_types", "Suppress trailing zeros"),
                                          "Primary_units_SuppressTrailingZeroes"),
              }),
      Section(
          kTolerance,
          {
              Choose<T, &ToleranceDisplayOf, &SetToleranceDisplay, kToleranceDisplays>(
                  QT_TRANSLATE_NOOP("property_types", "Tolerance display"), "Tolerance_ToleranceDisplay"),
              DimDouble<T, &T::dimtm, &T::setDimtm>(QT_TRANSLATE_NOOP("property_types", "Tolerance limit lower"),
                                                    "Tolerance_ToleranceLimitLower")
                  .ReadOnlyWhen(&IsToleranceLimitLowerReadOnly),
              DimDouble<T, &T::dimtp, &SetToleranceLimitUpper>(
                  QT_TRANSLATE_NOOP("property_types", "Tolerance limit upper"), "Tolerance_ToleranceLimitUpper")
                  .ReadOnlyWhen(&IsToleranceLimitUpperReadOnly),
              Choose<T, &T::dimtolj, &T::setDimtolj, kToleranceVertical>(
                  QT_TRANSLATE_NOOP("property_types", "Tolerance pos vert"), "Tolerance_TolerancePosVert"),
              Precision<T, &DecimalRow, &T::dimtdec, &T::setDimtdec>(
                  QT_TRANSLATE_NOOP("property_types", "Tolerance precision"), "Tolerance_TolerancePrecision")
                  .ReadOnlyWhen(&IsTolerancePrecisionReadOnly),
              ZeroToggle<T, &T::dimtzin, &T::setDimtzin, 4>(
                  QT_TRANSLATE_NOOP("property_types", "Tolerance suppress leading zeros"),
                  "Tolerance_TolSupLeadingZeroes"),
              ZeroToggle<T, &T::dimtzin, &T::setDimtzin, 8>(
                  QT_TRANSLATE_NOOP("property_types", "Tolerance suppress trailing zeros"),
                  "Tolerance_TolSupTrailingZeroes"),
              DimDouble<T, &T::dimtfac, &T::setDimtfac, kSize>(
                  QT_TRANSLATE_NOOP("property_types", "Tolerance text height"), "Tolerance_ToleranceTextHeight"),
              // Icons of their own names (IconsOfInspectionRows).
              Field<InspectionOnOff, T, &T::inspection, &T::setInspection>(kInspectionFrameRow, nullptr),
              Field<InspectionShape, T, &T::inspectionFrame, &T::setInspectionFrame>(kInspectionFrameShapeRow, nullptr),
          }),
  });
  return rows;
}
