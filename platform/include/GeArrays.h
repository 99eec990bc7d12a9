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

// A closed outline: vertices with the bulge of the segment from each to the
// next (missing bulges are straight segments).
struct OdGeOutline2d {
  OdGePoint2dArray vertices;
  OdGeDoubleArray bulges;
};

// The outline as a polygon: every arc replaced by `perArc` chords (at least 1).
OdGePoint2dArray odgeFlattenOutline(const OdGeOutline2d& outline, int perArc);

// How deep each outline lies in the others: the number of other outlines
// that enclose its first vertex (arcs followed closely enough for outlines
// that do not touch).
std::vector<int> odgeNestingDepths(const std::vector<OdGeOutline2d>& outlines);
