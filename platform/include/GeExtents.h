// Axis-aligned extents, and lists of whole numbers.
#pragma once

#include "GeCurve3d.h"

#include <algorithm>

typedef OdArray<OdInt32> OdInt32Array;

// The smallest box holding every point added; invalid until the first point.
class OdGeExtents3d {
public:
  OdGeExtents3d() = default;
  OdGeExtents3d(const OdGePoint3d& min, const OdGePoint3d& max) : m_min(min), m_max(max), m_valid(true) {}
  bool isValidExtents() const { return m_valid; }
  const OdGePoint3d& minPoint() const { return m_min; }
  const OdGePoint3d& maxPoint() const { return m_max; }
  OdGeExtents3d& addPoint(const OdGePoint3d& p) {
    if (!m_valid) {
      m_min = m_max = p;
      m_valid = true;
      return *this;
    }
    for (int i = 0; i < 3; ++i) {
      m_min[i] = std::min(m_min[i], p[i]);
      m_max[i] = std::max(m_max[i], p[i]);
    }
    return *this;
  }
  OdGeExtents3d& addPoints(const OdGePoint3dArray& points) {
    for (const OdGePoint3d& p : points) addPoint(p);
    return *this;
  }

private:
  OdGePoint3d m_min, m_max;
  bool m_valid = false;
};
