#include "GeArrays.h"

#include <algorithm>
#include <cmath>

double odgeClosedOutlineArea(const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges) {
  const unsigned n = vertices.size();
  double area = 0.0;
  for (unsigned i = 0; i < n; ++i) {
    const OdGePoint2d& a = vertices[i];
    const OdGePoint2d& b = vertices[(i + 1) % n];
    area += (a.x * b.y - b.x * a.y) / 2;  // the chord's share (shoelace)
    const double bulge = i < bulges.size() ? bulges[i] : 0.0;
    if (bulge == 0.0) continue;
    // The circular segment between the chord and the arc: r^2/2 (t - sin t)
    // with t the included angle; it lies left of the chord for a clockwise
    // arc, right of it for a counter-clockwise one.
    const double included = 4 * std::atan(std::fabs(bulge));
    const double radius = a.distanceTo(b) / (2 * std::sin(included / 2));
    const double segment = radius * radius / 2 * (included - std::sin(included));
    area += bulge > 0 ? segment : -segment;
  }
  return area;
}

OdGePoint2dArray odgeFlattenOutline(const OdGeOutline2d& outline, int perArc) {
  OdGePoint2dArray points;
  const unsigned n = outline.vertices.size();
  perArc = std::max(perArc, 1);
  for (unsigned i = 0; i < n; ++i) {
    const OdGePoint2d& a = outline.vertices[i];
    const OdGePoint2d& b = outline.vertices[(i + 1) % n];
    points.push_back(a);
    const double bulge = i < outline.bulges.size() ? outline.bulges[i] : 0.0;
    if (bulge == 0.0 || !std::isfinite(bulge) || a == b) continue;
    // Centre left of the chord for a counter-clockwise arc, at distance
    // (half chord) * (1 - b^2) / (2b) from its midpoint.
    const OdGeVector2d chord = b - a;
    const OdGeVector2d left(-chord.y, chord.x);
    const OdGePoint2d center = a + chord * 0.5 + left * ((1 - bulge * bulge) / (4 * bulge));
    const double included = 4 * std::atan(bulge), start = (a - center).angle(), radius = a.distanceTo(center);
    for (int k = 1; k < perArc; ++k) {
      const double t = start + included * k / perArc;
      points.push_back(OdGePoint2d(center.x + radius * std::cos(t), center.y + radius * std::sin(t)));
    }
  }
  return points;
}

namespace {
bool encloses(const OdGePoint2dArray& polygon, const OdGePoint2d& p) {
  bool inside = false;
  const unsigned n = polygon.size();
  for (unsigned i = 0, j = n - 1; i < n; j = i++) {
    const OdGePoint2d &a = polygon[i], &b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}
}  // namespace

std::vector<int> odgeNestingDepths(const std::vector<OdGeOutline2d>& outlines) {
  std::vector<OdGePoint2dArray> polygons;
  for (const OdGeOutline2d& o : outlines) polygons.push_back(odgeFlattenOutline(o, 64));
  std::vector<int> depths(outlines.size(), 0);
  for (size_t i = 0; i < outlines.size(); ++i) {
    if (outlines[i].vertices.isEmpty()) continue;
    for (size_t j = 0; j < outlines.size(); ++j)
      if (j != i && polygons[j].size() > 2 && encloses(polygons[j], outlines[i].vertices[0])) ++depths[i];
  }
  return depths;
}
