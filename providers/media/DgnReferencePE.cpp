/*
 * Registers the DGN underlay provider, whose table is the shared underlay rows for
 * OdDbDgnDefinition.
 */
#include "providers/media/DgnReferencePE.h"

#include "providers/media/UnderlayRows.h"

ODRX_DEFINE_MEMBERS(CFxDgnReferencePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxDgnReferencePE::s_Names;

const fx::Rows& CFxDgnReferencePE::Table() {
  // Built on the first call and returned by reference on every later one.
  static const fx::Rows rows =
      fx::media::UnderlayRows<OdDbDgnDefinition>(QT_TRANSLATE_NOOP("property_types", "Model Name"));
  return rows;
}
