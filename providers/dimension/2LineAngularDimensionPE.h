// Angular dimensions (OdDb2LineAngularDimension): the angle and its format; the zero suppression
// of the primary units reads dimazin on them (CFxDimensionPE).
#pragma once

#include "providers/dimension/Dimension2ArrowPE.h"

class CFx2LineAngularDimensionPE : public fx::Provider<CFx2LineAngularDimensionPE, CFxDimension2ArrowPE, OdDb2LineAngularDimension> {
  ODRX_DECLARE_MEMBERS(CFx2LineAngularDimensionPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "2LineAngularDimension");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
