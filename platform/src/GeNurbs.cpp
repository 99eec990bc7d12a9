/*
 * Evaluates B-spline and NURBS curves: odgeNurbsSpan finds the knot span, odgeNurbsBasis gives the
 * nonzero basis values, and odgeNurbsPoint mixes control points with them. odgeNurbsSamples builds
 * a polyline from those points. odgeInterpolateCubic parameterises points by chord length, fixes
 * the end tangents and solves odgeSolveLinear for the interior control points, using the same span
 * and basis functions. odSampleBSpline samples a uniform clamped curve by de Boor's scheme.
 */
#include "GeNurbs.h"

#include <algorithm>
#include <cmath>

// Returns i with knots[i] <= u < knots[i+1], clamped to [degree, count-1]. A u at or past
// knots[count] takes the last span, so the curve end is evaluated; the search is linear.
int odgeNurbsSpan(int degree, int count, double u, const OdGeDoubleArray& knots) {
  if (u >= knots[count]) return count - 1;
  if (u <= knots[degree]) return degree;
  int span = degree;
  while (span + 1 < count && u >= knots[span + 1]) ++span;
  return span;
}

// Cox-de Boor recurrence giving N[span-p..span](u). For degree 1, knots {0,0,1,1}, span 1, u =
// 0.25, it yields N = {0.75, 0.25}. A zero denominator from repeated knots adds zero instead of
// dividing.
std::vector<double> odgeNurbsBasis(int span, double u, int degree, const OdGeDoubleArray& knots) {
  const int p = degree;
  std::vector<double> N(p + 1), left(p + 1), right(p + 1);
  N[0] = 1.0;
  for (int j = 1; j <= p; ++j) {
    left[j] = u - knots[span + 1 - j];
    right[j] = knots[span + j] - u;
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

OdGePoint3d odgeNurbsPoint(int degree, const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& knots,
                           const OdGeDoubleArray& weights, double u) {
  const int p = degree, count = int(controlPoints.size());
  const int span = odgeNurbsSpan(p, count, u, knots);
  const std::vector<double> N = odgeNurbsBasis(span, u, p, knots);
  // Empty weights mean every weight is 1; otherwise weights[i] must exist for each control point
  // used.
  const bool rational = !weights.isEmpty();
  OdGeVector3d sum;
  double weight = 0.0;
  for (int j = 0; j <= p; ++j) {
    const int i = span - p + j;
    const double w = rational ? weights[i] : 1.0;
    sum = sum + controlPoints[i].asVector() * (N[j] * w);
    weight += N[j] * w;
  }
  // Dividing by the weight sum makes the result homogeneous; without weights the basis sums to 1
  // and the division changes nothing.
  return OdGePoint3d::kOrigin + sum * (1.0 / weight);
}

std::vector<OdGePoint3d> odgeNurbsSamples(int degree, const OdGePoint3dArray& controlPoints,
                                          const OdGeDoubleArray& knots, const OdGeDoubleArray& weights,
                                          double upTo) {
  const int kSteps = 16;
  const int p = degree, count = int(controlPoints.size());
  // One sample at the domain start knots[p], then 16 per knot span that has nonzero length below
  // upTo. For degree 3, four points and knots 0,0,0,0,1,1,1,1, only span 3 counts, giving 17
  // points.
  std::vector<OdGePoint3d> out{odgeNurbsPoint(p, controlPoints, knots, weights, knots[p])};
  for (int i = p; i < count; ++i) {
    const double a = knots[i], b = std::min(knots[i + 1], upTo);
    if (!(b > a)) continue;
    for (int s = 1; s <= kSteps; ++s)
      out.push_back(odgeNurbsPoint(p, controlPoints, knots, weights, a + (b - a) * s / kSteps));
  }
  return out;
}

// Gauss-Jordan elimination in place on a square system with vector right-hand sides. A pivot below
// 1e-14 returns false and leaves a and b partly reduced.
bool odgeSolveLinear(std::vector<std::vector<double>>& a, std::vector<OdGeVector3d>& b) {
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
      // Columns left of col are already zero in row col, so the update starts at col.
      for (size_t c = col; c < n; ++c) a[r][c] -= f * a[col][c];
      b[r] = b[r] - b[col] * f;
    }
  }
  // After elimination a is diagonal, so dividing by each diagonal entry gives the solution.
  for (size_t r = 0; r < n; ++r) b[r] = b[r] * (1.0 / a[r][r]);
  return true;
}

namespace {
// Derivative at t0 of the parabola through (t0, q0), (t1, q1), (t2, q2).
OdGeVector3d parabolaSlope(double t0, double t1, double t2, const OdGePoint3d& q0, const OdGePoint3d& q1,
                           const OdGePoint3d& q2) {
  return q0.asVector() * ((2 * t0 - t1 - t2) / ((t0 - t1) * (t0 - t2))) +
         q1.asVector() * ((t0 - t2) / ((t1 - t0) * (t1 - t2))) + q2.asVector() * ((t0 - t1) / ((t2 - t0) * (t2 - t1)));
}
}  // namespace

// Needs at least two points, with every chord longer than minChord and finite. On success it gives
// n + 3 control points and a clamped knot vector of n + 7 knots: four zeros, t[1..n-1] and four
// ones. A zero-length tangent is replaced by an estimate.
bool odgeInterpolateCubic(const OdGePoint3dArray& q, const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                          double minChord, OdGePoint3dArray& controlPoints, OdGeDoubleArray& knots) {
  const int n = int(q.size()) - 1;
  if (n < 1 || !odgeIsFinite(startTangent) || !odgeIsFinite(endTangent)) return false;
  std::vector<double> t(n + 1, 0.0);
  for (int k = 1; k <= n; ++k) {
    if (!odgeIsFinite(q[k - 1]) || !odgeIsFinite(q[k])) return false;
    const double chord = q[k].distanceTo(q[k - 1]);
    if (!(chord > minChord) || !std::isfinite(chord)) return false;
    t[k] = t[k - 1] + chord;
  }
  const double total = t[n];
  if (!std::isfinite(total)) return false;
  for (double& v : t) v /= total;
  // The last parameter is set to exactly 1 so rounding in the division cannot leave it below the
  // end knots.
  t[n] = 1.0;

  // Tangents become derivatives over the parameter range [0, 1].
  OdGeVector3d d0 = startTangent.normal() * total, dn = endTangent.normal() * total;
  // With two points the derivative of a line over [0, 1] is q[1] - q[0]. Otherwise a parabola
  // through the first three points (or, for the end, the last three) supplies the slope.
  if (startTangent.isZeroLength())
    d0 = n == 1 ? q[1] - q[0] : parabolaSlope(t[0], t[1], t[2], q[0], q[1], q[2]);
  if (endTangent.isZeroLength())
    dn = n == 1 ? q[1] - q[0] : parabolaSlope(t[n], t[n - 1], t[n - 2], q[n], q[n - 1], q[n - 2]);

  const int p = 3, count = n + 3;
  OdGeDoubleArray U;
  for (int i = 0; i <= p; ++i) U.append(0.0);
  for (int k = 1; k < n; ++k) U.append(t[k]);
  for (int i = 0; i <= p; ++i) U.append(1.0);

  std::vector<OdGePoint3d> ctrl(count);
  ctrl[0] = q[0];
  // A clamped cubic has start derivative p / U[p+1] * (P1 - P0) and end derivative p / (1 -
  // U[count-1]) * (Pend - Pend-1); these lines solve those for the second and second-last points.
  ctrl[1] = q[0] + d0 * (U[p + 1] / p);
  ctrl[count - 2] = q[n] - dn * ((1.0 - U[count - 1]) / p);
  ctrl[count - 1] = q[n];
  // The interior points: the curve passes through q[1..n-1].
  if (n > 1) {
    const int m = n - 1;
    std::vector<std::vector<double>> a(m, std::vector<double>(m, 0.0));
    std::vector<OdGeVector3d> b(m);
    for (int k = 1; k < n; ++k) {
      const int span = odgeNurbsSpan(p, count, t[k], U);
      const std::vector<double> N = odgeNurbsBasis(span, t[k], p, U);
      OdGeVector3d rhs = q[k].asVector();
      for (int j = 0; j <= p; ++j) {
        const int i = span - p + j;
        // Indices 2..count-3 are the n - 1 unknowns. Terms from the four fixed end points move to
        // the right-hand side, giving one equation per interior data point.
        if (i >= 2 && i <= count - 3)
          a[k - 1][i - 2] += N[j];
        else
          rhs = rhs - ctrl[i].asVector() * N[j];
      }
      b[k - 1] = rhs;
    }
    if (!odgeSolveLinear(a, b)) return false;
    for (int i = 0; i < m; ++i) ctrl[i + 2] = OdGePoint3d::kOrigin + b[i];
  }
  for (const OdGePoint3d& c : ctrl)
    if (!odgeIsFinite(c)) return false;

  // The outputs are replaced only here, after every check has passed, so a false return leaves
  // them untouched.
  controlPoints = OdGePoint3dArray();
  for (const OdGePoint3d& c : ctrl) controlPoints.append(c);
  knots = U;
  return true;
}

// Treats frame as control points of a uniform clamped B-spline whose degree is clamped to [1,
// n-1], and returns segments * (n-1) + 1 samples. Fewer than two points or segments < 1 return
// frame unchanged.
OdGePoint3dArray odSampleBSpline(const OdGePoint3dArray& frame, int degree, int segments) {
  const int n = int(frame.size());
  if (n < 2 || segments < 1) return frame;
  const int d = std::max(1, std::min(degree, n - 1));
  std::vector<double> knots(n + d + 1);
  // For n = 4 and d = 2 this gives knots 0,0,0,1,2,2,2, a domain of [0, n-d].
  for (int i = 0; i < int(knots.size()); ++i) knots[i] = std::clamp(i - d, 0, n - d);
  const int total = segments * (n - 1);
  OdGePoint3dArray out;
  for (int k = 0; k <= total; ++k) {
    const double u = double(n - d) * k / total;
    int s = d;
    while (s < n - 1 && knots[s + 1] <= u) ++s;
    std::vector<OdGeVector3d> pts(d + 1);
    for (int j = 0; j <= d; ++j) pts[j] = frame[j + s - d].asVector();
    for (int r = 1; r <= d; ++r)
      for (int j = d; j >= r; --j) {
        const int i = j + s - d;
        const double span = knots[i + d - r + 1] - knots[i];
        // A zero-length span gives alpha 0, which keeps the earlier point and avoids division by
        // zero.
        const double alpha = span > 0 ? (u - knots[i]) / span : 0.0;
        pts[j] = pts[j - 1] * (1.0 - alpha) + pts[j] * alpha;
      }
    out.append(OdGePoint3d(pts[d].x, pts[d].y, pts[d].z));
  }
  return out;
}
