// Ellipse: centre, radii and their ratio, start and end angles, and the axes.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbCurves.h"

class CFxEllipsePE : public fx::Provider<CFxEllipsePE, CFxEntityPE, OdDbEllipse> {
  ODRX_DECLARE_MEMBERS(CFxEllipsePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Ellipse");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
