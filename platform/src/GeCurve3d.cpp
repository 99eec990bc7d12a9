/*
 * Projects points onto plane frames and evaluates points on circular arcs. OdGePlane builds u with
 * perpVector and v = n × u, so convert2d gives coordinates along u and v by dot products, which is
 * an orthogonal projection. Arc angles are measured from refVec towards normal × refVec.
 */
#include "GeCurve3d.h"

OdGePlane::OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal)
    : m_origin(origin), m_normal(normal.normal()) {
  m_u = m_normal.perpVector();
  m_v = m_normal.crossProduct(m_u).normal();
}

OdGePoint2d OdGePoint3d::convert2d(const OdGePlane& plane) const {
  OdGeVector3d d = *this - plane.pointOnPlane();
  return OdGePoint2d(d.dotProduct(plane.uAxis()), d.dotProduct(plane.vAxis()));
}

OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& refVec,
                             double radius, double startAng, double endAng)
    : m_center(center), m_normal(normal.normal()), m_refVec(refVec.normal()), m_radius(radius),
      m_startAng(startAng), m_endAng(endAng) {}

// The area between chord and arc for a sweep in radians; sweep π with radius 1 gives π/2, a half
// disc.
double odgeSegmentArea(double radius, double sweep) { return 0.5 * radius * radius * (sweep - std::sin(sweep)); }

OdGePoint3d OdGeCircArc3d::evalPoint(double angle) const {
  // Recomputed on every call; with refVec perpendicular to the normal, y is the in-plane axis 90°
  // ahead of refVec.
  OdGeVector3d y = m_normal.crossProduct(m_refVec).normal();
  return m_center + m_refVec * (m_radius * std::cos(angle)) + y * (m_radius * std::sin(angle));
}
