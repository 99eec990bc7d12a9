// Swept surface: how the profile turns and scales along the path.
#pragma once

#include "providers/geometry/SurfacePE.h"

class CFxSweptSurfacePE : public fx::Provider<CFxSweptSurfacePE, CFxSurfacePE, OdDbSweptSurface> {
  ODRX_DECLARE_MEMBERS(CFxSweptSurfacePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Surface (Sweep)");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
