// Ellipse: centre, radii and their ratio, start and end angles, and the axes.
#pragma once

#include "providers/entity/EntityPE.h"

#include "DbCurves.h"

class CFxEllipsePE : public fx::Provider<CFxEllipsePE, CFxEntityPE, OdDbEllipse> {
  ODRX_DECLARE_MEMBERS(CFxEllipsePE);

public:
  static constexpr const char* kDisplayName = QT_TRANSLATE_NOOP("entity_types", "Ellipse");
  static fx::DescriptorList s_Names;
  static const fx::Rows& Table();

  // Refuse, with "Degenerate geometry", an angle that would close the arc
  // up on itself. An end angle of 0 means a full turn.
  static long SetStartAngle(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                            const CFxVariant& context);
  static long SetEndAngle(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                          const CFxVariant& context);
};
