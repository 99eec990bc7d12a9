/*
 * Builds the arc's rows once: the thickness row, then a geometry section. Only the centre, radius,
 * start angle and end angle have setters. The start and end points, the total angle, the arc
 * length, the area and the normal are read from the arc.
 */
#include "providers/geometry/ArcPE.h"

#include "framework/FxValues.h"
#include "framework/domain/FxCurves.h"

ODRX_DEFINE_MEMBERS(CFxArcPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxArcPE::s_Names;

// The static is built on the first call. Start and end points are bound without setters, and the
// sweep and length come from ArcSweep and fx::ArcLength.
const fx::Rows& CFxArcPE::Table() {
  using namespace fx;
  using A = OdDbArc;
  // Only the centre, radius and angles move an arc; its end points follow.
  static const Rows rows = fx::Table({
      ThicknessRow<A>(),
      Section(kGeometry,
              {
                  UcsPoint<A, &A::getStartPoint>(row::kStart),
                  UcsPoint<A, &A::center, &A::setCenter>(row::kCenter),
                  UcsPoint<A, &A::getEndPoint>(row::kEnd),
                  Magnitude<A, &A::radius, &A::setRadius>(QT_TRANSLATE_NOOP("property_types", "Radius"),
                                                          "Geometry_Radius"),
                  Orientation<A, &A::startAngle, &A::setStartAngle>(
                      QT_TRANSLATE_NOOP("property_types", "Start Angle"), "Geometry_StartAngle"),
                  Orientation<A, &A::endAngle, &A::setEndAngle>(QT_TRANSLATE_NOOP("property_types", "End Angle"),
                                                                "Geometry_EndAngle"),
                  Angle<A, &ArcSweep>(QT_TRANSLATE_NOOP("property_types", "Total Angle"), "Geometry_TotalAngle"),
                  Number<A, &fx::ArcLength>(QT_TRANSLATE_NOOP("property_types", "Arc Length"), "Geometry_ArcLength"),
                  Number<A, &A::getArea>(row::kArea, "Geometry_Area"),
                  UcsVector<A, &A::normal>(row::kNormal),
              }),
  });
  return rows;
}
