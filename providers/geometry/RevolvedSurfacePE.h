// Revolved surface: the angle and the axis of revolution.
#pragma once

#include "providers/geometry/SurfacePE.h"

class CFxRevolvedSurfacePE : public fx::Provider<CFxRevolvedSurfacePE, CFxSurfacePE, OdDbRevolvedSurface> {
  ODRX_DECLARE_MEMBERS(CFxRevolvedSurfacePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Surface (Revolve)");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
