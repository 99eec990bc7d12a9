// Geometry: points, vectors and 4x4 affine matrices in 2D and 3D.
#pragma once

#include <cmath>

// A full turn in radians, exactly twice OdaPI as written. angle() returns values in (-pi, pi], so
// adding this to a negative result lands it in [0, 2pi).
const double Oda2PI = 6.283185307179586;
const double OdaPI = 3.141592653589793;

// These forward declarations let the vector and point classes declare transformBy and convert2d
// before the matrix and the plane are defined. The bodies that need the complete matrix are at the
// end of this header.
class OdGeMatrix3d;
class OdGePlane;

// A single value serves both point and vector comparisons; this constructor cannot set them apart.
class OdGeTol {
public:
  // explicit keeps a bare double from becoming a tolerance by accident: passing 0.5 where an
  // OdGeTol is expected does not compile.
  explicit OdGeTol(double t = 1e-10) : m_eqPoint(t), m_eqVector(t) {}
  double equalPoint() const { return m_eqPoint; }
  double equalVector() const { return m_eqVector; }

private:
  double m_eqPoint;
  double m_eqVector;
};

struct OdGeContext {
  // The default for every tolerance parameter in this header. Changing it changes each isEqualTo,
  // isZeroLength and isCodirectionalTo call that passes no tolerance. It does not affect
  // OdGeMatrix3d::isEqualTo, which takes its own double.
  static OdGeTol gTol;
};

class OdGeVector2d {
public:
  double x = 0, y = 0;
  OdGeVector2d() = default;
  OdGeVector2d(double ax, double ay) : x(ax), y(ay) {}
  // std::hypot avoids overflow of the squared terms: (1e200, 1e200) gives about 1.41e200 instead
  // of infinity.
  double length() const { return std::hypot(x, y); }
  // Angle from the X axis, in (-pi, pi].
  double angle() const { return std::atan2(y, x); }
  OdGeVector2d operator-(const OdGeVector2d& v) const { return {x - v.x, y - v.y}; }
  OdGeVector2d operator+(const OdGeVector2d& v) const { return {x + v.x, y + v.y}; }
  OdGeVector2d operator*(double s) const { return {x * s, y * s}; }
};

class OdGePoint2d {
public:
  double x = 0, y = 0;
  OdGePoint2d() = default;
  OdGePoint2d(double ax, double ay) : x(ax), y(ay) {}
  // Point minus point gives a vector, and point plus vector gives a point; there is no point plus
  // point.
  OdGeVector2d operator-(const OdGePoint2d& p) const { return {x - p.x, y - p.y}; }
  OdGePoint2d operator+(const OdGeVector2d& v) const { return {x + v.x, y + v.y}; }
  double distanceTo(const OdGePoint2d& p) const { return (*this - p).length(); }
  // Exact comparison; isEqualTo is the one to use for computed coordinates.
  bool operator==(const OdGePoint2d& p) const { return x == p.x && y == p.y; }
  bool isEqualTo(const OdGePoint2d& p, const OdGeTol& tol = OdGeContext::gTol) const {
    // Compares the distance, not each coordinate. (0,0) and (3e-11, 4e-11) lie 5e-11 apart, within
    // the default 1e-10, so they count as equal.
    return distanceTo(p) <= tol.equalPoint();
  }
};

class OdGeVector3d {
public:
  double x = 0, y = 0, z = 0;
  OdGeVector3d() = default;
  OdGeVector3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
  static const OdGeVector3d kXAxis, kYAxis, kZAxis, kIdentity;
  // A plain sqrt of squares, unlike the 2D hypot, so components larger than about 1.3e154 make the
  // length overflow to infinity.
  double length() const { return std::sqrt(x * x + y * y + z * z); }
  double dotProduct(const OdGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  OdGeVector3d crossProduct(const OdGeVector3d& v) const {
    // Right-handed. kXAxis cross kYAxis gives (0*0-0*1, 0*0-1*0, 1*1-0*0) = (0,0,1), which is
    // kZAxis. Swapping the operands negates the result.
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  OdGeVector3d normal() const {
    double l = length();
    // A zero vector comes back unchanged instead of being divided by zero, so callers that need a
    // unit vector must check isZeroLength first.
    return l > 0 ? OdGeVector3d(x / l, y / l, z / l) : *this;
  }
  OdGeVector3d& normalize() { *this = normal(); return *this; }
  OdGeVector3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  OdGeVector3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  OdGeVector3d operator-() const { return {-x, -y, -z}; }
  OdGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  bool operator==(const OdGeVector3d& v) const { return x == v.x && y == v.y && z == v.z; }
  bool operator!=(const OdGeVector3d& v) const { return !(*this == v); }
  // Compares against equalVector, which the OdGeTol constructor sets to the same value as
  // equalPoint.
  bool isZeroLength(const OdGeTol& tol = OdGeContext::gTol) const { return length() <= tol.equalVector(); }
  bool isEqualTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::gTol) const {
    return (*this - v).length() <= tol.equalVector();
  }
  // Same direction (both normalised) within the tolerance.
  bool isCodirectionalTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::gTol) const {
    // Both sides are made unit length first, so the tolerance bounds the chord between the two
    // directions, which is about the angle in radians when small. A zero vector stays zero through
    // normal(). With the default tolerance it is therefore codirectional only to another zero
    // vector, since against a unit vector the difference has length 1.
    return normal().isEqualTo(v.normal(), tol);
  }
  // An X axis for a plane with this normal (the arbitrary axis algorithm).
  OdGeVector3d perpVector() const;
  OdGeVector3d& transformBy(const OdGeMatrix3d& m);
  // Index 0 gives x, 1 gives y, and every other index, negative ones included, gives z, so no
  // index faults.
  double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
};

class OdGePoint3d {
public:
  double x = 0, y = 0, z = 0;
  OdGePoint3d() = default;
  OdGePoint3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
  static const OdGePoint3d kOrigin;
  // The same rules as in 2D, plus subtracting a vector from a point.
  OdGeVector3d operator-(const OdGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  OdGePoint3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  OdGePoint3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  double distanceTo(const OdGePoint3d& p) const { return (*this - p).length(); }
  bool operator==(const OdGePoint3d& p) const { return x == p.x && y == p.y && z == p.z; }
  bool operator!=(const OdGePoint3d& p) const { return !(*this == p); }
  bool isEqualTo(const OdGePoint3d& p, const OdGeTol& tol = OdGeContext::gTol) const {
    return distanceTo(p) <= tol.equalPoint();
  }
  // Reads the point as the vector from the origin, for use with vector operations such as
  // dotProduct.
  OdGeVector3d asVector() const { return {x, y, z}; }
  OdGePoint3d& transformBy(const OdGeMatrix3d& m);
  // The point projected onto the plane, in the plane's own coordinates.
  OdGePoint2d convert2d(const OdGePlane& plane) const;
  // The same index rule as the vector: anything other than 0 or 1 reaches z. OdGeExtents3d loops
  // over indices 0 to 2 through it.
  double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
};

// Scale factors along X, Y and Z.
class OdGeScale3d {
public:
  // Defaults to 1 on every axis, which is no scaling.
  double sx = 1, sy = 1, sz = 1;
  OdGeScale3d() = default;
  // explicit, so a bare double is not taken for a uniform scale by accident.
  explicit OdGeScale3d(double s) : sx(s), sy(s), sz(s) {}
  OdGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}
  static const OdGeScale3d kIdentity;
  // Exact comparison of the three factors, with no tolerance.
  bool operator==(const OdGeScale3d& s) const { return sx == s.sx && sy == s.sy && sz == s.sz; }
  bool operator!=(const OdGeScale3d& s) const { return !(*this == s); }
};

// Affine transform as a 4x4 matrix acting on column vectors.
class OdGeMatrix3d {
public:
  double entry[4][4];
  OdGeMatrix3d();  // identity
  static const OdGeMatrix3d kIdentity;
  static OdGeMatrix3d translation(const OdGeVector3d& v);
  static OdGeMatrix3d rotation(double angle, const OdGeVector3d& axis,
                               const OdGePoint3d& center = OdGePoint3d::kOrigin);
  static OdGeMatrix3d scaling(const OdGeScale3d& scale, const OdGePoint3d& center = OdGePoint3d::kOrigin);
  // Maps the world to the coordinate system (origin, x, y, x cross y) and back.
  static OdGeMatrix3d worldToAlignedCoordSys(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                             const OdGeVector3d& yAxis, const OdGeVector3d& zAxis);
  static OdGeMatrix3d alignedCoordSysToWorld(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                             const OdGeVector3d& yAxis, const OdGeVector3d& zAxis);
  // From the plane (arbitrary axis of the normal, through the origin) to the world.
  static OdGeMatrix3d planeToWorld(const OdGeVector3d& normal);
  static OdGeMatrix3d worldToPlane(const OdGeVector3d& normal);
  OdGeMatrix3d operator*(const OdGeMatrix3d& m) const;
  OdGeMatrix3d inverse() const;
  // Takes a plain double rather than an OdGeTol, so OdGeContext::gTol has no effect here. Its own
  // default equals the OdGeTol default of 1e-10.
  bool isEqualTo(const OdGeMatrix3d& m, double tol = 1e-10) const;
  OdGePoint3d apply(const OdGePoint3d& p) const;
  OdGeVector3d apply(const OdGeVector3d& v) const;
};

// True when every coordinate is a finite number.
inline bool odgeIsFinite(const OdGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
// A NaN or an infinity in any coordinate makes the result false.
inline bool odgeIsFinite(const OdGePoint3d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
inline bool odgeIsFinite(const OdGeVector3d& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Shorthand for apply, so the matrix is written on the left as with the column vectors it acts on.
inline OdGePoint3d operator*(const OdGeMatrix3d& m, const OdGePoint3d& p) { return m.apply(p); }
inline OdGeVector3d operator*(const OdGeMatrix3d& m, const OdGeVector3d& v) { return m.apply(v); }

// Defined here rather than inside the class because it needs the complete OdGeMatrix3d. It
// overwrites the value in place and returns it, so calls chain: p.transformBy(a).transformBy(b)
// applies a first, then b.
inline OdGePoint3d& OdGePoint3d::transformBy(const OdGeMatrix3d& m) { return *this = m.apply(*this); }
inline OdGeVector3d& OdGeVector3d::transformBy(const OdGeMatrix3d& m) { return *this = m.apply(*this); }
