/*
 * Rows for one-arrow dimensions: a single arrow, the centre mark and its size, the dimension
 * line's weight, colour and linetype, the extension arc, text placement that is shown but not set,
 * the fit as plain text, and the unit rows. The centre mark lives in the single value dimcen. Its
 * sign picks the kind and its absolute value the size, so CenterMarkChoice, CenterMarkSize,
 * SetCenterMarkSize and IsCenterMarkSizeReadOnly all read or keep that sign. Table builds the list
 * once, in a function-local static.
 */
#include "providers/dimension/Dimension1ArrowPE.h"

#include "providers/dimension/UnitRows.h"

ODRX_DEFINE_MEMBERS(CFxDimension1ArrowPE, CFxDimensionPE, RXIMPL_CONSTR)

fx::DescriptorList CFxDimension1ArrowPE::s_Names;

namespace {
using T = OdDbDimension;
using namespace fx::dimension;

// These are the tags ChoiceList selects and ChosenTag returns: 0 mark, 1 line, 2 none.
enum CenterMark { kMark, kLine, kNoMark };
// The size a mark or line gets when it is turned on from none.
constexpr double kDefaultCenterMark = 0.09;

// Marks are kept as a positive dimcen, lines as a negative one, none as 0;
// choosing a mark or a line keeps the size.
struct CenterMarkChoice {
  static constexpr int kKind = fx::kAuto;
  // Take reads size before it overwrites it, so that it can keep the magnitude; it depends on
  // receiving the stored dimcen.
  static constexpr bool kEditsCurrent = true;
  typedef double Stored;
  // For example, dimcen 0.2 shows Mark, -0.2 shows Line and 0 shows None.
  static CFxVariant Show(const T*, double size) {
    return fx::ChoiceList(std::begin(kCenterMarks), std::end(kCenterMarks),
                          size > 0.0   ? kMark
                          : size < 0.0 ? kLine
                                       : kNoMark);
  }
  // Choosing Line on dimcen 0.2 stores -0.2. Choosing Mark on 0 stores 0.09. Choosing None stores
  // 0.
  static long Take(const T*, const CFxVariant& in, double& size) {
    long tag = 0;
    if (!fx::ChosenTag(in, tag)) return fx::kRefused;
    if (tag == kNoMark) {
      size = 0.0;
    } else if (tag == kMark || tag == kLine) {
      const double kept = size == 0.0 ? kDefaultCenterMark : std::fabs(size);
      size = tag == kMark ? kept : -kept;
    } else {
      // A tag outside the three leaves dimcen unwritten.
      return fx::kApplied;
    }
    return fx::kWrite;
  }
};

double CenterMarkSize(const T* dim) { return std::fabs(dim->dimcen()); }

// Keeps the kind: with dimcen -0.1, entering 0.3 stores -0.3. At dimcen 0 it would store a
// positive size, which the read-only check below prevents.
void SetCenterMarkSize(T* dim, double size) { dim->setDimcen(dim->dimcen() < 0.0 ? -size : size); }

// The size is locked when there is no mark or line, and also when the object cannot be read.
bool IsCenterMarkSizeReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto dim = fx::Readable<T>(object);
  return dim.isNull() || dim->dimcen() == 0.0;
}

// The extension arc of radial and diametric dimensions; nothing for others.
std::optional<bool> ExtArc(const T* dim) {
  // Radial is tried before diametric. Any other dimension gets nullopt instead of a value.
  if (auto radial = OdDbRadialDimension::cast(dim)) return radial->extArcOn();
  if (auto diametric = OdDbDiametricDimension::cast(dim)) return diametric->extArcOn();
  return std::nullopt;
}

// Does nothing for other kinds, matching the empty result of ExtArc.
void SetExtArc(T* dim, bool on) {
  if (OdDbRadialDimensionPtr radial = OdDbRadialDimension::cast(dim))
    radial->setExtArcOn(on);
  else if (OdDbDiametricDimensionPtr diametric = OdDbDiametricDimension::cast(dim))
    diametric->setExtArcOn(on);
}

// The label of the choice whose tag the value is, as text; empty for none.
template <const auto& Choices>
struct ChoiceLabel {
  static constexpr int kKind = fx::kString;
  template <class V>
  static CFxVariant Show(const T*, const V& v) {
    // Compares each tag with the value converted to long; the first match wins, and its label is
    // translated in the property_values context.
    for (const fx::Choice& c : Choices)
      if (c.tag == long(v)) return CFxVariant(QCoreApplication::translate("property_values", c.label));
    // A value that matches no tag shows as empty text.
    return CFxVariant(CFxString());
  }
};
}  // namespace

const fx::Rows& CFxDimension1ArrowPE::Table() {
  using namespace fx;
  // The Arrow row reads and writes through OneArrowBlock and SetOneArrowBlock with codec::Arrow.
  // The Fit row names only dimatfit and shows it through ChoiceLabel, so it appears as text and
  // not as a list. The centre mark size refuses values that kSizeAboveZero rejects and is locked
  // by IsCenterMarkSizeReadOnly.
  static const Rows rows = fx::Table({
      Section(kLinesArrows,
              {
                  Field<codec::Arrow, T, &OneArrowBlock, &SetOneArrowBlock>(
                      QT_TRANSLATE_NOOP("property_types", "Arrow"), "Lines_Arrows_Arrow1"),
                  Field<CenterMarkChoice, T, &T::dimcen, &T::setDimcen>(
                      QT_TRANSLATE_NOOP("property_types", "CenterMark"), "Lines_Arrows_CenterMark"),
              }),
      Section(kFit, {OnWhenTrue<T, &T::dimtofl, &T::setDimtofl>(QT_TRANSLATE_NOOP("property_types", "DimLine forced"),
                                                                "Fit_DimLineForced")}),
      Section(kLinesArrows,
              {
                  DimDouble<T, &CenterMarkSize, &SetCenterMarkSize, kSizeAboveZero>(
                      QT_TRANSLATE_NOOP("property_types", "CenterMark size"), "Lines_Arrows_CenterMarkSize")
                      .ReadOnlyWhen(&IsCenterMarkSizeReadOnly),
                  Lineweight<T, &T::dimlwd, &T::setDimlwd>(QT_TRANSLATE_NOOP("property_types", "DimLine LWeight"),
                                                           "Lines_Arrows_DimLineWeight"),
                  ColorValue<T, &T::dimclrd, &T::setDimclrd>(QT_TRANSLATE_NOOP("property_types", "DimLine LColor"),
                                                             "Lines_Arrows_DimLineColor"),
                  OnWhenTrue<T, &ExtArc, &SetExtArc>(QT_TRANSLATE_NOOP("property_types", "Ext line"),
                                                     "Lines_Arrows_ExtLine1"),
                  LinetypeChoice<T, &T::getDimLinetype, &T::setDimLinetype>(
                      QT_TRANSLATE_NOOP("property_types", "DimLine LStyle"), "Lines_Arrows_DimLineStyle"),
              }),
      Section(kText,
              {
                  FractionalTypeRow(),
                  MeasurementRow(),
                  // Placed by the kind of dimension: shown, not chosen.
                  OffWhenTrue<T, &T::dimtoh, nullptr>(QT_TRANSLATE_NOOP("property_types", "Text outside align"),
                                                      "Text_OutsideAlign"),
                  Choose<T, &T::dimtad, nullptr, kTextVertical>(QT_TRANSLATE_NOOP("property_types", "Text pos vert"),
                                                                "Text_PosVert"),
                  OffWhenTrue<T, &T::dimtih, nullptr>(QT_TRANSLATE_NOOP("property_types", "Text inside align"),
                                                      "Text_InsideAlign"),
              }),
      Section(kFit, {Field<ChoiceLabel<kFits>, T, &T::dimatfit>(QT_TRANSLATE_NOOP("property_types", "Fit"), "Fit_Fit")
                         .Declared(kAuto)}),
      UnitRowsAfterMeasurement(),
  });
  return rows;
}
