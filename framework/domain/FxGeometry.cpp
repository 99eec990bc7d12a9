/*
 * Normalizes angles and reaches the host's wrapper of a drawing, CFxDatabase, through queryX. The
 * UCS conversions and the spline-segment setting are read from that wrapper. Without a host
 * drawing, points come back unconverted and the segment count is 8.
 */
#include "framework/domain/FxGeometry.h"

#include <algorithm>
#include <limits>

namespace fx {

double NormalizedAngle(double radians) {
  double a = std::fmod(radians, Oda2PI);
  // Example: −π/2 keeps its sign through fmod, and adding 2π gives 3π/2.
  if (a < 0) a += Oda2PI;
  // fmod keeps the sign of zero, and a tiny negative angle plus 2pi rounds to 2pi.
  return (a == 0.0 || a >= Oda2PI) ? 0.0 : a;
}

double PlanarAngle(double dx, double dy) {
  OdGeVector2d v(dx, dy);
  return v.length() > 1e-10 ? NormalizedAngle(v.angle()) : 0.0;
}

CFxDatabase* HostDatabase(const OdDbDatabase* db) {
  const OdRxClass* host = CFxDatabase::desc();
  return db && host ? static_cast<CFxDatabase*>(db->queryX(host)) : nullptr;
}

CFxDatabase* HostDatabase(const OdDbObject* object) { return object ? HostDatabase(object->database()) : nullptr; }

namespace {
// The unit service is fetched again for every conversion.
CFxDrawingUnitService* UnitsOf(const OdDbObject* object) {
  CFxDatabase* db = HostDatabase(object);
  return db ? db->GetDrawingUnitService() : nullptr;
}
}  // namespace

OdGePoint3d ToUcs(const OdDbObject* object, OdGePoint3d point) {
  if (CFxDrawingUnitService* units = UnitsOf(object)) units->WCS2UCS(point);
  return point;
}

OdGePoint3d ToWcs(const OdDbObject* object, OdGePoint3d point) {
  if (CFxDrawingUnitService* units = UnitsOf(object)) units->UCS2WCS(point);
  return point;
}

OdGeVector3d ToUcs(const OdDbObject* object, const OdGeVector3d& direction) {
  // Converting two points and subtracting them cancels the UCS origin, so only the UCS's rotation
  // acts on the direction.
  return ToUcs(object, OdGePoint3d::kOrigin + direction) - ToUcs(object, OdGePoint3d::kOrigin);
}

OdInt16 SplineSegments(const OdDbObject* object) {
  CFxDatabase* db = HostDatabase(object);
  const int segments = db ? db->GetSplineSegments() : 8;
  // Clamped to 0 through 32767, so a negative or oversized host value still fits in OdInt16.
  return OdInt16(std::clamp(segments, 0, int(std::numeric_limits<OdInt16>::max())));
}

}  // namespace fx
