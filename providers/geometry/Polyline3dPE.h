// 3D polyline: its vertices one at a time, length, spline fitting and closing.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbPolylines.h"

class CFx3dPolylinePE : public fx::Provider<CFx3dPolylinePE, CFxEntityPE, OdDb3dPolyline> {
  ODRX_DECLARE_MEMBERS(CFx3dPolylinePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "3D PolyLine");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
