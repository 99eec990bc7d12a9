/*
 * Registers the ray provider and builds its rows once, from the unbounded-line template
 * instantiated for OdDbRay.
 */
#include "providers/geometry/RayPE.h"

#include "providers/geometry/UnboundedLineRows.h"

ODRX_DEFINE_MEMBERS(CFxRayPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxRayPE::s_Names;

const fx::Rows& CFxRayPE::Table() {
  static const fx::Rows rows = fx::geometry::UnboundedLineRows<OdDbRay>();
  return rows;
}
