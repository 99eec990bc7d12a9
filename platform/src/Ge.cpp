/*
 * Holds the geometry constants and 4x4 affine matrices stored row by row and applied to column
 * vectors, with the translation in entry[r][3]. The builders start from identity and compose with
 * operator*, where the rightmost factor acts first, so rotation and scaling about a centre move
 * the centre to the origin, transform, and move it back. Plane frames take their x axis from
 * perpVector, the same rule OdGePlane uses, so both give the same axes for a normal. inverse uses
 * Gauss-Jordan elimination, and the world-to-local builders rely on it.
 */
#include "Ge.h"

OdGeTol OdGeContext::gTol(1e-10);

const OdGeVector3d OdGeVector3d::kXAxis(1, 0, 0);
const OdGeVector3d OdGeVector3d::kYAxis(0, 1, 0);
const OdGeVector3d OdGeVector3d::kZAxis(0, 0, 1);
const OdGeVector3d OdGeVector3d::kIdentity(1, 1, 1);
const OdGePoint3d OdGePoint3d::kOrigin(0, 0, 0);
const OdGeMatrix3d OdGeMatrix3d::kIdentity;
const OdGeScale3d OdGeScale3d::kIdentity;

OdGeVector3d OdGeVector3d::perpVector() const {
  // Arbitrary axis algorithm of the drawing format.
  OdGeVector3d n = normal();
  // When the unit normal lies within 1/64 of the Z axis in both x and y, Y is crossed with it, and
  // otherwise Z is. For n = (0,0,1), Y × n = (1,0,0); the result is always perpendicular to n.
  OdGeVector3d ax = (std::fabs(n.x) < 1.0 / 64 && std::fabs(n.y) < 1.0 / 64) ? kYAxis.crossProduct(n)
                                                                             : kZAxis.crossProduct(n);
  return ax.normal();
}

// Every builder and kIdentity rely on this identity start, because they overwrite only the entries
// they set.
OdGeMatrix3d::OdGeMatrix3d() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) entry[r][c] = r == c ? 1.0 : 0.0;
}

OdGeMatrix3d OdGeMatrix3d::translation(const OdGeVector3d& v) {
  OdGeMatrix3d m;
  m.entry[0][3] = v.x;
  m.entry[1][3] = v.y;
  m.entry[2][3] = v.z;
  return m;
}

// Rotation about the unit axis u by the right-hand rule. For angle π/2 about Z, entry[0][1] = -1
// and entry[1][0] = 1, so (1,0,0) maps to (0,1,0).
OdGeMatrix3d OdGeMatrix3d::rotation(double angle, const OdGeVector3d& axis, const OdGePoint3d& center) {
  OdGeVector3d u = axis.normal();
  double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  OdGeMatrix3d r;
  r.entry[0][0] = t * u.x * u.x + c;
  r.entry[0][1] = t * u.x * u.y - s * u.z;
  r.entry[0][2] = t * u.x * u.z + s * u.y;
  r.entry[1][0] = t * u.x * u.y + s * u.z;
  r.entry[1][1] = t * u.y * u.y + c;
  r.entry[1][2] = t * u.y * u.z - s * u.x;
  r.entry[2][0] = t * u.x * u.z - s * u.y;
  r.entry[2][1] = t * u.y * u.z + s * u.x;
  r.entry[2][2] = t * u.z * u.z + c;
  OdGeVector3d cv = center.asVector();
  // Read right to left: shift the centre to the origin, rotate, then shift back, so the centre
  // point stays fixed.
  return translation(cv) * r * translation(-cv);
}

OdGeMatrix3d OdGeMatrix3d::scaling(const OdGeScale3d& scale, const OdGePoint3d& center) {
  OdGeMatrix3d m;
  m.entry[0][0] = scale.sx;
  m.entry[1][1] = scale.sy;
  m.entry[2][2] = scale.sz;
  OdGeVector3d cv = center.asVector();
  return translation(cv) * m * translation(-cv);
}

// The axes become columns and the origin the last column, so apply maps local coordinates to
// world; the axes are neither normalised nor checked for orthogonality.
OdGeMatrix3d OdGeMatrix3d::alignedCoordSysToWorld(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                                  const OdGeVector3d& yAxis, const OdGeVector3d& zAxis) {
  OdGeMatrix3d m;
  for (int r = 0; r < 3; ++r) {
    m.entry[r][0] = xAxis[r];
    m.entry[r][1] = yAxis[r];
    m.entry[r][2] = zAxis[r];
    m.entry[r][3] = origin[r];
  }
  return m;
}

OdGeMatrix3d OdGeMatrix3d::worldToAlignedCoordSys(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                                  const OdGeVector3d& yAxis, const OdGeVector3d& zAxis) {
  // A general inverse rather than a transpose, so non-orthonormal or scaled axes are also
  // inverted.
  return alignedCoordSysToWorld(origin, xAxis, yAxis, zAxis).inverse();
}

OdGeMatrix3d OdGeMatrix3d::planeToWorld(const OdGeVector3d& normal) {
  OdGeVector3d z = normal.normal();
  OdGeVector3d x = z.perpVector();
  // z × x completes a right-handed frame with x and z.
  OdGeVector3d y = z.crossProduct(x).normal();
  return alignedCoordSysToWorld(OdGePoint3d::kOrigin, x, y, z);
}

OdGeMatrix3d OdGeMatrix3d::worldToPlane(const OdGeVector3d& normal) { return planeToWorld(normal).inverse(); }

OdGeMatrix3d OdGeMatrix3d::operator*(const OdGeMatrix3d& m) const {
  OdGeMatrix3d out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      double s = 0;
      // Row r of this matrix times column c of m, so (A * B).apply(p) equals A.apply(B.apply(p)).
      for (int k = 0; k < 4; ++k) s += entry[r][k] * m.entry[k][c];
      out.entry[r][c] = s;
    }
  return out;
}

OdGeMatrix3d OdGeMatrix3d::inverse() const {
  // Gauss-Jordan with partial pivoting on [A | I].
  double a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      a[r][c] = entry[r][c];
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    // A pivot below 1e-300 ends the elimination and the identity matrix is returned, so a singular
    // input gives identity rather than an error.
    if (std::fabs(a[pivot][col]) < 1e-300) return OdGeMatrix3d();  // singular: identity
    if (pivot != col)
      for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
    double d = a[col][col];
    // Scaling the pivot row to 1 and then clearing the column in all other rows turns the left
    // half into identity, which leaves the inverse in the right half.
    for (int c = 0; c < 8; ++c) a[col][c] /= d;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      double f = a[r][col];
      if (f != 0)
        for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
    }
  }
  OdGeMatrix3d out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.entry[r][c] = a[r][c + 4];
  return out;
}

// All 16 entries are compared by absolute difference, the bottom row included.
bool OdGeMatrix3d::isEqualTo(const OdGeMatrix3d& m, double tol) const {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (std::fabs(entry[r][c] - m.entry[r][c]) > tol) return false;
  return true;
}

OdGePoint3d OdGeMatrix3d::apply(const OdGePoint3d& p) const {
  // The bottom row is ignored and there is no division by a w term, so only affine matrices map
  // points correctly.
  return {entry[0][0] * p.x + entry[0][1] * p.y + entry[0][2] * p.z + entry[0][3],
          entry[1][0] * p.x + entry[1][1] * p.y + entry[1][2] * p.z + entry[1][3],
          entry[2][0] * p.x + entry[2][1] * p.y + entry[2][2] * p.z + entry[2][3]};
}

OdGeVector3d OdGeMatrix3d::apply(const OdGeVector3d& v) const {
  // Vectors drop the translation column: only the 3x3 part acts.
  return {entry[0][0] * v.x + entry[0][1] * v.y + entry[0][2] * v.z,
          entry[1][0] * v.x + entry[1][1] * v.y + entry[1][2] * v.z,
          entry[2][0] * v.x + entry[2][1] * v.y + entry[2][2] * v.z};
}
