#include "providers/dimension/DimensionStylePE.h"

#include "providers/dimension/DimensionRows.h"
#include "framework/domain/FxStrings.h"

fx::DescriptorList CFxDimensionStylePE::s_Names;

namespace {
using R = OdDbDimStyleTableRecord;
using namespace fx;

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
template <auto Get>
CFxVariant GetArrowElement(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto style = Readable<R>(object);
  if (style.isNull()) return CFxVariant();
  const OdString name = OdDmUtil::arrowName(std::invoke(Get, style.get()));
  long index = 0;
  while (index < 21 && name.iCompare(kArrowNames[index]) != 0) ++index;
  return CFxVariant(CFxVariantCollectionElement(CFxVariant(fx::ToQString(name)), CFxVariant(index)));
}

Row Shown(const char* name, int kind, FxGetMethod get) { return Row{kCategory, name, kind, nullptr, nullptr, get}; }
template <auto Get>
Row Int(const char* name) { return Shown(name, kInt32, &GetInt<R, Get>); }
template <auto Get>
Row Real(const char* name) { return Shown(name, kDouble, &GetDouble<R, Get>); }
template <auto Get>
Row Text(const char* name) { return Shown(name, kString, &GetText<R, Get>); }
template <auto Get>
Row YesNoText(const char* name) { return Shown(name, kString, &GetYesNoText<R, Get>); }
template <auto Get>
Row Id(const char* name) { return Shown(name, kObjectId, &GetObjectId<R, Get>); }
template <auto Get>
Row Colour(const char* name) { return Shown(name, kColor, &fx::dimension::GetColorValue<R, Get>); }
template <auto Get>
Row ArrowElement(const char* name) { return Shown(name, kCollectionElement, &GetArrowElement<Get>); }

CFxVariant YesNoValue(bool yes) {
  return CFxVariant(QCoreApplication::translate("property_values", yes ? kYes.label : kNo.label));
}

bool HoldsBelowMarker(const R& style) { return fx::ToQString(style.dimpost()).contains(QLatin1String("\\X")); }

CFxVariant GetDimensionStyleDecimalSeparator(const OdDbObject* object, const CFxPropertyDescription*,
                                             const CFxVariant&) {
  auto style = Readable<R>(object);
  return style.get() ? CFxVariant(CFxString(QChar(ushort(style->dimdsep())))) : CFxVariant();
}

// "\X" in the primary text puts the alternate units below it.
CFxVariant GetAfterPrimaryUnits(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto style = Readable<R>(object);
  return style.get() ? YesNoValue(!HoldsBelowMarker(*style)) : CFxVariant();
}

CFxVariant GetBelowPrimaryUnits(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto style = Readable<R>(object);
  return style.get() ? YesNoValue(HoldsBelowMarker(*style)) : CFxVariant();
}

CFxVariant GetFollowSheet(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto style = Readable<R>(object);
  return style.get() ? YesNoValue(style->dimlfac() < 0.0) : CFxVariant();
}

CFxVariant GetFixedLength(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto style = Readable<R>(object);
  if (style.isNull()) return CFxVariant();
  return CFxVariant(CFxVariantCollectionElement(YesNoValue(style->dimfxlon()), CFxVariant(style->dimfxl(), true)));
}

CFxVariant GetTextFill(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto style = Readable<R>(object);
  if (style.isNull()) return CFxVariant();
  switch (style->dimtfill()) {
    case 0: return CFxVariant(OdCmColor(OdCmEntityColor::kNone));
    case 1: return CFxVariant(OdCmColor(OdCmEntityColor::kForeground));
    default: return CFxVariant(style->dimtfillclr());
  }
}

CFxVariant GetFrameText(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto style = Readable<R>(object);
  return style.get() ? YesNoValue(style->dimgap() < 0.0) : CFxVariant();
}

// 1 horizontal inside, else 0 horizontal outside, 2 aligned with the line.
CFxVariant GetTextAlignment(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto style = Readable<R>(object);
  if (style.isNull()) return CFxVariant();
  return CFxVariant(long(style->dimtih() ? 1 : style->dimtoh() ? 0 : 2));
}

// 0 none, 1 symmetrical, 2 deviation, 3 limits, 4 basic.
CFxVariant GetToleranceCalculation(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto style = Readable<R>(object);
  if (style.isNull()) return CFxVariant();
  const bool tol = style->dimtol(), lim = style->dimlim(), basic = style->dimgap() < 0.0;
  long code = 3;
  if (!tol && !lim && !basic) code = 0;
  if (tol && !lim) code = style->dimtm() == style->dimtp() ? 1 : 2;
  if (basic && !tol) code = lim ? 3 : 4;
  return CFxVariant(code);
}

CFxVariant GetDimensionStyleName(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto style = Readable<R>(object);
  return style.get() ? CFxVariant(fx::ToQString(style->getName())) : CFxVariant();
}
}  // namespace

const fx::Rows& CFxDimensionStylePE::Table() {
  static const Rows rows = fx::Table({
      ArrowElement<&R::dimblk1>("Start arrow"),
      ArrowElement<&R::dimblk2>("End errow"),
      ArrowElement<&R::dimldrblk>("Leader arrow"),
      Real<&R::dimasz>("Arrow Size"),
      Int<&R::dimaunit>("Angular Format"),
      Int<&R::dimadec>("Angular Precision"),
      Int<&R::dimazin>("Angular Hide leading zeros"),
      Int<&R::dimazin>("Angular Hide trailing zeros"),
      Int<&R::dimarcsym>("Arc Before dimension text"),
      Int<&R::dimarcsym>("Arc Above dimension text"),
      Int<&R::dimarcsym>("Arc None"),
      YesNoText<&R::dimalt>("Show dual dimensions"),
      Int<&R::dimaltu>("Dual Dimensions Format"),
      Int<&R::dimaltd>("Dual Dimensions Precision"),
      Real<&R::dimaltf>("Dual Dimensions Multiplier for converting units"),
      Real<&R::dimaltrnd>("Dual Dimensions Round to the nearest"),
      Text<&R::dimapost>("Dual Dimensions Prefix"),
      Text<&R::dimapost>("Dual Dimensions Suffix"),
      Int<&R::dimaltz>("Dual Dimensions Hide leading zeros"),
      Int<&R::dimaltz>("Dual Dimensions Hide trailing zeros"),
      Int<&R::dimaltz>("Dual Dimensions Hide zeros feet"),
      Int<&R::dimaltz>("Dual Dimensions Hide zeros inches"),
      Shown("Dual Dimensions After primary units", kString, &GetAfterPrimaryUnits),
      Shown("Dual Dimensions Below primary units", kString, &GetBelowPrimaryUnits),
      Int<&R::dimatfit>("FitDimensionsGeometryAutomatic"),
      Int<&R::dimatfit>("FitDimensionsGeometryArrows"),
      Int<&R::dimatfit>("FitDimensionsGeometryArrows"),
      Int<&R::dimatfit>("Fit DimensionsGeometryTextAndArrows"),
      YesNoText<&R::dimtix>("FitDimensionsGeometryKeepTextBetweenExtensionLines"),
      YesNoText<&R::dimsoxd>("FitDimensionsGeometryHideArrows"),
      Int<&R::dimtmove>("FitTextAboveTheDimensionLineWithLeader"),
      Int<&R::dimtmove>("FitTextAboveTheDimensionLineWithoutLeader"),
      Int<&R::dimtmove>("FitTextNextToTheDimensionLine"),
      Real<&R::dimscale>("FitScaleFactor"),
      Real<&R::dimscale>("FitScaleDimensionsAccordingToSheet"),
      YesNoText<&R::dimupt>("FitDimensionLinesBetweenExtensionLines"),
      YesNoText<&R::dimtofl>("FitSpecifyTextPlacement"),
      Int<&R::dimlunit>("LinearDimensionsFormat"),
      Int<&R::dimdec>("LinearDimensionsPrecision"),
      Int<&R::dimfrac>("LinearDimensionsFractionalDisplay"),
      Shown("LinearDimensionsDecimalSeparator", kString, &GetDimensionStyleDecimalSeparator),
      Real<&R::dimrnd>("LinearDimensionsRoundToTheNearest"),
      Text<&R::dimpost>("Linear Dimensions Prefix"),
      Real<&R::dimlfac>("LinearDimensionsScaleFactor"),
      Shown("LinearDimensionsFollowSheet", kString, &GetFollowSheet),
      Int<&R::dimzin>("Linear Dimensions Hide leading zeros"),
      Int<&R::dimzin>("Linear Dimensions Hide trailing zeros"),
      Int<&R::dimzin>("Linear Dimensions Hide zeros feet"),
      Int<&R::dimzin>("Linear Dimensions Hide zeros inches"),
      Id<&R::dimltype>("LineDimensionsStyle"),
      Int<&R::dimlwd>("LineDimensionsWeight"),
      Colour<&R::dimclrd>("LineDimensionsColor"),
      Real<&R::dimdli>("LineDimensionsOffset"),
      Real<&R::dimdle>("LineDimensionsDistStartArrow"),
      YesNoText<&R::dimsd1>("LineDimensionsSuppressDimLine1"),
      YesNoText<&R::dimsd2>("LineDimensionsSuppressDimLine2"),
      Id<&R::dimltex1>("ExtLineDimensionsLine1"),
      Id<&R::dimltex2>("ExtLineDimensionsLine2"),
      Int<&R::dimlwe>("ExtLineDimensionsWeight"),
      Colour<&R::dimclre>("ExtLineDimensionsColor"),
      Real<&R::dimexo>("ExtLineDimensionsOffset"),
      Real<&R::dimexe>("ExtLineDimensionsDistPastDimLines"),
      YesNoText<&R::dimse1>("ExtLineDimensionsSuppressExtLine1"),
      YesNoText<&R::dimse2>("ExtLineDimensionsSuppressExtLine2"),
      Shown("ExtLineDimensionsOffsetFixedLength_Length", kCollectionElement, &GetFixedLength),
      Real<&R::dimcen>("CenterMarkDisplay"),
      Real<&R::dimjogang>("RadiusDimensionJog"),
      Id<&R::dimtxsty>("TextDimensionTextStyle"),
      Colour<&R::dimclrt>("TextDimensionTextColor"),
      Shown("TextDimensionTextFill", kColor, &GetTextFill),
      Real<&R::dimtxt>("TextDimensionTextHeight"),
      Real<&R::dimtfac>("TextDimensionTextFractionalScale"),
      Shown("TextDimensionTextFrameDimensionText", kString, &GetFrameText),
      Int<&R::dimjust>("TextDimensionTextHorizontalPostion"),
      Int<&R::dimtad>("TextDimensionTextVerticalPostion"),
      Real<&R::dimgap>("TextDimensionTextOffsetFromDimLine"),
      Shown("TextDimensionTextAlignmentUseISOStandard", kInt32, &GetTextAlignment),
      Shown("TextDimensionTextAlignmentAlignHorizontally", kInt32, &GetTextAlignment),
      Shown("TextDimensionTextAlignmentAlignWithWimensionLines", kInt32, &GetTextAlignment),
      Shown("ToleranceSettingsCalculation", kInt32, &GetToleranceCalculation),
      Int<&R::dimtdec>("ToleranceSettingsPrecision"),
      Real<&R::dimtp>("ToleranceSettingsMaximumValue"),
      Real<&R::dimtm>("ToleranceSettingsMinimumValue"),
      Real<&R::dimtfac>("ToleranceSettingsScale"),
      Int<&R::dimtolj>("ToleranceSettingsVerticalTextJustification"),
      Int<&R::dimtzin>("ToleranceSettingsHideLeadingZeroes"),
      Int<&R::dimtzin>("ToleranceSettingsHideTrailingZeroes"),
      Int<&R::dimtzin>("ToleranceSettingsHideZeroFeet"),
      Int<&R::dimtzin>("ToleranceSettingsHideZeroInches"),
      Int<&R::dimalttd>("ToleranceSettingsDualDimPrecision"),
      Int<&R::dimalttz>("ToleranceSettingsDualDimHideLeadingZeroes"),
      Int<&R::dimalttz>("ToleranceSettingsDualDimHideTrailingZeroes"),
      Int<&R::dimalttz>("ToleranceSettingsDualDimHideZeroFeet"),
      Int<&R::dimalttz>("ToleranceSettingsDualDimHideZeroInches"),
      Shown("DimensionStyleName", kString, &GetDimensionStyleName),
  });
  return rows;
}
