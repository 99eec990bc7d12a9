// Angles between directions, shared by the angular dimensions.
#pragma once

#include "Ge.h"

#include <cmath>

// The angle between two directions in [0, pi]; 0 when either has no length.
inline double odAngleBetween(const OdGeVector3d& a, const OdGeVector3d& b) {
  const double la = a.length(), lb = b.length();
  if (la <= 1e-12 || lb <= 1e-12) return 0.0;
  const double c = a.dotProduct(b) / (la * lb);
  return std::acos(c < -1.0 ? -1.0 : c > 1.0 ? 1.0 : c);
}
