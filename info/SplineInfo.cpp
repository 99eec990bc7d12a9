/*
 * Prints a spline's length, order and a one-line property summary, then its knots, control points
 * and fit points, each list preceded by its count and followed by its tolerance. Kind builds the
 * summary from five yes-or-no tests joined with commas. Print stops at the first list whose
 * PrintEach returns false, so that list's tolerance and every later section are not printed.
 */
#include "info/SplineInfo.h"

namespace {
// "Closed, Non-Periodic, Non-Rational, Planar, Linear" and the like.
CFxString Kind(const OdDbSpline& spline) {
  return (spline.isClosed() ? info_values::tr("Closed, ") : info_values::tr("Open, ")) +
         (spline.isPeriodic() ? info_values::tr("Periodic, ") : info_values::tr("Non-Periodic, ")) +
         (spline.isRational() ? info_values::tr("Rational, ") : info_values::tr("Non-Rational, ")) +
         (spline.isPlanar() ? info_values::tr("Planar, ") : info_values::tr("Non-Planar, ")) +
         (spline.isLinear() ? info_values::tr("Linear") : info_values::tr("Non-Linear"));
}
}  // namespace

void CFxSplineInfo::Print(const OdDbSpline& spline, CFxPrintInfoContext& context) {
  double endParam = 0.0, length = 0.0;
  // Length is the distance at the end parameter; if the end parameter cannot be read, length stays
  // 0.0 and prints as zero.
  if (spline.getEndParam(endParam) == eOk) spline.getDistAtParam(endParam, length);
  context.PrintDist(info_items::tr("Length"), length);
  // Order is degree plus one: a cubic of degree 3 prints as order 4.
  context.PrintInt(info_items::tr("Order"), spline.degree() + 1);
  context.PrintString(info_items::tr("Properties"), Kind(spline));

  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray controlPoints;
  OdGeDoubleArray knots, weights;
  double controlTol = 0.0, knotTol = 0.0;
  // Fills the knot and control point arrays and both tolerances that the two lists below print.
  spline.getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlTol, knotTol);

  context.PrintInt(info_items::tr("Number of konts"), long(knots.size()));
  // Every knot prints under the same label, as a distance, in array order.
  if (!fxinfo::PrintEach(context, knots.size(), [&](unsigned i) { context.PrintDist(info_items::tr("Knot value"), knots[i]); }))
    return;
  context.PrintDist(info_items::tr("Knot tolerance"), knotTol);

  context.PrintInt(info_items::tr("Number of control points"), long(controlPoints.size()));
  if (!fxinfo::PrintEach(context, controlPoints.size(),
                         [&](unsigned i) { context.PrintPoint(info_items::tr("Control point"), controlPoints[i]); }))
    return;
  context.PrintDist(info_items::tr("Control Tolerance"), controlTol);

  context.PrintInt(info_items::tr("Number of Fit points"), spline.numFitPoints());
  // The fit point count is converted to unsigned for PrintEach, and each index is converted back
  // to int for getFitPointAt.
  if (!fxinfo::PrintEach(context, unsigned(spline.numFitPoints()), [&](unsigned i) {
        OdGePoint3d point;
        spline.getFitPointAt(int(i), point);
        context.PrintPoint(info_items::tr("Fit point"), point);
      }))
    return;
  context.PrintDist(info_items::tr("Fit Tolerance"), spline.fitTolerance());
}
