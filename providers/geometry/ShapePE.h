// Shape: thickness, position in the current UCS, and its name, size,
// rotation, width and slant.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbSimpleEntities.h"

class CFxShapePE : public fx::Provider<CFxShapePE, CFxEntityPE, OdDbShape> {
  ODRX_DECLARE_MEMBERS(CFxShapePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Shape");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
