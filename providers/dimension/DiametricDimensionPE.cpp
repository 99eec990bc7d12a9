/*
 * Diametric dimensions add, on top of the one-arrow base, one row for each half of the dimension
 * line, shown through OffWhenTrue over dimsd1 and dimsd2. Table builds them once in a static.
 */
#include "providers/dimension/DiametricDimensionPE.h"

ODRX_DEFINE_MEMBERS(CFxDiametricDimensionPE, CFxDimension1ArrowPE, RXIMPL_CONSTR)

fx::DescriptorList CFxDiametricDimensionPE::s_Names;

namespace {
using T = OdDbDimension;
}  // namespace

const fx::Rows& CFxDiametricDimensionPE::Table() {
  using namespace fx;
  using namespace fx::dimension;
  static const Rows rows = fx::Table({
      Section(kLinesArrows,
              {
                  OffWhenTrue<T, &T::dimsd1, &T::setDimsd1>(QT_TRANSLATE_NOOP("property_types", "Dim line 1"),
                                                            "Lines_Arrows_DimLine1"),
                  OffWhenTrue<T, &T::dimsd2, &T::setDimsd2>(QT_TRANSLATE_NOOP("property_types", "Dim line 2"),
                                                            "Lines_Arrows_DimLine2"),
              }),
  });
  return rows;
}
