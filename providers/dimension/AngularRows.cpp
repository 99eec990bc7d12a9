/*
 * Builds, once, the rows that both angular dimension providers share: the measured angle under
 * Text and, under Primary units, the angle precision and the angle format.
 */
#include "providers/dimension/AngularRows.h"

namespace fx::dimension {

namespace {
using T = OdDbDimension;

// The precision row's choices depend on the angle format, so kAnglePrecision maps dimaunit to the
// list in use.
int AngleRow(const T* dim) { return kAnglePrecision.RowOf(dim->dimaunit()); }

// A negative dimadec means "as the linear precision" (dimdec).
long AnglePrecisionValue(const T* dim) { return dim->dimadec() < 0 ? dim->dimdec() : dim->dimadec(); }

// Writes to the variable the reader shows. With dimadec -1, choosing 3 sets dimdec to 3 and leaves
// dimadec negative, so the angle keeps following dimdec.
long SetAnglePrecisionValue(T* dim, long precision) {
  if (dim->dimadec() < 0)
    dim->setDimdec(OdInt16(precision));
  else
    dim->setDimadec(OdInt16(precision));
  return fx::kApplied;
}
}  // namespace

const Rows& AngularRows() {
  static const Rows rows = Table({
      Section(kText,
              {Angle<T, &T::getMeasurement>(QT_TRANSLATE_NOOP("property_types", "Measurement"), "Text_Measurement")}),
      Section(kPrimaryUnits,
              {
                  Precision<T, &AngleRow, &AnglePrecisionValue, &SetAnglePrecisionValue>(
                      QT_TRANSLATE_NOOP("property_types", "Angle precision"), "Primary_units_AnglePrecision"),
                  Choose<T, &T::dimaunit, &T::setDimaunit, kAngleFormats>(
                      QT_TRANSLATE_NOOP("property_types", "Angle format"), "Primary_units_AngleFormat"),
              }),
  });
  return rows;
}

}  // namespace fx::dimension
