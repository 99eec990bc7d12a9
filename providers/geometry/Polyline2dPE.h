// 2D polyline: its defining vertices one at a time, widths, elevation,
// area and length, fitting, closing and linetype generation.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbPolylines.h"

class CFx2dPolylinePE : public fx::Provider<CFx2dPolylinePE, CFxEntityPE, OdDb2dPolyline> {
  ODRX_DECLARE_MEMBERS(CFx2dPolylinePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "2D PolyLine");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
