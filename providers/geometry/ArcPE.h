// Arc: centre, radius and angles, with the end points, sweep, length and
// area that follow from them.
#pragma once

#include "EntityPE.h"

#include "DbCurves.h"

class CFxArcPE : public fx::Provider<CFxArcPE, CFxEntityPE, OdDbArc> {
  ODRX_DECLARE_MEMBERS(CFxArcPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Arc");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  // The angle swept from start to end, in [0, 2pi): 350 to 10 degrees sweep 20.
  static double TotalAngle(const OdDbArc* arc);
  static double ArcLength(const OdDbArc* arc);
};
