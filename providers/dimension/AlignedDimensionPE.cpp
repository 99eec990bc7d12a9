/*
 * Aligned dimensions take the shared unit rows unchanged, held in a function-local static built on
 * the first call.
 */
#include "providers/dimension/AlignedDimensionPE.h"

#include "providers/dimension/UnitRows.h"

ODRX_DEFINE_MEMBERS(CFxAlignedDimensionPE, CFxDimension2ArrowPE, RXIMPL_CONSTR)

fx::DescriptorList CFxAlignedDimensionPE::s_Names;

const fx::Rows& CFxAlignedDimensionPE::Table() {
  using namespace fx;
  using namespace fx::dimension;
  static const Rows rows = UnitRows();
  return rows;
}
