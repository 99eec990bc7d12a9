#include "AecGeProfile2d.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>

namespace AECGe {

namespace {

// Signed area of the outline measured from its first vertex, so that an
// outline far from the origin keeps its digits.
double outlineArea(const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges) {
  if (vertices.size() < 2) return 0.0;
  const OdGePoint2d origin = vertices[0];
  OdGePoint2dArray local;
  for (const OdGePoint2d& p : vertices) local.push_back(OdGePoint2d(p.x - origin.x, p.y - origin.y));
  return odgeClosedOutlineArea(local, bulges);
}

// Centre and radius of the arc from a to b with the bulge (not 0).
void arcOf(const OdGePoint2d& a, const OdGePoint2d& b, double bulge, OdGePoint2d& center, double& radius) {
  const OdGeVector2d chord = b - a;
  center = a + chord * 0.5 + OdGeVector2d(-chord.y, chord.x) * ((1 - bulge * bulge) / (4 * bulge));
  radius = a.distanceTo(center);
}

// Integer coordinates for the clipping: the extents' centre goes to 0 and
// the larger half-extent to 2^50, well inside what the clipping takes.
struct Grid {
  double cx = 0, cy = 0, scale = 1, tolerance = 0;
  ClipperLib::IntPoint at(double x, double y) const {
    return ClipperLib::IntPoint(ClipperLib::cInt(std::llround((x - cx) * scale)),
                                ClipperLib::cInt(std::llround((y - cy) * scale)));
  }
};

// Chords for an arc of the contour, appended after its start vertex. The
// inner vertices lie on a radius a little larger than the arc's, chosen so
// that the chords enclose exactly the arc's circular segment.
void flattenArc(const Grid& grid, const OdGePoint2d& a, const OdGePoint2d& b, double bulge,
                ClipperLib::Path& path) {
  OdGePoint2d center;
  double radius = 0.0;
  arcOf(a, b, bulge, center, radius);
  const double included = 4 * std::atan(bulge), turn = std::fabs(included);
  // Chords no farther than the tolerance from the arc.
  int pieces = 2;
  if (grid.tolerance < radius) {
    const double step = 2 * std::acos(1 - grid.tolerance / radius);
    if (step > 0) pieces = int(std::min(4096.0, std::max(2.0, std::ceil(turn / step))));
  }
  const double delta = turn / pieces, s = std::sin(delta);
  // r*rho*sin(d) + (n-2)/2*rho^2*sin(d) = r^2*turn/2: the fan of the chords
  // about the centre equals the sector.
  const double qa = 0.5 * (pieces - 2) * s, qb = radius * s, qc = -0.5 * radius * radius * turn;
  const double rho = qa == 0 ? -qc / qb : (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
  const double start = (a - center).angle();
  for (int k = 1; k < pieces; ++k) {
    const double t = start + included * k / pieces;
    path.push_back(grid.at(center.x + rho * std::cos(t), center.y + rho * std::sin(t)));
  }
}

ClipperLib::Path flatten(const Grid& grid, const Contour2D& contour) {
  ClipperLib::Path path;
  const unsigned n = contour.numVertices();
  for (unsigned i = 0; i < n; ++i) {
    const OdGePoint2d& a = contour.vertices()[i];
    const OdGePoint2d& b = contour.vertices()[(i + 1) % n];
    path.push_back(grid.at(a.x, a.y));
    // A bulge this small bends the segment by less than the coordinates hold.
    if (std::fabs(contour.bulgeAt(i)) > 1e-10 && !(a == b)) flattenArc(grid, a, b, contour.bulgeAt(i), path);
  }
  return path;
}

// Twice the signed area, exactly.
__int128 doubleArea(const ClipperLib::Path& path) {
  __int128 sum = 0;
  for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++)
    sum += __int128(path[j].X) * path[i].Y - __int128(path[i].X) * path[j].Y;
  return sum;
}

}  // namespace

Contour2D::Contour2D(const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges)
    : m_vertices(vertices), m_bulges(bulges) {}

void Contour2D::appendVertex(const OdGePoint2d& point, double bulge) {
  while (m_bulges.size() < m_vertices.size()) m_bulges.push_back(0.0);
  m_vertices.push_back(point);
  m_bulges.push_back(bulge);
}

bool Contour2D::isValid() const {
  if (m_vertices.size() < 2) return false;
  for (const OdGePoint2d& p : m_vertices)
    if (!odgeIsFinite(p)) return false;
  for (double b : m_bulges)
    if (!std::isfinite(b)) return false;
  const double area = signedArea();
  return std::isfinite(area) && area != 0.0;
}

double Contour2D::signedArea() const { return outlineArea(m_vertices, m_bulges); }

void Contour2D::reverse() {
  const unsigned n = m_vertices.size();
  OdGePoint2dArray vertices;
  OdGeDoubleArray bulges;
  // Segment i ran from vertex i to i+1; reversed it runs from i+1 to i.
  for (unsigned k = 0; k < n; ++k) {
    const unsigned i = (n - k) % n;
    vertices.push_back(m_vertices[i]);
    bulges.push_back(-bulgeAt((i + n - 1) % n));
  }
  m_vertices = vertices;
  m_bulges = bulges;
}

double Profile2D::signedArea() const {
  double area = 0.0;
  for (const Contour2D& c : m_contours) area += c.signedArea();
  return area;
}

void Profile2DBool::appendRegion(const Profile2D& region) {
  std::vector<Contour2D> valid;
  for (unsigned i = 0; i < region.numContours(); ++i)
    if (region.contourAt(i).isValid()) valid.push_back(region.contourAt(i));
  if (!valid.empty()) m_regions.push_back(std::move(valid));
}

OdResult Profile2DBool::evaluate(Profile2D& result) const {
  result = Profile2D();
  double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
  auto extend = [&](double x, double y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  };
  for (const std::vector<Contour2D>& region : m_regions)
    for (const Contour2D& c : region)
      for (unsigned i = 0; i < c.numVertices(); ++i) {
        const OdGePoint2d& a = c.vertices()[i];
        extend(a.x, a.y);
        if (std::fabs(c.bulgeAt(i)) <= 1e-10) continue;
        OdGePoint2d center;
        double radius = 0.0;
        arcOf(a, c.vertices()[(i + 1) % c.numVertices()], c.bulgeAt(i), center, radius);
        extend(center.x - radius * 1.01, center.y - radius * 1.01);
        extend(center.x + radius * 1.01, center.y + radius * 1.01);
      }
  if (m_regions.empty()) return eOk;
  Grid grid;
  grid.cx = (minX + maxX) / 2;
  grid.cy = (minY + maxY) / 2;
  const double half = std::max(maxX - minX, maxY - minY) / 2;
  if (!(half > 0) || !std::isfinite(half)) return eInvalidInput;
  grid.scale = std::ldexp(1.0, 50) / half;
  grid.tolerance = half * 1e-7;

  try {
    ClipperLib::Clipper all;
    for (const std::vector<Contour2D>& region : m_regions) {
      ClipperLib::Clipper own;
      for (const Contour2D& c : region) own.AddPath(flatten(grid, c), ClipperLib::ptSubject, true);
      ClipperLib::Paths filled;
      own.Execute(ClipperLib::ctUnion, filled, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
      all.AddPaths(filled, ClipperLib::ptSubject, true);
    }
    ClipperLib::Paths united;
    if (!all.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
      return eInvalidInput;
    for (const ClipperLib::Path& path : united) {
      if (path.size() < 3 || doubleArea(path) == 0) continue;
      Contour2D contour;
      for (const ClipperLib::IntPoint& p : path)
        contour.appendVertex(OdGePoint2d(double(p.X) / grid.scale + grid.cx, double(p.Y) / grid.scale + grid.cy));
      result.append(contour);
    }
  } catch (...) {
    result = Profile2D();
    return eInvalidInput;
  }
  return eOk;
}

}  // namespace AECGe
