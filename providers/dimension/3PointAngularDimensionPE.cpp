/*
 * Three-point angular dimensions use the same shared angular rows; Table keeps them in a static
 * built on the first call.
 */
#include "providers/dimension/3PointAngularDimensionPE.h"

#include "providers/dimension/AngularRows.h"

ODRX_DEFINE_MEMBERS(CFx3PointAngularDimensionPE, CFxDimension2ArrowPE, RXIMPL_CONSTR)

fx::DescriptorList CFx3PointAngularDimensionPE::s_Names;

const fx::Rows& CFx3PointAngularDimensionPE::Table() {
  using namespace fx;
  using namespace fx::dimension;
  static const Rows rows = AngularRows();
  return rows;
}
