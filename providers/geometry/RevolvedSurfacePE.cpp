#include "providers/geometry/RevolvedSurfacePE.h"

ODRX_DEFINE_MEMBERS(CFxRevolvedSurfacePE, CFxSurfacePE, RXIMPL_CONSTR)

fx::DescriptorList CFxRevolvedSurfacePE::s_Names;

namespace {
const char kRevolve[] = "Revolve";
}

const fx::Rows& CFxRevolvedSurfacePE::Table() {
  using namespace fx;
  using S = OdDbRevolvedSurface;
  static const Rows rows = {
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Surface type"), kString, nullptr, "Geometry_SurfaceType",
       &GetFixedText<S, kRevolve>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Angle of revolution"), kDouble, &CFxPropertyType::kAngleGUID,
       nullptr, &GetDouble<S, &S::getRevolveAngle>, &SetDouble<S, &S::setRevolveAngle>},
      UcsCoordinate<S, &S::getAxisPnt, &S::setAxisPnt, 0>(
          kGeometry, QT_TRANSLATE_NOOP("property_types", "Axis position X"), "Geometry_AxisPositionX"),
      UcsCoordinate<S, &S::getAxisPnt, &S::setAxisPnt, 1>(
          kGeometry, QT_TRANSLATE_NOOP("property_types", "Axis position Y"), "Geometry_AxisPositionY"),
      UcsCoordinate<S, &S::getAxisPnt, &S::setAxisPnt, 2>(
          kGeometry, QT_TRANSLATE_NOOP("property_types", "Axis position Z"), "Geometry_AxisPositionZ"),
      UcsDirection<S, &S::getAxisVec, 0>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Axis direction X"),
                                         "Geometry_AxisDirectionX"),
      UcsDirection<S, &S::getAxisVec, 1>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Axis direction Y"),
                                         "Geometry_AxisDirectionY"),
      UcsDirection<S, &S::getAxisVec, 2>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Axis direction Z"),
                                         "Geometry_AxisDirectionZ"),
  };
  return rows;
}
