/*
 * Supplies the property rows of PDF underlays: the shared underlay rows, built for PDF
 * definitions.
 */
#include "providers/media/PdfReferencePE.h"

#include "providers/media/UnderlayRows.h"

ODRX_DEFINE_MEMBERS(CFxPdfReferencePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxPdfReferencePE::s_Names;

const fx::Rows& CFxPdfReferencePE::Table() {
  // Built once, on the first call; the item row reads "Page Number".
  static const fx::Rows rows =
      fx::media::UnderlayRows<OdDbPdfDefinition>(QT_TRANSLATE_NOOP("property_types", "Page Number"));
  return rows;
}
