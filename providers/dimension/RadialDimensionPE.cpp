#include "providers/dimension/RadialDimensionPE.h"

ODRX_DEFINE_MEMBERS(CFxRadialDimensionPE, CFxDimension1ArrowPE, RXIMPL_CONSTR)

fx::DescriptorList CFxRadialDimensionPE::s_Names;

const fx::Rows& CFxRadialDimensionPE::Table() {
  using namespace fx;
  using namespace fx::dimension;
  static const Rows rows = fx::Table({
      // The name ends in a blank.
      OffWhenTrue<OdDbDimension, &OdDbDimension::dimsd2, &OdDbDimension::setDimsd2>(
          kLinesArrows, QT_TRANSLATE_NOOP("property_types", "DimLine "), "Lines_Arrows_DimLine1"),
  });
  return rows;
}
