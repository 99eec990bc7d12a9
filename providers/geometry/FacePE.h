// 3D face: its four corners one at a time and the visibility of each edge.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbSimpleEntities.h"

class CFxFacePE : public fx::Provider<CFxFacePE, CFxEntityPE, OdDbFace> {
  ODRX_DECLARE_MEMBERS(CFxFacePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Face");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
