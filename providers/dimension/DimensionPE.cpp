#include "providers/dimension/DimensionPE.h"
#include "framework/domain/FxStrings.h"

#include "FxConstraintUtils.h"

ODRX_DEFINE_MEMBERS(CFxDimensionPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxDimensionPE::s_Names;

namespace {
using T = OdDbDimension;
using namespace fx::dimension;

enum Tolerance { kNone, kSymmetrical, kDeviation, kLimits, kBasic };
// The nudge that keeps equal limits apart ("Deviation"), and the gap that
// marks "Basic" on a dimension whose gap was 0.
constexpr double kApart = 1e-8;

template <int Axis>
long SetTextPositionAxis(OdDbObject* object, const CFxVariant& value) {
  auto dim = fx::Writable<T>(object);
  if (dim.isNull() || !fx::IsFiniteDouble(value)) return fx::kRefused;
  dim->useSetTextPosition();
  OdGePoint3d point = fx::ToUcs(object, dim->textPosition());
  if (point[Axis] == value.GetDouble()) return fx::kApplied;
  point[Axis] = value.GetDouble();
  dim->setTextPosition(fx::ToWcs(object, point));
  return fx::kApplied;
}

constexpr fx::RowName kInspectionFrameRow = {QT_TRANSLATE_NOOP("property_types", "Inspection frame")};
constexpr fx::RowName kInspectionFrameShapeRow = {QT_TRANSLATE_NOOP("property_types", "Inspection frame shape")};

// The inspection rows' icons follow no folder rule.
void IconsOfInspectionRows(const CKestrelonContainerPtr& container) {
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

void CFxDimensionPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  fx::Retype(container, fx::kMisc, kDimStyle, fx::kObjectId, CFxPropertyType::kDimStyleGUID);
  fx::Retype(container, fx::kText, fx::row::kTextStyle, fx::kObjectId, CFxPropertyType::kTextStyleGUID);
  IconsOfInspectionRows(container);
  if (fx::Readable<T>(object).isNull()) return;
  fx::AddDynamicRows(container, AnnotativeRows<T>(fx::IsAnnotative(object)), "CFxDimensionPE");
}

namespace {
CFxVariant GetAssociative(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  if (fx::Readable<T>(object).isNull()) return CFxVariant();
  return CFxVariant(QCoreApplication::translate("property_values",
                                                fx::IsAssociativeDimension(object) ? fx::kYes.label : fx::kNo.label));
}

// Without a background fill the colour reads as none.
CFxVariant GetFillColor(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto dim = fx::Readable<T>(object);
  if (dim.isNull()) return CFxVariant();
  return CFxVariant(dim->dimtfill() == 0 ? OdCmColor(OdCmEntityColor::kNone) : dim->getBgrndTxtColor());
}

CFxVariant GetDimensionDecimalSeparator(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto dim = fx::Readable<T>(object);
  return dim.get() ? CFxVariant(CFxString(QChar(ushort(dim->dimdsep())))) : CFxVariant();
}

// The tolerance display of a dimension: 0 none, 1 symmetrical, 2
// deviation, 3 limits, 4 basic.
int ToleranceDisplay(const OdDbDimension& dim) {
  if (dim.dimgap() < 0.0) return kBasic;
  if (dim.dimtol()) return dim.dimtp() == dim.dimtm() ? kSymmetrical : kDeviation;
  return dim.dimlim() ? kLimits : kNone;
}

CFxVariant GetToleranceDisplay(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto dim = fx::Readable<T>(object);
  return dim.get()
             ? fx::ChoiceList(std::begin(kToleranceDisplays), std::end(kToleranceDisplays), ToleranceDisplay(*dim))
             : CFxVariant();
}

CFxVariant GetInspectionFrame(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto dim = fx::Readable<T>(object);
  if (dim.isNull()) return CFxVariant();
  return ChoicesAt("CFxDimensionPE", {kInspectionFrame[0], kInspectionFrame[1]}, dim->inspection() ? 0 : 1);
}

CFxVariant GetInspectionFrameShape(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto dim = fx::Readable<T>(object);
  if (dim.isNull()) return CFxVariant();
  const int frame = dim->inspectionFrame();
  const long selected = (frame & 1) ? 1 : (frame & 2) ? 2 : 0;
  return ChoicesAt("CFxDimensionPE",
                   {kInspectionFrameShape[0], kInspectionFrameShape[1], kInspectionFrameShape[2]}, selected);
}

// A new style replaces the dimension's overrides and decides whether it
// is annotative.
long SetDimStyle(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto dim = fx::Writable<T>(object);
  if (dim.isNull() || value.GetType() != CFxVariant::kObjectId) return fx::kRefused;
  const OdDbObjectId style = value.GetId();
  if (style.isNull()) return fx::kApplied;
  if (!IsRecordOf<OdDbDimStyleTableRecord>(style, dim.get())) return fx::kRefused;
  dim->setDimensionStyle(style);
  dim->setDimstyleData(style);
  CFxObjectAnnotationContext::SetAnnotativeByStyle(dim->objectId());
  return fx::kApplied;
}

// Fill mode: 0 none, 1 the drawing's background, 2 the colour.
long SetFillColor(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto dim = fx::Writable<T>(object);
  if (dim.isNull() || value.GetType() != CFxVariant::kColor) return fx::kRefused;
  const OdCmColor color = value.GetColor();
  const OdInt16 mode = color.colorMethod() == OdCmEntityColor::kNone         ? 0
                       : color.colorMethod() == OdCmEntityColor::kForeground ? 1
                                                                             : 2;
  dim->setBgrndTxtColor(color, mode);
  return fx::kApplied;
}

long SetPositionX(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  return SetTextPositionAxis<0>(object, value);
}

long SetPositionY(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  return SetTextPositionAxis<1>(object, value);
}

// A constraint dimension shows its constraint's expression; it keeps it.
long SetTextOverride(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto dim = fx::Writable<T>(object);
  if (dim.isNull() || value.GetType() != CFxVariant::kString) return fx::kRefused;
  if (dim->isConstraintObject()) return fx::kApplied;
  dim->setDimensionText(fx::ToOdString(value.GetString()));
  return fx::kApplied;
}

long SetDecimalSeparator(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                         const CFxVariant&) {
  auto dim = fx::Writable<T>(object);
  if (dim.isNull() || value.GetType() != CFxVariant::kString) return fx::kRefused;
  const CFxString text = value.GetString();
  if (text.size() != 1) return fx::Refuse(QT_TRANSLATE_NOOP("errors", "Decimal separator must be one character"));
  dim->setDimdsep(OdInt16(text.at(0).unicode()));
  return fx::kApplied;
}

long SetToleranceDisplay(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                         const CFxVariant&) {
  auto dim = fx::Writable<T>(object);
  long tag = 0;
  if (dim.isNull() || !fx::ChosenTag(value, tag)) return fx::kRefused;
  if (tag < kNone || tag > kBasic) return fx::kApplied;
  const double gap = std::fabs(dim->dimgap());
  dim->setDimgap(gap);
  dim->setDimtol(tag == kSymmetrical || tag == kDeviation);
  dim->setDimlim(tag == kLimits);
  if (tag == kSymmetrical) dim->setDimtm(dim->dimtp());
  if (tag == kDeviation && dim->dimtm() == dim->dimtp()) dim->setDimtm(dim->dimtp() + kApart);
  // A gap of 0 cannot carry the sign: a tiny one does.
  if (tag == kBasic) dim->setDimgap(gap > 0.0 ? -gap : -kApart);
  return fx::kApplied;
}

// A symmetrical tolerance stays symmetrical.
long SetToleranceLimitUpper(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                            const CFxVariant&) {
  auto dim = fx::Writable<T>(object);
  if (dim.isNull() || !fx::IsFiniteDouble(value)) return fx::kRefused;
  if (dim->dimtol() && dim->dimtm() == dim->dimtp()) dim->setDimtm(value.GetDouble());
  dim->setDimtp(value.GetDouble());
  return fx::kApplied;
}

long SetInspectionFrame(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto dim = fx::Writable<T>(object);
  long tag = 0;
  if (dim.isNull() || !fx::ChosenTag(value, tag)) return fx::kRefused;
  if (tag == 1 || tag == 0) dim->setInspection(tag == 1);
  return fx::kApplied;
}

long SetInspectionFrameShape(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                             const CFxVariant&) {
  auto dim = fx::Writable<T>(object);
  long tag = 0;
  if (dim.isNull() || !fx::ChosenTag(value, tag)) return fx::kRefused;
  for (const fx::Choice& shape : kInspectionFrameShape)
    if (shape.tag == tag) {
      dim->setInspectionFrame((dim->inspectionFrame() & ~7) | int(tag));
      break;
    }
  return fx::kApplied;
}

bool IsTextOverrideReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  CFxConstraintUtils* utils = GetConstraintUtils();
  CFxConstraintManager* manager = utils ? utils->GetConstraintManager() : nullptr;
  return manager && object && manager->HasConstraints(object->database());
}

bool IsDimScaleOverallReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  return fx::IsAnnotative(object);
}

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
  return !((dim->dimtol() && dim->dimgap() >= 0.0) || ToleranceDisplay(*dim) == kLimits);
}
}  // namespace

const fx::Rows& CFxDimensionPE::Table() {
  using namespace fx;
  using Ty = CFxPropertyType;
  static const Rows rows = fx::Table({
      {kGeneral, QT_TRANSLATE_NOOP("property_types", "Associative"), kAuto, nullptr, "General_Associative",
       &GetAssociative},
      {kMisc, kDimStyle, kAuto, nullptr, "Misc_DimStyle", &GetObjectId<T, &T::dimensionStyle>, &SetDimStyle},
      DimDouble<T, &T::dimasz, &T::setDimasz, kSize>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "Arrow size"),
                                                     "Lines_Arrows_ArrowSize"),
      {kText, QT_TRANSLATE_NOOP("property_types", "Fill color"), kColor, &Ty::kBackgroundColorGUID, "Text_FillColor",
       &GetFillColor, &SetFillColor},
      DimColor<T, &T::dimclrt, &T::setDimclrt>(kText, QT_TRANSLATE_NOOP("property_types", "Text color"),
                                               "Text_TextColor"),
      DimDouble<T, &T::dimtxt, &T::setDimtxt, kSizeAboveZero>(kText, QT_TRANSLATE_NOOP("property_types", "Text height"),
                                                              "Text_Height"),
      // A negative gap is how "Basic" tolerance is kept.
      DimDouble<T, &T::dimgap, &T::setDimgap>(kText, QT_TRANSLATE_NOOP("property_types", "Text offset"), "Text_Offset"),
      {kText, row::kTextStyle, kAuto, nullptr, "Text_TextStyle", &GetObjectId<T, &T::dimtxsty>,
       &SetRecordId<T, &T::setDimtxsty, OdDbTextStyleTableRecord>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Position x"), kDouble, &Ty::kCoordinateXGUID, "Text_CoordinateX",
       &GetUcsCoordinate<T, &T::textPosition, 0>, &SetPositionX},
      {kText, QT_TRANSLATE_NOOP("property_types", "Position y"), kDouble, &Ty::kCoordinateYGUID, "Text_CoordinateY",
       &GetUcsCoordinate<T, &T::textPosition, 1>, &SetPositionY},
      {kText, QT_TRANSLATE_NOOP("property_types", "Rotation"), kDouble, &Ty::kAngleGUID, "Text_Rotation",
       &GetDouble<T, &T::textRotation>, &SetDouble<T, &T::setTextRotation>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Text override"), kAuto, nullptr, "Text_Override",
       &GetText<T, &T::dimensionText>, &SetTextOverride, &IsTextOverrideReadOnly},
      DimDouble<T, &T::dimscale, &T::setDimscale, kNotNegative, false>(
          kFit, QT_TRANSLATE_NOOP("property_types", "Dim scale overall"), "Fit_DimScaleOverall",
          &IsDimScaleOverallReadOnly),
      ListChoice<T, &T::dimtmove, &T::setDimtmove, kTextMovements>(
          kFit, QT_TRANSLATE_NOOP("property_types", "Text movement"), "Fit_TextMovement"),
      {kPrimaryUnits, QT_TRANSLATE_NOOP("property_types", "Decimal separator"), kAuto, nullptr,
       "Primary_units_DecimalSeparator", &GetDimensionDecimalSeparator, &SetDecimalSeparator},
      DimDouble<T, &T::dimrnd, &T::setDimrnd, kSize>(kPrimaryUnits, QT_TRANSLATE_NOOP("property_types", "Dim Roundoff"),
                                                     "Primary_units_Roundoff"),
      PostPart<T, &T::dimpost, &T::setDimpost, true>(kPrimaryUnits, QT_TRANSLATE_NOOP("property_types", "Dim prefix"),
                                                     "Primary_units_DimPrefix"),
      PostPart<T, &T::dimpost, &T::setDimpost, false>(kPrimaryUnits, QT_TRANSLATE_NOOP("property_types", "Dim suffix"),
                                                      "Primary_units_DimSuffix"),
      // dimzin, or dimazin on angular dimensions.
      PrimaryZeroToggle<4, 1>(kPrimaryUnits, QT_TRANSLATE_NOOP("property_types", "Suppress leading zeros"),
                              "Primary_units_SuppressLeadingZeroes"),
      PrimaryZeroToggle<8, 2>(kPrimaryUnits, QT_TRANSLATE_NOOP("property_types", "Suppress trailing zeros"),
                              "Primary_units_SuppressTrailingZeroes"),
      {kTolerance, QT_TRANSLATE_NOOP("property_types", "Tolerance display"), kAuto, nullptr,
       "Tolerance_ToleranceDisplay", &GetToleranceDisplay, &SetToleranceDisplay},
      DimDouble<T, &T::dimtm, &T::setDimtm>(kTolerance, QT_TRANSLATE_NOOP("property_types", "Tolerance limit lower"),
                                            "Tolerance_ToleranceLimitLower", &IsToleranceLimitLowerReadOnly),
      {kTolerance, QT_TRANSLATE_NOOP("property_types", "Tolerance limit upper"), kAuto, nullptr,
       "Tolerance_ToleranceLimitUpper", &GetDouble<T, &T::dimtp>, &SetToleranceLimitUpper,
       &IsToleranceLimitUpperReadOnly},
      ListChoice<T, &T::dimtolj, &T::setDimtolj, kToleranceVertical>(
          kTolerance, QT_TRANSLATE_NOOP("property_types", "Tolerance pos vert"), "Tolerance_TolerancePosVert"),
      Precision<T, &DecimalRow, &T::dimtdec, &T::setDimtdec>(
          kTolerance, QT_TRANSLATE_NOOP("property_types", "Tolerance precision"), "Tolerance_TolerancePrecision",
          &IsTolerancePrecisionReadOnly),
      ZeroToggle<T, &T::dimtzin, &T::setDimtzin, 4>(
          kTolerance, QT_TRANSLATE_NOOP("property_types", "Tolerance suppress leading zeros"),
          "Tolerance_TolSupLeadingZeroes"),
      ZeroToggle<T, &T::dimtzin, &T::setDimtzin, 8>(
          kTolerance, QT_TRANSLATE_NOOP("property_types", "Tolerance suppress trailing zeros"),
          "Tolerance_TolSupTrailingZeroes"),
      DimDouble<T, &T::dimtfac, &T::setDimtfac, kSize>(
          kTolerance, QT_TRANSLATE_NOOP("property_types", "Tolerance text height"), "Tolerance_ToleranceTextHeight"),
      // Icons of their own names (IconsOfInspectionRows).
      {kTolerance, kInspectionFrameRow, kAuto, nullptr, nullptr, &GetInspectionFrame, &SetInspectionFrame},
      {kTolerance, kInspectionFrameShapeRow, kAuto, nullptr, nullptr, &GetInspectionFrameShape,
       &SetInspectionFrameShape},
  });
  return rows;
}
