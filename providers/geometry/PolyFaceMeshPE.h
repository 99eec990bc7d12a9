// Polyface mesh: its vertices one at a time and how many vertices and faces
// it has.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbMeshes.h"

class CFxPolyFaceMeshPE : public fx::Provider<CFxPolyFaceMeshPE, CFxEntityPE, OdDbPolyFaceMesh> {
  ODRX_DECLARE_MEMBERS(CFxPolyFaceMeshPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "PolyFaceMesh");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
