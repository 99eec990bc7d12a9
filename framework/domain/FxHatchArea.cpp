#include "framework/domain/FxHatchArea.h"
#include "framework/domain/FxGeometry.h"

#include "FxHatchEngine.h"

#include "AecGeProfile2d.h"
#include "DbHatch.h"
#include "DbPolyline.h"

#include <cmath>

namespace fx {

namespace {

// The plane of the first object: the others are brought into it.
struct Plane {
  bool set = false;
  OdGeVector3d normal;
  OdGeMatrix3d toPlane;
};

// An object's outline in its own plane, moved into the first object's
// plane; a plane turned over runs its arcs the other way.
AECGe::Contour2D InPlane(const Plane& plane, const OdGeVector3d& normal, double elevation,
                         const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges) {
  const OdGeMatrix3d m = plane.toPlane * OdGeMatrix3d::planeToWorld(normal);
  const bool turned = normal.dotProduct(plane.normal) < 0;
  AECGe::Contour2D contour;
  for (unsigned i = 0; i < vertices.size(); ++i) {
    const OdGePoint3d p = m * OdGePoint3d(vertices[i].x, vertices[i].y, elevation);
    const double bulge = i < bulges.size() ? bulges[i] : 0.0;
    contour.appendVertex(OdGePoint2d(p.x, p.y), turned ? -bulge : bulge);
  }
  contour.makeCCW();
  return contour;
}

// A closed loop of a hatch: its vertices, each with the bulge of the segment
// to the next (a missing bulge is a straight segment).
struct HatchLoop {
  OdGePoint2dArray vertices;
  OdGeDoubleArray bulges;
};

// The loop as a polygon, each arc followed by `perArc` chords.
OdGePoint2dArray Polygon(const HatchLoop& loop, int perArc) {
  OdGePoint2dArray points;
  const unsigned n = loop.vertices.size();
  for (unsigned i = 0; i < n; ++i) {
    const OdGePoint2d& from = loop.vertices[i];
    const OdGePoint2d& to = loop.vertices[(i + 1) % n];
    points.push_back(from);
    const double bulge = i < loop.bulges.size() ? loop.bulges[i] : 0.0;
    if (bulge == 0.0 || !std::isfinite(bulge) || from == to) continue;
    // The centre lies left of the chord for a counter-clockwise arc, at
    // (half chord) * (1 - bulge^2) / (2 bulge) from the chord's middle.
    const OdGeVector2d chord = to - from;
    const OdGeVector2d left(-chord.y, chord.x);
    const OdGePoint2d center = from + chord * 0.5 + left * ((1 - bulge * bulge) / (4 * bulge));
    const double sweep = 4 * std::atan(bulge), start = (from - center).angle(), radius = from.distanceTo(center);
    for (int k = 1; k < perArc; ++k) {
      const double t = start + sweep * k / perArc;
      points.push_back(OdGePoint2d(center.x + radius * std::cos(t), center.y + radius * std::sin(t)));
    }
  }
  return points;
}

// Even-odd rule: a ray from the point crosses the polygon's edges an odd
// number of times when the point is inside.
bool Inside(const OdGePoint2dArray& polygon, const OdGePoint2d& p) {
  bool inside = false;
  const unsigned n = polygon.size();
  for (unsigned i = 0, j = n - 1; i < n; j = i++) {
    const OdGePoint2d &a = polygon[i], &b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// How deep each loop lies: the number of other loops around its first
// vertex. Arcs are followed by 64 chords, closely enough for hatch loops,
// which do not touch.
std::vector<int> NestingDepths(const std::vector<HatchLoop>& loops) {
  std::vector<OdGePoint2dArray> polygons;
  for (const HatchLoop& loop : loops) polygons.push_back(Polygon(loop, 64));
  std::vector<int> depths(loops.size(), 0);
  for (size_t i = 0; i < loops.size(); ++i) {
    if (loops[i].vertices.isEmpty()) continue;
    for (size_t j = 0; j < loops.size(); ++j)
      if (j != i && polygons[j].size() > 2 && Inside(polygons[j], loops[i].vertices[0])) ++depths[i];
  }
  return depths;
}

// Objects in a plane that is not parallel to the first object's are left
// out: their outlines would have to be cut with the plane, which an area
// summed over a selection does not ask for.
bool Accepts(Plane& plane, const OdGeVector3d& normal) {
  const OdGeVector3d n = normal.normal();
  if (!IsFinitePoint(n) || n.isZeroLength()) return false;
  if (!plane.set) {
    plane = {true, n, OdGeMatrix3d::worldToPlane(n)};
    return true;
  }
  return n.crossProduct(plane.normal).length() <= 1e-9;
}

// The loops of a hatch that its island style fills: all of them (normal),
// those nested no deeper than one hole (outer), the outermost (ignore).
AECGe::Profile2D HatchRegion(Plane& plane, const OdDbHatch& hatch) {
  AECGe::Profile2D region;
  if (!Accepts(plane, hatch.normal())) return region;
  std::vector<HatchLoop> loops;
  for (int i = 0; i < hatch.numLoops(); ++i) {
    HatchLoop loop;
    if (hatch.loopTypeAt(i) & OdDbHatch::kPolyline) {
      hatch.getLoopAt(i, loop.vertices, loop.bulges);
    } else {
      OdDbHatchEdgeArray edges;
      hatch.getLoopAt(i, edges);
      if (!CFxHatchEngine::EdgesToDbSegments(edges, loop.vertices, loop.bulges)) continue;
    }
    loops.push_back(loop);
  }
  const std::vector<int> depths = NestingDepths(loops);
  const int deepest = hatch.hatchStyle() == OdDbHatch::kIgnore ? 0 : hatch.hatchStyle() == OdDbHatch::kOuter ? 1 : -1;
  for (size_t i = 0; i < loops.size(); ++i)
    if (deepest < 0 || depths[i] <= deepest)
      region.append(InPlane(plane, hatch.normal(), hatch.elevation(), loops[i].vertices, loops[i].bulges));
  return region;
}

// An open polyline counts as closed, as its own area does.
AECGe::Profile2D PolylineRegion(Plane& plane, const OdDbPolyline& polyline) {
  AECGe::Profile2D region;
  if (!Accepts(plane, polyline.normal())) return region;
  OdGePoint2dArray vertices;
  OdGeDoubleArray bulges;
  const unsigned n = polyline.numVerts();
  for (unsigned i = 0; i < n; ++i) {
    OdGePoint2d p;
    double bulge = 0.0;
    if (polyline.getPointAt(i, p) != eOk || polyline.getBulgeAt(i, bulge) != eOk) return region;
    vertices.push_back(p);
    // The closing segment of an open polyline is straight.
    bulges.push_back(i + 1 == n && !polyline.isClosed() ? 0.0 : bulge);
  }
  region.append(InPlane(plane, polyline.normal(), polyline.elevation(), vertices, bulges));
  return region;
}

void Add(AECGe::Profile2DBool& union_, Plane& plane, const OdDbObject* object) {
  if (!object || !object->isReadEnabled()) return;
  OdDbHatchPtr hatch = OdDbHatch::cast(object);
  OdDbPolylinePtr polyline = OdDbPolyline::cast(object);
  if (hatch.get())
    union_.appendRegion(HatchRegion(plane, *hatch));
  else if (polyline.get())
    union_.appendRegion(PolylineRegion(plane, *polyline));
}

double Area(const AECGe::Profile2DBool& union_) {
  AECGe::Profile2D result;
  if (union_.numRegions() == 0 || union_.evaluate(result) != eOk) return 0.0;
  const double area = result.signedArea();
  return std::isfinite(area) && area > 0.0 ? area : 0.0;
}

}  // namespace

double AdditiveArea(const OdArray<OdDbObjectId>& objects) {
  AECGe::Profile2DBool union_;
  Plane plane;
  OdDbDatabase* drawing = nullptr;
  for (const OdDbObjectId& id : objects) {
    if (id.isNull() || id.isErased()) continue;
    OdDbObjectPtr object = id.openObject();
    if (object.isNull()) continue;
    if (!drawing) drawing = object->database();
    if (object->database() != drawing) continue;
    Add(union_, plane, object.get());
  }
  return Area(union_);
}

double AdditiveArea(const OdDbObject* object) {
  AECGe::Profile2DBool union_;
  Plane plane;
  Add(union_, plane, object);
  return Area(union_);
}

}  // namespace fx
