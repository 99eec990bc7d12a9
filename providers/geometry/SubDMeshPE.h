// Subdivision mesh: its vertices one at a time, read-only, and its counts.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbMeshes.h"

class CFxSubDMeshPE : public fx::Provider<CFxSubDMeshPE, CFxEntityPE, OdDbSubDMesh> {
  ODRX_DECLARE_MEMBERS(CFxSubDMeshPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "SubDMesh");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
