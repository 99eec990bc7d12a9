// Point: thickness and position in the current UCS.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbSimpleEntities.h"

class CFxPointPE : public fx::Provider<CFxPointPE, CFxEntityPE, OdDbPoint> {
  ODRX_DECLARE_MEMBERS(CFxPointPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Point");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
