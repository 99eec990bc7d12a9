/*
 * Registers the solid provider. Its rows come from the four-corner template that traces also use,
 * built on the first call.
 */
#include "providers/geometry/SolidPE.h"

#include "providers/geometry/FourCornerRows.h"

ODRX_DEFINE_MEMBERS(CFxSolidPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxSolidPE::s_Names;

const fx::Rows& CFxSolidPE::Table() {
  static const fx::Rows rows = fx::geometry::FourCornerRows<OdDbSolid>();
  return rows;
}
