// Arc: centre, radius and angles, with the end points, sweep, length and
// area that follow from them.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbCurves.h"

class CFxArcPE : public fx::Provider<CFxArcPE, CFxEntityPE, OdDbArc> {
  ODRX_DECLARE_MEMBERS(CFxArcPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Arc");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
