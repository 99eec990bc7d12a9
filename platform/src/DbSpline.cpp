#include "DbCurves.h"

#include "DbFields.h"

#include <algorithm>
#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbSpline, OdDbCurve, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbHelix, OdDbSpline, NEWOBJ_CONSTR)

namespace {

bool isFinite(const OdGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool isFinite(const OdGeVector3d& v) { return isFinite(OdGePoint3d(v.x, v.y, v.z)); }

// The knot span holding u (p <= span < number of control points).
int findSpan(int p, int count, double u, const OdGeDoubleArray& U) {
  if (u >= U[count]) return count - 1;
  if (u <= U[p]) return p;
  int span = p;
  while (span + 1 < count && u >= U[span + 1]) ++span;
  return span;
}

// The p + 1 basis functions that do not vanish on the span, at u.
std::vector<double> basisFunctions(int span, double u, int p, const OdGeDoubleArray& U) {
  std::vector<double> N(p + 1), left(p + 1), right(p + 1);
  N[0] = 1.0;
  for (int j = 1; j <= p; ++j) {
    left[j] = u - U[span + 1 - j];
    right[j] = U[span + j] - u;
    double saved = 0.0;
    for (int r = 0; r < j; ++r) {
      const double den = right[r + 1] + left[j - r];
      const double temp = den != 0.0 ? N[r] / den : 0.0;
      N[r] = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    N[j] = saved;
  }
  return N;
}

// Solves a x = b in place by elimination with partial pivoting; false when
// the system has no single solution.
bool solve(std::vector<std::vector<double>>& a, std::vector<OdGeVector3d>& b) {
  const size_t n = a.size();
  for (size_t col = 0; col < n; ++col) {
    size_t pivot = col;
    for (size_t r = col + 1; r < n; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    if (std::fabs(a[pivot][col]) < 1e-14) return false;
    std::swap(a[pivot], a[col]);
    std::swap(b[pivot], b[col]);
    for (size_t r = 0; r < n; ++r) {
      if (r == col || a[r][col] == 0.0) continue;
      const double f = a[r][col] / a[col][col];
      for (size_t c = col; c < n; ++c) a[r][c] -= f * a[col][c];
      b[r] = b[r] - b[col] * f;
    }
  }
  for (size_t r = 0; r < n; ++r) b[r] = b[r] * (1.0 / a[r][r]);
  return true;
}

bool hasIndex(const OdGePoint3dArray& points, int index) { return index >= 0 && index < int(points.size()); }

OdResult pointOf(const OdGePoint3dArray& points, int index, OdGePoint3d& point) {
  if (!hasIndex(points, index)) return eInvalidIndex;
  point = points[index];
  return eOk;
}

// Derivative at t0 of the parabola through (t0, q0), (t1, q1), (t2, q2).
OdGeVector3d parabolaSlope(double t0, double t1, double t2, const OdGePoint3d& q0, const OdGePoint3d& q1,
                           const OdGePoint3d& q2) {
  return q0.asVector() * ((2 * t0 - t1 - t2) / ((t0 - t1) * (t0 - t2))) +
         q1.asVector() * ((t0 - t2) / ((t1 - t0) * (t1 - t2))) + q2.asVector() * ((t0 - t1) / ((t2 - t0) * (t2 - t1)));
}

}  // namespace

// Spline

OdResult OdDbSpline::setNurbsData(int degree, bool rational, bool, bool periodic,
                                  const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& knots,
                                  const OdGeDoubleArray& weights, double controlPtTol, double knotTol) {
  assertWriteEnabled();
  const int n = int(controlPoints.size());
  if (degree < 1 || n < degree + 1 || int(knots.size()) != n + degree + 1) return eInvalidInput;
  if (rational ? int(weights.size()) != n : !weights.isEmpty()) return eInvalidInput;
  for (unsigned i = 0; i < knots.size(); ++i)
    if (!std::isfinite(knots[i]) || (i > 0 && knots[i] < knots[i - 1])) return eInvalidInput;
  if (!(knots[n] > knots[degree])) return eInvalidInput;
  for (const OdGePoint3d& p : controlPoints)
    if (!isFinite(p)) return eInvalidInput;
  for (double w : weights)
    if (!(w > 0.0) || !std::isfinite(w)) return eInvalidInput;
  m_degree = degree;
  m_rational = rational;
  m_periodic = periodic;
  m_controlPoints = controlPoints;
  m_knots = knots;
  m_weights = weights;
  m_controlPtTol = controlPtTol;
  m_knotTol = knotTol;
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
  if (degree != 3 || !(fitTolerance >= 0.0) || !std::isfinite(fitTolerance)) return eInvalidInput;
  OdResult r = interpolateFitPoints(fitPoints, startTangent, endTangent);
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
  tangentsExist = !m_startTangent.isZeroLength() || !m_endTangent.isZeroLength();
  startTangent = m_startTangent;
  endTangent = m_endTangent;
  return eOk;
}

// A cubic through the points with the given (or estimated) end tangents:
// chord-length parameters, the interior parameters as knots, and the
// two control points next to each end placed along the end tangents.
OdResult OdDbSpline::interpolateFitPoints(const OdGePoint3dArray& q, const OdGeVector3d& startTangent,
                                          const OdGeVector3d& endTangent) {
  const int n = int(q.size()) - 1;
  if (n < 1 || !isFinite(startTangent) || !isFinite(endTangent)) return eInvalidInput;
  std::vector<double> t(n + 1, 0.0);
  for (int k = 1; k <= n; ++k) {
    if (!isFinite(q[k - 1]) || !isFinite(q[k])) return eInvalidInput;
    const double chord = q[k].distanceTo(q[k - 1]);
    if (!(chord > m_controlPtTol) || !std::isfinite(chord)) return eInvalidInput;
    t[k] = t[k - 1] + chord;
  }
  const double total = t[n];
  if (!std::isfinite(total)) return eInvalidInput;
  for (double& v : t) v /= total;
  t[n] = 1.0;

  // Tangents become derivatives over the parameter range [0, 1].
  OdGeVector3d d0 = startTangent.normal() * total, dn = endTangent.normal() * total;
  if (startTangent.isZeroLength())
    d0 = n == 1 ? q[1] - q[0] : parabolaSlope(t[0], t[1], t[2], q[0], q[1], q[2]);
  if (endTangent.isZeroLength())
    dn = n == 1 ? q[1] - q[0] : parabolaSlope(t[n], t[n - 1], t[n - 2], q[n], q[n - 1], q[n - 2]);

  const int p = 3, count = n + 3;
  OdGeDoubleArray knots;
  for (int i = 0; i <= p; ++i) knots.append(0.0);
  for (int k = 1; k < n; ++k) knots.append(t[k]);
  for (int i = 0; i <= p; ++i) knots.append(1.0);

  std::vector<OdGePoint3d> ctrl(count);
  ctrl[0] = q[0];
  ctrl[1] = q[0] + d0 * (knots[p + 1] / p);
  ctrl[count - 2] = q[n] - dn * ((1.0 - knots[count - 1]) / p);
  ctrl[count - 1] = q[n];
  // The interior points: the curve passes through q[1..n-1].
  if (n > 1) {
    const int m = n - 1;
    std::vector<std::vector<double>> a(m, std::vector<double>(m, 0.0));
    std::vector<OdGeVector3d> b(m);
    for (int k = 1; k < n; ++k) {
      const int span = findSpan(p, count, t[k], knots);
      const std::vector<double> N = basisFunctions(span, t[k], p, knots);
      OdGeVector3d rhs = q[k].asVector();
      for (int j = 0; j <= p; ++j) {
        const int i = span - p + j;
        if (i >= 2 && i <= count - 3)
          a[k - 1][i - 2] += N[j];
        else
          rhs = rhs - ctrl[i].asVector() * N[j];
      }
      b[k - 1] = rhs;
    }
    if (!solve(a, b)) return eInvalidInput;
    for (int i = 0; i < m; ++i) ctrl[i + 2] = OdGePoint3d::kOrigin + b[i];
  }
  for (const OdGePoint3d& c : ctrl)
    if (!isFinite(c)) return eInvalidInput;

  m_degree = p;
  m_rational = m_periodic = false;
  m_controlPoints = OdGePoint3dArray();
  for (const OdGePoint3d& c : ctrl) m_controlPoints.append(c);
  m_knots = knots;
  m_weights.clear();
  m_fitPoints = q;
  m_startTangent = startTangent;
  m_endTangent = endTangent;
  return eOk;
}

int OdDbSpline::degree() const { return odReadField(this, m_degree); }
bool OdDbSpline::isRational() const { return odReadField(this, m_rational); }
bool OdDbSpline::isPeriodic() const { return odReadField(this, m_periodic); }

bool OdDbSpline::isClosed() const {
  assertReadEnabled();
  if (m_controlPoints.isEmpty()) return false;
  OdGePoint3d start, end;
  getStartPoint(start);
  getEndPoint(end);
  return start.isEqualTo(end, OdGeTol(m_controlPtTol));
}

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
  for (unsigned i = 1; i + 1 < c.size() && normal.isZeroLength(); ++i)
    for (unsigned j = i + 1; j < c.size() && normal.isZeroLength(); ++j) {
      OdGeVector3d n = (c[i] - c[0]).crossProduct(c[j] - c[0]);
      if (n.length() > m_controlPtTol) normal = n.normal();
    }
  for (const OdGePoint3d& p : c)
    if (std::fabs(normal.dotProduct(p - c[0])) > m_controlPtTol) return false;
  return true;
}

int OdDbSpline::numControlPoints() const {
  assertReadEnabled();
  return int(m_controlPoints.size());
}

OdResult OdDbSpline::getControlPointAt(int index, OdGePoint3d& point) const {
  assertReadEnabled();
  return pointOf(m_controlPoints, index, point);
}

OdResult OdDbSpline::setControlPointAt(int index, const OdGePoint3d& point) {
  assertWriteEnabled();
  if (!hasIndex(m_controlPoints, index)) return eInvalidIndex;
  if (!isFinite(point)) return eInvalidInput;
  m_controlPoints[index] = point;
  m_fitPoints.clear();
  m_startTangent = m_endTangent = OdGeVector3d();
  return eOk;
}

int OdDbSpline::numFitPoints() const {
  assertReadEnabled();
  return int(m_fitPoints.size());
}

OdResult OdDbSpline::getFitPointAt(int index, OdGePoint3d& point) const {
  assertReadEnabled();
  return pointOf(m_fitPoints, index, point);
}

OdResult OdDbSpline::setFitPointAt(int index, const OdGePoint3d& point) {
  assertWriteEnabled();
  if (!hasIndex(m_fitPoints, index)) return eInvalidIndex;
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
  assertWriteEnabled();
  if (!(tolerance >= 0.0) || !std::isfinite(tolerance)) return eInvalidInput;
  m_fitTol = tolerance;
  return eOk;
}

OdGePoint3d OdDbSpline::evaluate(double u) const {
  const int p = m_degree, count = int(m_controlPoints.size());
  const int span = findSpan(p, count, u, m_knots);
  const std::vector<double> N = basisFunctions(span, u, p, m_knots);
  OdGeVector3d sum;
  double weight = 0.0;
  for (int j = 0; j <= p; ++j) {
    const int i = span - p + j;
    const double w = m_rational ? m_weights[i] : 1.0;
    sum = sum + m_controlPoints[i].asVector() * (N[j] * w);
    weight += N[j] * w;
  }
  return OdGePoint3d::kOrigin + sum * (1.0 / weight);
}

std::vector<OdGePoint3d> OdDbSpline::samples(double upTo) const {
  // Every knot span in sixteen steps: straight spans come out exact.
  const int kSteps = 16;
  const int p = m_degree, count = int(m_controlPoints.size());
  std::vector<OdGePoint3d> out{evaluate(m_knots[p])};
  for (int i = p; i < count; ++i) {
    const double a = m_knots[i], b = std::min(m_knots[i + 1], upTo);
    if (!(b > a)) continue;
    for (int s = 1; s <= kSteps; ++s) out.push_back(evaluate(a + (b - a) * s / kSteps));
  }
  return out;
}

OdResult OdDbSpline::getStartPoint(OdGePoint3d& point) const {
  assertReadEnabled();
  if (m_controlPoints.isEmpty()) return eNotApplicable;
  point = evaluate(m_knots[m_degree]);
  return eOk;
}

OdResult OdDbSpline::getEndPoint(OdGePoint3d& point) const {
  assertReadEnabled();
  if (m_controlPoints.isEmpty()) return eNotApplicable;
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
  const std::vector<OdGePoint3d> points = samples(param);
  dist = 0.0;
  for (size_t i = 1; i < points.size(); ++i) dist += points[i - 1].distanceTo(points[i]);
  return eOk;
}

OdResult OdDbSpline::getArea(double& area) const {
  if (m_controlPoints.isEmpty() || !isPlanar()) return eNotApplicable;
  // Half the vector area of the sampled outline, closed back to its start.
  const std::vector<OdGePoint3d> points = samples(m_knots[m_controlPoints.size()]);
  OdGeVector3d twice;
  for (size_t i = 0; i < points.size(); ++i)
    twice = twice + (points[i] - points[0]).crossProduct(points[(i + 1) % points.size()] - points[0]);
  area = 0.5 * twice.length();
  return eOk;
}

void OdDbSpline::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbCurve::dwgOutFields(f);
  f->wrInt(m_degree);
  f->wrBool(m_rational);
  f->wrBool(m_periodic);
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
  f->wrVector3d(m_startTangent);
  f->wrVector3d(m_endTangent);
  f->wrDouble(m_fitTol);
}

// Helix

OdGePoint3d OdDbHelix::axisPoint() const { return odReadField(this, m_axisPoint); }

void OdDbHelix::setAxisPoint(const OdGePoint3d& point, bool moveStartPoint) {
  assertWriteEnabled();
  if (moveStartPoint) m_startPoint = m_startPoint + (point - m_axisPoint);
  m_axisPoint = point;
}

OdGeVector3d OdDbHelix::axisVector() const { return odReadField(this, m_axis); }
void OdDbHelix::setAxisVector(const OdGeVector3d& axis) { odWriteField(this, m_axis, axis.normal()); }
OdGePoint3d OdDbHelix::startPoint() const { return odReadField(this, m_startPoint); }
void OdDbHelix::setStartPoint(const OdGePoint3d& point) { odWriteField(this, m_startPoint, point); }
OdDbHelix::ConstrainType OdDbHelix::constrain() const { return odReadField(this, m_constrain); }
void OdDbHelix::setConstrain(ConstrainType constrain) { odWriteField(this, m_constrain, constrain); }
double OdDbHelix::turns() const { return odReadField(this, m_turns); }
double OdDbHelix::turnHeight() const { return odReadField(this, m_turnHeight); }
double OdDbHelix::height() const { return turns() * turnHeight(); }
double OdDbHelix::topRadius() const { return odReadField(this, m_topRadius); }
bool OdDbHelix::twist() const { return odReadField(this, m_ccw); }
void OdDbHelix::setTwist(bool counterClockwise) { odWriteField(this, m_ccw, counterClockwise); }

namespace {
bool validTurns(double turns) { return turns > 0.0 && turns <= OdDbHelix::kMaxTurns && std::isfinite(turns); }
}  // namespace

OdResult OdDbHelix::setHeight(double height) {
  assertWriteEnabled();
  if (!std::isfinite(height)) return eInvalidInput;
  if (m_constrain == kTurnHeight) {
    // The turn height stays: the turns make up the height.
    if (m_turnHeight == 0.0 || !validTurns(height / m_turnHeight)) return eInvalidInput;
    m_turns = height / m_turnHeight;
  } else {
    if (!std::isfinite(height / m_turns)) return eInvalidInput;
    m_turnHeight = height / m_turns;
  }
  return eOk;
}

OdResult OdDbHelix::setTurns(double turns) {
  assertWriteEnabled();
  if (!validTurns(turns)) return eInvalidInput;
  // The height stays unless the turn height is the one kept.
  if (m_constrain != kTurnHeight) m_turnHeight = m_turns * m_turnHeight / turns;
  m_turns = turns;
  return eOk;
}

OdResult OdDbHelix::setTurnHeight(double turnHeight) {
  assertWriteEnabled();
  if (!std::isfinite(turnHeight)) return eInvalidInput;
  if (m_constrain != kTurns) {
    // The height stays: the turns make it up.
    const double height = m_turns * m_turnHeight;
    if (turnHeight == 0.0 || !validTurns(height / turnHeight)) return eInvalidInput;
    m_turns = height / turnHeight;
  }
  m_turnHeight = turnHeight;
  return eOk;
}

double OdDbHelix::baseRadius() const {
  assertReadEnabled();
  const OdGeVector3d d = m_startPoint - m_axisPoint;
  return (d - m_axis * d.dotProduct(m_axis)).length();
}

OdResult OdDbHelix::setBaseRadius(double radius) {
  assertWriteEnabled();
  if (!(radius > 0.0) || !std::isfinite(radius)) return eInvalidInput;
  const OdGeVector3d d = m_startPoint - m_axisPoint;
  const OdGeVector3d along = m_axis * d.dotProduct(m_axis);
  OdGeVector3d out = d - along;
  if (out.isZeroLength()) out = m_axis.perpVector();
  m_startPoint = m_axisPoint + along + out.normal() * radius;
  return eOk;
}

OdResult OdDbHelix::setTopRadius(double radius) {
  assertWriteEnabled();
  if (!(radius >= 0.0) || !std::isfinite(radius)) return eInvalidInput;
  m_topRadius = radius;
  return eOk;
}

double OdDbHelix::turnSlope() const { return std::atan2(turnHeight(), Oda2PI * baseRadius()); }

double OdDbHelix::totalLength() const {
  // Along the turning angle t the point moves by sqrt(r(t)^2 + r'^2 + h'^2);
  // Simpson's rule over 64 steps a turn.
  const double base = baseRadius(), top = topRadius(), n = turns();
  const double sweep = Oda2PI * n, rise = turnHeight() / Oda2PI, grow = (top - base) / sweep;
  auto speed = [&](double t) {
    const double r = base + grow * t;
    return std::sqrt(r * r + grow * grow + rise * rise);
  };
  const int steps = 2 * int(std::ceil(32 * n));
  const double h = sweep / steps;
  double sum = speed(0) + speed(sweep);
  for (int i = 1; i < steps; ++i) sum += speed(i * h) * (i % 2 ? 4 : 2);
  return sum * h / 3;
}

void OdDbHelix::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSpline::dwgOutFields(f);
  f->wrPoint3d(m_axisPoint);
  f->wrVector3d(m_axis);
  f->wrPoint3d(m_startPoint);
  f->wrDouble(m_topRadius);
  f->wrDouble(m_turns);
  f->wrDouble(m_turnHeight);
  f->wrBool(m_ccw);
  f->wrInt(m_constrain);
}
