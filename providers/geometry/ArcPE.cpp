#include "providers/geometry/ArcPE.h"

#include "framework/FxCurves.h"

ODRX_DEFINE_MEMBERS(CFxArcPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxArcPE::s_Names;

const fx::Rows& CFxArcPE::Table() {
  using namespace fx;
  using T = CFxPropertyType;
  using A = OdDbArc;
  // Only the centre, radius and angles move an arc; its end points follow.
  static const Rows rows = {
      {kGeneral, QT_TRANSLATE_NOOP("property_types", "Thickness"), kDouble, nullptr, "General_Thickness",
       &GetDouble<A, &A::thickness>, &SetDouble<A, &A::setThickness>},
      UcsCoordinate<A, &A::getStartPoint, nullptr, 0>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Start X"),
                                                      "Geometry_StartX"),
      UcsCoordinate<A, &A::getStartPoint, nullptr, 1>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Start Y"),
                                                      "Geometry_StartY"),
      UcsCoordinate<A, &A::getStartPoint, nullptr, 2>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Start Z"),
                                                      "Geometry_StartZ"),
      UcsCoordinate<A, &A::center, &A::setCenter, 0>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Center X"),
                                                     "Geometry_CenterX"),
      UcsCoordinate<A, &A::center, &A::setCenter, 1>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Center Y"),
                                                     "Geometry_CenterY"),
      UcsCoordinate<A, &A::center, &A::setCenter, 2>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Center Z"),
                                                     "Geometry_CenterZ"),
      UcsCoordinate<A, &A::getEndPoint, nullptr, 0>(kGeometry, QT_TRANSLATE_NOOP("property_types", "End X"),
                                                    "Geometry_EndX"),
      UcsCoordinate<A, &A::getEndPoint, nullptr, 1>(kGeometry, QT_TRANSLATE_NOOP("property_types", "End Y"),
                                                    "Geometry_EndY"),
      UcsCoordinate<A, &A::getEndPoint, nullptr, 2>(kGeometry, QT_TRANSLATE_NOOP("property_types", "End Z"),
                                                    "Geometry_EndZ"),
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Radius"), kDouble, nullptr, "Geometry_Radius",
       &GetDouble<A, &A::radius>, &SetMagnitude<A, &A::setRadius>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Start Angle"), kDouble, &T::kOrientGUID,
       "Geometry_StartAngle", &GetDouble<A, &A::startAngle>, &SetDouble<A, &A::setStartAngle>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "End Angle"), kDouble, &T::kOrientGUID, "Geometry_EndAngle",
       &GetDouble<A, &A::endAngle>, &SetDouble<A, &A::setEndAngle>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Total Angle"), kDouble, &T::kAngleGUID, "Geometry_TotalAngle",
       &GetDouble<A, &ArcSweep>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Arc Length"), kDouble, nullptr, "Geometry_ArcLength",
       &GetDouble<A, &fx::ArcLength>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Area"), kDouble, nullptr, "Geometry_Area", &GetArea<A>},
      UcsDirection<A, &A::normal, 0>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Normal X"), "Geometry_NormalX"),
      UcsDirection<A, &A::normal, 1>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Normal Y"), "Geometry_NormalY"),
      UcsDirection<A, &A::normal, 2>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Normal Z"), "Geometry_NormalZ"),
  };
  return rows;
}
