// Splines.
#pragma once

#include "DbEntity.h"
#include "GeCurve3d.h"

// A NURBS curve, given by its control points and knots or by fit points a
// cubic passes through. Moving a control point of a spline made from fit
// points drops the fit points, as the spline no longer passes through them.
class OdDbSpline : public OdDbCurve {
  ODRX_DECLARE_MEMBERS(OdDbSpline);

public:
  // knots: numControlPoints + degree + 1 values, non-decreasing; weights one
  // per control point for a rational spline, else empty. A periodic spline
  // lists its control polygon unwrapped (the first degree points again at
  // the end). eInvalidInput, and nothing changes, for data that makes no curve.
  OdResult setNurbsData(int degree, bool rational, bool closed, bool periodic, const OdGePoint3dArray& controlPoints,
                        const OdGeDoubleArray& knots, const OdGeDoubleArray& weights, double controlPtTol = 1e-10,
                        double knotTol = 1e-10);
  void getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic, OdGePoint3dArray& controlPoints,
                    OdGeDoubleArray& knots, OdGeDoubleArray& weights, double& controlPtTol, double& knotTol) const;
  // A cubic through at least two points, no two in a row alike; a zero
  // tangent leaves the direction at that end to the spline.
  OdResult setFitData(const OdGePoint3dArray& fitPoints, int degree, double fitTolerance,
                      const OdGeVector3d& startTangent, const OdGeVector3d& endTangent);
  // eNotApplicable for a spline without fit points.
  OdResult getFitData(OdGePoint3dArray& fitPoints, int& degree, double& fitTolerance, bool& tangentsExist,
                      OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;

  int degree() const;
  bool isRational() const;
  bool isPeriodic() const;
  // Start and end meet.
  bool isClosed() const override;
  // Every control point in one plane / on one line, within the control tolerance.
  bool isPlanar() const;
  bool isLinear() const;

  int numControlPoints() const;
  OdResult getControlPointAt(int index, OdGePoint3d& point) const;
  OdResult setControlPointAt(int index, const OdGePoint3d& point);
  int numFitPoints() const;
  OdResult getFitPointAt(int index, OdGePoint3d& point) const;
  OdResult setFitPointAt(int index, const OdGePoint3d& point);
  // The tangents given with the fit points; eNotApplicable without fit points.
  OdResult getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  double fitTolerance() const;
  // eInvalidInput for a negative tolerance.
  OdResult setFitTol(double tolerance);

  OdResult getStartPoint(OdGePoint3d& point) const override;
  OdResult getEndPoint(OdGePoint3d& point) const override;
  // Of the figure a planar spline bounds, closed by a straight line;
  // eNotApplicable when the spline is not planar.
  OdResult getArea(double& area) const override;
  OdResult getEndParam(double& param) const override;
  OdResult getDistAtParam(double param, double& dist) const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  // The weights of a rational spline; none for a polynomial one.
  const OdGeDoubleArray& curveWeights() const;
  OdGePoint3d evaluate(double param) const;
  // Points along the curve up to the parameter, close enough to measure it by.
  std::vector<OdGePoint3d> samples(double upToParam) const;
  OdResult interpolateFitPoints(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                                const OdGeVector3d& endTangent);
  int m_degree = 1;
  bool m_rational = false, m_periodic = false;
  OdGePoint3dArray m_controlPoints;
  OdGeDoubleArray m_knots, m_weights;
  double m_controlPtTol = 1e-10, m_knotTol = 1e-10;
  OdGePoint3dArray m_fitPoints;
  OdGeVector3d m_startTangent, m_endTangent;
  double m_fitTol = 0.0;
};
typedef OdSmartPtr<OdDbSpline> OdDbSplinePtr;
