// Helix: position, the turns, heights and radii with the constraint that
// says which of them stays, twist, slope and length.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbCurves.h"

class CFxHelixPE : public fx::Provider<CFxHelixPE, CFxEntityPE, OdDbHelix> {
  ODRX_DECLARE_MEMBERS(CFxHelixPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Helix");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
