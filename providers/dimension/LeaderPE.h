// Leaders: the vertices, the style, the type (line or spline, with or
// without arrowhead), the arrowhead and the few dimension variables a leader
// draws with, and the annotative rows.
#pragma once

#include "providers/dimension/DimensionRows.h"
#include "providers/entity/EntityPE.h"

class CFxLeaderPE : public fx::Provider<CFxLeaderPE, CFxEntityPE, OdDbLeader> {
  ODRX_DECLARE_MEMBERS(CFxLeaderPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Leader");
  // The annotation-scale row's action, translated in this provider's context.
  static constexpr const char* kEditAnnotationScales = QT_TRANSLATE_NOOP("CFxLeaderPE", "Edit annotation scales");
  static constexpr bool kObjectRowsWithList = true;
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  bool HasDynamicProperties() const override { return true; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;
};
