// Planar surface: its kind.
#pragma once

#include "providers/geometry/SurfacePE.h"

// Provider for OdDbPlaneSurface, built through fx::Provider with the surface provider as its base.
class CFxPlaneSurfacePE : public fx::Provider<CFxPlaneSurfacePE, CFxSurfacePE, OdDbPlaneSurface> {
  ODRX_DECLARE_MEMBERS(CFxPlaneSurfacePE);

public:
  // Display name, marked for translation in entity_types.
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Surface (Planar)");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
