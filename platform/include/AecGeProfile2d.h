// Two-dimensional profiles: closed contours of straight and arc segments,
// profiles made of them, and the Boolean union of profiles with its area.
#pragma once

#include "GeArrays.h"

#include <vector>

namespace AECGe {

// A closed contour: vertices with the bulge of the segment from each vertex
// to the next (the last segment closes it; missing bulges are straight).
class Contour2D {
public:
  Contour2D() = default;
  Contour2D(const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges);

  void appendVertex(const OdGePoint2d& point, double bulge = 0.0);
  unsigned numVertices() const { return m_vertices.size(); }
  const OdGePoint2dArray& vertices() const { return m_vertices; }
  const OdGeDoubleArray& bulges() const { return m_bulges; }
  double bulgeAt(unsigned index) const { return index < m_bulges.size() ? m_bulges[index] : 0.0; }

  // Finite coordinates and bulges, two vertices or more, and an area.
  bool isValid() const;
  // Exact area with its arcs, positive counter-clockwise.
  double signedArea() const;
  bool isCCW() const { return signedArea() > 0.0; }
  // The same outline run the other way: every segment keeps its arc, so its
  // bulge changes sign as it moves with its segment.
  void reverse();
  void makeCCW() {
    if (!isCCW()) reverse();
  }

private:
  OdGePoint2dArray m_vertices;
  OdGeDoubleArray m_bulges;
};

// Contours taken together: outer ones counter-clockwise, holes clockwise.
class Profile2D {
public:
  void append(const Contour2D& contour) { m_contours.push_back(contour); }
  unsigned numContours() const { return unsigned(m_contours.size()); }
  const Contour2D& contourAt(unsigned index) const { return m_contours[index]; }
  // Sum of the contours' signed areas: outer areas less hole areas.
  double signedArea() const;

private:
  std::vector<Contour2D> m_contours;
};

// The union of regions. Inside one region contours fill even-odd (a contour
// inside another is a hole, one inside that filled again); across regions a
// point inside any region is inside the union.
class Profile2DBool {
public:
  // Invalid contours of the region are left out.
  void appendRegion(const Profile2D& region);
  unsigned numRegions() const { return unsigned(m_regions.size()); }
  // The union as straight-segment contours; arcs are followed closely and
  // each keeps the exact area between its chord and itself.
  OdResult evaluate(Profile2D& result) const;

private:
  std::vector<std::vector<Contour2D>> m_regions;
};

}  // namespace AECGe
