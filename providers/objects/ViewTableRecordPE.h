// Named view: its window, name, space and category, read-only.
#pragma once

#include "framework/FxProvider.h"

#include "DbViewTableRecords.h"

// A provider for OdDbViewTableRecord built on fx::Provider, which is given this class,
// CFxPropertyPEImpl and the record class; s_Names and Table() carry its rows.
class CFxViewTableRecordPE : public fx::Provider<CFxViewTableRecordPE, CFxPropertyPEImpl, OdDbViewTableRecord> {
  ODRX_DECLARE_MEMBERS(CFxViewTableRecordPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "ViewTableRecord");
  static constexpr bool kTranslated = false;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
