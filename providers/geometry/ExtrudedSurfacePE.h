// Extruded surface: height, taper and the extrusion direction.
#pragma once

#include "providers/geometry/SurfacePE.h"

// Provider for OdDbExtrudedSurface, built through fx::Provider with the surface provider as its
// base.
class CFxExtrudedSurfacePE : public fx::Provider<CFxExtrudedSurfacePE, CFxSurfacePE, OdDbExtrudedSurface> {
  ODRX_DECLARE_MEMBERS(CFxExtrudedSurfacePE);

public:
  // Display name, marked for translation in entity_types.
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Surface (Extrusion)");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
