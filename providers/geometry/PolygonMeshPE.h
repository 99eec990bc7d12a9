// Polygon mesh: its vertices one at a time, closing in M and N, smoothing
// densities, grid size and surface type.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbMeshes.h"

class CFxPolygonMeshPE : public fx::Provider<CFxPolygonMeshPE, CFxEntityPE, OdDbPolygonMesh> {
  ODRX_DECLARE_MEMBERS(CFxPolygonMeshPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "PolygonMesh");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
