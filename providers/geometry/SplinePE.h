// Spline: its control points and fit points one at a time (the palette
// passes the current one in the context variant), degree, flags, end
// tangents, fit tolerance and area.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbCurves.h"

class CFxSplinePE_Prop : public fx::Provider<CFxSplinePE_Prop, CFxEntityPE, OdDbSpline> {
  ODRX_DECLARE_MEMBERS(CFxSplinePE_Prop);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Spline");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
