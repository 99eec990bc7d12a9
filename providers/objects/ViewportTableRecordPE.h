// The palette with nothing selected: the drawing's current settings for new
// objects, its plot style table and the view of the current viewport, with
// the drawing's annotation scale as a per-object row.
#pragma once

#include "framework/FxProvider.h"

#include "DbViewTableRecords.h"

class CFxViewportTableRecordPE
    : public fx::Provider<CFxViewportTableRecordPE, CFxPropertyPEImpl, OdDbViewportTableRecord> {
  ODRX_DECLARE_MEMBERS(CFxViewportTableRecordPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "ViewportTableRecord");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;
};
