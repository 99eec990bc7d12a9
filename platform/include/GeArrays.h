// Arrays of 2D points, and the area that a closed outline of straight and arc
// segments encloses.
#pragma once

#include "GeCurve3d.h"

typedef OdArray<OdGePoint2d> OdGePoint2dArray;

// Signed area of the closed outline through the vertices, positive when it
// runs counter-clockwise. bulges[i] bends the segment from vertex i to the
// next into an arc (the tangent of a quarter of its included angle, positive
// counter-clockwise); a missing bulge counts as a straight segment.
double odgeClosedOutlineArea(const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges);
