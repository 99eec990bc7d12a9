/*
 * Holds a NURBS curve as degree, control points, knots, optional weights and tolerances, plus fit
 * points with end tangents when the curve was built by interpolation. Control data comes either
 * from setNurbsData, which validates and clears fit data, or from interpolateFitPoints, which
 * rebuilds a non-rational cubic from fit points. Editing a control point discards the fit data,
 * while editing a fit point re-interpolates. Evaluation, end points, closure, length and area all
 * read the control data through odgeNurbsPoint and odgeNurbsSamples.
 */
#include "DbSpline.h"

#include "DbFields.h"
#include "GeNurbs.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbSpline, OdDbCurve, NEWOBJ_CONSTR)

OdResult OdDbSpline::setNurbsData(int degree, bool rational, bool, bool periodic,
                                  const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& knots,
                                  const OdGeDoubleArray& weights, double controlPtTol, double knotTol) {
  // The third bool parameter is unnamed and ignored; closure is always derived from the curve's
  // end points.
  assertWriteEnabled();
  const int n = int(controlPoints.size());
  // The knot count must be n + degree + 1. For example, degree 3 with 4 control points needs 8
  // knots, and degree 0 or 3 points at degree 3 are refused.
  if (degree < 1 || n < degree + 1 || int(knots.size()) != n + degree + 1) return eInvalidInput;
  // A rational curve needs exactly one weight per control point, and a non-rational one must be
  // given no weights.
  if (rational ? int(weights.size()) != n : !weights.isEmpty()) return eInvalidInput;
  for (unsigned i = 0; i < knots.size(); ++i)
    if (!std::isfinite(knots[i]) || (i > 0 && knots[i] < knots[i - 1])) return eInvalidInput;
  // Requires a non-empty parameter range: for knots 0,0,0,0,1,1,1,1 with n = 4 and degree 3,
  // knots[4] = 1 exceeds knots[3] = 0.
  if (!(knots[n] > knots[degree])) return eInvalidInput;
  for (const OdGePoint3d& p : controlPoints)
    if (!odgeIsFinite(p)) return eInvalidInput;
  for (double w : weights)
    if (!(w > 0.0) || !std::isfinite(w)) return eInvalidInput;
  // Nothing is stored until every check has passed, so a refused call leaves the curve unchanged.
  m_degree = degree;
  m_rational = rational;
  m_periodic = periodic;
  m_controlPoints = controlPoints;
  m_knots = knots;
  m_weights = weights;
  m_controlPtTol = controlPtTol;
  m_knotTol = knotTol;
  // The new control data is no longer derived from any fit points, so fit points and tangents are
  // discarded.
  m_fitPoints.clear();
  m_startTangent = m_endTangent = OdGeVector3d();
  return eOk;
}

void OdDbSpline::getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                              OdGePoint3dArray& controlPoints, OdGeDoubleArray& knots, OdGeDoubleArray& weights,
                              double& controlPtTol, double& knotTol) const {
  assertReadEnabled();
  degree = m_degree;
  rational = m_rational;
  // Closure is computed from the evaluated end points, not stored.
  closed = isClosed();
  periodic = m_periodic;
  controlPoints = m_controlPoints;
  knots = m_knots;
  weights = m_weights;
  controlPtTol = m_controlPtTol;
  knotTol = m_knotTol;
}

OdResult OdDbSpline::setFitData(const OdGePoint3dArray& fitPoints, int degree, double fitTolerance,
                                const OdGeVector3d& startTangent, const OdGeVector3d& endTangent) {
  assertWriteEnabled();
  // Only cubic fitting is accepted, and the tolerance must be finite and non-negative; NaN fails
  // the comparison.
  if (degree != 3 || !(fitTolerance >= 0.0) || !std::isfinite(fitTolerance)) return eInvalidInput;
  OdResult r = interpolateFitPoints(fitPoints, startTangent, endTangent);
  // The tolerance is kept only when interpolation succeeds, so a failed fit leaves the previous
  // tolerance.
  if (r == eOk) m_fitTol = fitTolerance;
  return r;
}

OdResult OdDbSpline::getFitData(OdGePoint3dArray& fitPoints, int& degree, double& fitTolerance, bool& tangentsExist,
                                OdGeVector3d& startTangent, OdGeVector3d& endTangent) const {
  assertReadEnabled();
  if (m_fitPoints.isEmpty()) return eNotApplicable;
  fitPoints = m_fitPoints;
  degree = m_degree;
  fitTolerance = m_fitTol;
  // Both tangents are stored as zero vectors when absent, so either one being non-zero counts as
  // having tangents.
  tangentsExist = !m_startTangent.isZeroLength() || !m_endTangent.isZeroLength();
  startTangent = m_startTangent;
  endTangent = m_endTangent;
  return eOk;
}

// Fit points keep the tangents given with them; the cubic through them
// replaces the control data.
OdResult OdDbSpline::interpolateFitPoints(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                                          const OdGeVector3d& endTangent) {
  OdGePoint3dArray controlPoints;
  OdGeDoubleArray knots;
  // Interpolation uses the current control-point tolerance. If it fails, the method returns before
  // any member is touched.
  if (!odgeInterpolateCubic(fitPoints, startTangent, endTangent, m_controlPtTol, controlPoints, knots))
    return eInvalidInput;
  m_degree = 3;
  m_rational = m_periodic = false;
  m_controlPoints = controlPoints;
  m_knots = knots;
  m_weights.clear();
  m_fitPoints = fitPoints;
  m_startTangent = startTangent;
  m_endTangent = endTangent;
  return eOk;
}

int OdDbSpline::degree() const { return odReadField(this, m_degree); }
bool OdDbSpline::isRational() const { return odReadField(this, m_rational); }
bool OdDbSpline::isPeriodic() const { return odReadField(this, m_periodic); }

// Compares the points at knots[degree] and knots[n] within the control-point tolerance; a curve
// with no control points is not closed.
bool OdDbSpline::isClosed() const {
  assertReadEnabled();
  if (m_controlPoints.isEmpty()) return false;
  OdGePoint3d start, end;
  getStartPoint(start);
  getEndPoint(end);
  return start.isEqualTo(end, OdGeTol(m_controlPtTol));
}

// The first loop takes the direction to the first point distinct from c[0]. If all points
// coincide, or the array is empty, dir stays zero, every cross product is zero, and the result is
// true.
bool OdDbSpline::isLinear() const {
  assertReadEnabled();
  const OdGePoint3dArray& c = m_controlPoints;
  OdGeVector3d dir;
  for (const OdGePoint3d& p : c)
    if (!(p - c[0]).isZeroLength(OdGeTol(m_controlPtTol))) {
      dir = (p - c[0]).normal();
      break;
    }
  for (const OdGePoint3d& p : c)
    if (dir.crossProduct(p - c[0]).length() > m_controlPtTol) return false;
  return true;
}

bool OdDbSpline::isPlanar() const {
  if (isLinear()) return true;
  const OdGePoint3dArray& c = m_controlPoints;
  OdGeVector3d normal;
  // Takes the normal of the first triangle with c[0] whose cross product exceeds the tolerance. If
  // none exists, normal stays zero and every point passes the test below.
  for (unsigned i = 1; i + 1 < c.size() && normal.isZeroLength(); ++i)
    for (unsigned j = i + 1; j < c.size() && normal.isZeroLength(); ++j) {
      OdGeVector3d n = (c[i] - c[0]).crossProduct(c[j] - c[0]);
      if (n.length() > m_controlPtTol) normal = n.normal();
    }
  for (const OdGePoint3d& p : c)
    if (std::fabs(normal.dotProduct(p - c[0])) > m_controlPtTol) return false;
  return true;
}

int OdDbSpline::numControlPoints() const { return int(odReadField(this, m_controlPoints).size()); }

OdResult OdDbSpline::getControlPointAt(int index, OdGePoint3d& point) const {
  return odReadFieldAt(this, m_controlPoints, index, point);
}

OdResult OdDbSpline::setControlPointAt(int index, const OdGePoint3d& point) {
  assertWriteEnabled();
  // The index is checked before the point, so an out-of-range index reports eInvalidIndex even for
  // a non-finite point.
  if (!odHasIndex(m_controlPoints, index)) return eInvalidIndex;
  if (!odgeIsFinite(point)) return eInvalidInput;
  odStoreField(m_controlPoints[index], point);
  // The curve no longer passes through its fit points, so they and the tangents are dropped.
  m_fitPoints.clear();
  m_startTangent = m_endTangent = OdGeVector3d();
  return eOk;
}

int OdDbSpline::numFitPoints() const { return int(odReadField(this, m_fitPoints).size()); }

OdResult OdDbSpline::getFitPointAt(int index, OdGePoint3d& point) const {
  return odReadFieldAt(this, m_fitPoints, index, point);
}

OdResult OdDbSpline::setFitPointAt(int index, const OdGePoint3d& point) {
  assertWriteEnabled();
  if (!odHasIndex(m_fitPoints, index)) return eInvalidIndex;
  // The change is made on a copy and then re-interpolated with the stored tangents; if
  // interpolation fails, the stored fit points stay as they were.
  OdGePoint3dArray fit = m_fitPoints;
  fit[index] = point;
  return interpolateFitPoints(fit, OdGeVector3d(m_startTangent), OdGeVector3d(m_endTangent));
}

OdResult OdDbSpline::getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const {
  assertReadEnabled();
  if (m_fitPoints.isEmpty()) return eNotApplicable;
  startTangent = m_startTangent;
  endTangent = m_endTangent;
  return eOk;
}

double OdDbSpline::fitTolerance() const { return odReadField(this, m_fitTol); }

OdResult OdDbSpline::setFitTol(double tolerance) {
  // Negative tolerances are refused, and the fit points are not re-interpolated.
  return odWriteFieldIf(this, m_fitTol, tolerance, odIsNonNegative(tolerance));
}

const OdGeDoubleArray& OdDbSpline::curveWeights() const {
  // A non-rational curve hands evaluation a static empty array, so stored weights are never
  // applied unless the curve is rational.
  static const OdGeDoubleArray kNone;
  return m_rational ? m_weights : kNone;
}

OdGePoint3d OdDbSpline::evaluate(double u) const {
  return odgeNurbsPoint(m_degree, m_controlPoints, m_knots, curveWeights(), u);
}

std::vector<OdGePoint3d> OdDbSpline::samples(double upTo) const {
  return odgeNurbsSamples(m_degree, m_controlPoints, m_knots, curveWeights(), upTo);
}

OdResult OdDbSpline::getStartPoint(OdGePoint3d& point) const {
  assertReadEnabled();
  if (m_controlPoints.isEmpty()) return eNotApplicable;
  // The curve starts at knots[degree]; with degree 3 and 4 control points that is knots[3].
  point = evaluate(m_knots[m_degree]);
  return eOk;
}

OdResult OdDbSpline::getEndPoint(OdGePoint3d& point) const {
  assertReadEnabled();
  if (m_controlPoints.isEmpty()) return eNotApplicable;
  // The curve ends at knots[n], the same value that getEndParam reports; with 4 control points
  // that is knots[4].
  point = evaluate(m_knots[m_controlPoints.size()]);
  return eOk;
}

OdResult OdDbSpline::getEndParam(double& param) const {
  assertReadEnabled();
  if (m_controlPoints.isEmpty()) return eNotApplicable;
  param = m_knots[m_controlPoints.size()];
  return eOk;
}

OdResult OdDbSpline::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  if (m_controlPoints.isEmpty()) return eNotApplicable;
  // The distance is the length of the sampled polyline up to param, so its accuracy follows the
  // sample density of odgeNurbsSamples.
  const std::vector<OdGePoint3d> points = samples(param);
  dist = 0.0;
  for (size_t i = 1; i < points.size(); ++i) dist += points[i - 1].distanceTo(points[i]);
  return eOk;
}

OdResult OdDbSpline::getArea(double& area) const {
  // The length of the summed cross products equals twice the enclosed area only when the outline
  // is planar, so non-planar curves are refused.
  if (m_controlPoints.isEmpty() || !isPlanar()) return eNotApplicable;
  // Half the vector area of the sampled outline, closed back to its start.
  const std::vector<OdGePoint3d> points = samples(m_knots[m_controlPoints.size()]);
  OdGeVector3d twice;
  for (size_t i = 0; i < points.size(); ++i)
    twice = twice + (points[i] - points[0]).crossProduct(points[(i + 1) % points.size()] - points[0]);
  // As with the region loop, the final term wraps to the first sample and closes the outline.
  area = 0.5 * twice.length();
  return eOk;
}

void OdDbSpline::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbCurve::dwgOutFields(f);
  f->wrInt(m_degree);
  f->wrBool(m_rational);
  f->wrBool(m_periodic);
  // Unlike the simple entities, each array is written with its count first, followed by its
  // elements.
  f->wrInt(m_controlPoints.size());
  for (const OdGePoint3d& p : m_controlPoints) f->wrPoint3d(p);
  f->wrInt(m_knots.size());
  for (double k : m_knots) f->wrDouble(k);
  f->wrInt(m_weights.size());
  for (double w : m_weights) f->wrDouble(w);
  f->wrDouble(m_controlPtTol);
  f->wrDouble(m_knotTol);
  f->wrInt(m_fitPoints.size());
  for (const OdGePoint3d& p : m_fitPoints) f->wrPoint3d(p);
  // The tangents are written even when they are zero, and the fit tolerance comes last.
  f->wrVector3d(m_startTangent);
  f->wrVector3d(m_endTangent);
  f->wrDouble(m_fitTol);
}
