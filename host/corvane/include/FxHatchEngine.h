// The host's hatch engine: boundary edges as the segments of a polyline.
#pragma once

#include "DbHatch.h"

class CFxHatchEngine {
public:
  // Each edge from its start point, with the bulge of an arc; false (and
  // nothing) for a chain that is empty or holds an edge that is no number.
  static bool EdgesToDbSegments(const OdDbHatchEdgeArray& edges, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges);
};
