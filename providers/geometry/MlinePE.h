// Multiline: its style, justification and scale; a change rebuilds it.
#pragma once

#include "EntityPE.h"
#include "FxValues.h"

#include "DbMline.h"

class CFxMlinePE : public fx::Provider<CFxMlinePE, CFxEntityPE, OdDbMline> {
  ODRX_DECLARE_MEMBERS(CFxMlinePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "RichLine");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  // "Top", "Zero", "Bottom" (context "property_values").
  static const fx::Choice kJustifications[3];
  // The name of the multiline's style; empty when it does not open.
  static OdString StyleName(const OdDbMline& mline);
};
