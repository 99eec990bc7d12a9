/*
 * Implements a polyline whose vertices are separate owned objects held in m_vertices. End points
 * come from drawnPoints, and parameters and distances come from segmentLengths, one parameter unit
 * per segment. Property changes with doSubents reach each vertex through m_vertices.forEach.
 */
#include "DbHeavyPolyline.h"

#include "DbHeavyPolylineImpl.h"

#include <algorithm>

OdDbObjectIteratorPtr OdDbHeavyPolyline::vertexIterator() const {
  assertReadEnabled();
  return m_vertices.iterator();
}
bool OdDbHeavyPolyline::isClosed() const { return odReadField(this, m_closed); }
void OdDbHeavyPolyline::makeClosed() { odWriteField(this, m_closed, true); }
void OdDbHeavyPolyline::makeOpen() { odWriteField(this, m_closed, false); }
OdResult OdDbHeavyPolyline::getStartPoint(OdGePoint3d& p) const {
  const OdGePoint3dArray points = drawnPoints();
  // No drawn points gives eDegenerateGeometry.
  if (points.isEmpty()) return eDegenerateGeometry;
  p = points.first();
  return eOk;
}
OdResult OdDbHeavyPolyline::getEndPoint(OdGePoint3d& p) const {
  const OdGePoint3dArray points = drawnPoints();
  if (points.isEmpty()) return eDegenerateGeometry;
  // A closed polyline ends where it starts.
  p = m_closed ? points.first() : points.last();
  return eOk;
}
OdResult OdDbHeavyPolyline::getEndParam(double& param) const {
  // The end parameter equals the segment count.
  param = double(segmentLengths().size());
  return eOk;
}
OdResult OdDbHeavyPolyline::getDistAtParam(double param, double& dist) const {
  const std::vector<double> lengths = segmentLengths();
  // The !(param >= 0.0) test also rejects NaN. With lengths {3, 4}, param 1.5 gives 3 + 4 * 0.5 =
  // 5.
  if (!(param >= 0.0) || param > double(lengths.size())) return eInvalidInput;
  dist = 0.0;
  for (size_t i = 0; i < lengths.size() && double(i) < param; ++i) dist += lengths[i] * std::min(1.0, param - i);
  return eOk;
}
void OdDbHeavyPolyline::forEachSubentity(void (*apply)(OdDbEntity*, const void*), const void* arg) {
  m_vertices.forEach(apply, arg);
}
void OdDbHeavyPolyline::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbCurve::dwgOutFields(f);
  f->wrBool(m_closed);
  m_vertices.dwgOut(f);
}
