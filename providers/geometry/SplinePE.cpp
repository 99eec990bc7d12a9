/*
 * Builds the spline rows in two sections. Data Points holds the control points and the fit points,
 * each as a count, a list the palette steps through, and X/Y/Z rows for the selected point. These
 * axis rows read and write by index through the spline's own accessors. Misc holds the degree, the
 * closed and planar flags shown as text, the start and end fit tangents, an editable fit tolerance
 * and the area. The table is built on the first call and reused.
 */
#include "providers/geometry/SplinePE.h"

#include "framework/FxVertexList.h"

ODRX_DEFINE_MEMBERS(CFxSplinePE_Prop, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxSplinePE_Prop::s_Names;

namespace {
using S = OdDbSpline;

// Used as the section title and also as the group name for the point lists and axis rows, so it is
// tagged for the property_groups context.
const char* const kDataPoints = QT_TRANSLATE_NOOP("property_groups", "Data Points");

// getFitTangents fills both ends at once. This keeps the start tangent, discards the end, and
// passes the call's result on unchanged.
OdResult StartTangent(const S* spline, OdGeVector3d& tangent) {
  OdGeVector3d end;
  return spline->getFitTangents(tangent, end);
}

// The mirror of StartTangent: it keeps the end tangent and discards the start.
OdResult EndTangent(const S* spline, OdGeVector3d& tangent) {
  OdGeVector3d start;
  return spline->getFitTangents(start, tangent);
}
}  // namespace

const fx::Rows& CFxSplinePE_Prop::Table() {
  using namespace fx;
  using T = CFxPropertyType;
  // Kept as constants so that the count row, the list row and the axis rows of one point kind are
  // all keyed to the same count accessor.
  constexpr auto kControlCount = &S::numControlPoints;
  constexpr auto kFitCount = &S::numFitPoints;
  // The axis rows have no icon names, so every second entry is null.
  static constexpr Axes kControlPoint = {{{QT_TRANSLATE_NOOP("property_types", "Control point X"), nullptr},
                                          {QT_TRANSLATE_NOOP("property_types", "Control point Y"), nullptr},
                                          {QT_TRANSLATE_NOOP("property_types", "Control point Z"), nullptr}}};
  // Custom property types for the three control-point axis rows, in X, Y, Z order to match
  // kControlPoint.
  static const CFxString* const kControlTypes[3] = {&T::kSplineControlPointXGUID, &T::kSplineControlPointYGUID,
                                                    &T::kSplineControlPointZGUID};
  static constexpr Axes kFitPoint = {{{QT_TRANSLATE_NOOP("property_types", "Fit point X"), nullptr},
                                      {QT_TRANSLATE_NOOP("property_types", "Fit point Y"), nullptr},
                                      {QT_TRANSLATE_NOOP("property_types", "Fit point Z"), nullptr}}};
  // Same pattern for the fit-point axis rows, matching kFitPoint.
  static const CFxString* const kFitTypes[3] = {&T::kSplineFitPointXGUID, &T::kSplineFitPointYGUID,
                                                &T::kSplineFitPointZGUID};
  static constexpr Axes kStartTangent = {
      {{QT_TRANSLATE_NOOP("property_types", "Start tangent vector X"), "Misc_StartTangentVectorX"},
       {QT_TRANSLATE_NOOP("property_types", "Start tangent vector Y"), "Misc_StartTangentVectorY"},
       {QT_TRANSLATE_NOOP("property_types", "Start tangent vector Z"), "Misc_StartTangentVectorZ"}}};
  static constexpr Axes kEndTangent = {
      {{QT_TRANSLATE_NOOP("property_types", "End tangent vector X"), "Misc_EndTangentVectorX"},
       {QT_TRANSLATE_NOOP("property_types", "End tangent vector Y"), "Misc_EndTangentVectorY"},
       {QT_TRANSLATE_NOOP("property_types", "End tangent vector Z"), "Misc_EndTangentVectorZ"}}};
  static const Rows rows = fx::Table({
      Section(kDataPoints,
              {
                  Count<S, kControlCount>(QT_TRANSLATE_NOOP("property_types", "Number of control points"),
                                          "Data_Points_NumberOfControlPoints")
                      .Declared(kAuto),
                  PointList<S, kControlCount>(kDataPoints, QT_TRANSLATE_NOOP("property_types", "Control point"),
                                              &T::kSplineControlPointGUID, "Data_Points_ControlPoint"),
                  VertexPoint<S, kControlCount, &S::getControlPointAt, &S::setControlPointAt>(
                      kControlPoint, nullptr, kDataPoints, kControlTypes),
                  Count<S, kFitCount>(QT_TRANSLATE_NOOP("property_types", "Number of fit points"),
                                      "Data_Points_NumberOfFitPoints")
                      .Declared(kAuto),
                  PointList<S, kFitCount>(kDataPoints, QT_TRANSLATE_NOOP("property_types", "Fit point"),
                                          &T::kSplineFitPointGUID, "Data_Points_FitPoint"),
                  VertexPoint<S, kFitCount, &S::getFitPointAt, &S::setFitPointAt>(kFitPoint, nullptr, kDataPoints,
                                                                                  kFitTypes),
              }),
      Section(
          kMisc,
          {
              Count<S, &S::degree>(QT_TRANSLATE_NOOP("property_types", "Degree"), "Misc_Degree").Declared(kAuto),
              YesNoText<S, &S::isClosed>(QT_TRANSLATE_NOOP("property_types", "Closed"), "Misc_Closed").Declared(kAuto),
              YesNoText<S, &S::isPlanar>(QT_TRANSLATE_NOOP("property_types", "Planar"), "Misc_Planar").Declared(kAuto),
              // The tangents show as given with the fit points, in world coordinates.
              WorldPoint<S, &StartTangent>(kStartTangent),
              WorldPoint<S, &EndTangent>(kEndTangent),
              // A tolerance is never negative.
              Number<S, &S::fitTolerance, &S::setFitTol, kNonNegative>(
                  QT_TRANSLATE_NOOP("property_types", "Fit tolerance"), "Misc_FitTolerance")
                  .Declared(kAuto),
              Number<S, &S::getArea>(row::kArea, "Geometry_Area").Declared(kAuto),
          }),
  });
  return rows;
}
