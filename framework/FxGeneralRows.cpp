/*
 * Builds the General rows that every entity lists first, by pairing each fixed Shape from the
 * header with the provider's Access for that row. GeneralRows returns them in the palette's order.
 */
#include "framework/FxGeneralRows.h"

#include "framework/FxValues.h"

namespace fx::general {

namespace {
Row Make(const Shape& shape, const Access& access) {
  return Row{kGeneral, shape.name, shape.kind, shape.customType, shape.icon, access.get, access.set, access.readOnly};
}
}  // namespace

Rows GeneralRows(const Accessors& access) {
  Rows rows = {Make(kColorRow, access.colorRow), Make(kLayerRow, access.layerRow),
               Make(kLinetypeRow, access.linetypeRow), Make(kLinetypeScaleRow, access.linetypeScaleRow)};
  // The plot style row sits between the linetype scale and the lineweight. It is added only when
  // its getter is set, so a provider leaves it out by giving it no getter.
  if (access.plotStyleRow.get) rows.push_back(Make(kPlotStyleRow, access.plotStyleRow));
  rows.push_back(Make(kLineweightRow, access.lineweightRow));
  rows.push_back(Make(kHyperlinkRow, access.hyperlinkRow));
  rows.push_back(Make(kTransparencyRow, access.transparencyRow));
  return rows;
}

// Returns true when there is no database, and otherwise when the drawing's PSTYLEMODE flag is set.
bool UsesColorPlotStyles(const OdDbDatabase* db) { return !db || db->getPSTYLEMODE(); }

}  // namespace fx::general
