// Circle: centre, and its size given as radius, diameter, circumference or area.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbCurves.h"

class CFxCirclePE : public fx::Provider<CFxCirclePE, CFxEntityPE, OdDbCircle> {
  ODRX_DECLARE_MEMBERS(CFxCirclePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Circle");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
