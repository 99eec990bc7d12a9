#include "providers/dimension/UnitRows.h"

namespace fx::dimension {

namespace {
using T = OdDbDimension;

bool IsFractionalTypeReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto dim = Readable<T>(object);
  return dim.isNull() || (dim->dimlunit() != 4 && dim->dimlunit() != 5);
}

// The alternate units' rows follow "Alt enabled".
bool IsAlternateReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto dim = Readable<T>(object);
  return dim.isNull() || !dim->dimalt();
}

// Shown only while a tolerance is (not "Basic").
bool IsAltTolerancePrecisionReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto dim = Readable<T>(object);
  return dim.isNull() || !(dim->dimtol() && dim->dimgap() >= 0.0);
}

int PrimaryRow(const T* dim) { return kPrimaryPrecision.RowOf(dim->dimlunit()); }
int AlternateRow(const T* dim) { return kAlternatePrecision.RowOf(dim->dimaltu()); }
}  // namespace

Row FractionalTypeRow() {
  return ReadOnlyWhen(ListChoice<T, &T::dimfrac, &T::setDimfrac, kFractionTypes>(
                          kText, QT_TRANSLATE_NOOP("property_types", "Fractional type"), "Text_FractionalType"),
                      &IsFractionalTypeReadOnly);
}

Row MeasurementRow() {
  return Row{kText, QT_TRANSLATE_NOOP("property_types", "Measurement"), kAuto, nullptr, "Text_Measurement",
             &GetDouble<T, &T::getMeasurement>};
}

Rows UnitRowsAfterMeasurement() {
  FxIsReadOnlyMethod alt = &IsAlternateReadOnly;
  return Table({
      DimDouble<T, &T::dimlfac, &T::setDimlfac, kNotZero, false>(
          kPrimaryUnits, QT_TRANSLATE_NOOP("property_types", "Dim scale linear"), "Primary_units_DimScaleLinear"),
      ListChoice<T, &T::dimlunit, &T::setDimlunit, kLinearUnitFormats>(
          kPrimaryUnits, QT_TRANSLATE_NOOP("property_types", "Dim UnitSystem"), "Primary_units_AltFormat"),
      Precision<T, &PrimaryRow, &T::dimdec, &T::setDimdec>(
          kPrimaryUnits, QT_TRANSLATE_NOOP("property_types", "Precision"), "Primary_units_Precision"),
      FeetInches<T, &T::dimzin, &T::setDimzin, kFeet>(
          kPrimaryUnits, QT_TRANSLATE_NOOP("property_types", "Suppress zero feet"), "Primary_units_SuppressZeroFeet"),
      FeetInches<T, &T::dimzin, &T::setDimzin, kInches>(kPrimaryUnits,
                                                        QT_TRANSLATE_NOOP("property_types", "Suppress zero inches"),
                                                        "Primary_units_SuppressZeroInches"),
      FeetInches<T, &T::dimtzin, &T::setDimtzin, kFeet>(
          kTolerance, QT_TRANSLATE_NOOP("property_types", "Tolerance suppress zero feet"), "Tolerance_TolSupZeroFeet"),
      FeetInches<T, &T::dimtzin, &T::setDimtzin, kInches>(
          kTolerance, QT_TRANSLATE_NOOP("property_types", "Tolerance suppress zero inches"),
          "Tolerance_TolSupZeroInches"),
      Precision<T, &DecimalRow, &T::dimalttd, &T::setDimalttd>(
          kTolerance, QT_TRANSLATE_NOOP("property_types", "Alt tolerance precision"),
          "Tolerance_AltTolerancePrecision", &IsAltTolerancePrecisionReadOnly),
      ZeroToggle<T, &T::dimalttz, &T::setDimalttz, 4>(
          kTolerance, QT_TRANSLATE_NOOP("property_types", "Alt tolerance suppress leading zeros"),
          "Tolerance_AltTolSupLeadingZeroes"),
      ZeroToggle<T, &T::dimalttz, &T::setDimalttz, 8>(
          kTolerance, QT_TRANSLATE_NOOP("property_types", "Alt tolerance suppress trailing zeros"),
          "Tolerance_AltTolSupTrailingZeroes"),
      FeetInches<T, &T::dimalttz, &T::setDimalttz, kFeet>(
          kTolerance, QT_TRANSLATE_NOOP("property_types", "Alt tolerance suppress zero feet"),
          "Tolerance_AltTolSupZeroFeet"),
      FeetInches<T, &T::dimalttz, &T::setDimalttz, kInches>(
          kTolerance, QT_TRANSLATE_NOOP("property_types", "Alt tolerance suppress zero inches"),
          "Tolerance_AltTolSupZeroInches"),
      YesNo<T, &T::dimalt, &T::setDimalt>(kAlternateUnits, QT_TRANSLATE_NOOP("property_types", "Alt enabled"),
                                          "Alternate_units_AltEnabled"),
      ReadOnlyWhen(ListChoice<T, &T::dimaltu, &T::setDimaltu, kAlternateUnitFormats>(
                       kAlternateUnits, QT_TRANSLATE_NOOP("property_types", "Alt format"), "Alternate_units_AltFormat"),
                   alt),
      Precision<T, &AlternateRow, &T::dimaltd, &T::setDimaltd>(
          kAlternateUnits, QT_TRANSLATE_NOOP("property_types", "Alt precision"), "Alternate_units_AltPrecision", alt),
      DimDouble<T, &T::dimaltrnd, &T::setDimaltrnd, kSize>(
          kAlternateUnits, QT_TRANSLATE_NOOP("property_types", "Alt round"), "Alternate_units_AltRound", alt),
      DimDouble<T, &T::dimaltf, &T::setDimaltf, kSizeAboveZero, false>(
          kAlternateUnits, QT_TRANSLATE_NOOP("property_types", "Alt scale"), "Alternate_units_AltScale", alt),
      PostPart<T, &T::dimapost, &T::setDimapost, true>(
          kAlternateUnits, QT_TRANSLATE_NOOP("property_types", "Alt prefix"), "Alternate_units_AltPrefix", alt),
      PostPart<T, &T::dimapost, &T::setDimapost, false>(
          kAlternateUnits, QT_TRANSLATE_NOOP("property_types", "Alt suffix"), "Alternate_units_AltSuffix", alt),
      ReadOnlyWhen(ZeroToggle<T, &T::dimaltz, &T::setDimaltz, 4>(
                       kAlternateUnits, QT_TRANSLATE_NOOP("property_types", "Alt suppress leading zeros"),
                       "Alternate_units_AltSupLeadingZeroes"),
                   alt),
      ReadOnlyWhen(ZeroToggle<T, &T::dimaltz, &T::setDimaltz, 8>(
                       kAlternateUnits, QT_TRANSLATE_NOOP("property_types", "Alt suppress trailing zeros"),
                       "Alternate_units_AltSupTrailingZeroes"),
                   alt),
      ReadOnlyWhen(FeetInches<T, &T::dimaltz, &T::setDimaltz, kFeet>(
                       kAlternateUnits, QT_TRANSLATE_NOOP("property_types", "Alt suppress zeros feet"),
                       "Alternate_units_AltSupZeroFeet"),
                   alt),
      ReadOnlyWhen(FeetInches<T, &T::dimaltz, &T::setDimaltz, kInches>(
                       kAlternateUnits, QT_TRANSLATE_NOOP("property_types", "Alt suppress zeros inches"),
                       "Alternate_units_AltSupZeroInches"),
                   alt),
  });
}

Rows UnitRows() { return Table({FractionalTypeRow(), MeasurementRow(), UnitRowsAfterMeasurement()}); }

}  // namespace fx::dimension
