#include "providers/dimension/Dimension1ArrowPE.h"

#include "providers/dimension/UnitRows.h"

ODRX_DEFINE_MEMBERS(CFxDimension1ArrowPE, CFxDimensionPE, RXIMPL_CONSTR)

fx::DescriptorList CFxDimension1ArrowPE::s_Names;

namespace {
using T = OdDbDimension;
using namespace fx::dimension;

enum CenterMark { kMark, kLine, kNoMark };
// The size a mark or line gets when it is turned on from none.
constexpr double kDefaultCenterMark = 0.09;

CFxVariant GetCenterMark(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto dim = fx::Readable<T>(object);
  if (dim.isNull()) return CFxVariant();
  const double size = dim->dimcen();
  return fx::ChoiceList(std::begin(kCenterMarks), std::end(kCenterMarks),
                        size > 0.0 ? kMark : size < 0.0 ? kLine : kNoMark);
}

// Marks are kept as a positive dimcen, lines as a negative one, none as 0.
long SetCenterMark(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto dim = fx::Writable<T>(object);
  long tag = 0;
  if (dim.isNull() || !fx::ChosenTag(value, tag)) return fx::kRefused;
  if (tag == kNoMark) {
    dim->setDimcen(0.0);
  } else if (tag == kMark || tag == kLine) {
    const double size = dim->dimcen() == 0.0 ? kDefaultCenterMark : std::fabs(dim->dimcen());
    dim->setDimcen(tag == kMark ? size : -size);
  }
  return fx::kApplied;
}

CFxVariant GetCenterMarkSize(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto dim = fx::Readable<T>(object);
  return dim.get() ? CFxVariant(std::fabs(dim->dimcen()), true) : CFxVariant();
}

long SetCenterMarkSize(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto dim = fx::Writable<T>(object);
  if (dim.isNull() || !fx::IsFiniteDouble(value)) return fx::kRefused;
  return fx::Checked(kSizeAboveZero, value.GetDouble(), [&dim](double size) {
    dim->setDimcen(dim->dimcen() < 0.0 ? -size : size);
    return fx::kApplied;
  });
}

bool IsCenterMarkSizeReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto dim = fx::Readable<T>(object);
  return dim.isNull() || dim->dimcen() == 0.0;
}

// The extension arc of radial and diametric dimensions; nothing for others.
CFxVariant GetExtArc(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  bool on = false;
  if (auto radial = fx::Readable<OdDbRadialDimension>(object))
    on = radial->extArcOn();
  else if (auto diametric = fx::Readable<OdDbDiametricDimension>(object))
    on = diametric->extArcOn();
  else
    return CFxVariant();
  return fx::ChoiceList({kOnTrue, kOffFalse}, on ? kOnTrue.tag : kOffFalse.tag);
}

long SetExtArc(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  long tag = 0;
  if (fx::Writable<T>(object).isNull() || !fx::ChosenTag(value, tag)) return fx::kRefused;
  if (tag != kOnTrue.tag && tag != kOffFalse.tag) return fx::kApplied;
  if (OdDbRadialDimensionPtr radial = OdDbRadialDimension::cast(object))
    radial->setExtArcOn(tag == kOnTrue.tag);
  else if (OdDbDiametricDimensionPtr diametric = OdDbDiametricDimension::cast(object))
    diametric->setExtArcOn(tag == kOnTrue.tag);
  return fx::kApplied;
}

// The fit setting's label, as text.
CFxVariant GetFitText(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto dim = fx::Readable<T>(object);
  if (dim.isNull()) return CFxVariant();
  const int fit = dim->dimatfit();
  return CFxVariant(fit >= 0 && fit < int(std::size(kFits)) ? QCoreApplication::translate("property_values", kFits[fit].label)
                                                            : CFxString());
}
}  // namespace

const fx::Rows& CFxDimension1ArrowPE::Table() {
  using namespace fx;
  static const Rows rows = fx::Table({
      {kLinesArrows, QT_TRANSLATE_NOOP("property_types", "Arrow"), kAuto, nullptr, "Lines_Arrows_Arrow1", &GetOneArrow,
       &SetOneArrow},
      {kLinesArrows, QT_TRANSLATE_NOOP("property_types", "CenterMark"), kAuto, nullptr, "Lines_Arrows_CenterMark",
       &GetCenterMark, &SetCenterMark},
      OnWhenTrue<T, &T::dimtofl, &T::setDimtofl>(kFit, QT_TRANSLATE_NOOP("property_types", "DimLine forced"),
                                                 "Fit_DimLineForced"),
      {kLinesArrows, QT_TRANSLATE_NOOP("property_types", "CenterMark size"), kAuto, nullptr,
       "Lines_Arrows_CenterMarkSize", &GetCenterMarkSize, &SetCenterMarkSize, &IsCenterMarkSizeReadOnly},
      DimLineweight<T, &T::dimlwd, &T::setDimlwd>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "DimLine LWeight"),
                                                  "Lines_Arrows_DimLineWeight"),
      DimColor<T, &T::dimclrd, &T::setDimclrd>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "DimLine LColor"),
                                               "Lines_Arrows_DimLineColor"),
      {kLinesArrows, QT_TRANSLATE_NOOP("property_types", "Ext line"), kAuto, nullptr, "Lines_Arrows_ExtLine1",
       &GetExtArc, &SetExtArc},
      LinetypeChoice<T, &T::getDimLinetype, &T::setDimLinetype>(
          kLinesArrows, QT_TRANSLATE_NOOP("property_types", "DimLine LStyle"), "Lines_Arrows_DimLineStyle"),
      FractionalTypeRow(),
      MeasurementRow(),
      // Placed by the kind of dimension: shown, not chosen.
      {kText, QT_TRANSLATE_NOOP("property_types", "Text outside align"), kAuto, nullptr, "Text_OutsideAlign",
       &GetFlagChoice<T, &T::dimtoh, kOffTrue, kOnFalse>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Text pos vert"), kAuto, nullptr, "Text_PosVert",
       &GetListChoice<T, &T::dimtad, &T::setDimtad, kTextVertical>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Text inside align"), kAuto, nullptr, "Text_InsideAlign",
       &GetFlagChoice<T, &T::dimtih, kOffTrue, kOnFalse>},
      {kFit, QT_TRANSLATE_NOOP("property_types", "Fit"), kAuto, nullptr, "Fit_Fit", &GetFitText},
      UnitRowsAfterMeasurement(),
  });
  return rows;
}
