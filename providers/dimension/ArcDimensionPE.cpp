/*
 * Arc-length dimensions get a Text section with the fraction type, the arc-length symbol and the
 * measurement, followed by the unit rows that come after the measurement; Table builds the list
 * once.
 */
#include "providers/dimension/ArcDimensionPE.h"

#include "providers/dimension/UnitRows.h"

ODRX_DEFINE_MEMBERS(CFxArcDimensionPE, CFxDimension2ArrowPE, RXIMPL_CONSTR)

fx::DescriptorList CFxArcDimensionPE::s_Names;

namespace {
// The tags are the values arcSymbolType returns and setArcSymbolType takes: 0 before the text, 1
// above it, 2 none.
const fx::Choice kArcSymbols[] = {
    {QT_TRANSLATE_NOOP("property_values", "Preceding Dimension Text"), 0},
    {QT_TRANSLATE_NOOP("property_values", "Above Dimension Text"), 1},
    {QT_TRANSLATE_NOOP("property_values", "None"), 2},
};
}  // namespace

const fx::Rows& CFxArcDimensionPE::Table() {
  using namespace fx;
  using namespace fx::dimension;
  using Ad = OdDbArcDimension;
  static const Rows rows = fx::Table({
      Section(kText,
              {
                  FractionalTypeRow(),
                  Choose<Ad, &Ad::arcSymbolType, &Ad::setArcSymbolType, kArcSymbols>(
                      QT_TRANSLATE_NOOP("property_types", "Arc length symbol"), "Geometry_ArcLengthSymbol"),
                  MeasurementRow(),
              }),
      UnitRowsAfterMeasurement(),
  });
  return rows;
}
