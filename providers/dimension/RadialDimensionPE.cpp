/*
 * Builds the radial dimension's table once: a single lines-and-arrows row for the dimension line,
 * driven by dimsd2 on the OdDbDimension base through OffWhenTrue.
 */
#include "providers/dimension/RadialDimensionPE.h"

ODRX_DEFINE_MEMBERS(CFxRadialDimensionPE, CFxDimension1ArrowPE, RXIMPL_CONSTR)

fx::DescriptorList CFxRadialDimensionPE::s_Names;

const fx::Rows& CFxRadialDimensionPE::Table() {
  using namespace fx;
  using namespace fx::dimension;
  using T = OdDbDimension;
  static const Rows rows = fx::Table({
      Section(kLinesArrows,
              {
                  // The name ends in a blank.
                  OffWhenTrue<T, &T::dimsd2, &T::setDimsd2>(QT_TRANSLATE_NOOP("property_types", "DimLine "),
                                                            "Lines_Arrows_DimLine1"),
              }),
  });
  return rows;
}
