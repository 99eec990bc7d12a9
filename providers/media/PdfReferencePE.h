// PDF underlays: the rows every underlay shows, with the page number of the file.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbUnderlay.h"

class CFxPdfReferencePE : public fx::Provider<CFxPdfReferencePE, CFxEntityPE, OdDbPdfReference> {
  ODRX_DECLARE_MEMBERS(CFxPdfReferencePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "PDF Underlay");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
