/*
 * Builds the read-only property table for dimension style records. It is one section of rows, and
 * each row pairs a display name with either a getter of OdDbDimStyleTableRecord or a helper in the
 * anonymous namespace that derives a value from one or more settings. Table() builds the rows on
 * its first call and returns the same static list after that. Arrowhead rows turn a block id into
 * a name and position pair through kArrowNames. Other helpers reduce signed or packed settings to
 * a flag or a code, such as a negative dimgap meaning framed text. Several rows read the same
 * getter, so they show the same raw value.
 */
#include "providers/dimension/DimensionStylePE.h"

#include "providers/dimension/DimensionRows.h"
#include "framework/domain/FxStrings.h"

// Gives storage to the static descriptor list that the class declares, so there is one instance
// for the provider.
fx::DescriptorList CFxDimensionStylePE::s_Names;

namespace {
using R = OdDbDimStyleTableRecord;
using namespace fx;

// Every row of the table goes into this single section.
const char* const kCategory = "General";

// Arrowhead names as OdDmUtil::arrowName gives them, at the positions of the
// arrow table; the default closed filled arrowhead has no name.
const wchar_t* const kArrowNames[21] = {
    L"",         L"ClosedBlank", L"Closed",   L"Dot",      L"ArchTick",   L"Oblique",     L"Open",
    L"Origin",   L"Origin2",     L"Open90",   L"Open30",   L"DotSmall",   L"DotBlank",    L"Small",
    L"BoxBlank", L"BoxFilled",   L"DatumBlank", L"DatumFilled", L"Integral", L"None", L"",
};

// One element: the arrowhead's name and the position of the first entry
// of that name, 21 for none.
struct ArrowElement {
  // Matches the collection-element variant that Show builds, so the row's declared kind agrees
  // with its value.
  static constexpr int kKind = kCollectionElement;
  // Finds the position by a case-insensitive linear scan of kArrowNames, stopping at the first
  // match. A name that matches no entry runs the loop to its end and gives 21. For example "Dot"
  // stops at 3, and "oblique" matches "Oblique" at 5 because iCompare ignores case.
  static CFxVariant Show(const R*, const OdDbObjectId& block) {
    const OdString name = OdDmUtil::arrowName(block);
    long index = 0;
    while (index < 21 && name.iCompare(kArrowNames[index]) != 0) ++index;
    // The pair holds the arrowhead name as a QString first and the table position second.
    return CFxVariant(CFxVariantCollectionElement(CFxVariant(fx::ToQString(name)), CFxVariant(index)));
  }
};

// Get is a record getter that returns an arrowhead block id, and no setter is passed. This lets
// the start, end and leader arrow rows share ArrowElement's name and position logic.
template <auto Get>
Row Arrowhead(const char* name) {
  return Field<ArrowElement, R, Get>(name, nullptr);
}

CFxVariant YesNoValue(bool yes) {
  // Turns a flag into the translated Yes or No label in the property_values context, so it can sit
  // inside a composite value such as the fixed-length pair.
  return CFxVariant(QCoreApplication::translate("property_values", yes ? kYes.label : kNo.label));
}

// "\X" in the primary text puts the alternate units below it.
bool IsBelowPrimaryUnits(const R* style) { return fx::ToQString(style->dimpost()).contains(QLatin1String("\\X")); }
// The two dual-unit placement rows are exact complements, so for any style one shows true and the
// other false.
bool IsAfterPrimaryUnits(const R* style) { return !IsBelowPrimaryUnits(style); }

// Only the sign of dimlfac is tested: -1.0 gives true, while 0.0 and 2.0 give false.
bool FollowsSheet(const R* style) { return style->dimlfac() < 0.0; }

// Only a negative dimgap counts as framed. ToleranceCalculation uses the same test to detect basic
// dimensions.
bool FramesText(const R* style) { return style->dimgap() < 0.0; }

// Whether the extension lines have a fixed length, and that length.
CFxVariant GetFixedLength(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  // An object that cannot be read as a dimension style record yields an empty variant instead of a
  // pair.
  auto style = Readable<R>(object);
  if (style.isNull()) return CFxVariant();
  // Pairs the fixed-length flag, shown as Yes or No, with the dimfxl length. The length is
  // included even when the flag is off.
  return CFxVariant(CFxVariantCollectionElement(YesNoValue(style->dimfxlon()), CFxVariant(style->dimfxl(), true)));
}

// A dimtfill of 0 gives no fill and 1 gives the foreground colour. Any other value, such as 2,
// returns the stored dimtfillclr colour.
OdCmColor TextFill(const R* style) {
  switch (style->dimtfill()) {
    case 0: return OdCmColor(OdCmEntityColor::kNone);
    case 1: return OdCmColor(OdCmEntityColor::kForeground);
    default: return style->dimtfillclr();
  }
}

// 1 horizontal inside, else 0 horizontal outside, 2 aligned with the line.
long TextAlignment(const R* style) { return style->dimtih() ? 1 : style->dimtoh() ? 0 : 2; }

// 0 none, 1 symmetrical, 2 deviation, 3 limits, 4 basic.
long ToleranceCalculation(const R* style) {
  // basic uses the same negative-gap test as FramesText.
  const bool tol = style->dimtol(), lim = style->dimlim(), basic = style->dimgap() < 0.0;
  // Starts at 3 so that combinations no test below matches stay as limits. Examples are tol and
  // lim both set, or lim set alone.
  long code = 3;
  // Gives 0 only when all three flags are off.
  if (!tol && !lim && !basic) code = 0;
  // When tol is set without lim, equal upper and lower values give symmetrical and unequal ones
  // give deviation. For example, dimtp 0.1 with dimtm 0.1 gives 1, and 0.1 with 0.2 gives 2. This
  // result stands even with basic set, because the next test needs tol off.
  if (tol && !lim) code = style->dimtm() == style->dimtp() ? 1 : 2;
  // Runs last, so it decides whenever basic is set without tol: lim set gives 3, and otherwise 4.
  if (basic && !tol) code = lim ? 3 : 4;
  return code;
}
}  // namespace

// Built on the first call and kept in a function-local static, so later calls return the same rows
// by reference without rebuilding them.
const fx::Rows& CFxDimensionStylePE::Table() {
  // Rows that name a local helper instead of a record getter, such as IsBelowPrimaryUnits,
  // TextFill or ToleranceCalculation, show values derived from several settings rather than one
  // raw setting.
  static const Rows rows = fx::Table({
      Section(kCategory,
              {
                  Arrowhead<&R::dimblk1>("Start arrow"),
                  Arrowhead<&R::dimblk2>("End errow"),
                  Arrowhead<&R::dimldrblk>("Leader arrow"),
                  Number<R, &R::dimasz>("Arrow Size", nullptr),
                  Count<R, &R::dimaunit>("Angular Format", nullptr),
                  Count<R, &R::dimadec>("Angular Precision", nullptr),
                  Count<R, &R::dimazin>("Angular Hide leading zeros", nullptr),
                  Count<R, &R::dimazin>("Angular Hide trailing zeros", nullptr),
                  Count<R, &R::dimarcsym>("Arc Before dimension text", nullptr),
                  Count<R, &R::dimarcsym>("Arc Above dimension text", nullptr),
                  Count<R, &R::dimarcsym>("Arc None", nullptr),
                  YesNoText<R, &R::dimalt>("Show dual dimensions", nullptr),
                  Count<R, &R::dimaltu>("Dual Dimensions Format", nullptr),
                  Count<R, &R::dimaltd>("Dual Dimensions Precision", nullptr),
                  Number<R, &R::dimaltf>("Dual Dimensions Multiplier for converting units", nullptr),
                  Number<R, &R::dimaltrnd>("Dual Dimensions Round to the nearest", nullptr),
                  Text<R, &R::dimapost>("Dual Dimensions Prefix", nullptr),
                  Text<R, &R::dimapost>("Dual Dimensions Suffix", nullptr),
                  Count<R, &R::dimaltz>("Dual Dimensions Hide leading zeros", nullptr),
                  Count<R, &R::dimaltz>("Dual Dimensions Hide trailing zeros", nullptr),
                  Count<R, &R::dimaltz>("Dual Dimensions Hide zeros feet", nullptr),
                  Count<R, &R::dimaltz>("Dual Dimensions Hide zeros inches", nullptr),
                  YesNoText<R, &IsAfterPrimaryUnits>("Dual Dimensions After primary units", nullptr),
                  YesNoText<R, &IsBelowPrimaryUnits>("Dual Dimensions Below primary units", nullptr),
                  Count<R, &R::dimatfit>("FitDimensionsGeometryAutomatic", nullptr),
                  Count<R, &R::dimatfit>("FitDimensionsGeometryArrows", nullptr),
                  Count<R, &R::dimatfit>("FitDimensionsGeometryArrows", nullptr),
                  Count<R, &R::dimatfit>("Fit DimensionsGeometryTextAndArrows", nullptr),
                  YesNoText<R, &R::dimtix>("FitDimensionsGeometryKeepTextBetweenExtensionLines", nullptr),
                  YesNoText<R, &R::dimsoxd>("FitDimensionsGeometryHideArrows", nullptr),
                  Count<R, &R::dimtmove>("FitTextAboveTheDimensionLineWithLeader", nullptr),
                  Count<R, &R::dimtmove>("FitTextAboveTheDimensionLineWithoutLeader", nullptr),
                  Count<R, &R::dimtmove>("FitTextNextToTheDimensionLine", nullptr),
                  Number<R, &R::dimscale>("FitScaleFactor", nullptr),
                  Number<R, &R::dimscale>("FitScaleDimensionsAccordingToSheet", nullptr),
                  YesNoText<R, &R::dimupt>("FitDimensionLinesBetweenExtensionLines", nullptr),
                  YesNoText<R, &R::dimtofl>("FitSpecifyTextPlacement", nullptr),
                  Count<R, &R::dimlunit>("LinearDimensionsFormat", nullptr),
                  Count<R, &R::dimdec>("LinearDimensionsPrecision", nullptr),
                  Count<R, &R::dimfrac>("LinearDimensionsFractionalDisplay", nullptr),
                  Field<codec::DecimalSeparator, R, &R::dimdsep>("LinearDimensionsDecimalSeparator", nullptr),
                  Number<R, &R::dimrnd>("LinearDimensionsRoundToTheNearest", nullptr),
                  Text<R, &R::dimpost>("Linear Dimensions Prefix", nullptr),
                  Number<R, &R::dimlfac>("LinearDimensionsScaleFactor", nullptr),
                  YesNoText<R, &FollowsSheet>("LinearDimensionsFollowSheet", nullptr),
                  Count<R, &R::dimzin>("Linear Dimensions Hide leading zeros", nullptr),
                  Count<R, &R::dimzin>("Linear Dimensions Hide trailing zeros", nullptr),
                  Count<R, &R::dimzin>("Linear Dimensions Hide zeros feet", nullptr),
                  Count<R, &R::dimzin>("Linear Dimensions Hide zeros inches", nullptr),
                  Id<R, &R::dimltype>("LineDimensionsStyle", nullptr),
                  Count<R, &R::dimlwd>("LineDimensionsWeight", nullptr),
                  ColorValue<R, &R::dimclrd>("LineDimensionsColor", nullptr),
                  Number<R, &R::dimdli>("LineDimensionsOffset", nullptr),
                  Number<R, &R::dimdle>("LineDimensionsDistStartArrow", nullptr),
                  YesNoText<R, &R::dimsd1>("LineDimensionsSuppressDimLine1", nullptr),
                  YesNoText<R, &R::dimsd2>("LineDimensionsSuppressDimLine2", nullptr),
                  Id<R, &R::dimltex1>("ExtLineDimensionsLine1", nullptr),
                  Id<R, &R::dimltex2>("ExtLineDimensionsLine2", nullptr),
                  Count<R, &R::dimlwe>("ExtLineDimensionsWeight", nullptr),
                  ColorValue<R, &R::dimclre>("ExtLineDimensionsColor", nullptr),
                  Number<R, &R::dimexo>("ExtLineDimensionsOffset", nullptr),
                  Number<R, &R::dimexe>("ExtLineDimensionsDistPastDimLines", nullptr),
                  YesNoText<R, &R::dimse1>("ExtLineDimensionsSuppressExtLine1", nullptr),
                  YesNoText<R, &R::dimse2>("ExtLineDimensionsSuppressExtLine2", nullptr),
                  Direct("ExtLineDimensionsOffsetFixedLength_Length", kCollectionElement, nullptr, &GetFixedLength),
                  Number<R, &R::dimcen>("CenterMarkDisplay", nullptr),
                  Number<R, &R::dimjogang>("RadiusDimensionJog", nullptr),
                  Id<R, &R::dimtxsty>("TextDimensionTextStyle", nullptr),
                  ColorValue<R, &R::dimclrt>("TextDimensionTextColor", nullptr),
                  ColorValue<R, &TextFill>("TextDimensionTextFill", nullptr),
                  Number<R, &R::dimtxt>("TextDimensionTextHeight", nullptr),
                  Number<R, &R::dimtfac>("TextDimensionTextFractionalScale", nullptr),
                  YesNoText<R, &FramesText>("TextDimensionTextFrameDimensionText", nullptr),
                  Count<R, &R::dimjust>("TextDimensionTextHorizontalPostion", nullptr),
                  Count<R, &R::dimtad>("TextDimensionTextVerticalPostion", nullptr),
                  Number<R, &R::dimgap>("TextDimensionTextOffsetFromDimLine", nullptr),
                  Count<R, &TextAlignment>("TextDimensionTextAlignmentUseISOStandard", nullptr),
                  Count<R, &TextAlignment>("TextDimensionTextAlignmentAlignHorizontally", nullptr),
                  Count<R, &TextAlignment>("TextDimensionTextAlignmentAlignWithWimensionLines", nullptr),
                  Count<R, &ToleranceCalculation>("ToleranceSettingsCalculation", nullptr),
                  Count<R, &R::dimtdec>("ToleranceSettingsPrecision", nullptr),
                  Number<R, &R::dimtp>("ToleranceSettingsMaximumValue", nullptr),
                  Number<R, &R::dimtm>("ToleranceSettingsMinimumValue", nullptr),
                  Number<R, &R::dimtfac>("ToleranceSettingsScale", nullptr),
                  Count<R, &R::dimtolj>("ToleranceSettingsVerticalTextJustification", nullptr),
                  Count<R, &R::dimtzin>("ToleranceSettingsHideLeadingZeroes", nullptr),
                  Count<R, &R::dimtzin>("ToleranceSettingsHideTrailingZeroes", nullptr),
                  Count<R, &R::dimtzin>("ToleranceSettingsHideZeroFeet", nullptr),
                  Count<R, &R::dimtzin>("ToleranceSettingsHideZeroInches", nullptr),
                  Count<R, &R::dimalttd>("ToleranceSettingsDualDimPrecision", nullptr),
                  Count<R, &R::dimalttz>("ToleranceSettingsDualDimHideLeadingZeroes", nullptr),
                  Count<R, &R::dimalttz>("ToleranceSettingsDualDimHideTrailingZeroes", nullptr),
                  Count<R, &R::dimalttz>("ToleranceSettingsDualDimHideZeroFeet", nullptr),
                  Count<R, &R::dimalttz>("ToleranceSettingsDualDimHideZeroInches", nullptr),
                  Text<R, &R::getName>("DimensionStyleName", nullptr),
              }),
  });
  return rows;
}
