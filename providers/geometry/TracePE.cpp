#include "TracePE.h"

#include "FourCornerRows.h"

ODRX_DEFINE_MEMBERS(CFxTracePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxTracePE::s_Names;

const fx::Rows& CFxTracePE::Table() {
  static const fx::Rows rows = fx::FourCornerRows<OdDbTrace>();
  return rows;
}
