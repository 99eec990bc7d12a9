// Proxy entity: only the General rows.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbClasses.h"

class CFxProxyEntityPE : public fx::Provider<CFxProxyEntityPE, CFxEntityPE, OdDbProxyEntity> {
  ODRX_DECLARE_MEMBERS(CFxProxyEntityPE);

public:
  // QT_TRANSLATE_NOOP only tags the literal for the entity_types context and returns it unchanged;
  // translation happens where the name is looked up.
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "ProxyEntity");
  static fx::DescriptorList s_Names;
  // Returns the shared empty table from fx::NoRows, so this class adds no rows of its own.
  static const fx::Rows& Table() { return fx::NoRows(); }
};
