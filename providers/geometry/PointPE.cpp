#include "providers/geometry/PointPE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxPointPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxPointPE::s_Names;

const fx::Rows& CFxPointPE::Table() {
  using namespace fx;
  using P = OdDbPoint;
  static const Rows rows = {
      {kGeneral, QT_TRANSLATE_NOOP("property_types", "Thickness"), kDouble, nullptr, "General_Thickness",
       &GetDouble<P, &P::thickness>, &SetDouble<P, &P::setThickness>},
      UcsCoordinate<P, &P::position, &P::setPosition, 0>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Position X"),
                                                         "Geometry_PositionX"),
      UcsCoordinate<P, &P::position, &P::setPosition, 1>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Position Y"),
                                                         "Geometry_PositionY"),
      UcsCoordinate<P, &P::position, &P::setPosition, 2>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Position Z"),
                                                         "Geometry_PositionZ"),
  };
  return rows;
}
