// The drawing as rows and printers both read it: angles, the current UCS,
// the host's view of the drawing, lengths of curves.
#pragma once

#include "FxDatabase.h"

#include <cmath>

#pragma GCC visibility push(default)

namespace fx {

// True when no coordinate is NaN or infinite.
template <class P>
bool IsFinitePoint(const P& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The angle brought into [0, 2pi): negative angles get 2pi added.
double NormalizedAngle(double radians);

// Direction of (dx, dy) in [0, 2pi); 0 for a vector not longer than 1e-10.
double PlanarAngle(double dx, double dy);

// The host's view of a drawing, or of the drawing an object is in; null for
// a drawing the host does not manage.
CFxDatabase* HostDatabase(const OdDbDatabase* db);
CFxDatabase* HostDatabase(const OdDbObject* object);

// Current UCS of the object's drawing; an object outside a host drawing has
// WCS as its UCS.
OdGePoint3d ToUcs(const OdDbObject* object, OdGePoint3d point);
OdGePoint3d ToWcs(const OdDbObject* object, OdGePoint3d point);

// A direction of the object's drawing shown in its current UCS: turned as
// the UCS is turned, never moved by the UCS origin.
OdGeVector3d ToUcs(const OdDbObject* object, const OdGeVector3d& direction);

// A negative angle turned into [0, 2pi) (as many turns added as it takes);
// a positive one stays as it is, 2pi itself too (a full turn).
inline double PositiveAngle(double radians) { return radians < 0 ? NormalizedAngle(radians) : radians; }

// Length of a curve: the distance at its end parameter; 0 when it has none.
template <class T>
double CurveLength(const T& curve) {
  double end = 0.0, length = 0.0;
  return curve.getEndParam(end) == eOk && curve.getDistAtParam(end, length) == eOk ? length : 0.0;
}

// The drawing's spline-segment setting, as spline fitting takes it.
OdInt16 SplineSegments(const OdDbObject* object);

}  // namespace fx

#pragma GCC visibility pop
