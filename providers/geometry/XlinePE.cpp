/*
 * Registers the construction-line provider and gives it the shared unbounded-line rows for
 * OdDbXline.
 */
#include "providers/geometry/XlinePE.h"

#include "providers/geometry/UnboundedLineRows.h"

ODRX_DEFINE_MEMBERS(CFxXlinePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxXlinePE::s_Names;

const fx::Rows& CFxXlinePE::Table() {
  static const fx::Rows rows = fx::geometry::UnboundedLineRows<OdDbXline>();
  return rows;
}
