// B-spline and NURBS math over a knot vector: the span and basis functions
// at a parameter, points on the curve, points along it, a cubic through
// given points, and the sampled B-spline of a frame of points.
#pragma once

#include "GeCurve3d.h"

#include <vector>

// The knot span holding u: degree <= span < count, the number of control
// points.
int odgeNurbsSpan(int degree, int count, double u, const OdGeDoubleArray& knots);

// The degree + 1 basis functions that do not vanish on the span, at u.
std::vector<double> odgeNurbsBasis(int span, double u, int degree, const OdGeDoubleArray& knots);

// The point at u of the curve of the degree over the control points and
// knots; weights, one per control point, make it rational, none leave it
// polynomial.
OdGePoint3d odgeNurbsPoint(int degree, const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& knots,
                           const OdGeDoubleArray& weights, double u);

// Points along the curve from its start up to the parameter: every knot
// span in sixteen steps, so straight spans come out exact.
std::vector<OdGePoint3d> odgeNurbsSamples(int degree, const OdGePoint3dArray& controlPoints,
                                          const OdGeDoubleArray& knots, const OdGeDoubleArray& weights,
                                          double upTo);

// Solves a x = b in place (x in b) by elimination with partial pivoting;
// false when the system has no single solution.
bool odgeSolveLinear(std::vector<std::vector<double>>& a, std::vector<OdGeVector3d>& b);

// The cubic through the points with the given end tangents (a zero tangent
// leaves that end to the curve): chord-length parameters over [0, 1], the
// interior parameters as knots, the control points next to each end along
// the end tangents. False, and nothing set, for fewer than two points, a
// point or tangent that is not finite, two points in a row no further apart
// than minChord, or points no cubic passes through.
bool odgeInterpolateCubic(const OdGePoint3dArray& points, const OdGeVector3d& startTangent,
                          const OdGeVector3d& endTangent, double minChord, OdGePoint3dArray& controlPoints,
                          OdGeDoubleArray& knots);

// Points of a B-spline of the given degree over a frame, clamped to its end
// points, `segments` per frame span.
OdGePoint3dArray odSampleBSpline(const OdGePoint3dArray& frame, int degree, int segments);
