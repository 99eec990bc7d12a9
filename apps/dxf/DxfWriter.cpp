/*
 * Turns drawing objects back into DXF groups. FxDxfWriteObject picks a writer by the object's
 * class, and that writer appends code and value pairs to an FxDxfOut. FxDxfOut encodes text,
 * reals, integers and points as strings. It also tags the groups it has just appended with extra
 * data: the first version that has them (since), a pinned flag, the bits an integer carries, and a
 * property with the reason a change to it is refused (fixed, guard). Groups this writer cannot
 * make again, such as dimension blocks, hatch pattern lines and vertex records, are written as
 * they are and marked fixed. joined renders the list as text.
 */
#include "DxfWriter.h"

#include "DxfGroups.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

using namespace fxdxf;

// Takes a $ACADVER value such as "AC1024" and gives toInt of its last four characters, here 1024.
// Any value that is not six characters long and does not begin with "AC" gives 1009.
int FxDxfVersionNumber(std::string_view acadver) {
  if (acadver.size() != 6 || acadver.substr(0, 2) != "AC") return 1009;
  return toInt(acadver.substr(2));
}

// NaN and infinities become 0. Because -0.0 compares equal to 0.0, the assignment on the next line
// replaces it with +0. to_chars writes the shortest form that reads back to the same double. A
// result with neither '.' nor 'e', such as "2" for 2.0, gets ".0" appended, giving "2.0"; "0.5"
// and "1e+20" stay as they are.
std::string FxDxfReal(double v) {
  if (!std::isfinite(v)) v = 0.0;
  if (v == 0.0) v = 0.0;  // no "-0.0"
  char buffer[32];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v);
  std::string s(buffer, r.ptr);
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

// Encodes the wide string into the file's bytes. ASCII passes through unchanged. When m_pre2007 is
// set, every other character becomes a \U+XXXX escape; otherwise it becomes two or three bytes of
// UTF-8. For example, é (0xE9) becomes "\U+00E9" for files before 2007 and C3 A9 for later ones.
void FxDxfOut::text(int code, const OdString& s) {
  std::string bytes;
  for (const wchar_t c : std::wstring(s.c_str())) {
    const unsigned u = unsigned(c);
    if (u < 0x80) {
      bytes += char(u);
    } else if (m_pre2007 || u > 0xFFFF) {
      char escape[16];
      // A code point above 0xFFFF does not fit four hex digits, so it is escaped as the
      // replacement character U+FFFD, in either mode.
      std::snprintf(escape, sizeof escape, "\\U+%04X", u > 0xFFFF ? 0xFFFDu : u);
      bytes += escape;
    } else if (u < 0x800) {
      // Two-byte form, traced for 0xE9: 0xC0 | (0xE9 >> 6 = 3) gives 0xC3, and 0x80 | (0xE9 & 0x3F
      // = 0x29) gives 0xA9.
      bytes += char(0xC0 | (u >> 6));
      bytes += char(0x80 | (u & 0x3F));
    } else {
      // Three-byte form, traced for 0x20AC: 0xE0 | 2 gives 0xE2, then 0x80 | 0x02 gives 0x82, then
      // 0x80 | 0x2C gives 0xAC.
      bytes += char(0xE0 | (u >> 12));
      bytes += char(0x80 | ((u >> 6) & 0x3F));
      bytes += char(0x80 | (u & 0x3F));
    }
  }
  raw(code, std::move(bytes));
}

void FxDxfOut::real(int code, double v) { raw(code, FxDxfReal(v)); }

// The mask is stored on the group that raw has just appended, so it must be set straight after
// that call.
void FxDxfOut::integer(int code, long long v, int mask) {
  raw(code, std::to_string(v));
  m_groups.back().mask = mask;
}

// The three coordinates go under code, code + 10 and code + 20. For example, 10 gives the groups
// 10, 20 and 30.
void FxDxfOut::point(int code, const OdGePoint3d& p) {
  real(code, p.x);
  real(code + 10, p.y);
  real(code + 20, p.z);
}

void FxDxfOut::point2d(int code, double x, double y) {
  real(code, x);
  real(code + 10, y);
}

// Tags only the last group appended with the version that first has it (for example kR2004, 1018)
// and its property name. It must therefore be called right after the group it describes.
void FxDxfOut::since(int version, const char* property) {
  m_groups.back().since = version;
  m_groups.back().property = property;
}

// Marks the last `groups` groups as pinned: 3 for a point, 2 for a 2D point. The count must not
// exceed the number of groups written, or the unsigned start index wraps.
void FxDxfOut::pin(int groups) {
  for (std::size_t i = m_groups.size() - std::size_t(groups); i < m_groups.size(); ++i) m_groups[i].pinned = true;
}

// Gives each of the last `groups` groups the same property and reason. For a point, that means all
// three coordinate groups.
void FxDxfOut::fixed(const char* property, const char* why, int groups) {
  for (std::size_t i = m_groups.size() - std::size_t(groups); i < m_groups.size(); ++i) {
    m_groups[i].property = property;
    m_groups[i].fixedWhy = why;
  }
}

// Writes a digest of the value, not the value itself, under kFxDxfGuard, and marks that one group
// fixed. The standard only guarantees that std::hash is consistent within a single run of the
// program.
void FxDxfOut::guard(const char* property, const char* why, const std::string& value) {
  char digest[24];
  std::snprintf(digest, sizeof digest, "%zx", std::hash<std::string>()(value));
  raw(kFxDxfGuard, digest);
  fixed(property, why);
}

// Encodes the whole string through text first, so that escapes and UTF-8 are settled. It then
// takes the bytes back off the last group and writes chunks of at most 250 bytes under chunkCode,
// with the remainder under lastCode. A 600-byte string gives 250 and 250 under code 3, then 100
// under code 1. The reader joins them in the same order: every 3, then the 1.
void FxDxfOut::longText(int chunkCode, int lastCode, const OdString& s) {
  text(lastCode, s);
  std::string rest = std::move(m_groups.back().value);
  m_groups.pop_back();
  while (rest.size() > 250) {
    // Not inside a character's bytes, nor inside a \U+XXXX escape.
    std::size_t cut = 250;
    while (cut > 0 && (static_cast<unsigned char>(rest[cut]) & 0xC0) == 0x80) --cut;
    // An escape is seven bytes long. If one starts at 246, then 246 + 7 = 253 > 250, so the cut
    // moves back to 246 and the escape stays whole. The escape > 0 test keeps the cut from
    // becoming zero, which would write an empty chunk and never shorten rest.
    const std::size_t escape = rest.rfind("\\U+", cut - 1);
    if (escape != std::string::npos && escape + 7 > cut && escape > 0) cut = escape;
    raw(chunkCode, rest.substr(0, cut));
    rest.erase(0, cut);
  }
  raw(lastCode, std::move(rest));
}

// Each group becomes two lines, the code and then the value. Layer 0, for example, gives "8\n0\n".
std::string FxDxfOut::joined() const {
  std::string all;
  for (const FxDxfOutGroup& g : m_groups) {
    all += std::to_string(g.code);
    all += '\n';
    all += g.value;
    all += '\n';
  }
  return all;
}

namespace {

// Version numbers in the form FxDxfVersionNumber returns, used with since.
constexpr int kR2000 = 1015, kR2004 = 1018, kR2010 = 1024;

// The name of the record the object refers to, erased or not.
OdString recordName(const OdDbObjectId& id) {
  // The second argument opens the object even if it is erased. Anything that is not a symbol table
  // record gives an empty name.
  OdDbObjectPtr object = id.openObject(OdDb::kForRead, true);
  const OdDbSymbolTableRecord* record = OdDbSymbolTableRecord::cast(object.get()).get();
  return record ? record->getName() : OdString();
}

// The groups the reader's setCommon reads.
void writeCommon(const OdDbEntity* e, FxDxfOut& out) {
  // The linetype is written as ByLayer when it has no id or its name is empty. A true color goes
  // to 420, packed as 0xRRGGBB and tagged as only from R2004. Otherwise, 62 holds 256 for ByLayer,
  // 0 for ByBlock, or the index. Visibility is inverted: 60 is 1 for an invisible entity.
  // Transparency is left out entirely when it is ByLayer.
  out.subclass("AcDbEntity");
  out.text(8, e->layer());
  const OdString type = e->linetypeId().isNull() ? OdString(L"ByLayer") : recordName(e->linetypeId());
  out.text(6, type.isEmpty() ? OdString(L"ByLayer") : type);
  const OdCmColor c = e->color();
  if (c.isByColor()) {
    // Red 255, green 128, blue 0 gives 255·65536 + 128·256 + 0 = 16744448 (0xFF8000).
    out.integer(420, (long(c.red()) << 16) | (long(c.green()) << 8) | c.blue());
    out.since(kR2004, "Color");
  } else {
    out.integer(62, c.isByLayer() ? 256 : c.isByBlock() ? 0 : c.colorIndex());
  }
  out.integer(370, int(e->lineWeight()));
  out.since(kR2000, "Lineweight");
  out.real(48, e->linetypeScale());
  out.integer(60, e->visibility() ? 0 : 1);
  const OdCmTransparency t = e->transparency();
  if (!t.isByLayer()) {
    // ByBlock is 0x1000000. An explicit alpha is ORed into 0x2000000, so an alpha of 127 gives
    // 33554559.
    out.integer(440, t.isByBlock() ? 0x1000000 : 0x2000000 | t.alpha());
    out.since(kR2004, "Transparency");
  }
}

// The normal is written as a point under 210, 220 and 230.
void writeNormal(const OdGeVector3d& n, FxDxfOut& out) { out.point(210, OdGePoint3d() + n); }

// World coordinates to those of the normal's plane, as the file keeps them.
OdGePoint3d ocs(const OdGePoint3d& p, const OdGeVector3d& n) {
  if (n.isEqualTo(OdGeVector3d::kZAxis)) return p;
  OdGePoint3d q = p;
  // The inverse of planeToWorld maps a world point into the normal's plane, the reverse of the
  // reader's wcs(point, n).
  return q.transformBy(OdGeMatrix3d::planeToWorld(n).inverse());
}

// kDegree is the number of radians per degree; the reader multiplies by it, so this division
// undoes that.
double degrees(double radians) { return radians / kDegree; }

// A LINE's endpoints are written in world coordinates, without ocs.
void writeLine(const OdDbLine* e, FxDxfOut& out) {
  out.subclass("AcDbLine");
  out.real(39, e->thickness());
  out.point(10, e->startPoint());
  out.point(11, e->endPoint());
  writeNormal(e->normal(), out);
}

// ecsRotation is in radians and is written in degrees under 50.
void writePoint(const OdDbPoint* e, FxDxfOut& out) {
  out.subclass("AcDbPoint");
  out.point(10, e->position());
  out.real(39, e->thickness());
  writeNormal(e->normal(), out);
  out.real(50, degrees(e->ecsRotation()));
}

// CIRCLE, and the circle an ARC begins with.
template <class T>
void writeCircle(const T* e, FxDxfOut& out) {
  // The center goes through ocs, because the file keeps it in the normal's plane.
  out.subclass("AcDbCircle");
  out.real(39, e->thickness());
  out.point(10, ocs(e->center(), e->normal()));
  out.real(40, e->radius());
  writeNormal(e->normal(), out);
}

// The circle's groups come first, under AcDbCircle; then the angles follow under AcDbArc, in
// degrees.
void writeArc(const OdDbArc* e, FxDxfOut& out) {
  writeCircle(e, out);
  out.subclass("AcDbArc");
  out.real(50, degrees(e->startAngle()));
  out.real(51, degrees(e->endAngle()));
}

// The parameters (41, 42) of the ellipse's angles: on the circle before it
// is scaled by the ratio; a whole ellipse from 0 to a turn.
void writeEllipse(const OdDbEllipse* e, FxDxfOut& out) {
  // The center and the major axis (written as a vector under 11) stay in world coordinates. param
  // maps an angle to a parameter. With ratio 0.5 and an angle of 45°, atan2(0.707/0.5, 0.707) =
  // atan2(2, 1) ≈ 1.107 rad. A span within 1e-12 of a full turn is written as exactly 0 to 2π.
  out.subclass("AcDbEllipse");
  out.point(10, e->center());
  out.point(11, OdGePoint3d() + e->majorAxis());
  writeNormal(e->normal(), out);
  const double ratio = e->radiusRatio();
  out.real(40, ratio);
  const auto param = [ratio](double angle) { return inTurn(std::atan2(std::sin(angle) / ratio, std::cos(angle))); };
  const double start = e->startAngle(), end = e->endAngle();
  const bool whole = std::fabs(end - start - Oda2PI) < 1e-12;
  out.real(41, whole ? 0.0 : param(start));
  out.real(42, whole ? Oda2PI : param(end));
}

// TEXT, ATTRIB: the groups of the reader's setText, in the order of the
// record (the vertical alignment in the second subclass).
void writeText(const OdDbText* e, const char* name, FxDxfOut& out) {
  // The position and the alignment point go through ocs. The alignment point 11 is written only
  // when the alignment is not left/baseline, just as the reader sets it only when 72 or 74 is
  // non-zero. The mirror flags go under 71 as bits 2 (X) and 4 (Y). The vertical mode goes under
  // 74 for attributes and definitions, and under 73 for plain text, matching the codes setText
  // reads.
  const OdGeVector3d n = e->normal();
  out.subclass("AcDbText");
  out.real(39, e->thickness());
  out.point(10, ocs(e->position(), n));
  out.real(40, e->height());
  out.text(1, e->textString());
  out.real(50, degrees(e->rotation()));
  out.real(41, e->widthFactor());
  out.real(51, degrees(e->oblique()));
  out.text(7, recordName(e->textStyle()));
  out.integer(71, (e->isMirroredInX() ? 2 : 0) | (e->isMirroredInY() ? 4 : 0));
  out.integer(72, e->horizontalMode());
  if (e->horizontalMode() != OdDb::kTextLeft || e->verticalMode() != OdDb::kTextBase)
    out.point(11, ocs(e->alignmentPoint(), n));
  writeNormal(n, out);
  // The attribute check comes before the definition check; anything that is neither takes the last
  // branch, which writes the `name` subclass.
  if (const OdDbAttribute* a = OdDbAttribute::cast(e).get()) {
    out.subclass("AcDbAttribute");
    out.text(2, a->tag());
    // Mask 3 covers exactly the two flag bits written here, invisible and constant. The ATTDEF
    // flags below use 15 for their four bits.
    out.integer(70, (a->isInvisible() ? 1 : 0) | (a->isConstant() ? 2 : 0), 3);
    out.integer(74, e->verticalMode());
  } else if (const OdDbAttributeDefinition* d = OdDbAttributeDefinition::cast(e).get()) {
    out.subclass("AcDbAttributeDefinition");
    out.text(3, d->prompt());
    out.text(2, d->tag());
    out.integer(70, (d->isInvisible() ? 1 : 0) | (d->isConstant() ? 2 : 0) | (d->isVerifiable() ? 4 : 0) |
                        (d->isPreset() ? 8 : 0),
                15);
    out.integer(74, e->verticalMode());
    out.integer(280, d->lockPositionInBlock() ? 1 : 0);
    out.since(kR2010, "Lock position");
  } else {
    out.subclass(name);
    out.integer(73, e->verticalMode());
  }
}

void writeInsert(const OdDbBlockReference* e, FxDxfOut& out) {
  // The same writer serves INSERT and MINSERT. Only a MINSERT gets the column and row counts and
  // spacings (70, 71, 44, 45).
  out.subclass(OdDbMInsertBlock::cast(e).get() ? "AcDbMInsertBlock" : "AcDbBlockReference");
  out.text(2, recordName(e->blockTableRecord()));
  out.point(10, ocs(e->position(), e->normal()));
  const OdGeScale3d s = e->scaleFactors();
  out.real(41, s.sx);
  out.real(42, s.sy);
  out.real(43, s.sz);
  out.real(50, degrees(e->rotation()));
  if (const OdDbMInsertBlock* m = OdDbMInsertBlock::cast(e).get()) {
    out.integer(70, m->columns());
    out.integer(71, m->rows());
    out.real(44, m->columnSpacing());
    out.real(45, m->rowSpacing());
  }
  writeNormal(e->normal(), out);
}

// The 70 flags are 1 for closed and 128 for linetype generation, with mask 129. A first pass looks
// for any non-zero width. If there is none, one constant width goes under 43; otherwise each
// vertex gets 40 and 41. A bulge is written only when it is non-zero.
void writeLightPolyline(const OdDbPolyline* e, FxDxfOut& out) {
  out.subclass("AcDbPolyline");
  out.integer(90, e->numVerts());
  out.integer(70, (e->isClosed() ? 1 : 0) | (e->hasPlinegen() ? 128 : 0), 129);
  // Widths per vertex, or one constant width for all.
  bool widths = false;
  for (unsigned i = 0; i < e->numVerts(); ++i) {
    double s = 0, t = 0;
    e->getWidthsAt(i, s, t);
    widths = widths || s != 0 || t != 0;
  }
  if (!widths) out.real(43, e->getConstantWidth());
  out.real(38, e->elevation());
  out.real(39, e->thickness());
  for (unsigned i = 0; i < e->numVerts(); ++i) {
    OdGePoint2d p;
    double bulge = 0, s = 0, t = 0;
    e->getPointAt(i, p);
    e->getBulgeAt(i, bulge);
    e->getWidthsAt(i, s, t);
    out.point2d(10, p.x, p.y);
    if (widths) {
      out.real(40, s);
      out.real(41, t);
    }
    if (bulge != 0) out.real(42, bulge);
  }
  writeNormal(e->normal(), out);
}

// The contents in chunks, the direction of the text's X axis (11, which
// the reader prefers) and its angle (50, in degrees as the reader reads it).
void writeMText(const OdDbMText* e, FxDxfOut& out) {
  // The location is written in world coordinates. The contents are split by longText into 3 chunks
  // and a final 1. The rotation becomes a direction in the normal's plane, mapped to world
  // coordinates under 11; the reader inverts this. A rotation of 90° with a Z normal gives (0, 1,
  // 0).
  const OdGeVector3d n = e->normal();
  out.subclass("AcDbMText");
  out.point(10, e->location());
  out.real(40, e->textHeight());
  out.real(41, e->width());
  out.integer(71, e->attachment());
  out.integer(72, e->flowDirection());
  out.longText(3, 1, e->contents());
  out.text(7, recordName(e->textStyle()));
  writeNormal(n, out);
  const OdGeVector3d x = OdGeVector3d(std::cos(e->rotation()), std::sin(e->rotation()), 0.0)
                             .transformBy(OdGeMatrix3d::planeToWorld(n));
  out.point(11, OdGePoint3d() + x);
  out.real(50, degrees(e->rotation()));
  // The reader treats 2 as exact line spacing and any other value as at-least, so 1 is written for
  // the latter.
  out.integer(73, e->lineSpacingStyle() == OdDb::kExactly ? 2 : 1);
  out.real(44, e->lineSpacingFactor());
  out.integer(90, e->backgroundFillOn() ? 1 : 0, 1);
}

// SOLID, TRACE: the drawing keeps the corners in the world and not the
// normal they were read in, so corners and normal go together.
void writeFourCorners(const OdDbFourCornered* e, FxDxfOut& out) {
  // Each corner goes through ocs into 10 to 13, with its Y and Z codes following. Each corner's
  // three groups, and the normal's three, are pinned.
  out.subclass("AcDbTrace");
  for (int i = 0; i < 4; ++i) {
    OdGePoint3d p;
    e->getPointAt(OdUInt16(i), p);
    out.point(10 + i, ocs(p, e->normal()));
    out.pin(3);
  }
  out.real(39, e->thickness());
  writeNormal(e->normal(), out);
  out.pin(3);
}

// Vertices are written in world coordinates. Bit i of 70 is set for each hidden edge, so hidden
// edges 0 and 2 give 5.
void writeFace(const OdDbFace* e, FxDxfOut& out) {
  out.subclass("AcDbFace");
  int hidden = 0;
  for (int i = 0; i < 4; ++i) {
    OdGePoint3d p;
    e->getVertexAt(OdUInt16(i), p);
    out.point(10 + i, p);
    bool visible = true;
    e->isEdgeVisibleAt(OdUInt16(i), visible);
    if (!visible) hidden |= 1 << i;
  }
  out.integer(70, hidden, 15);
}

// A spline by its control points, knots and weights, or by the fit points
// it was read from (the control points the drawing makes of them are not
// the file's).
void writeSpline(const OdDbSpline* e, FxDxfOut& out) {
  // The flags are 1 for closed, 2 for periodic and 4 for rational. A fitted spline writes the fit
  // count, tolerance, end tangents (12, 13) and fit points (11), then returns before any knot or
  // control groups. Otherwise the knot and control counts come first, then the knots, the weights
  // only when rational, then the control points.
  const FxSplineNurbs nurbs(e);
  const auto& [degree, rational, closed, periodic, control, knots, weights] = nurbs;
  const bool fitted = e->numFitPoints() > 0;
  out.subclass("AcDbSpline");
  writeNormal(OdGeVector3d::kZAxis, out);
  out.integer(70, (closed ? 1 : 0) | (periodic ? 2 : 0) | (rational ? 4 : 0), 7);
  out.integer(71, degree);
  if (fitted) {
    out.integer(74, e->numFitPoints());
    out.real(44, e->fitTolerance());
    OdGeVector3d start, end;
    e->getFitTangents(start, end);
    out.point(12, OdGePoint3d() + start);
    out.point(13, OdGePoint3d() + end);
    for (int i = 0; i < e->numFitPoints(); ++i) {
      OdGePoint3d p;
      e->getFitPointAt(i, p);
      out.point(11, p);
    }
    return;
  }
  out.integer(72, int(knots.size()));
  out.integer(73, int(control.size()));
  for (const double k : knots) out.real(40, k);
  if (rational)
    for (const double w : weights) out.real(41, w);
  for (const OdGePoint3d& p : control) out.point(10, p);
}

// The hatch's groups outside its boundary. Its pattern's lines (78 on) are
// made from the pattern's name, angle and scale by the program that wrote
// the file: the writer does not make them, so those stay as they are.
void writeHatch(const OdDbHatch* e, FxDxfOut& out) {
  // The elevation becomes the Z of 10, and the normal's three groups are fixed. SOLID counts as a
  // solid fill only for a predefined pattern. The angle and scale are written only for a pattern
  // that is not solid.
  static const char kLines[] = "the pattern's lines in the record are not written anew";
  out.subclass("AcDbHatch");
  out.point(10, OdGePoint3d(0, 0, e->elevation()));
  writeNormal(e->normal(), out);
  out.fixed("Normal", "the boundary in its plane is not written anew", 3);
  const bool solid = e->patternType() == OdDbHatch::kPreDefined && e->patternName() == OdString(L"SOLID");
  out.text(2, e->patternName());
  out.fixed("Pattern name", kLines);
  out.integer(70, solid ? 1 : 0);
  out.fixed("Solid fill", kLines);
  out.integer(71, e->associative() ? 1 : 0);
  out.integer(75, e->hatchStyle());
  out.integer(76, e->patternType());
  out.fixed("Pattern type", kLines);
  if (!solid) {
    out.real(52, degrees(e->patternAngle()));
    out.fixed("Pattern angle", kLines);
    out.real(41, e->patternScale());
    out.fixed("Pattern scale", kLines);
  }
}

// The header of a 2D or 3D polyline; its vertices are records of their own.
void writeHeavyPolyline(const OdDbEntity* e, FxDxfOut& out) {
  // For a 2D polyline, the flags are 1 for closed, 2 for a fit curve, 4 for a quadratic or cubic
  // spline and 128 for linetype generation; 10 carries only the elevation. For a 3D polyline, bit
  // 8 is always set, with 4 added for any type other than simple.
  static const char kVertices[] = "the vertex records are not written anew";
  if (const OdDb2dPolyline* p = OdDb2dPolyline::cast(e).get()) {
    out.subclass("AcDb2dPolyline");
    out.point(10, OdGePoint3d(0, 0, p->elevation()));
    out.real(39, p->thickness());
    const int type = p->polyType();
    out.integer(70, (p->isClosed() ? 1 : 0) | (type == OdDb::k2dFitCurvePoly ? 2 : 0) |
                        (type == OdDb::k2dQuadSplinePoly || type == OdDb::k2dCubicSplinePoly ? 4 : 0) |
                        (p->isLinetypeGenerationOn() ? 128 : 0),
                1 | 2 | 4 | 128);
    out.fixed("Closed, fit or spline", kVertices);
    writeNormal(p->normal(), out);
    out.fixed("Normal", "the vertices in its plane are not written anew", 3);
  } else if (const OdDb3dPolyline* p = OdDb3dPolyline::cast(e).get()) {
    out.subclass("AcDb3dPolyline");
    const int type = p->polyType();
    out.integer(70, 8 | (p->isClosed() ? 1 : 0) | (type != OdDb::k3dSimplePoly ? 4 : 0), 1 | 4 | 8);
    out.fixed("Closed or spline", kVertices);
  }
}

// The 2D vertex kinds map to 1 (curve fit), 8 (spline fit), 16 (spline control) or 0. Every 3D
// vertex carries 32, plus 8 for a fit vertex or 16 for a control vertex.
void writeVertex(const OdDbEntity* e, FxDxfOut& out) {
  static const char kType[] = "the vertex's kind is kept";
  out.subclass("AcDbVertex");
  if (const OdDb2dVertex* v = OdDb2dVertex::cast(e).get()) {
    out.subclass("AcDb2dVertex");
    out.point(10, v->position());
    out.real(40, v->startWidth());
    out.real(41, v->endWidth());
    out.real(42, v->bulge());
    const OdDb::Vertex2dType type = v->vertexType();
    out.integer(70, type == OdDb::k2dCurveFitVertex ? 1 : type == OdDb::k2dSplineFitVertex ? 8
                    : type == OdDb::k2dSplineCtlVertex ? 16 : 0,
                1 | 8 | 16);
    out.fixed("Vertex type", kType);
  } else if (const OdDb3dPolylineVertex* v = OdDb3dPolylineVertex::cast(e).get()) {
    out.subclass("AcDb3dPolylineVertex");
    out.point(10, v->position());
    const OdDb::Vertex3dType type = v->vertexType();
    out.integer(70, 32 | (type == OdDb::k3dFitVertex ? 8 : type == OdDb::k3dControlVertex ? 16 : 0), 8 | 16 | 32);
    out.fixed("Vertex type", kType);
  }
}

// The file gives an image's vectors for one pixel: the image's own over
// its size in pixels, from its definition (written with them). A wipeout
// is one pixel: its vectors are its own.
void writeImage(const OdDbRasterImage* e, bool wipeout, FxDxfOut& out) {
  // 11 and 12 are the image's vectors divided by its pixel counts: an image 640 pixels wide with a
  // U vector of length 6.4 writes a vector of length 0.01. A wipeout skips its definition and
  // counts as 1×1. Each pixel count is at least 1. Without a definition, the position and vectors
  // of an image are fixed.
  out.subclass(wipeout ? "AcDbWipeout" : "AcDbRasterImage");
  OdGePoint3d origin;
  OdGeVector3d u, v;
  e->getOrientation(origin, u, v);
  OdDbObjectPtr object = wipeout ? OdDbObjectPtr() : e->imageDefId().openObject();
  const OdDbRasterImageDef* def = OdDbRasterImageDef::cast(object.get()).get();
  const OdGeVector2d pixels = def ? def->size() : OdGeVector2d(1, 1);
  const double w = std::max(1.0, pixels.x), h = std::max(1.0, pixels.y);
  out.point(10, origin);
  if (!def && !wipeout) out.fixed("Position", "the image has no definition to size it by", 3);
  out.point(11, OdGePoint3d() + u * (1.0 / w));
  out.pin(3);
  if (!def && !wipeout) out.fixed("Orientation", "the image has no definition to size it by", 3);
  out.point(12, OdGePoint3d() + v * (1.0 / h));
  out.pin(3);
  if (!def && !wipeout) out.fixed("Orientation", "the image has no definition to size it by", 3);
  out.point2d(13, w, h);
  out.pin(2);
  out.integer(70, (e->isSetDisplayOpt(OdDbRasterImage::kShow) ? 1 : 0) |
                      (e->isSetDisplayOpt(OdDbRasterImage::kTransparent) ? 8 : 0),
              9);
  out.integer(280, e->isSetDisplayOpt(OdDbRasterImage::kClip) ? 1 : 0);
  out.integer(281, e->brightness());
  out.integer(282, e->contrast());
  out.integer(283, e->fade());
}

// A dimension variable's value as the state of an object writes it.
void put(OdDbDwgFiler& f, OdInt16 v) { f.wrInt(v); }
void put(OdDbDwgFiler& f, bool v) { f.wrBool(v); }
void put(OdDbDwgFiler& f, double v) { f.wrDouble(v); }
void put(OdDbDwgFiler& f, const OdString& v) { f.wrString(v); }
void put(OdDbDwgFiler& f, const OdCmColor& v) { f.wrColor(v); }
void put(OdDbDwgFiler& f, const OdDbObjectId& v) { f.wrId(v); }
// A line weight is written as an integer.
void put(OdDbDwgFiler& f, OdDb::LineWeight v) { f.wrInt(v); }

// The variables a dimension or leader overrides: kept in the record's
// extended data (ACAD, DSTYLE), which the writer does not write; each one
// is guarded by its own name.
template <class T>
void writeDimOverrides(const T* o, FxDxfOut& out) {
  // The style is opened even if erased. Each variable in OD_DIMVAR_DEFS is written into a fresh
  // filer only when it differs from the style's value, or when there is no style. It is then
  // guarded under its own name, so every variable that matches its style gives the same digest.
  static const char kWhy[] = "dimension variable overrides (ACAD DSTYLE) are not written";
  OdDbObjectPtr object = o->dimensionStyle().openObject(OdDb::kForRead, true);
  const OdDbDimStyleTableRecord* style = OdDbDimStyleTableRecord::cast(object.get()).get();
#define FX_DIMVAR_GUARD(Type, name, Name, initial, kind)             \
  {                                                                  \
    OdDbDwgFiler f;                                                  \
    if (!style || !(o->dim##name() == style->dim##name())) put(f, o->dim##name()); \
    out.guard("dim" #name, kWhy, f.text());                          \
  }
  OD_DIMVAR_DEFS(FX_DIMVAR_GUARD)
#undef FX_DIMVAR_GUARD
}

// DIMENSION, ARC_DIMENSION: the groups every dimension has, then the
// points and angles of its kind. The block that draws it (2) is the file's
// and is not drawn anew, so what it measures is refused; its style, text,
// text position and rotation are written.
std::string writeDimension(const OdDbDimension* d, FxDxfOut& out) {
  // measured writes a point and fixes its three groups; angle writes degrees and fixes its one
  // group. The text position (11), text (1) and text rotation (53) are written without being
  // fixed. The overrides are guarded last, after the subclass groups.
  static const char kBlock[] = "needs its dimension block drawn again";
  const auto measured = [&](int code, const OdGePoint3d& p, const char* property) {
    out.point(code, p);
    out.fixed(property, kBlock, 3);
  };
  const auto angle = [&](int code, double radians, const char* property) {
    out.real(code, degrees(radians));
    out.fixed(property, kBlock);
  };
  const OdDbRotatedDimension* rotated = OdDbRotatedDimension::cast(d).get();
  const OdDbAlignedDimension* aligned = OdDbAlignedDimension::cast(d).get();
  const OdDbRadialDimension* radial = OdDbRadialDimension::cast(d).get();
  const OdDbDiametricDimension* diametric = OdDbDiametricDimension::cast(d).get();
  const OdDb2LineAngularDimension* twoLine = OdDb2LineAngularDimension::cast(d).get();
  const OdDb3PointAngularDimension* threePoint = OdDb3PointAngularDimension::cast(d).get();
  const OdDbOrdinateDimension* ordinate = OdDbOrdinateDimension::cast(d).get();
  const OdDbArcDimension* arc = OdDbArcDimension::cast(d).get();
  out.subclass("AcDbDimension");
  out.text(3, recordName(d->dimensionStyle()));
  // Point 10 is chosen by kind: the dimension line point for rotated and aligned dimensions, the
  // center for radial, the origin for ordinate, and the zero point for any kind not listed.
  const OdGePoint3d point10 = rotated     ? rotated->dimLinePoint()
                              : aligned    ? aligned->dimLinePoint()
                              : radial     ? radial->center()
                              : diametric  ? diametric->farChordPoint()
                              : twoLine    ? twoLine->xLine2End()
                              : threePoint ? threePoint->arcPoint()
                              : ordinate   ? ordinate->origin()
                              : arc        ? arc->arcPoint()
                                           : OdGePoint3d();
  measured(10, point10, "Definition point");
  out.point(11, d->textPosition());
  if (ordinate) {
    out.integer(70, ordinate->isUsingXAxis() ? 64 : 0, 64);
    out.fixed("Axis", kBlock);
  }
  out.text(1, d->dimensionText());
  out.real(53, degrees(d->textRotation()));
  if (rotated || aligned) {
    out.subclass("AcDbAlignedDimension");
    measured(13, rotated ? rotated->xLine1Point() : aligned->xLine1Point(), "Extension line 1");
    measured(14, rotated ? rotated->xLine2Point() : aligned->xLine2Point(), "Extension line 2");
    if (rotated) angle(50, rotated->rotation(), "Rotation");
    angle(52, rotated ? rotated->oblique() : aligned->oblique(), "Oblique");
    // A rotated dimension writes the aligned groups first, then its own empty subclass marker.
    if (rotated) out.subclass("AcDbRotatedDimension");
  } else if (radial || diametric) {
    out.subclass(radial ? "AcDbRadialDimension" : "AcDbDiametricDimension");
    measured(15, radial ? radial->chordPoint() : diametric->chordPoint(), "Chord point");
    out.real(40, radial ? radial->leaderLength() : diametric->leaderLength());
    out.fixed("Leader length", kBlock);
  } else if (twoLine) {
    out.subclass("AcDb2LineAngularDimension");
    measured(13, twoLine->xLine1Start(), "Extension line 1 start");
    measured(14, twoLine->xLine1End(), "Extension line 1 end");
    measured(15, twoLine->xLine2Start(), "Extension line 2 start");
    measured(16, twoLine->arcPoint(), "Arc point");
  } else if (threePoint || arc) {
    out.subclass(threePoint ? "AcDb3PointAngularDimension" : "AcDbArcDimension");
    measured(13, threePoint ? threePoint->xLine1Point() : arc->xLine1Point(), "Extension line 1");
    measured(14, threePoint ? threePoint->xLine2Point() : arc->xLine2Point(), "Extension line 2");
    measured(15, threePoint ? threePoint->centerPoint() : arc->centerPoint(), "Center");
  } else if (ordinate) {
    out.subclass("AcDbOrdinateDimension");
    measured(13, ordinate->definingPoint(), "Defining point");
    measured(14, ordinate->leaderEndPoint(), "Leader end point");
  }
  writeDimOverrides(d, out);
  // Only an arc dimension has a record name of its own; every other kind is a DIMENSION.
  return arc ? "ARC_DIMENSION" : "DIMENSION";
}

// The flags are written as 0 or 1: 71 for the arrowhead, 72 for a spline and 75 for a hook line.
// They are followed by the count (76), each vertex under 10, the normal, and the guarded
// overrides.
void writeLeader(const OdDbLeader* e, FxDxfOut& out) {
  out.subclass("AcDbLeader");
  out.text(3, recordName(e->dimensionStyle()));
  out.integer(71, e->hasArrowHead() ? 1 : 0);
  out.integer(72, e->isSplined() ? 1 : 0);
  out.integer(75, e->hasHookLine() ? 1 : 0);
  out.integer(76, e->numVertices());
  for (int i = 0; i < e->numVertices(); ++i) out.point(10, e->vertexAt(i));
  writeNormal(e->normal(), out);
  writeDimOverrides(e, out);
}

// The record keeps, per vertex, the directions of the segment and the
// miter and the lengths along it of every element, made from the vertices,
// the scale and the justification: the writer does not make them.
void writeMline(const OdDbMline* e, FxDxfOut& out) {
  // The scale, the justification and each vertex's three groups are all fixed, because changing
  // any of them would change the segment data this writer does not write.
  static const char kSegments[] = "the segments' directions and element lengths are not written anew";
  out.subclass("AcDbMline");
  out.real(40, e->scale());
  out.fixed("Scale", kSegments);
  out.integer(70, int(e->justification()));
  out.fixed("Justification", kSegments);
  for (int i = 0; i < e->numVertices(); ++i) {
    out.point(11, e->vertexAt(i));
    out.fixed("Vertex", kSegments, 3);
  }
}

// A record's name: other records and entities name it so (a layer in
// group 8, a linetype in 6, a text style in 7); those are not written anew.
void writeRecordName(const OdDbSymbolTableRecord* r, FxDxfOut& out) {
  out.text(2, r->getName());
  out.fixed("Name", "other records name it by it; a rename is not written");
}

// The 70 bits are 1 for frozen and 4 for locked, with mask 5. An off layer has a negative 62, so
// index 3 gives -3. A true color writes index 7 under 62 and the RGB value under 420.
void writeLayer(const OdDbLayerTableRecord* l, FxDxfOut& out) {
  out.subclass("AcDbLayerTableRecord");
  writeRecordName(l, out);
  out.integer(70, (l->isFrozen() ? 1 : 0) | (l->isLocked() ? 4 : 0), 5);
  const OdCmColor c = l->color();
  const int index = c.isByColor() ? 7 : c.colorIndex();
  out.integer(62, l->isOff() ? -index : index);
  if (c.isByColor()) {
    out.integer(420, (long(c.red()) << 16) | (long(c.green()) << 8) | c.blue());
    out.since(kR2004, "Color");
  }
  out.text(6, recordName(l->linetypeObjectId()));
  out.integer(290, l->isPlottable() ? 1 : 0);
  out.since(kR2000, "Plot");
  out.integer(370, int(l->lineWeight()));
  out.since(kR2000, "Lineweight");
}

void writeLinetype(const OdDbLinetypeTableRecord* l, FxDxfOut& out) {
  out.subclass("AcDbLinetypeTableRecord");
  writeRecordName(l, out);
  out.text(3, l->comments());
  out.real(40, l->patternLength());
  // The pattern length is fixed because the dash groups that sum to it are not written.
  out.fixed("Pattern length", "the dashes (49) are not written anew");
}

// A text style; the typeface of a TrueType font is in the record's extended
// data, which is not written.
void writeTextStyle(const OdDbTextStyleTableRecord* s, FxDxfOut& out) {
  // 70 carries 4 for vertical; 71 carries 2 for backwards and 4 for upside down. The font guard
  // hashes the typeface name followed by " bold" and " italic" where set, so typeface T in bold
  // gives "T bold".
  out.subclass("AcDbTextStyleTableRecord");
  writeRecordName(s, out);
  out.integer(70, s->isVertical() ? 4 : 0, 4);
  out.real(40, s->textSize());
  out.real(41, s->xScale());
  out.real(50, degrees(s->obliquingAngle()));
  out.integer(71, (s->isBackwards() ? 2 : 0) | (s->isUpsideDown() ? 4 : 0), 6);
  out.text(3, s->fileName());
  out.text(4, s->bigFontFileName());
  OdString typeface;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  s->getFont(typeface, bold, italic, charset, pitch);
  out.guard("Font", "the typeface (extended data) is not written",
            QString::fromStdWString(typeface.c_str()).toStdString() + (bold ? " bold" : "") + (italic ? " italic" : ""));
}

// A dimension style: its variables draw the blocks of the dimensions that
// use it, which are not drawn again, so a change of them is refused.
void writeDimStyle(const OdDbDimStyleTableRecord* d, FxDxfOut& out) {
  // Every variable of the style goes into one filer, so a change to any of them alters the single
  // guard digest.
  out.subclass("AcDbDimStyleTableRecord");
  writeRecordName(d, out);
  OdDbDwgFiler f;
#define FX_DIMVAR_PUT(Type, name, Name, initial, kind) put(f, d->dim##name());
  OD_DIMVAR_DEFS(FX_DIMVAR_PUT)
#undef FX_DIMVAR_PUT
  out.guard("Dimension variables", "the blocks of the dimensions that use the style are not drawn again", f.text());
}

}  // namespace

FxSplineNurbs::FxSplineNurbs(const OdDbSpline* spline) {
  double controlTolerance = 0, knotTolerance = 0;
  // Fills the members the structured binding in writeSpline reads; the two tolerances are
  // discarded.
  spline->getNurbsData(degree, rational, closed, periodic, control, knots, weights, controlTolerance, knotTolerance);
}

// The order of the checks matters. Symbol table records are handled first. A non-entity gives an
// empty name. Attribute and attribute definition are tested before text, and a wipeout is told
// apart inside the raster image branch. An entity that matches none of these gets only the common
// groups, sets *commonOnly and returns "*". commonOnly must not be null.
std::string FxDxfWriteObject(const OdDbObject* object, FxDxfOut& out, bool* commonOnly) {
  *commonOnly = false;
  if (const OdDbLayerTableRecord* l = OdDbLayerTableRecord::cast(object).get()) {
    writeLayer(l, out);
    return "LAYER";
  }
  // The comma operator runs the writer and then returns the record name.
  if (const OdDbLinetypeTableRecord* l = OdDbLinetypeTableRecord::cast(object).get()) return writeLinetype(l, out), "LTYPE";
  if (const OdDbTextStyleTableRecord* t = OdDbTextStyleTableRecord::cast(object).get())
    return writeTextStyle(t, out), "STYLE";
  if (const OdDbDimStyleTableRecord* d = OdDbDimStyleTableRecord::cast(object).get())
    return writeDimStyle(d, out), "DIMSTYLE";
  const OdDbEntity* e = OdDbEntity::cast(object).get();
  if (!e) return std::string();
  writeCommon(e, out);
  if (const OdDbLine* x = OdDbLine::cast(e).get()) return writeLine(x, out), "LINE";
  if (const OdDbPoint* x = OdDbPoint::cast(e).get()) return writePoint(x, out), "POINT";
  if (const OdDbArc* x = OdDbArc::cast(e).get()) return writeArc(x, out), "ARC";
  if (const OdDbCircle* x = OdDbCircle::cast(e).get()) return writeCircle(x, out), "CIRCLE";
  if (const OdDbEllipse* x = OdDbEllipse::cast(e).get()) return writeEllipse(x, out), "ELLIPSE";
  if (const OdDbPolyline* x = OdDbPolyline::cast(e).get()) return writeLightPolyline(x, out), "LWPOLYLINE";
  if (const OdDbAttribute* x = OdDbAttribute::cast(e).get()) return writeText(x, "AcDbAttribute", out), "ATTRIB";
  if (const OdDbAttributeDefinition* x = OdDbAttributeDefinition::cast(e).get())
    return writeText(x, "AcDbAttributeDefinition", out), "ATTDEF";
  if (const OdDbText* x = OdDbText::cast(e).get()) return writeText(x, "AcDbText", out), "TEXT";
  if (const OdDbBlockReference* x = OdDbBlockReference::cast(e).get())
    return writeInsert(x, out), OdDbMInsertBlock::cast(e).get() ? "MINSERT" : "INSERT";
  if (const OdDbMText* x = OdDbMText::cast(e).get()) return writeMText(x, out), "MTEXT";
  if (const OdDbSolid* x = OdDbSolid::cast(e).get()) return writeFourCorners(x, out), "SOLID";
  if (const OdDbTrace* x = OdDbTrace::cast(e).get()) return writeFourCorners(x, out), "TRACE";
  if (const OdDbFace* x = OdDbFace::cast(e).get()) return writeFace(x, out), "3DFACE";
  if (const OdDbSpline* x = OdDbSpline::cast(e).get()) return writeSpline(x, out), "SPLINE";
  if (const OdDbHatch* x = OdDbHatch::cast(e).get()) return writeHatch(x, out), "HATCH";
  if (OdDb2dPolyline::cast(e).get() || OdDb3dPolyline::cast(e).get())
    return writeHeavyPolyline(e, out), "POLYLINE";
  if (OdDb2dVertex::cast(e).get() || OdDb3dPolylineVertex::cast(e).get())
    return writeVertex(e, out), "VERTEX";
  if (const OdDbRasterImage* x = OdDbRasterImage::cast(e).get()) {
    const bool wipeout = OdDbWipeout::cast(e).get() != nullptr;
    return writeImage(x, wipeout, out), wipeout ? "WIPEOUT" : "IMAGE";
  }
  if (const OdDbDimension* x = OdDbDimension::cast(e).get()) return writeDimension(x, out);
  if (const OdDbLeader* x = OdDbLeader::cast(e).get()) return writeLeader(x, out), "LEADER";
  if (const OdDbMline* x = OdDbMline::cast(e).get()) return writeMline(x, out), "MLINE";
  *commonOnly = true;
  return "*";
}
