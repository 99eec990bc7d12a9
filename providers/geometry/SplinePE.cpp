#include "providers/geometry/SplinePE.h"

#include "framework/FxVertexList.h"

ODRX_DEFINE_MEMBERS(CFxSplinePE_Prop, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxSplinePE_Prop::s_Names;

namespace {
using S = OdDbSpline;

const char* const kDataPoints = QT_TRANSLATE_NOOP("property_groups", "Data Points");

OdResult StartTangent(const S* spline, OdGeVector3d& tangent) {
  OdGeVector3d end;
  return spline->getFitTangents(tangent, end);
}

OdResult EndTangent(const S* spline, OdGeVector3d& tangent) {
  OdGeVector3d start;
  return spline->getFitTangents(start, tangent);
}
}  // namespace

const fx::Rows& CFxSplinePE_Prop::Table() {
  using namespace fx;
  using T = CFxPropertyType;
  constexpr auto kControlCount = &S::numControlPoints;
  constexpr auto kFitCount = &S::numFitPoints;
  static constexpr Axes kControlPoint = {{{QT_TRANSLATE_NOOP("property_types", "Control point X"), nullptr},
                                          {QT_TRANSLATE_NOOP("property_types", "Control point Y"), nullptr},
                                          {QT_TRANSLATE_NOOP("property_types", "Control point Z"), nullptr}}};
  static const CFxString* const kControlTypes[3] = {&T::kSplineControlPointXGUID, &T::kSplineControlPointYGUID,
                                                    &T::kSplineControlPointZGUID};
  static constexpr Axes kFitPoint = {{{QT_TRANSLATE_NOOP("property_types", "Fit point X"), nullptr},
                                      {QT_TRANSLATE_NOOP("property_types", "Fit point Y"), nullptr},
                                      {QT_TRANSLATE_NOOP("property_types", "Fit point Z"), nullptr}}};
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
      {kDataPoints, QT_TRANSLATE_NOOP("property_types", "Number of control points"), kAuto, nullptr,
       "Data_Points_NumberOfControlPoints", &GetInt<S, kControlCount>},
      PointList<S, kControlCount>(kDataPoints, QT_TRANSLATE_NOOP("property_types", "Control point"),
                                  &T::kSplineControlPointGUID, "Data_Points_ControlPoint"),
      VertexPoint<S, kControlCount, &S::getControlPointAt, &S::setControlPointAt>(kControlPoint, nullptr, kDataPoints,
                                                                                  kControlTypes),
      {kDataPoints, QT_TRANSLATE_NOOP("property_types", "Number of fit points"), kAuto, nullptr,
       "Data_Points_NumberOfFitPoints", &GetInt<S, kFitCount>},
      PointList<S, kFitCount>(kDataPoints, QT_TRANSLATE_NOOP("property_types", "Fit point"),
                              &T::kSplineFitPointGUID, "Data_Points_FitPoint"),
      VertexPoint<S, kFitCount, &S::getFitPointAt, &S::setFitPointAt>(kFitPoint, nullptr, kDataPoints, kFitTypes),
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Degree"), kAuto, nullptr, "Misc_Degree", &GetInt<S, &S::degree>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Closed"), kAuto, nullptr, "Misc_Closed",
       &GetYesNoText<S, &S::isClosed>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Planar"), kAuto, nullptr, "Misc_Planar",
       &GetYesNoText<S, &S::isPlanar>},
      // The tangents show as given with the fit points, in world coordinates.
      WorldPoint<S, &StartTangent>(kMisc, kStartTangent),
      WorldPoint<S, &EndTangent>(kMisc, kEndTangent),
      // A tolerance is never negative.
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Fit tolerance"), kAuto, nullptr, "Misc_FitTolerance",
       &GetDouble<S, &S::fitTolerance>, &SetDouble<S, &S::setFitTol, kNonNegative>},
      {kMisc, row::kArea, kAuto, nullptr, "Geometry_Area", &GetArea<S>},
  });
  return rows;
}
