/*
 * An empty static table, so attributes add no rows of their own.
 */
#include "providers/text/AttributePE.h"

ODRX_DEFINE_MEMBERS(CFxAttributePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxAttributePE::s_Names;

const fx::Rows& CFxAttributePE::Table() {
  static const fx::Rows rows;
  return rows;
}
