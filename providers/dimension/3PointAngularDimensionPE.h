// Angular dimensions (OdDb3PointAngularDimension): the angle and its format; the zero suppression
// of the primary units reads dimazin on them (CFxDimensionPE).
#pragma once

#include "providers/dimension/Dimension2ArrowPE.h"

class CFx3PointAngularDimensionPE : public fx::Provider<CFx3PointAngularDimensionPE, CFxDimension2ArrowPE, OdDb3PointAngularDimension> {
  ODRX_DECLARE_MEMBERS(CFx3PointAngularDimensionPE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "3PointAngularDimension");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();
};
