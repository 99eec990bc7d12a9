// Text laid along an arc: contents, size and spacing, the arc's centre,
// normal, radius and angles, and the offsets from the arc.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbText.h"

class CFxArcAlignedTextPE : public fx::Provider<CFxArcAlignedTextPE, CFxEntityPE, OdDbArcAlignedText> {
  ODRX_DECLARE_MEMBERS(CFxArcAlignedTextPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "ArcAlignedText");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
