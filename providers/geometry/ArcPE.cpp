#include "providers/geometry/ArcPE.h"

#include "framework/FxValues.h"
#include "framework/domain/FxCurves.h"

ODRX_DEFINE_MEMBERS(CFxArcPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxArcPE::s_Names;

const fx::Rows& CFxArcPE::Table() {
  using namespace fx;
  using T = CFxPropertyType;
  using A = OdDbArc;
  // Only the centre, radius and angles move an arc; its end points follow.
  static const Rows rows = fx::Table({
      ThicknessRow<A>(),
      UcsPoint<A, &A::getStartPoint>(kGeometry, row::kStart),
      UcsPoint<A, &A::center, &A::setCenter>(kGeometry, row::kCenter),
      UcsPoint<A, &A::getEndPoint>(kGeometry, row::kEnd),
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
      {kGeometry, row::kArea, kDouble, nullptr, "Geometry_Area", &GetArea<A>},
      UcsVector<A, &A::normal>(kGeometry, row::kNormal),
  });
  return rows;
}
