/*
 * Defines the aligned and rotated linear dimension providers. Both serve the same unit rows: the
 * aligned provider builds them once, and the rotated provider returns that same table.
 */
#include "providers/dimension/LinearDimensionPE.h"

#include "providers/dimension/UnitRows.h"

ODRX_DEFINE_MEMBERS(CFxAlignedDimensionPE, CFxDimension2ArrowPE, RXIMPL_CONSTR)
ODRX_DEFINE_MEMBERS(CFxRotatedDimensionPE, CFxDimension2ArrowPE, RXIMPL_CONSTR)

fx::DescriptorList CFxAlignedDimensionPE::s_Names;
fx::DescriptorList CFxRotatedDimensionPE::s_Names;

const fx::Rows& CFxAlignedDimensionPE::Table() {
  static const fx::Rows rows = fx::dimension::UnitRows();
  return rows;
}

// Returns the aligned provider's static table, so both classes share one set of rows and any
// change to it reaches both.
const fx::Rows& CFxRotatedDimensionPE::Table() { return CFxAlignedDimensionPE::Table(); }
