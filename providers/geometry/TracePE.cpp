/*
 * Registers the trace provider. Its rows come from the four-corner template that solids also use,
 * built on the first call.
 */
#include "providers/geometry/TracePE.h"

#include "providers/geometry/FourCornerRows.h"

ODRX_DEFINE_MEMBERS(CFxTracePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxTracePE::s_Names;

const fx::Rows& CFxTracePE::Table() {
  static const fx::Rows rows = fx::geometry::FourCornerRows<OdDbTrace>();
  return rows;
}
