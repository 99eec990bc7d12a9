// Lightweight polyline: thickness, elevation and widths, the vertices one at
// a time (the palette passes the current one in the context variant), area,
// length and the two flags.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbCurves.h"

class CFxPolylinePE : public fx::Provider<CFxPolylinePE, CFxEntityPE, OdDbPolyline> {
  ODRX_DECLARE_MEMBERS(CFxPolylinePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "PolyLine");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
