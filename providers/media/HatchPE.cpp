#include "providers/media/HatchPE.h"

#include "framework/FxAnnotative.h"
#include "framework/domain/FxHatchArea.h"
#include "framework/FxObjectRows.h"
#include "framework/domain/FxStrings.h"

#include "FxHatchPatterns.h"
#include "FxSystemServices.h"

ODRX_DEFINE_MEMBERS(CFxHatchPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxHatchPE::s_Names;

namespace {
using H = OdDbHatch;

const char* const kPattern = QT_TRANSLATE_NOOP("property_groups", "Pattern");
const CFxString kUserDefinedName = QStringLiteral("_U");

const fx::Choice kIslandStyles[] = {
    {QT_TRANSLATE_NOOP("property_values", "Normal"), OdDbHatch::kNormal},
    {QT_TRANSLATE_NOOP("property_values", "Outer"), OdDbHatch::kOuter},
    {QT_TRANSLATE_NOOP("property_values", "Ignore"), OdDbHatch::kIgnore},
};

const fx::Choice kUserDefined = {QT_TRANSLATE_NOOP("property_values", "User-defined"), OdDbHatch::kUserDefined};
const fx::Choice kPredefined = {QT_TRANSLATE_NOOP("property_values", "Predefined"), OdDbHatch::kPreDefined};
const fx::Choice kCustomPattern = {QT_TRANSLATE_NOOP("property_values", "Custom"), OdDbHatch::kCustomDefined};

// Scale and spacing: the only refusals of a hatch that say why.

int Measurement(const OdDbObject* object) {
  const CFxDatabase* db = fx::HostDatabase(object);
  return db ? db->GetMeasurement() : 0;
}

CFxHatchPatternLibrary* Library() { return GetFxSystemServices()->GetHatchPatternLibrary(); }

// The library's names of a kind; false when it fails.
bool PatternNames(const OdDbObject* object, int kind, std::vector<CFxString>& names) {
  return Library()->GetPatternNames(kind, Measurement(object), names) == 0;
}

// A pattern name as the list shows it: without "ACAD_" and "_eng", and
// without "_iso" when it ends so.
CFxString DisplayedName(CFxString name) {
  name.remove(QStringLiteral("ACAD_"), Qt::CaseSensitive);
  name.remove(QStringLiteral("_eng"), Qt::CaseSensitive);
  if (name.endsWith(QStringLiteral("_iso"), Qt::CaseSensitive)) name.remove(QStringLiteral("_iso"), Qt::CaseSensitive);
  return name;
}

// Gives the hatch the library's pattern, keeping its angle and scale;
// nothing when the library has no such pattern.
long ApplyPattern(OdDbHatch* hatch, OdDbHatch::HatchPatternType type, const CFxString& name) {
  OdHatchPattern lines;
  if (!Library()->GetPatternDefinition(type, Measurement(hatch), name, lines)) return fx::kRefused;
  hatch->setPattern(type, fx::ToOdString(name), hatch->patternAngle(), hatch->patternScale(), lines);
  return fx::kApplied;
}

bool IsUserDefined(const OdDbObject* object) {
  auto hatch = fx::Readable<OdDbHatch>(object);
  return hatch.get() && hatch->patternType() == OdDbHatch::kUserDefined;
}

bool IsGradient(const OdDbObject* object) {
  auto hatch = fx::Readable<OdDbHatch>(object);
  return hatch.get() && hatch->isGradient();
}

double PatternAngle(const OdDbHatch* hatch) { return fx::PositiveAngle(hatch->patternAngle()); }

// The origin with the elevation, in the world: the hatch's plane is the
// one of its normal at its elevation.
OdGePoint3d WorldOrigin(const H* hatch) {
  const OdGePoint2d o = hatch->originPoint();
  return OdGeMatrix3d::planeToWorld(hatch->normal()) * OdGePoint3d(o.x, o.y, hatch->elevation());
}

// The point with the new coordinate goes back into the hatch's plane, so a
// UCS that is turned or tilted against it reads back what was typed.
long SetWorldOrigin(H* hatch, const OdGePoint3d& world) {
  const OdGePoint3d inPlane = OdGeMatrix3d::worldToPlane(hatch->normal()) * world;
  if (!fx::IsFinitePoint(inPlane)) return fx::kRefused;
  hatch->setOriginPoint(OdGePoint2d(inPlane.x, inPlane.y));
  return fx::kApplied;
}

template <int Index>
std::optional<OdCmColor> GradientColor(const H* hatch) {
  OdCmColorArray colors;
  OdGeDoubleArray values;
  hatch->getGradientColors(colors, values);
  return Index < int(colors.size()) ? std::optional<OdCmColor>(colors[Index]) : std::nullopt;
}

// Custom only when the library offers custom patterns, or the hatch has one.
CFxVariant GetPatternType(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto hatch = fx::Readable<OdDbHatch>(object);
  if (hatch.isNull()) return CFxVariant();
  std::vector<CFxString> custom;
  const bool offersCustom = PatternNames(object, OdDbHatch::kCustomDefined, custom) && !custom.empty();
  if (offersCustom || hatch->patternType() == OdDbHatch::kCustomDefined)
    return fx::ChoiceList({kUserDefined, kPredefined, kCustomPattern}, hatch->patternType());
  return fx::ChoiceList({kUserDefined, kPredefined}, hatch->patternType());
}

// The library's patterns of the hatch's type by their shown names, tagged
// by position; a pattern the library does not list follows them, chosen.
CFxVariant GetPatternName(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto hatch = fx::Readable<OdDbHatch>(object);
  if (hatch.isNull()) return CFxVariant();
  const CFxString own = DisplayedName(fx::ToQString(hatch->patternName()));
  if (hatch->patternType() == OdDbHatch::kUserDefined) return CFxVariant(fx::ToQString(hatch->patternName()));
  std::vector<CFxString> names;
  PatternNames(object, hatch->patternType(), names);
  CFxVariantCollection list(-1);
  for (size_t i = 0; i < names.size(); ++i) {
    const CFxString shown = DisplayedName(names[i]);
    if (list.GetCurrent() < 0 && shown == own) list.SetCurrent(long(i));
    list.Add(CFxVariantCollectionElement(CFxVariant(shown), CFxVariant(long(i))));
  }
  if (list.GetCurrent() < 0) {
    list.SetCurrent(long(names.size()));
    list.Add(CFxVariantCollectionElement(CFxVariant(own), CFxVariant(long(names.size()))));
  }
  return CFxVariant(list);
}

// A predefined or custom type takes the library's first pattern of that
// kind; a library that fails or lists nothing leaves the hatch as it is.
// The type it has already keeps the hatch's own pattern.
long SetPatternType(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto hatch = fx::Writable<OdDbHatch>(object);
  long tag = 0;
  if (hatch.isNull() || !fx::ChosenTag(value, tag)) return fx::kRefused;
  if (tag == hatch->patternType()) return fx::kApplied;
  if (tag == OdDbHatch::kUserDefined) {
    hatch->setPattern(OdDbHatch::kUserDefined, fx::ToOdString(kUserDefinedName));
    return fx::kApplied;
  }
  if (tag != OdDbHatch::kPreDefined && tag != OdDbHatch::kCustomDefined) return fx::kApplied;
  std::vector<CFxString> names;
  if (!PatternNames(object, tag, names) || names.empty()) return fx::kRefused;
  return ApplyPattern(hatch.get(), OdDbHatch::HatchPatternType(tag), names.front());
}

// The chosen element's tag is its place in the library's list, which gives
// the full name (the shown one may have lost a prefix); the hatch's own
// pattern at the end of the list and unknown tags change nothing.
long SetPatternName(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto hatch = fx::Writable<OdDbHatch>(object);
  long tag = 0;
  if (hatch.isNull() || !fx::ChosenTag(value, tag)) return fx::kRefused;
  std::vector<CFxString> names;
  if (hatch->patternType() == OdDbHatch::kUserDefined || !PatternNames(object, hatch->patternType(), names))
    return fx::kRefused;
  if (tag < 0 || tag >= long(names.size())) return fx::kApplied;
  return ApplyPattern(hatch.get(), hatch->patternType(), names[size_t(tag)]);
}

// Name and scale belong to a library pattern; a user-defined one has its
// spacing instead.
bool IsPatternNameReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  return IsGradient(object) || IsUserDefined(object);
}

bool IsSpacingReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  return IsGradient(object) || !IsUserDefined(object);
}

const fx::Rows& PatternRows() {
  using namespace fx;
  // The type and name lists hold what the pattern library offers.
  static const Rows rows = fx::Table({
      Section(kPattern,
              {
                  Direct(QT_TRANSLATE_NOOP("property_types", "Type"), kAuto, "Pattern_Type", &GetPatternType,
                         &SetPatternType),
                  Direct(QT_TRANSLATE_NOOP("property_types", "Pattern name"), kAuto, "Pattern_PatternName",
                         &GetPatternName, &SetPatternName)
                      .ReadOnlyWhen(&IsPatternNameReadOnly),
                  Angle<H, &PatternAngle, &H::setPatternAngle>(QT_TRANSLATE_NOOP("property_types", "Angle"),
                                                               "Pattern_Angle"),
                  Ratio<H, &H::patternScale, &H::setPatternScale, kPositiveInput>(
                      QT_TRANSLATE_NOOP("property_types", "Scale"), "Pattern_Scale")
                      .ReadOnlyWhen(&IsPatternNameReadOnly),
                  Number<H, &H::patternSpace, &H::setPatternSpace, kPositiveInput>(
                      QT_TRANSLATE_NOOP("property_types", "Spacing"), "Pattern_Spacing")
                      .ReadOnlyWhen(&IsSpacingReadOnly),
              }),
  });
  return rows;
}

bool IsCentered(const H* hatch) { return hatch->gradientShift() == 0.0; }

// Shown, not edited: a gradient is edited in the host's gradient dialog.
const fx::Rows& GradientRows() {
  using namespace fx;
  using Ty = CFxPropertyType;
  static const Rows rows = fx::Table({
      Section(kPattern,
              {
                  ColorValue<H, &GradientColor<0>>(QT_TRANSLATE_NOOP("property_types", "Color 1"), "Pattern_Color1and2",
                                                   &Ty::kHatchColorGUID),
                  ColorValue<H, &GradientColor<1>>(QT_TRANSLATE_NOOP("property_types", "Color 2"), "Pattern_Color1and2",
                                                   &Ty::kHatchColorGUID),
                  Angle<H, &H::gradientAngle>(QT_TRANSLATE_NOOP("property_types", "Gradient Angle"),
                                              "Pattern_GradientAngle"),
                  Field<codec::Flag<kYes, kNo>, H, &IsCentered>(QT_TRANSLATE_NOOP("property_types", "Centered"),
                                                                "Pattern_Centered"),
              }),
  });
  return rows;
}

const fx::AnnotativeGroup& HatchAnnotativeGroup() {
  static const fx::AnnotativeGroup group(fx::AnnotativeRow<H>(kPattern),
                                         {fx::AnnotationScaleRow<H>(kPattern, CFxHatchPE::kEditAnnotationScales)});
  return group;
}

double AdditiveAreaOf(const H* hatch) { return fx::AdditiveArea(hatch); }

// The union's area over the objects, a Double.
CFxVariant GetAdditiveAreaOf(const OdArray<OdDbObjectId>& objects, const CFxPropertyDescription*) {
  return CFxVariant(fx::AdditiveArea(objects), true);
}

const fx::Rows& AdditiveAreaRows() {
  using namespace fx;
  static const Rows rows = Section(
      kGeometry,
      {Number<H, &AdditiveAreaOf>(QT_TRANSLATE_NOOP("property_types", "Additive area"), "Geometry_AdditiveArea")
           .Declared(kAuto)
           .Acting(&GetAdditiveAreaOf, QT_TRANSLATE_NOOP("CFxHatchPE", "Get additive area"))});
  return rows;
}

}  // namespace

CFxString CFxHatchPE::GetClassNameW(const OdDbObject* object) const {
  if (IsGradient(object)) return QCoreApplication::translate("entity_types", "Gradient");
  return fx::Provider<CFxHatchPE, CFxEntityPE, OdDbHatch>::GetClassNameW(object);
}

void CFxHatchPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  auto hatch = fx::Readable<OdDbHatch>(object);
  if (hatch.isNull()) return;
  fx::AddDynamicRows(container, hatch->isGradient() ? GradientRows() : PatternRows(), "CFxHatchPE");
  fx::AddDynamicRows(container, HatchAnnotativeGroup().For(fx::IsAnnotative(object)), "CFxHatchPE");
  fx::AddDynamicRows(container, AdditiveAreaRows(), "CFxHatchPE");
}

namespace {

// "No" removes the tie to the boundary objects; the command line says so
// when there was one.
void SetAssociative(H* hatch, bool associative) {
  if (associative) {
    hatch->setAssociative(true);
  } else if (hatch->associative()) {
    hatch->setAssociative(false);
    GetFxSystemServices()->WriteLine(QCoreApplication::translate("errors", "Hatch boundary relation removed."));
  }
}

}  // namespace

const fx::Rows& CFxHatchPE::Table() {
  using namespace fx;
  using Ty = CFxPropertyType;
  static const Rows rows = fx::Table({
      Section(kPattern,
              {
                  Field<codec::UcsAxis<0>, H, &WorldOrigin, &SetWorldOrigin>(
                      QT_TRANSLATE_NOOP("property_types", "Origin X"), "Pattern_OriginX", &Ty::kCoordinateXGUID),
                  Field<codec::UcsAxis<1>, H, &WorldOrigin, &SetWorldOrigin>(
                      QT_TRANSLATE_NOOP("property_types", "Origin Y"), "Pattern_OriginY", &Ty::kCoordinateYGUID),
                  YesNo<H, &H::associative, &SetAssociative>(QT_TRANSLATE_NOOP("property_types", "Associative"),
                                                             "General_Associative"),
                  Choose<H, &H::hatchStyle, &H::setHatchStyle, kIslandStyles>(
                      QT_TRANSLATE_NOOP("property_types", "Internal region detection"), "Pattern_IslandDetection"),
              }),
      Section(kGeometry,
              {
                  Number<H, &H::elevation, &H::setElevation>(QT_TRANSLATE_NOOP("property_types", "Elevation"),
                                                             "Geometry_Elevation")
                      .Declared(kAuto),
                  Number<H, &H::getArea>(row::kArea, "Geometry_Area").Declared(kAuto),
              }),
  });
  return rows;
}
