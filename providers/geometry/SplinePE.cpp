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
  static const Rows rows = {
      {kDataPoints, QT_TRANSLATE_NOOP("property_types", "Number of control points"), kAuto, nullptr,
       "Data_Points_NumberOfControlPoints", &GetInt<S, kControlCount>},
      PointList<S, kControlCount>(kDataPoints, QT_TRANSLATE_NOOP("property_types", "Control point"),
                                  &T::kSplineControlPointGUID, "Data_Points_ControlPoint"),
      VertexCoordinate<S, kControlCount, &S::getControlPointAt, &S::setControlPointAt, 0>(
          QT_TRANSLATE_NOOP("property_types", "Control point X"), nullptr, nullptr, kDataPoints,
          &T::kSplineControlPointXGUID),
      VertexCoordinate<S, kControlCount, &S::getControlPointAt, &S::setControlPointAt, 1>(
          QT_TRANSLATE_NOOP("property_types", "Control point Y"), nullptr, nullptr, kDataPoints,
          &T::kSplineControlPointYGUID),
      VertexCoordinate<S, kControlCount, &S::getControlPointAt, &S::setControlPointAt, 2>(
          QT_TRANSLATE_NOOP("property_types", "Control point Z"), nullptr, nullptr, kDataPoints,
          &T::kSplineControlPointZGUID),
      {kDataPoints, QT_TRANSLATE_NOOP("property_types", "Number of fit points"), kAuto, nullptr,
       "Data_Points_NumberOfFitPoints", &GetInt<S, kFitCount>},
      PointList<S, kFitCount>(kDataPoints, QT_TRANSLATE_NOOP("property_types", "Fit point"),
                              &T::kSplineFitPointGUID, "Data_Points_FitPoint"),
      VertexCoordinate<S, kFitCount, &S::getFitPointAt, &S::setFitPointAt, 0>(
          QT_TRANSLATE_NOOP("property_types", "Fit point X"), nullptr, nullptr, kDataPoints, &T::kSplineFitPointXGUID),
      VertexCoordinate<S, kFitCount, &S::getFitPointAt, &S::setFitPointAt, 1>(
          QT_TRANSLATE_NOOP("property_types", "Fit point Y"), nullptr, nullptr, kDataPoints, &T::kSplineFitPointYGUID),
      VertexCoordinate<S, kFitCount, &S::getFitPointAt, &S::setFitPointAt, 2>(
          QT_TRANSLATE_NOOP("property_types", "Fit point Z"), nullptr, nullptr, kDataPoints, &T::kSplineFitPointZGUID),
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Degree"), kAuto, nullptr, "Misc_Degree", &GetInt<S, &S::degree>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Closed"), kAuto, nullptr, "Misc_Closed",
       &GetYesNoText<S, &S::isClosed>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Planar"), kAuto, nullptr, "Misc_Planar",
       &GetYesNoText<S, &S::isPlanar>},
      // The tangents show as given with the fit points, in world coordinates.
      WorldCoordinate<S, &StartTangent, 0>(kMisc, QT_TRANSLATE_NOOP("property_types", "Start tangent vector X"),
                                           "Misc_StartTangentVectorX"),
      WorldCoordinate<S, &StartTangent, 1>(kMisc, QT_TRANSLATE_NOOP("property_types", "Start tangent vector Y"),
                                           "Misc_StartTangentVectorY"),
      WorldCoordinate<S, &StartTangent, 2>(kMisc, QT_TRANSLATE_NOOP("property_types", "Start tangent vector Z"),
                                           "Misc_StartTangentVectorZ"),
      WorldCoordinate<S, &EndTangent, 0>(kMisc, QT_TRANSLATE_NOOP("property_types", "End tangent vector X"),
                                         "Misc_EndTangentVectorX"),
      WorldCoordinate<S, &EndTangent, 1>(kMisc, QT_TRANSLATE_NOOP("property_types", "End tangent vector Y"),
                                         "Misc_EndTangentVectorY"),
      WorldCoordinate<S, &EndTangent, 2>(kMisc, QT_TRANSLATE_NOOP("property_types", "End tangent vector Z"),
                                         "Misc_EndTangentVectorZ"),
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Fit tolerance"), kAuto, nullptr, "Misc_FitTolerance",
       &GetDouble<S, &S::fitTolerance>, &SetFitTolerance},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Area"), kAuto, nullptr, "Geometry_Area", &GetArea<S>},
  };
  return rows;
}

// A tolerance is never negative.
long CFxSplinePE_Prop::SetFitTolerance(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                                       const CFxVariant&) {
  OdDbSplinePtr spline = fx::Writable<S>(object);
  if (spline.isNull() || !fx::IsFiniteDouble(value) || value.GetDouble() < 0.0) return kFxSetRefused;
  return fx::Result(spline->setFitTol(value.GetDouble()));
}
