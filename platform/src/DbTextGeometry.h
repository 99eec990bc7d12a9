// What the text classes share in their implementation: the plane and box
// of a text, and the check of attribute tags.
#pragma once

#include "DbEntity.h"
#include "GeCurve3d.h"

#include <cmath>

namespace oddb_text {
// A normal of length 1; Z for a zero vector.
inline OdGeVector3d unitNormal(const OdGeVector3d& n) {
  return n.isZeroLength() ? OdGeVector3d::kZAxis : n.normal();
}

// Unit vectors of an angle in the plane of a normal, in WCS.
inline void planeAxes(const OdGeVector3d& normal, double angle, OdGeVector3d& along, OdGeVector3d& up) {
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
  along = toWorld * OdGeVector3d(std::cos(angle), std::sin(angle), 0.0);
  up = toWorld * OdGeVector3d(-std::sin(angle), std::cos(angle), 0.0);
}

// The corners of a box of width w and height h given its top-left corner.
inline void boxCorners(const OdGePoint3d& topLeft, const OdGeVector3d& along, const OdGeVector3d& up, double w,
                       double h, OdGePoint3dArray& points) {
  points.clear();
  points.append(topLeft);
  points.append(topLeft + along * w);
  points.append(topLeft - up * h);
  points.append(topLeft - up * h + along * w);
}

// Tags are one word.
inline bool isTag(const OdString& tag) {
  return !tag.isEmpty() && tag.str().find_first_of(L" \t\r\n") == std::wstring::npos;
}
}  // namespace oddb_text
