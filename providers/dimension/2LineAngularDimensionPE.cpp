/*
 * Two-line angular dimensions show only the shared angular rows; Table keeps them in a static
 * built on the first call.
 */
#include "providers/dimension/2LineAngularDimensionPE.h"

#include "providers/dimension/AngularRows.h"

ODRX_DEFINE_MEMBERS(CFx2LineAngularDimensionPE, CFxDimension2ArrowPE, RXIMPL_CONSTR)

fx::DescriptorList CFx2LineAngularDimensionPE::s_Names;

const fx::Rows& CFx2LineAngularDimensionPE::Table() {
  using namespace fx;
  using namespace fx::dimension;
  static const Rows rows = AngularRows();
  return rows;
}
