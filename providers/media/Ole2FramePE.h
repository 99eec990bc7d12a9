// OLE frames: the lower-left corner, the edge lengths and their scales, the
// aspect lock, the kind of object and its print quality.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbOle2Frame.h"

class CFxOle2FramePE : public fx::Provider<CFxOle2FramePE, CFxEntityPE, OdDbOle2Frame> {
  ODRX_DECLARE_MEMBERS(CFxOle2FramePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "OLE");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
