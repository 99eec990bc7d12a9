#include "GeArrays.h"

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
