// DGN underlays: the rows every underlay shows, with the model name of the file.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbUnderlay.h"

class CFxDgnReferencePE : public fx::Provider<CFxDgnReferencePE, CFxEntityPE, OdDbDgnReference> {
  ODRX_DECLARE_MEMBERS(CFxDgnReferencePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "DGN Underlay");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
