// Planes and the simple curves a polyline is made of: straight segments and
// circular arcs in space.
#pragma once

#include "Ge.h"
#include "OdaCommon.h"

typedef OdArray<OdGePoint3d> OdGePoint3dArray;
typedef OdArray<double> OdGeDoubleArray;

// A plane through a point, with axes U and V taken from its normal by the
// arbitrary axis algorithm (the same axes as an entity's own coordinate system).
class OdGePlane {
public:
  OdGePlane() = default;
  OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal);
  OdGePoint3d pointOnPlane() const { return m_origin; }
  OdGeVector3d normal() const { return m_normal; }
  OdGeVector3d uAxis() const { return m_u; }
  OdGeVector3d vAxis() const { return m_v; }

private:
  OdGePoint3d m_origin;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdGeVector3d m_u = OdGeVector3d::kXAxis;
  OdGeVector3d m_v = OdGeVector3d::kYAxis;
};

class OdGeLineSeg3d {
public:
  OdGeLineSeg3d() = default;
  OdGeLineSeg3d(const OdGePoint3d& start, const OdGePoint3d& end) : m_start(start), m_end(end) {}
  void set(const OdGePoint3d& start, const OdGePoint3d& end) { m_start = start; m_end = end; }
  OdGePoint3d startPoint() const { return m_start; }
  OdGePoint3d endPoint() const { return m_end; }
  double length() const { return m_start.distanceTo(m_end); }

private:
  OdGePoint3d m_start, m_end;
};

// An arc swept counter-clockwise about its normal from startAng to endAng
// (endAng > startAng), angles measured from refVec.
class OdGeCircArc3d {
public:
  OdGeCircArc3d() = default;
  OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& refVec, double radius,
                double startAng, double endAng);
  void set(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& refVec, double radius,
           double startAng, double endAng) {
    *this = OdGeCircArc3d(center, normal, refVec, radius, startAng, endAng);
  }
  OdGePoint3d center() const { return m_center; }
  OdGeVector3d normal() const { return m_normal; }
  OdGeVector3d refVec() const { return m_refVec; }
  double radius() const { return m_radius; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  OdGePoint3d evalPoint(double angle) const;
  OdGePoint3d startPoint() const { return evalPoint(m_startAng); }
  OdGePoint3d endPoint() const { return evalPoint(m_endAng); }
  double length() const { return m_radius * (m_endAng - m_startAng); }

private:
  OdGePoint3d m_center;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdGeVector3d m_refVec = OdGeVector3d::kXAxis;
  double m_radius = 0, m_startAng = 0, m_endAng = 0;
};

// Area between a circular arc of the radius and sweep (radians) and its chord.
double odgeSegmentArea(double radius, double sweep);
