// Region: its area, as the palette shows areas, and perimeter.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbSimpleEntities.h"

class CFxRegionPE : public fx::Provider<CFxRegionPE, CFxEntityPE, OdDbRegion> {
  ODRX_DECLARE_MEMBERS(CFxRegionPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Region");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
