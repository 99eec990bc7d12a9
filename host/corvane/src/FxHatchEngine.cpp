/*
 * Turns hatch boundary edges into polyline vertices with bulges: each edge adds its start point
 * and bulge tan(sweep/4), and sweeps over a half turn add a midpoint vertex. Outputs are cleared
 * first and filled only when every value is finite and some vertex results.
 */
#include "FxHatchEngine.h"

#include <cmath>

bool CFxHatchEngine::EdgesToDbSegments(const OdDbHatchEdgeArray& edges, OdGePoint2dArray& vertices,
                                       OdGeDoubleArray& bulges) {
  vertices.clear();
  bulges.clear();
  OdGePoint2dArray v;
  OdGeDoubleArray b;
  for (const OdDbHatchEdge& e : edges) {
    // A bulge takes less than a full turn: longer arcs go in two halves.
    const double sweep = e.sweep();
    // A sweep of 3*pi/2 gives two halves of 3*pi/4, each with bulge tan(3*pi/16), about 0.668.
    const int halves = std::fabs(sweep) > OdaPI ? 2 : 1;
    for (int h = 0; h < halves; ++h) {
      const double angle = e.startAngle + (e.ccw ? 1 : -1) * h * std::fabs(sweep) / 2;
      const OdGePoint2d start = h == 0 ? e.startPoint()
                                       : OdGePoint2d(e.center.x + e.radius * std::cos(angle),
                                                     e.center.y + e.radius * std::sin(angle));
      const double bulge = std::tan(sweep / halves / 4);
      if (!odgeIsFinite(start) || !std::isfinite(bulge)) return false;
      v.push_back(start);
      b.push_back(bulge);
    }
  }
  if (v.isEmpty()) return false;
  vertices = v;
  bulges = b;
  return true;
}
