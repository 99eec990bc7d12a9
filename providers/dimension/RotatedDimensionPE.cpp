/*
 * Hands rotated dimensions the shared unit rows, built on the first call to Table and returned by
 * reference afterwards.
 */
#include "providers/dimension/RotatedDimensionPE.h"

#include "providers/dimension/UnitRows.h"

ODRX_DEFINE_MEMBERS(CFxRotatedDimensionPE, CFxDimension2ArrowPE, RXIMPL_CONSTR)

fx::DescriptorList CFxRotatedDimensionPE::s_Names;

const fx::Rows& CFxRotatedDimensionPE::Table() {
  using namespace fx;
  using namespace fx::dimension;
  static const Rows rows = UnitRows();
  return rows;
}
