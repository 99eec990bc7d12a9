// Ray: base point, second point and direction.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbSimpleEntities.h"

class CFxRayPE : public fx::Provider<CFxRayPE, CFxEntityPE, OdDbRay> {
  ODRX_DECLARE_MEMBERS(CFxRayPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Ray");
  static fx::DescriptorList s_Names;
  // Defined in RayPE.cpp. The returned reference stays valid because the table is a function-local
  // static.
  static const fx::Rows& Table();
};
