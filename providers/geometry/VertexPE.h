// Vertex: a vertex on its own shows only the General rows.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbPolylines.h"

class CFxVertexPE : public fx::Provider<CFxVertexPE, CFxEntityPE, OdDbVertex> {
  ODRX_DECLARE_MEMBERS(CFxVertexPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Vertex");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table() { return fx::NoRows(); }
};
