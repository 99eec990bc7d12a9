// Body: only the General rows.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbClasses.h"

class CFxBodyPE : public fx::Provider<CFxBodyPE, CFxEntityPE, OdDbBody> {
  ODRX_DECLARE_MEMBERS(CFxBodyPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Body");
  static fx::DescriptorList s_Names;
  // Adds no rows of its own: Table hands back the shared empty set from fx::NoRows().
  static const fx::Rows& Table() { return fx::NoRows(); }
};
