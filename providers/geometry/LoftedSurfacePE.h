// Lofted surface: the curves it passes and how it meets them.
#pragma once

#include "providers/geometry/SurfacePE.h"

class CFxLoftedSurfacePE : public fx::Provider<CFxLoftedSurfacePE, CFxSurfacePE, OdDbLoftedSurface> {
  ODRX_DECLARE_MEMBERS(CFxLoftedSurfacePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Surface (Loft)");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
