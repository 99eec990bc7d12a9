/*
 * Implements a hatch entity: its pattern or gradient fill settings and its boundary loops. Each
 * loop is either a polyline (vertices and bulges) or a list of line and circular-arc edges, and
 * the kPolyline bit of its type tells which. getArea turns every loop into a vertex-and-bulge
 * outline through outlineOf, gets nesting depths from odgeNestingDepths, and adds or subtracts
 * each area by depth parity, filtered by hatch style. dwgOutFields writes every field, with an
 * explicit count before each array.
 */
#include "DbHatch.h"

#include "DbFields.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbHatch, OdDbEntity, NEWOBJ_CONSTR)

bool OdHatchPatternLine::operator==(const OdHatchPatternLine& o) const {
  // Angles, offsets and dashes compare through odFieldDiffers, so the doubles compare bitwise:
  // -0.0 differs from 0.0 and an identical NaN matches. The base point uses ==.
  return !odFieldDiffers(m_dLineAngle, o.m_dLineAngle) && m_basePoint == o.m_basePoint &&
         !odFieldDiffers(m_patternOffset.x, o.m_patternOffset.x) &&
         !odFieldDiffers(m_patternOffset.y, o.m_patternOffset.y) && !odFieldDiffers(m_dashes, o.m_dashes);
}

// Only the kind and the ends are set; the arc members keep their default-constructed values, which
// operator== still compares.
OdDbHatchEdge OdDbHatchEdge::line(const OdGePoint2d& start, const OdGePoint2d& end) {
  OdDbHatchEdge e;
  e.kind = kLine;
  e.start = start;
  e.end = end;
  return e;
}

// The angles are in radians, as cos and sin use them; ccw picks the direction of travel from start
// to end.
OdDbHatchEdge OdDbHatchEdge::arc(const OdGePoint2d& center, double radius, double startAngle, double endAngle,
                                 bool ccw) {
  OdDbHatchEdge e;
  e.kind = kCircArc;
  e.center = center;
  e.radius = radius;
  e.startAngle = startAngle;
  e.endAngle = endAngle;
  e.ccw = ccw;
  return e;
}

OdGePoint2d OdDbHatchEdge::startPoint() const {
  if (kind == kLine) return start;
  // For example, center (0,0), radius 2 and start angle pi/2 give (0,2), up to rounding.
  return {center.x + radius * std::cos(startAngle), center.y + radius * std::sin(startAngle)};
}

OdGePoint2d OdDbHatchEdge::endPoint() const {
  if (kind == kLine) return end;
  return {center.x + radius * std::cos(endAngle), center.y + radius * std::sin(endAngle)};
}

double OdDbHatchEdge::sweep() const {
  if (kind == kLine) return 0.0;
  // Gives a signed sweep whose magnitude is in (0, 2pi], positive for ccw. Ccw from 3pi/2 to pi/2:
  // fmod(-pi) is -pi, plus 2pi gives pi. Equal angles give a full 2pi turn. Clockwise from 0 to
  // pi/2 gives -3pi/2.
  double turn = std::fmod(ccw ? endAngle - startAngle : startAngle - endAngle, Oda2PI);
  if (turn <= 0) turn += Oda2PI;
  return ccw ? turn : -turn;
}

bool OdDbHatchEdge::operator==(const OdDbHatchEdge& o) const {
  // Unlike the pattern lines, these doubles compare with plain ==.
  return kind == o.kind && start == o.start && end == o.end && center == o.center && radius == o.radius &&
         startAngle == o.startAngle && endAngle == o.endAngle && ccw == o.ccw;
}

OdDbHatch::HatchObjectType OdDbHatch::hatchObjectType() const { return odReadField(this, m_objectType); }
void OdDbHatch::setHatchObjectType(HatchObjectType type) { odWriteField(this, m_objectType, type); }
// Reads through hatchObjectType, so read access is checked here as well.
bool OdDbHatch::isHatch() const { return hatchObjectType() == kHatchObject; }
bool OdDbHatch::isGradient() const { return hatchObjectType() == kGradientObject; }

double OdDbHatch::patternAngle() const { return odReadField(this, m_patternAngle); }
void OdDbHatch::setPatternAngle(double value) { odWriteField(this, m_patternAngle, value); }
double OdDbHatch::patternScale() const { return odReadField(this, m_patternScale); }
void OdDbHatch::setPatternScale(double value) { odWriteField(this, m_patternScale, value); }
double OdDbHatch::patternSpace() const { return odReadField(this, m_patternSpace); }
void OdDbHatch::setPatternSpace(double value) { odWriteField(this, m_patternSpace, value); }
OdDbHatch::HatchStyle OdDbHatch::hatchStyle() const { return odReadField(this, m_hatchStyle); }
void OdDbHatch::setHatchStyle(HatchStyle style) { odWriteField(this, m_hatchStyle, style); }
bool OdDbHatch::associative() const { return odReadField(this, m_associative); }
void OdDbHatch::setAssociative(bool value) { odWriteField(this, m_associative, value); }
OdGePoint2d OdDbHatch::originPoint() const { return odReadField(this, m_origin); }
void OdDbHatch::setOriginPoint(const OdGePoint2d& value) { odWriteField(this, m_origin, value); }
double OdDbHatch::elevation() const { return odReadField(this, m_elevation); }
void OdDbHatch::setElevation(double value) { odWriteField(this, m_elevation, value); }
OdGeVector3d OdDbHatch::normal() const { return odReadField(this, m_normal); }
// The normal is stored unit-length.
void OdDbHatch::setNormal(const OdGeVector3d& value) { odWriteField(this, m_normal, value.normal()); }

OdDbHatch::HatchPatternType OdDbHatch::patternType() const { return odReadField(this, m_patternType); }
OdString OdDbHatch::patternName() const { return odReadField(this, m_patternName); }
const OdHatchPattern& OdDbHatch::getPattern() const { return odReadField(this, m_pattern); }

void OdDbHatch::setPattern(HatchPatternType type, const OdString& name) {
  assertWriteEnabled();
  odStoreField(m_patternType, type);
  odStoreField(m_patternName, name);
  // A user-defined pattern is rebuilt as one line spaced by m_patternSpace at call time; a later
  // setPatternSpace does not rebuild it, and other types keep their existing lines.
  if (type == kUserDefined) {
    OdHatchPatternLine line;
    line.m_patternOffset = OdGeVector2d(0.0, m_patternSpace);
    odStoreField(m_pattern, OdHatchPattern{line});
  }
}

// Every value is stored as given, with no validation.
void OdDbHatch::setPattern(HatchPatternType type, const OdString& name, double angle, double scale,
                           const OdHatchPattern& lines) {
  assertWriteEnabled();
  odStoreField(m_patternType, type);
  odStoreField(m_patternName, name);
  odStoreField(m_patternAngle, angle);
  odStoreField(m_patternScale, scale);
  odStoreField(m_pattern, lines);
}

OdDbHatch::GradientPatternType OdDbHatch::gradientType() const { return odReadField(this, m_gradientType); }
OdString OdDbHatch::gradientName() const { return odReadField(this, m_gradientName); }
void OdDbHatch::setGradient(GradientPatternType type, const OdString& name) {
  assertWriteEnabled();
  odStoreField(m_gradientType, type);
  // The gradient colors and values are not touched.
  odStoreField(m_gradientName, name);
}

void OdDbHatch::getGradientColors(OdCmColorArray& colors, OdGeDoubleArray& values) const {
  colors = odReadField(this, m_gradientColors);
  // A copy of the raw member is enough here, since the read check already ran on the line above.
  values = m_gradientValues;
}

OdResult OdDbHatch::setGradientColors(unsigned count, const OdCmColor* colors, const double* values) {
  assertWriteEnabled();
  // Only 1 or 2 colors are accepted; 0 or 3 gives eInvalidInput with nothing written. Both arrays
  // must hold count entries.
  if (count < 1 || count > 2 || !colors || !values) return eInvalidInput;
  OdCmColorArray c;
  OdGeDoubleArray v;
  for (unsigned i = 0; i < count; ++i) {
    c.push_back(colors[i]);
    v.push_back(values[i]);
  }
  odStoreField(m_gradientColors, c);
  odStoreField(m_gradientValues, v);
  return eOk;
}

double OdDbHatch::gradientAngle() const { return odReadField(this, m_gradientAngle); }
void OdDbHatch::setGradientAngle(double value) { odWriteField(this, m_gradientAngle, value); }
double OdDbHatch::gradientShift() const { return odReadField(this, m_gradientShift); }
void OdDbHatch::setGradientShift(double value) { odWriteField(this, m_gradientShift, value); }

int OdDbHatch::numLoops() const { return int(odReadField(this, m_loops).size()); }
OdInt32 OdDbHatch::loopTypeAt(int index) const {
  assertReadEnabled();
  // A bad index throws eInvalidIndex instead of returning a result.
  if (index < 0 || index >= int(m_loops.size())) throw OdError(eInvalidIndex);
  return m_loops[index].type;
}

void OdDbHatch::getLoopAt(int index, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) const {
  assertReadEnabled();
  // Only loops with the kPolyline bit have this form; an edge loop throws.
  if (index < 0 || index >= int(m_loops.size()) || !(m_loops[index].type & kPolyline)) throw OdError(eInvalidIndex);
  vertices = m_loops[index].vertices;
  bulges = m_loops[index].bulges;
}

void OdDbHatch::getLoopAt(int index, OdDbHatchEdgeArray& edges) const {
  assertReadEnabled();
  // The reverse of the polyline form: a polyline loop throws.
  if (index < 0 || index >= int(m_loops.size()) || (m_loops[index].type & kPolyline)) throw OdError(eInvalidIndex);
  edges = m_loops[index].edges;
}

void OdDbHatch::appendLoop(OdInt32 loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges) {
  assertWriteEnabled();
  // The kPolyline bit is forced on; the bulge count is not checked against the vertex count.
  m_loops.push_back({loopType | kPolyline, vertices, bulges, {}});
}

void OdDbHatch::appendLoop(OdInt32 loopType, const OdDbHatchEdgeArray& edges) {
  assertWriteEnabled();
  // The kPolyline bit is cleared so that the loop reads as an edge loop.
  m_loops.push_back({loopType & ~kPolyline, {}, {}, edges});
}

// An edge loop as vertices and bulges: each edge from its start point.
OdGeOutline2d OdDbHatch::outlineOf(const Loop& loop) {
  // Polyline loops are returned as stored.
  if (loop.type & kPolyline) return {loop.vertices, loop.bulges};
  OdGeOutline2d outline;
  for (const OdDbHatchEdge& e : loop.edges) {
    // A bulge takes less than a full turn: longer arcs go in two halves.
    const double sweep = e.sweep();
    // Only start points are added; the next edge's start, or the loop's first vertex, closes each
    // segment. A line has sweep 0 and so bulge 0.
    outline.vertices.push_back(e.startPoint());
    if (std::fabs(sweep) <= OdaPI) {
      // A bulge is tan(sweep/4): a ccw half circle (sweep pi) gives 1, and clockwise arcs give
      // negative bulges.
      outline.bulges.push_back(std::tan(sweep / 4));
      continue;
    }
    // The split is at the middle angle, and each half gets tan(sweep/8); a full ccw circle becomes
    // two vertices, each with bulge tan(pi/4) = 1.
    const double middle = e.startAngle + sweep / 2;
    outline.bulges.push_back(std::tan(sweep / 8));
    outline.vertices.push_back(OdGePoint2d(e.center.x + e.radius * std::cos(middle),
                                           e.center.y + e.radius * std::sin(middle)));
    outline.bulges.push_back(std::tan(sweep / 8));
  }
  return outline;
}

OdResult OdDbHatch::getArea(double& area) const {
  assertReadEnabled();
  // The area is reset first, and the result is always eOk.
  area = 0.0;
  std::vector<OdGeOutline2d> outlines;
  for (const Loop& loop : m_loops) outlines.push_back(outlineOf(loop));
  // Depths run parallel to outlines, one per loop in loop order.
  const std::vector<int> depths = odgeNestingDepths(outlines);
  for (size_t i = 0; i < outlines.size(); ++i) {
    const int depth = depths[i];
    // kOuter keeps depths 0 and 1, kIgnore keeps only depth 0, and other styles keep every depth.
    if ((m_hatchStyle == kOuter && depth > 1) || (m_hatchStyle == kIgnore && depth > 0)) continue;
    // A loop that is no number encloses nothing.
    const double enclosed = std::fabs(odgeClosedOutlineArea(outlines[i].vertices, outlines[i].bulges));
    if (!std::isfinite(enclosed)) continue;
    // Even depths add and odd depths subtract: an outer loop of 100 with an island of 30 gives 70,
    // and an island of 10 inside that island gives 80 when the style keeps it.
    area += depth % 2 == 0 ? enclosed : -enclosed;
  }
  return eOk;
}

void OdDbHatch::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrInt(m_objectType);
  f->wrInt(m_patternType);
  f->wrString(m_patternName);
  // The count of pattern lines precedes them, and each line's dash count precedes its dashes.
  f->wrInt(m_pattern.size());
  for (const OdHatchPatternLine& line : m_pattern) {
    f->wrDouble(line.m_dLineAngle);
    f->wrPoint2d(line.m_basePoint);
    f->wrDouble(line.m_patternOffset.x);
    f->wrDouble(line.m_patternOffset.y);
    f->wrInt(line.m_dashes.size());
    for (double d : line.m_dashes) f->wrDouble(d);
  }
  f->wrDouble(m_patternAngle);
  f->wrDouble(m_patternScale);
  f->wrDouble(m_patternSpace);
  f->wrInt(m_hatchStyle);
  f->wrInt(m_gradientType);
  f->wrString(m_gradientName);
  f->wrInt(m_gradientColors.size());
  for (const OdCmColor& c : m_gradientColors) f->wrColor(c);
  f->wrInt(m_gradientValues.size());
  for (double v : m_gradientValues) f->wrDouble(v);
  f->wrDouble(m_gradientAngle);
  f->wrDouble(m_gradientShift);
  f->wrBool(m_associative);
  f->wrPoint2d(m_origin);
  f->wrDouble(m_elevation);
  f->wrVector3d(m_normal);
  f->wrInt(m_loops.size());
  for (const Loop& loop : m_loops) {
    // Each loop writes the counts of both forms; the form it does not use writes 0.
    f->wrInt(loop.type);
    f->wrInt(loop.vertices.size());
    for (const OdGePoint2d& p : loop.vertices) f->wrPoint2d(p);
    f->wrInt(loop.bulges.size());
    for (double b : loop.bulges) f->wrDouble(b);
    f->wrInt(loop.edges.size());
    for (const OdDbHatchEdge& e : loop.edges) {
      f->wrInt(e.kind);
      f->wrPoint2d(e.start);
      f->wrPoint2d(e.end);
      f->wrPoint2d(e.center);
      f->wrDouble(e.radius);
      f->wrDouble(e.startAngle);
      f->wrDouble(e.endAngle);
      f->wrBool(e.ccw);
    }
  }
}
