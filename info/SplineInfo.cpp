#include "info/SplineInfo.h"

namespace {
// "Closed, Non-Periodic, Non-Rational, Planar, Linear" and the like.
CFxString Kind(const OdDbSpline& spline) {
  using fxinfo::Value;
  return Value(spline.isClosed() ? "Closed, " : "Open, ") + Value(spline.isPeriodic() ? "Periodic, " : "Non-Periodic, ") +
         Value(spline.isRational() ? "Rational, " : "Non-Rational, ") +
         Value(spline.isPlanar() ? "Planar, " : "Non-Planar, ") + Value(spline.isLinear() ? "Linear" : "Non-Linear");
}
}  // namespace

void CFxSplineInfo::Print(const OdDbSpline& spline, CFxPrintInfoContext& context) {
  using fxinfo::Label;
  double endParam = 0.0, length = 0.0;
  if (spline.getEndParam(endParam) == eOk) spline.getDistAtParam(endParam, length);
  context.PrintDist(Label("Length"), length);
  context.PrintInt(Label("Order"), spline.degree() + 1);
  context.PrintString(Label("Properties"), Kind(spline));

  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray controlPoints;
  OdGeDoubleArray knots, weights;
  double controlTol = 0.0, knotTol = 0.0;
  spline.getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlTol, knotTol);

  context.PrintInt(Label("Number of konts"), long(knots.size()));
  if (!fxinfo::PrintEach(context, knots.size(), [&](unsigned i) { context.PrintDist(Label("Knot value"), knots[i]); }))
    return;
  context.PrintDist(Label("Knot tolerance"), knotTol);

  context.PrintInt(Label("Number of control points"), long(controlPoints.size()));
  if (!fxinfo::PrintEach(context, controlPoints.size(),
                         [&](unsigned i) { context.PrintPoint(Label("Control point"), controlPoints[i]); }))
    return;
  context.PrintDist(Label("Control Tolerance"), controlTol);

  context.PrintInt(Label("Number of Fit points"), spline.numFitPoints());
  if (!fxinfo::PrintEach(context, unsigned(spline.numFitPoints()), [&](unsigned i) {
        OdGePoint3d point;
        spline.getFitPointAt(int(i), point);
        context.PrintPoint(Label("Fit point"), point);
      }))
    return;
  context.PrintDist(Label("Fit Tolerance"), spline.fitTolerance());
}
