/*
 * Assembles the unit rows shared by several dimension providers. FractionalTypeRow and
 * MeasurementRow form the text block, and UnitRowsAfterMeasurement adds the primary units, the
 * tolerance zero-suppression rows and the alternate units. UnitRows joins both. Read-only
 * predicates reopen the dimension on each check, so a row's state follows the current values of
 * dimlunit, dimalt, dimtol and dimgap. The precision rows pick their choice list from the current
 * unit format.
 */
#include "providers/dimension/UnitRows.h"

namespace fx::dimension {

namespace {
using T = OdDbDimension;

// Uses the row's object, not the description, for the check.
bool IsFractionalTypeReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto dim = Readable<T>(object);
  // A null or non-dimension object is read-only. Only unit formats 4 and 5 leave the row editable;
  // for example, dimlunit 2 gives read-only.
  return dim.isNull() || (dim->dimlunit() != 4 && dim->dimlunit() != 5);
}

// The alternate units' rows follow "Alt enabled".
bool IsAlternateReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto dim = Readable<T>(object);
  // For example, with dimalt false every alternate row except "Alt enabled" turns read-only, and
  // it turns editable again once dimalt is set.
  return dim.isNull() || !dim->dimalt();
}

// Shown only while a tolerance is (not "Basic").
bool IsAltTolerancePrecisionReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto dim = Readable<T>(object);
  // Both conditions must hold: with dimtol true and dimgap 0.09 the row is editable; with dimtol
  // true and dimgap -0.09, or with dimtol false, it is read-only.
  return dim.isNull() || !(dim->dimtol() && dim->dimgap() >= 0.0);
}

// Maps the current primary unit format to a row of kPrimaryPrecision, so the precision list
// offered follows "Dim UnitSystem". The caller passes a non-null dimension.
int PrimaryRow(const T* dim) { return kPrimaryPrecision.RowOf(dim->dimlunit()); }
// Does the same for the alternate format through kAlternatePrecision, keyed on dimaltu.
int AlternateRow(const T* dim) { return kAlternatePrecision.RowOf(dim->dimaltu()); }
}  // namespace

// Reads and writes dimfrac through the kFractionTypes choices; editability is checked by
// IsFractionalTypeReadOnly.
Row FractionalTypeRow() {
  return Choose<T, &T::dimfrac, &T::setDimfrac, kFractionTypes>(QT_TRANSLATE_NOOP("property_types", "Fractional type"),
                                                                "Text_FractionalType")
      .ReadOnlyWhen(&IsFractionalTypeReadOnly);
}

// Only a getter is bound, so the row reads getMeasurement and has nothing to write back to.
Row MeasurementRow() {
  return Number<T, &T::getMeasurement>(QT_TRANSLATE_NOOP("property_types", "Measurement"), "Text_Measurement")
      .Declared(kAuto);
}

Rows UnitRowsAfterMeasurement() {
  // One predicate pointer, reused by every alternate row below, so all of them switch together.
  FxIsReadOnlyMethod alt = &IsAlternateReadOnly;
  // Unlike the primary and alternate precision rows, "Alt tolerance precision" takes its list from
  // DecimalRow, whatever the unit format. Prefix and suffix share dimapost, and the bool picks the
  // part. Each feet/inches and zero pair writes the same variable: dimzin, dimtzin, dimalttz or
  // dimaltz.
  return Table({
      Section(kPrimaryUnits,
              {
                  DimRatio<T, &T::dimlfac, &T::setDimlfac, kNotZero>(
                      QT_TRANSLATE_NOOP("property_types", "Dim scale linear"), "Primary_units_DimScaleLinear"),
                  Choose<T, &T::dimlunit, &T::setDimlunit, kLinearUnitFormats>(
                      QT_TRANSLATE_NOOP("property_types", "Dim UnitSystem"), "Primary_units_AltFormat"),
                  Precision<T, &PrimaryRow, &T::dimdec, &T::setDimdec>(QT_TRANSLATE_NOOP("property_types", "Precision"),
                                                                       "Primary_units_Precision"),
                  FeetInches<T, &T::dimzin, &T::setDimzin, kFeet>(
                      QT_TRANSLATE_NOOP("property_types", "Suppress zero feet"), "Primary_units_SuppressZeroFeet"),
                  FeetInches<T, &T::dimzin, &T::setDimzin, kInches>(
                      QT_TRANSLATE_NOOP("property_types", "Suppress zero inches"), "Primary_units_SuppressZeroInches"),
              }),
      Section(
          kTolerance,
          {
              FeetInches<T, &T::dimtzin, &T::setDimtzin, kFeet>(
                  QT_TRANSLATE_NOOP("property_types", "Tolerance suppress zero feet"), "Tolerance_TolSupZeroFeet"),
              FeetInches<T, &T::dimtzin, &T::setDimtzin, kInches>(
                  QT_TRANSLATE_NOOP("property_types", "Tolerance suppress zero inches"), "Tolerance_TolSupZeroInches"),
              Precision<T, &DecimalRow, &T::dimalttd, &T::setDimalttd>(
                  QT_TRANSLATE_NOOP("property_types", "Alt tolerance precision"), "Tolerance_AltTolerancePrecision")
                  .ReadOnlyWhen(&IsAltTolerancePrecisionReadOnly),
              ZeroToggle<T, &T::dimalttz, &T::setDimalttz, 4>(
                  QT_TRANSLATE_NOOP("property_types", "Alt tolerance suppress leading zeros"),
                  "Tolerance_AltTolSupLeadingZeroes"),
              ZeroToggle<T, &T::dimalttz, &T::setDimalttz, 8>(
                  QT_TRANSLATE_NOOP("property_types", "Alt tolerance suppress trailing zeros"),
                  "Tolerance_AltTolSupTrailingZeroes"),
              FeetInches<T, &T::dimalttz, &T::setDimalttz, kFeet>(
                  QT_TRANSLATE_NOOP("property_types", "Alt tolerance suppress zero feet"),
                  "Tolerance_AltTolSupZeroFeet"),
              FeetInches<T, &T::dimalttz, &T::setDimalttz, kInches>(
                  QT_TRANSLATE_NOOP("property_types", "Alt tolerance suppress zero inches"),
                  "Tolerance_AltTolSupZeroInches"),
          }),
      // The alternate units' rows follow "Alt enabled".
      Section(
          kAlternateUnits,
          {
              YesNo<T, &T::dimalt, &T::setDimalt>(QT_TRANSLATE_NOOP("property_types", "Alt enabled"),
                                                  "Alternate_units_AltEnabled"),
              Choose<T, &T::dimaltu, &T::setDimaltu, kAlternateUnitFormats>(
                  QT_TRANSLATE_NOOP("property_types", "Alt format"), "Alternate_units_AltFormat")
                  .ReadOnlyWhen(alt),
              Precision<T, &AlternateRow, &T::dimaltd, &T::setDimaltd>(
                  QT_TRANSLATE_NOOP("property_types", "Alt precision"), "Alternate_units_AltPrecision")
                  .ReadOnlyWhen(alt),
              DimDouble<T, &T::dimaltrnd, &T::setDimaltrnd, kSize>(QT_TRANSLATE_NOOP("property_types", "Alt round"),
                                                                   "Alternate_units_AltRound")
                  .ReadOnlyWhen(alt),
              DimRatio<T, &T::dimaltf, &T::setDimaltf, kSizeAboveZero>(QT_TRANSLATE_NOOP("property_types", "Alt scale"),
                                                                       "Alternate_units_AltScale")
                  .ReadOnlyWhen(alt),
              PostPart<T, &T::dimapost, &T::setDimapost, true>(QT_TRANSLATE_NOOP("property_types", "Alt prefix"),
                                                               "Alternate_units_AltPrefix")
                  .ReadOnlyWhen(alt),
              PostPart<T, &T::dimapost, &T::setDimapost, false>(QT_TRANSLATE_NOOP("property_types", "Alt suffix"),
                                                                "Alternate_units_AltSuffix")
                  .ReadOnlyWhen(alt),
              ZeroToggle<T, &T::dimaltz, &T::setDimaltz, 4>(
                  QT_TRANSLATE_NOOP("property_types", "Alt suppress leading zeros"),
                  "Alternate_units_AltSupLeadingZeroes")
                  .ReadOnlyWhen(alt),
              ZeroToggle<T, &T::dimaltz, &T::setDimaltz, 8>(
                  QT_TRANSLATE_NOOP("property_types", "Alt suppress trailing zeros"),
                  "Alternate_units_AltSupTrailingZeroes")
                  .ReadOnlyWhen(alt),
              FeetInches<T, &T::dimaltz, &T::setDimaltz, kFeet>(
                  QT_TRANSLATE_NOOP("property_types", "Alt suppress zeros feet"), "Alternate_units_AltSupZeroFeet")
                  .ReadOnlyWhen(alt),
              FeetInches<T, &T::dimaltz, &T::setDimaltz, kInches>(
                  QT_TRANSLATE_NOOP("property_types", "Alt suppress zeros inches"), "Alternate_units_AltSupZeroInches")
                  .ReadOnlyWhen(alt),
          }),
  });
}

// The fractional type and measurement go into a text section ahead of the rows from
// UnitRowsAfterMeasurement, in that order.
Rows UnitRows() { return Table({Section(kText, {FractionalTypeRow(), MeasurementRow()}), UnitRowsAfterMeasurement()}); }

}  // namespace fx::dimension
