/*
 * Turns drawing entities into flat Qt scene items for the viewer. FxMakeItem opens an entity and
 * hands it to Draw, which dispatches on the entity's class. Draw records polylines, filled
 * polygons and text glyphs in an Outline, mapped to world XY through that Outline's matrix. Block
 * references recurse through DrawBlock with a composed matrix and a depth limit. The finished
 * outline, fill flag and resolved colour become an FxEntityItem, which paints them with a cosmetic
 * pen and answers picking queries against the same polygons. Curves are flattened to a fixed
 * number of steps per full turn, shared by arcs, ellipses and bulges.
 */
#include "DrawingScene.h"

#include "Readout.h"

#include "DbClasses.h"
#include "DxfWriter.h"
#include "FxHatchPatterns.h"
#include "GeNurbs.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QPen>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Steps of a full turn when arcs are flattened.
constexpr int kTurnSteps = 72;
// Nested inserts drawn at most this deep (a block that inserts itself stops).
constexpr int kMaxNesting = 8;

// Z is dropped: every outline is a projection onto the world XY plane.
QPointF Flat(const OdGePoint3d& p) { return QPointF(p.x, p.y); }

// Outlines and fills of one entity, in the world or an insert's block.
class Outline {
 public:
  // toWorld maps the coordinates the entity is given in to the world; at the top level it is the
  // identity, and inside an insert it is the insert's composed transform.
  explicit Outline(const OdGeMatrix3d& toWorld) : m_toWorld(toWorld) {}

  // Fewer than two points draw nothing. A closed polygon repeats its first point, so four corners
  // become five points.
  void Polyline(const std::vector<OdGePoint3d>& points, bool closed) {
    if (points.size() < 2) return;
    QPolygonF polygon;
    polygon.reserve(int(points.size()) + 1);
    for (const OdGePoint3d& p : points) polygon << Flat(m_toWorld * p);
    if (closed) polygon << polygon.front();
    m_outline << polygon;
  }
  // The filled flag belongs to the whole outline, so one Fill makes FxEntityItem paint and pick
  // every polygon of the entity as filled.
  void Fill(const std::vector<OdGePoint3d>& corners) {
    Polyline(corners, true);
    m_filled = true;
  }
  // An arc about the centre in the plane of the normal, from a to b
  // (radians, counter-clockwise about the normal).
  void Arc(const OdGePoint3d& center, const OdGeVector3d& normal, double radius, double a, double b) {
    // The arc's angles are measured from the x axis of the plane that planeToWorld builds for the
    // normal.
    const OdGeMatrix3d plane = OdGeMatrix3d::planeToWorld(normal);
    const OdGeVector3d x = plane * OdGeVector3d::kXAxis, y = plane * OdGeVector3d::kYAxis;
    Curve([&](double t) { return center + x * (radius * std::cos(t)) + y * (radius * std::sin(t)); }, a, b);
  }
  // Points of a parametric curve from t0 to t1.
  void Curve(const std::function<OdGePoint3d(double)>& at, double t0, double t1) {
    // A full turn gives 72 steps and a quarter turn 18; short arcs get at least 4. The absolute
    // value lets t1 lie below t0.
    const int steps = std::max(4, int(std::ceil(std::abs(t1 - t0) / (2 * kPi) * kTurnSteps)));
    std::vector<OdGePoint3d> points;
    points.reserve(size_t(steps) + 1);
    for (int i = 0; i <= steps; ++i) points.push_back(at(t0 + (t1 - t0) * i / steps));
    Polyline(points, false);
  }
  // Text as its box (what picks it) and its glyphs where a font is at hand;
  // origin is the box's lower left corner, in the plane of the normal.
  void Text(const QString& text, const OdGePoint3d& origin, const OdGeVector3d& normal, double height,
            double rotation, double width) {
    // The negated test also skips a NaN height.
    if (text.isEmpty() || !(height > 0)) return;
    const OdGeMatrix3d plane = OdGeMatrix3d::planeToWorld(normal);
    const OdGeVector3d x = plane * OdGeVector3d(std::cos(rotation), std::sin(rotation), 0);
    const OdGeVector3d y = plane * OdGeVector3d(-std::sin(rotation), std::cos(rotation), 0);
    // Without a width the box is estimated at 0.6 of the height per character; "ABC" at height 2
    // is 3.6 wide.
    if (!(width > 0)) width = 0.6 * height * text.size();
    // The box is filled, so the text picks over its whole area and the item counts as filled.
    Fill({origin, origin + x * width, origin + x * width + y * height, origin + y * height});

    const QPainterPath& glyphs = Glyphs(text);
    if (glyphs.isEmpty()) return;
    // Glyphs are laid out with Y down, 100 units to the em: scaled to the
    // text height and set upright in the box's axes.
    const double s = height / 100.0;
    const QPointF o = Flat(m_toWorld * origin), ex = Flat(m_toWorld * (origin + x)) - o,
                  ey = Flat(m_toWorld * (origin + y)) - o;
    // The transform's columns are the box's x axis and its negated y axis, each scaled by s. The
    // sign flip turns the Y-down glyphs upright, and the glyph baseline at y = 0 lands on the
    // box's lower-left origin.
    m_glyphs.push_back({glyphs, QTransform(ex.x() * s, ex.y() * s, -ey.x() * s, -ey.y() * s, o.x(), o.y())});
  }

  const OdGeMatrix3d& ToWorld() const { return m_toWorld; }
  QList<QPolygonF>& Edges() { return m_outline; }
  std::vector<FxEntityItem::Glyphs>& TextGlyphs() { return m_glyphs; }
  bool Filled() const { return m_filled; }
  bool Empty() const { return m_outline.isEmpty(); }
  // Only edges and glyphs are taken; the filled flag stays the outer outline's own.
  void Take(const Outline& inner) {
    m_glyphs.insert(m_glyphs.end(), inner.m_glyphs.begin(), inner.m_glyphs.end());
    m_outline << inner.m_outline;
  }

 private:
  // A text's letters at 100 units to the em, laid out once per text: the
  // same words recur all over a drawing.
  static const QPainterPath& Glyphs(const QString& text) {
    // The cache is static, so it is shared by every outline for the life of the program.
    static QHash<QString, QPainterPath> cache;
    auto at = cache.find(text);
    if (at != cache.end()) return *at;
    QFont font;
    font.setPixelSize(100);
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    // A drawing of all different texts does not fill the memory.
    if (cache.size() > 4096) cache.clear();
    return *cache.insert(text, glyphs);
  }

  OdGeMatrix3d m_toWorld;
  std::vector<FxEntityItem::Glyphs> m_glyphs;
  QList<QPolygonF> m_outline;
  bool m_filled = false;
};

// The ellipse's parameter at an angle measured from its major axis.
double EllipseParameter(double angle, double ratio) { return std::atan2(std::sin(angle), ratio * std::cos(angle)); }

// A lightweight polyline's segment from p to q of the bulge, appended to points.
void BulgeSegment(std::vector<OdGePoint3d>& points, const OdGePoint3d& p, const OdGePoint3d& q, double bulge) {
  // The appended points start after p and end with q, so the caller's last point must already be
  // p.
  const std::vector<OdGePoint3d> arc = FxBulgePoints(p, q, bulge);
  points.insert(points.end(), arc.begin(), arc.end());
}

// For example, "{\fArial;Hi}\Pthere" becomes "Hi there". The paragraph break is replaced first
// because the code-stripping pattern would otherwise swallow "\P" and the text after it up to a
// later ';'.
QString PlainMText(const OdString& contents) {
  QString text = FxFromOd(contents);
  // Formatting codes and braces out, paragraph breaks as spaces.
  text.replace(QRegularExpression(QStringLiteral("\\\\P")), QStringLiteral(" "));
  text.replace(QRegularExpression(QStringLiteral("\\\\[A-Za-z][^;\\\\{}]*;")), QString());
  text.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
  return text;
}

// Read right to left: scale, rotate about Z, move into the normal's plane, then move to the
// insertion point.
OdGeMatrix3d InsertTransform(const OdDbBlockReference& ref) {
  return OdGeMatrix3d::translation(ref.position() - OdGePoint3d::kOrigin) * OdGeMatrix3d::planeToWorld(ref.normal()) *
         OdGeMatrix3d::rotation(ref.rotation(), OdGeVector3d::kZAxis) * OdGeMatrix3d::scaling(ref.scaleFactors());
}

// Declared ahead because Draw and DrawBlock call each other for nested inserts.
void Draw(const OdDbEntity* entity, Outline& out, int depth);

// A vertex of a 2D polyline in its plane, with the bulge and the widths of
// the segment that starts there.
struct PlineVertex {
  OdGePoint3d point;
  // The bulge and widths describe the segment from this vertex to the next.
  double bulge, startWidth, endWidth;
};

// A 2D polyline in the plane of the normal. Without widths it is its centre
// line; with them each segment is a filled band whose width runs from its
// start width to its end width along it (corners are not mitred).
void DrawPolyline2d(const std::vector<PlineVertex>& vertices, bool closed, const OdGeVector3d& normal, Outline& out) {
  const size_t n = vertices.size();
  // A single open vertex gives no segments and a one-point line, which Polyline ignores.
  if (n == 0) return;
  const OdGeMatrix3d plane = OdGeMatrix3d::planeToWorld(normal);
  const size_t segments = closed ? n : n - 1;
  // A width on any segment turns the whole polyline into bands. Only vertices that start a segment
  // are checked, so an open polyline's last vertex does not count.
  const bool wide = std::any_of(vertices.begin(), vertices.begin() + segments,
                                [](const PlineVertex& v) { return v.startWidth > 0 || v.endWidth > 0; });
  std::vector<OdGePoint3d> line{vertices[0].point};
  for (size_t i = 0; i < segments; ++i) {
    const PlineVertex& v = vertices[i];
    // The modulo wraps a closed polyline's last segment back to the first vertex.
    std::vector<OdGePoint3d> arc = FxBulgePoints(v.point, vertices[(i + 1) % n].point, v.bulge);
    if (!wide) {
      line.insert(line.end(), arc.begin(), arc.end());
      continue;
    }
    // The arc's points lie evenly along it: the width at the k-th of m is
    // start + (end - start) k / m, across the direction between its neighbours.
    arc.insert(arc.begin(), v.point);
    const size_t m = arc.size() - 1;
    std::vector<OdGePoint3d> band(2 * arc.size());
    for (size_t k = 0; k <= m; ++k) {
      // The direction at each point runs between its neighbours; the two ends use their one
      // neighbour. A zero-length direction gives a zero offset there.
      OdGeVector3d along = arc[std::min(k + 1, m)] - arc[k > 0 ? k - 1 : 0];
      const double length = along.length();
      const OdGeVector3d across = length > 0 ? OdGeVector3d(-along.y, along.x, 0) * (1 / length) : OdGeVector3d();
      // For example, widths 0 to 2 over m = 4 points give half widths 0, 0.25, 0.5, 0.75 and 1.
      const double half = (v.startWidth + (v.endWidth - v.startWidth) * double(k) / double(m)) / 2;
      // The left side is written forward and the right side backward from the end, so the band is
      // one loop of 2(m+1) points.
      band[k] = plane * (arc[k] + across * half);
      band[2 * arc.size() - 1 - k] = plane * (arc[k] - across * half);
    }
    // Each segment is its own filled polygon.
    out.Fill(band);
  }
  if (wide) return;
  // The centre line was built in the plane's coordinates and is mapped to the world once at the
  // end.
  for (OdGePoint3d& p : line) p = plane * p;
  out.Polyline(line, false);
}

// A hatch pattern's lines over the loops (points in the hatch's plane),
// dashes left out: each family runs at its angle through its base point and
// repeats by its offset, the whole turned by the pattern angle and scaled;
// a user-defined pattern is lines the spacing apart. The lines are cut where
// they cross the loops, inside and outside alternating as islands do.
void DrawPatternLines(const OdDbHatch& hatch, const std::vector<std::vector<OdGePoint3d>>& loops,
                      const OdGeMatrix3d& plane, Outline& out) {
  // Denser patterns show every n-th line, so that one hatch stays cheap to draw.
  constexpr double kMaxLines = 400;
  OdHatchPattern pattern = hatch.getPattern();
  double scale = hatch.patternScale();
  // A user-defined pattern becomes one family at angle 0 whose lines are patternSpace apart, used
  // unscaled.
  if (hatch.patternType() == OdDbHatch::kUserDefined) {
    OdHatchPatternLine line;
    line.m_patternOffset = OdGeVector2d(0, hatch.patternSpace());
    pattern = OdHatchPattern{line};
    scale = 1;
  } else if (pattern.empty() && hatch.database()) {
    // The library is asked only when the hatch carries no pattern lines of its own; the lookup
    // uses its type, the drawing's MEASUREMENT and the pattern name.
    GetFxHatchPatternLibrary()->GetPatternDefinition(int(hatch.patternType()), hatch.database()->getMEASUREMENT(),
                                                      FxFromOd(hatch.patternName()), pattern);
  }
  const double turn = hatch.patternAngle();
  // Pattern vectors are turned by the pattern angle, then scaled.
  auto turned = [&](double x, double y) {
    return OdGeVector3d((x * std::cos(turn) - y * std::sin(turn)) * scale,
                        (x * std::sin(turn) + y * std::cos(turn)) * scale, 0);
  };
  for (const OdHatchPatternLine& family : pattern) {
    const double angle = family.m_dLineAngle + turn;
    const OdGeVector3d along(std::cos(angle), std::sin(angle), 0), across(-along.y, along.x, 0);
    const OdGePoint3d base = OdGePoint3d(0, 0, hatch.elevation()) + turned(family.m_basePoint.x, family.m_basePoint.y);
    // Only the offset's part across the lines sets their spacing; its part along the lines, which
    // shifts dashes, has no effect here. A zero spacing skips the family.
    const double spacing = turned(family.m_patternOffset.x, family.m_patternOffset.y).dotProduct(across);
    if (!(std::abs(spacing) > 1e-9)) continue;
    // Each loop point's distance across the lines, divided by the spacing, gives the index of the
    // line through it. Points spanning 0..10 with spacing 2 give indices 0..5.
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const auto& loop : loops)
      for (const OdGePoint3d& p : loop) {
        const double k = (p - base).dotProduct(across) / spacing;
        low = std::min(low, k), high = std::max(high, k);
      }
    // With no loop points, low stays infinite and the family is skipped.
    if (!(high >= low)) continue;
    // A span of 1000 lines gives step 3, so every third line is drawn; 400 lines or fewer draw
    // each line.
    const double step = std::max(1.0, std::ceil((high - low) / kMaxLines));
    std::vector<double> cuts;
    // Starting at a multiple of step keeps the drawn lines on the pattern's own grid.
    for (double k = std::ceil(low / step) * step; k <= high; k += step) {
      cuts.clear();
      for (const auto& loop : loops)
        for (size_t i = 0; i < loop.size(); ++i) {
          const OdGePoint3d& a = loop[i];
          const OdGePoint3d& b = loop[(i + 1) % loop.size()];
          // da and db are the signed distances of an edge's ends from line k. A change of sign
          // means the edge crosses it, and the crossing's position along the line is interpolated.
          const double da = (a - base).dotProduct(across) - k * spacing, db = (b - base).dotProduct(across) - k * spacing;
          if ((da < 0) != (db < 0)) cuts.push_back(((a + (b - a) * (da / (da - db))) - base).dotProduct(along));
        }
      // Sorted crossings are paired first with second, third with fourth and so on, so the line
      // runs inside, then outside, as islands require. An odd leftover crossing draws nothing.
      std::sort(cuts.begin(), cuts.end());
      const OdGePoint3d origin = base + across * (k * spacing);
      for (size_t i = 0; i + 1 < cuts.size(); i += 2)
        out.Polyline({plane * (origin + along * cuts[i]), plane * (origin + along * cuts[i + 1])}, false);
    }
  }
}

void DrawDimension(const OdDbDimension* dim, Outline& out) {
  auto line = [&out](const OdGePoint3d& a, const OdGePoint3d& b) { out.Polyline({a, b}, false); };
  // Dimensions are drawn from their points in world XY, without a plane of their own.
  if (auto rotated = OdDbRotatedDimension::cast(dim)) {
    const OdGeVector3d along(std::cos(rotated->rotation()), std::sin(rotated->rotation()), 0);
    const OdGePoint3d d = rotated->dimLinePoint();
    // foot projects a point onto the dimension line through d in the rotation's direction.
    auto foot = [&](const OdGePoint3d& p) { return d + along * (along.dotProduct(p - d)); };
    line(rotated->xLine1Point(), foot(rotated->xLine1Point()));
    line(rotated->xLine2Point(), foot(rotated->xLine2Point()));
    line(foot(rotated->xLine1Point()), foot(rotated->xLine2Point()));
  } else if (auto aligned = OdDbAlignedDimension::cast(dim)) {
    const OdGePoint3d p1 = aligned->xLine1Point(), p2 = aligned->xLine2Point(), d = aligned->dimLinePoint();
    OdGeVector3d along = p2 - p1;
    // Coinciding extension points leave a zero direction, and both feet fall on d.
    if (along.length() > 0) along = along * (1 / along.length());
    const OdGePoint3d f1 = d + along * along.dotProduct(p1 - d), f2 = d + along * along.dotProduct(p2 - d);
    line(p1, f1), line(p2, f2), line(f1, f2);
  } else if (auto radial = OdDbRadialDimension::cast(dim)) {
    line(radial->center(), radial->chordPoint());
  } else if (auto large = OdDbRadialDimensionLarge::cast(dim)) {
    out.Polyline({large->chordPoint(), large->jogPoint(), large->center()}, false);
  } else if (auto diametric = OdDbDiametricDimension::cast(dim)) {
    line(diametric->chordPoint(), diametric->farChordPoint());
  } else if (auto ordinate = OdDbOrdinateDimension::cast(dim)) {
    line(ordinate->definingPoint(), ordinate->leaderEndPoint());
  } else {
    OdGePoint3d center, p1, p2, arc;
    // Only the two angular kinds reach the arc below; any other dimension returns without lines or
    // text.
    if (auto angular = OdDb3PointAngularDimension::cast(dim))
      center = angular->centerPoint(), p1 = angular->xLine1Point(), p2 = angular->xLine2Point(), arc = angular->arcPoint();
    else if (auto arcDim = OdDbArcDimension::cast(dim))
      center = arcDim->centerPoint(), p1 = arcDim->xLine1Point(), p2 = arcDim->xLine2Point(), arc = arcDim->arcPoint();
    else
      return;
    const double radius = (arc - center).length();
    double a = std::atan2(p1.y - center.y, p1.x - center.x), b = std::atan2(p2.y - center.y, p2.x - center.x);
    while (b <= a) b += 2 * kPi;
    line(center, p1), line(center, p2);
    out.Arc(center, OdGeVector3d::kZAxis, radius, a, b);
  }
  // A dimension without a text height is shown 2.5 units high.
  const double h = dim->dimtxt() > 0 ? dim->dimtxt() : 2.5;
  // dimdec sets the decimals, held to 0..8; 12.345 with dimdec 2 shows "12.35".
  const QString text = QString::number(dim->getMeasurement(), 'f', std::clamp(int(dim->dimdec()), 0, 8));
  const OdGePoint3d at = dim->textPosition();
  // The origin is moved back by half the estimated width (0.3h per character) and down by h/2, so
  // the box is centred on the text position.
  out.Text(text, at - OdGeVector3d(0.3 * h * text.size(), h / 2, 0), OdGeVector3d::kZAxis, h, 0, 0);
}

void DrawBlock(const OdDbObjectId& blockId, Outline& out, int depth) {
  // Depth counts nested inserts, so a block that inserts itself stops after kMaxNesting levels.
  if (depth >= kMaxNesting) return;
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(blockId.openObject().get());
  if (block.isNull()) return;
  for (const OdDbObjectId& id : block->entityIds()) {
    OdDbEntityPtr inner = OdDbEntity::cast(id.openObject().get());
    // Inner entities draw into the insert's outline, whose matrix already carries the insert's
    // transform.
    if (inner.get()) Draw(inner.get(), out, depth + 1);
  }
}

// Classes are tried in order and the first cast that matches draws. An unlisted class draws
// nothing, so FxMakeItem answers null for it.
void Draw(const OdDbEntity* entity, Outline& out, int depth) {
  if (auto line = OdDbLine::cast(entity)) {
    out.Polyline({line->startPoint(), line->endPoint()}, false);
  } else if (auto arc = OdDbArc::cast(entity)) {
    // An arc from 350° to 10° gets its end raised by a turn, sweeping 20°; equal angles draw a
    // full circle.
    double end = arc->endAngle();
    while (end <= arc->startAngle()) end += 2 * kPi;
    out.Arc(arc->center(), arc->normal(), arc->radius(), arc->startAngle(), end);
  } else if (auto circle = OdDbCircle::cast(entity)) {
    out.Arc(circle->center(), circle->normal(), circle->radius(), 0, 2 * kPi);
  } else if (auto ellipse = OdDbEllipse::cast(entity)) {
    const OdGeVector3d major = ellipse->majorAxis();
    // The minor axis lies in the ellipse's plane perpendicular to the major axis, scaled by the
    // radius ratio.
    const OdGeVector3d minor = ellipse->normal().crossProduct(major) * ellipse->radiusRatio();
    const OdGePoint3d c = ellipse->center();
    // Angles become parameters first; for ratio 0.5, 45° gives atan2(sin 45°, 0.5·cos 45°) ≈
    // 63.4°.
    double t0 = EllipseParameter(ellipse->startAngle(), ellipse->radiusRatio());
    double t1 = EllipseParameter(ellipse->endAngle(), ellipse->radiusRatio());
    while (t1 <= t0) t1 += 2 * kPi;
    out.Curve([&](double t) { return c + major * std::cos(t) + minor * std::sin(t); }, t0, t1);
  } else if (auto polyline = OdDbPolyline::cast(entity)) {
    std::vector<PlineVertex> vertices(polyline->numVerts());
    const double constantWidth = polyline->getConstantWidth();
    for (unsigned i = 0; i < vertices.size(); ++i) {
      PlineVertex& v = vertices[i];
      OdGePoint2d p;
      polyline->getPointAt(i, p);
      // The elevation becomes Z in the polyline's plane; DrawPolyline2d maps it through the
      // normal.
      v.point = OdGePoint3d(p.x, p.y, polyline->elevation());
      polyline->getBulgeAt(i, v.bulge);
      polyline->getWidthsAt(i, v.startWidth, v.endWidth);
      // A constant width replaces every vertex's own widths.
      if (constantWidth > 0) v.startWidth = v.endWidth = constantWidth;
    }
    DrawPolyline2d(vertices, polyline->isClosed(), polyline->normal(), out);
  } else if (auto flat = OdDb2dPolyline::cast(entity)) {
    // The spline frame's control vertices are not on the curve.
    std::vector<PlineVertex> vertices;
    for (OdDbObjectIteratorPtr it = flat->vertexIterator(); !it->done(); it->step()) {
      OdDbEntityPtr entityVertex = it->entity();
      OdDb2dVertexPtr v = OdDb2dVertex::cast(entityVertex.get());
      if (v.get() && v->vertexType() != OdDb::k2dSplineCtlVertex)
        vertices.push_back({v->position(), v->bulge(), v->startWidth(), v->endWidth()});
    }
    DrawPolyline2d(vertices, flat->isClosed(), flat->normal(), out);
  } else if (auto heavy = OdDb3dPolyline::cast(entity)) {
    std::vector<OdGePoint3d> points;
    for (OdDbObjectIteratorPtr it = heavy->vertexIterator(); !it->done(); it->step()) {
      OdDbEntityPtr vertex = it->entity();
      // Vertices that are not positioned vertices are skipped.
      if (auto positioned = dynamic_cast<const OdDbPositionedVertex*>(vertex.get()))
        points.push_back(positioned->position());
    }
    out.Polyline(points, heavy->isClosed());
  } else if (auto spline = OdDbSpline::cast(entity)) {
    const FxSplineNurbs nurbs(spline.get());
    const auto& [degree, rational, closed, periodic, control, knots, weights] = nurbs;
    // The curve is sampled only when its data is consistent; degree 3 with 5 control points needs
    // 9 knots. Otherwise nothing is drawn.
    if (degree > 0 && control.size() > unsigned(degree) && knots.size() == control.size() + degree + 1)
      out.Polyline(odgeNurbsSamples(degree, control, knots, rational ? weights : OdGeDoubleArray(), knots.last()), false);
  } else if (auto point = OdDbPoint::cast(entity)) {
    // A point shows as a small cross, one unit across.
    const OdGePoint3d p = point->position();
    // Two half-unit arms give a cross one unit across.
    out.Polyline({p - OdGeVector3d(0.5, 0, 0), p + OdGeVector3d(0.5, 0, 0)}, false);
    out.Polyline({p - OdGeVector3d(0, 0.5, 0), p + OdGeVector3d(0, 0.5, 0)}, false);
  } else if (OdDbSolid::cast(entity).get() || OdDbTrace::cast(entity).get()) {
    const auto* fourCorners = static_cast<const OdDbFourCornered*>(entity);
    OdGePoint3d p[4];
    for (OdUInt16 i = 0; i < 4; ++i) fourCorners->getPointAt(i, p[i]);
    // Corners 2 and 3 are swapped so the outline goes round the quadrilateral instead of crossing
    // itself.
    out.Fill({p[0], p[1], p[3], p[2]});
  } else if (auto face = OdDbFace::cast(entity)) {
    OdGePoint3d p[4];
    for (OdUInt16 i = 0; i < 4; ++i) face->getVertexAt(i, p[i]);
    out.Polyline({p[0], p[1], p[2], p[3]}, true);
  } else if (auto text = OdDbText::cast(entity)) {
    out.Text(FxFromOd(text->textString()), text->position(), text->normal(), text->height(),
             text->rotation(), 0);
  } else if (auto mtext = OdDbMText::cast(entity)) {
    const double h = mtext->textHeight();
    const QString plain = PlainMText(mtext->contents());
    const OdGePoint3d top = mtext->location();
    // location is the top of the text, and the box origin is its lower-left corner: one text
    // height down, turned by the rotation. At rotation 0 that is (0, −h). The whole text shows as
    // one line.
    const OdGeVector3d down = OdGeVector3d(std::sin(mtext->rotation()), -std::cos(mtext->rotation()), 0) * h;
    out.Text(plain, top + down, mtext->normal(), h, mtext->rotation(), mtext->width() > 0 ? mtext->width() : 0);
  } else if (auto ref = OdDbBlockReference::cast(entity)) {
    // The block is drawn in its own outline so its entities get the insert's transform; only edges
    // and glyphs are kept.
    Outline inner(out.ToWorld() * InsertTransform(*ref));
    DrawBlock(ref->blockTableRecord(), inner, depth);
    out.Take(inner);
    // Attributes are drawn with the outer outline's matrix and one level deeper.
    for (OdDbObjectIteratorPtr it = ref->attributeIterator(); !it->done(); it->step()) {
      OdDbEntityPtr attribute = it->entity();
      if (attribute.get()) Draw(attribute.get(), out, depth + 1);
    }
  } else if (auto hatch = OdDbHatch::cast(entity)) {
    const OdGeMatrix3d plane = OdGeMatrix3d::planeToWorld(hatch->normal());
    // A pattern named SOLID, in any case, fills its loops instead of drawing lines.
    const bool solid = FxFromOd(hatch->patternName()).compare(QLatin1String("SOLID"), Qt::CaseInsensitive) == 0;
    std::vector<std::vector<OdGePoint3d>> loops;
    for (int i = 0; i < hatch->numLoops(); ++i) {
      OdGePoint2dArray vertices;
      OdGeDoubleArray bulges;
      if (hatch->loopTypeAt(i) & OdDbHatch::kPolyline) {
        hatch->getLoopAt(i, vertices, bulges);
      } else {
        // Lines and arcs, each from its start point.
        OdDbHatchEdgeArray edges;
        hatch->getLoopAt(i, edges);
        for (const OdDbHatchEdge& edge : edges) {
          vertices.push_back(edge.startPoint());
          // tan of a quarter of the sweep is the bulge that FxBulgePoints turns back into the
          // sweep by 4·atan.
          bulges.push_back(std::tan(edge.sweep() / 4));
        }
      }
      if (vertices.empty()) continue;
      std::vector<OdGePoint3d> points{OdGePoint3d(vertices[0].x, vertices[0].y, hatch->elevation())};
      // The last segment wraps to the first vertex, so each loop ends where it starts.
      for (unsigned k = 0; k < vertices.size(); ++k) {
        const OdGePoint2d& q = vertices[(k + 1) % vertices.size()];
        BulgeSegment(points, points.back(), OdGePoint3d(q.x, q.y, hatch->elevation()),
                     k < bulges.size() ? bulges[k] : 0.0);
      }
      // The loop is kept in plane coordinates for the pattern lines before its points are mapped
      // to the world.
      loops.push_back(points);
      for (OdGePoint3d& p : points) p = plane * p;
      if (solid)
        out.Fill(points);
      else
        out.Polyline(points, false);
    }
    // Pattern lines are drawn only for non-solid hatches whose isHatch() answers true.
    if (!solid && hatch->isHatch()) DrawPatternLines(*hatch, loops, plane, out);
  } else if (auto dim = OdDbDimension::cast(entity)) {
    DrawDimension(dim.get(), out);
  } else if (auto leader = OdDbLeader::cast(entity)) {
    std::vector<OdGePoint3d> points;
    for (int i = 0; i < leader->numVertices(); ++i) points.push_back(leader->vertexAt(i));
    out.Polyline(points, false);
  } else if (auto image = OdDbRasterImage::cast(entity)) {
    OdGePoint3d o;
    OdGeVector3d u, v;
    // o is the image's corner, and u and v are its two edge vectors.
    image->getOrientation(o, u, v);
    out.Polyline({o, o + u, o + u + v, o + v}, true);
  } else if (auto viewport = OdDbViewport::cast(entity)) {
    const OdGePoint3d c = viewport->centerPoint();
    // The viewport rectangle is built around its centre point in the XY plane.
    const OdGeVector3d w(viewport->width() / 2, 0, 0), h(0, viewport->height() / 2, 0);
    out.Polyline({c - w - h, c + w - h, c + w + h, c - w + h}, true);
  }
}

// The projection of p onto the line is clamped to the segment. For p = (1,1), a = (0,0), b =
// (2,0), t is 0.5 and the distance is 1. A zero-length segment gives the distance to a.
double SegmentDistance(const QPointF& p, const QPointF& a, const QPointF& b) {
  const QPointF ab = b - a;
  const double len2 = QPointF::dotProduct(ab, ab);
  const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
  const QPointF d = p - (a + ab * t);
  return std::hypot(d.x(), d.y());
}

bool SegmentCrossesRect(const QPointF& a, const QPointF& b, const QRectF& r) {
  // A segment with neither end inside the rectangle can touch it only by crossing one of its
  // sides.
  if (r.contains(a) || r.contains(b)) return true;
  const QLineF segment(a, b);
  const QLineF sides[] = {{r.topLeft(), r.topRight()}, {r.topRight(), r.bottomRight()},
                          {r.bottomRight(), r.bottomLeft()}, {r.bottomLeft(), r.topLeft()}};
  for (const QLineF& side : sides)
    if (segment.intersects(side, nullptr) == QLineF::BoundedIntersection) return true;
  return false;
}

}  // namespace

FxEntityItem::FxEntityItem(const OdDbObjectId& id, QList<QPolygonF> outline, std::vector<Glyphs> glyphs,
                           bool filled, const QColor& color)
    : m_id(id), m_filled(filled), m_outline(std::move(outline)), m_glyphs(std::move(glyphs)), m_color(color),
      m_pen(color) {
  // The bounds cover both the polygons and the glyph boxes as placed.
  for (const QPolygonF& polygon : m_outline) m_bounds |= polygon.boundingRect();
  for (const Glyphs& g : m_glyphs) m_bounds |= g.transform.mapRect(g.path.boundingRect());
  // A cosmetic pen of width 0 draws one pixel wide at any zoom.
  m_pen.setCosmetic(true);
  m_pen.setWidth(0);
}

void FxEntityItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
  painter->setPen(m_pen);
  if (m_filled) {
    // Fills use the pen's current colour at alpha 90, so highlighting recolours them too.
    painter->setBrush(QColor(m_pen.color().red(), m_pen.color().green(), m_pen.color().blue(), 90));
    for (const QPolygonF& polygon : m_outline) painter->drawPolygon(polygon);
  } else {
    for (const QPolygonF& polygon : m_outline) painter->drawPolyline(polygon);
  }
  // Letters less than a few pixels high show as their box alone.
  const double pixelsPerUnit = option->levelOfDetailFromTransform(painter->worldTransform());
  for (const Glyphs& g : m_glyphs) {
    if (g.transform.mapRect(g.path.boundingRect()).height() * pixelsPerUnit < 4) continue;
    const QTransform world = painter->worldTransform();
    // Qt applies the left factor first: glyph space to world, then world to the view.
    painter->setWorldTransform(g.transform * world);
    painter->fillPath(g.path, m_pen.color());
    painter->setWorldTransform(world);
  }
}

// An empty outline answers infinity, so it never wins a pick.
double FxEntityItem::DistanceTo(const QPointF& point) const {
  double best = std::numeric_limits<double>::infinity();
  for (const QPolygonF& polygon : m_outline) {
    // Inside a filled polygon, by the odd-even rule, the distance is 0.
    if (m_filled && polygon.containsPoint(point, Qt::OddEvenFill)) return 0;
    for (int i = 0; i + 1 < polygon.size(); ++i) best = std::min(best, SegmentDistance(point, polygon[i], polygon[i + 1]));
    // A one-point polygon is measured as a zero-length segment, i.e. its point.
    if (polygon.size() == 1) best = std::min(best, SegmentDistance(point, polygon[0], polygon[0]));
  }
  return best;
}

bool FxEntityItem::Crosses(const QRectF& rect) const {
  // The bounds test rejects distant items before any segment is checked.
  if (!rect.intersects(m_bounds) && !rect.contains(m_bounds)) return false;
  for (const QPolygonF& polygon : m_outline) {
    // For a filled item, a polygon around the rectangle's centre counts as crossing even when no
    // edge enters the rectangle.
    if (m_filled && polygon.containsPoint(rect.center(), Qt::OddEvenFill)) return true;
    for (int i = 0; i + 1 < polygon.size(); ++i)
      if (SegmentCrossesRect(polygon[i], polygon[i + 1], rect)) return true;
  }
  return false;
}

void FxEntityItem::SetHighlighted(bool on) {
  // Highlighting draws dashed amber and lifts the item above the others. Turning it off restores
  // the colour given at construction.
  m_pen.setStyle(on ? Qt::DashLine : Qt::SolidLine);
  m_pen.setColor(on ? QColor(255, 200, 0) : m_color);
  setZValue(on ? 1 : 0);
  update();
}

QColor FxIndexColor(int index) {
  static const QColor kFirst[] = {Qt::black,          QColor(255, 0, 0),   QColor(255, 255, 0), QColor(0, 255, 0),
                                  QColor(0, 255, 255), QColor(0, 0, 255),  QColor(255, 0, 255), QColor(255, 255, 255),
                                  QColor(128, 128, 128), QColor(192, 192, 192)};
  // Indices outside 0..255 show white.
  if (index < 0 || index > 255) return Qt::white;
  if (index < 10) return kFirst[index];
  if (index >= 250) {
    // Indices 250..255 are greys from 51 to 255; 252 gives 51 + 408/5 = 132.
    const int grey = 51 + (index - 250) * 204 / 5;
    return QColor(grey, grey, grey);
  }
  // 24 hues 15 degrees apart; within each ten, five levels of value, each
  // at full and at half saturation.
  static const double kValue[] = {1.0, 0.65, 0.5, 0.3, 0.15};
  // Index 35 gives hue (3−1)·15 = 30°. Its digit 5 is odd, so saturation is 0.5, and value
  // kValue[2] = 0.5. Index 10 starts at red, hue 0.
  const int hue = (index / 10 - 1) * 15;
  const int sub = index % 10;
  return QColor::fromHsvF(hue / 360.0, sub % 2 ? 0.5 : 1.0, kValue[sub / 2]);
}

// The entity's own colour is used unless it is ByLayer; then the layer's colour is used. ByBlock
// answers byBlock, and anything unresolved shows white.
QColor FxEntityColor(const OdDbEntity& entity, const QColor& byBlock) {
  auto resolve = [&byBlock](const OdCmColor& color) -> QColor {
    if (color.isByColor()) return QColor(color.red(), color.green(), color.blue());
    if (color.isByBlock()) return byBlock;
    if (color.isByACI()) return FxIndexColor(color.colorIndex());
    return QColor();
  };
  const OdCmColor own = entity.color();
  if (!own.isByLayer()) {
    const QColor c = resolve(own);
    return c.isValid() ? c : Qt::white;
  }
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(entity.layerId().openObject().get());
  const QColor c = layer.get() ? resolve(layer->color()) : QColor();
  return c.isValid() ? c : Qt::white;
}

// The bulge is tan of a quarter of the sweep. Bulge 1 sweeps π, so the radius is half the chord
// and the centre sits at the chord's middle. A zero bulge or zero-length chord gives just q.
std::vector<OdGePoint3d> FxBulgePoints(const OdGePoint3d& p, const OdGePoint3d& q, double bulge) {
  const OdGeVector3d chord = q - p;
  const double length = chord.length();
  if (std::abs(bulge) < 1e-12 || !(length > 0)) return {q};
  const double sweep = 4 * std::atan(bulge);
  const double radius = length / (2 * std::sin(std::abs(sweep) / 2));
  // The centre lies off the chord's middle, to the left for a positive bulge
  // under half a turn; past half a turn the cosine moves it across.
  const OdGeVector3d left(-chord.y / length, chord.x / length, 0);
  // The centre lies left of the chord for a positive bulge and right for a negative one; past half
  // a turn the cosine goes negative and moves it to the other side.
  const OdGePoint3d center = p + chord * 0.5 + left * (radius * std::cos(sweep / 2) * (bulge > 0 ? 1 : -1));
  const double start = std::atan2(p.y - center.y, p.x - center.x);
  // A half turn takes 36 steps, giving 35 points inside the arc plus q.
  const int steps = std::max(2, int(std::ceil(std::abs(sweep) / (2 * kPi) * kTurnSteps)));
  std::vector<OdGePoint3d> points;
  points.reserve(size_t(steps));
  // Starting at i = 1 leaves p out, since callers already hold it.
  for (int i = 1; i < steps; ++i) {
    const double t = start + sweep * i / steps;
    // Every point keeps p's Z, so the arc is built in the plane coordinates it is given in.
    points.push_back(OdGePoint3d(center.x + radius * std::cos(t), center.y + radius * std::sin(t), p.z));
  }
  points.push_back(q);
  return points;
}

// The returned item is newly allocated and not kept here. Null means the id is not an entity or
// nothing could be drawn for it.
FxEntityItem* FxMakeItem(const OdDbObjectId& id) {
  OdDbEntityPtr entity = OdDbEntity::cast(id.openObject().get());
  if (entity.isNull()) return nullptr;
  Outline outline(OdGeMatrix3d::kIdentity);
  Draw(entity.get(), outline, 0);
  if (outline.Empty()) return nullptr;
  // The outline's edges and glyphs are moved into the item. White stands in for ByBlock colours at
  // the top level.
  return new FxEntityItem(id, std::move(outline.Edges()), std::move(outline.TextGlyphs()), outline.Filled(),
                          FxEntityColor(*entity, Qt::white));
}
