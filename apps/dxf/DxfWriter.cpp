#include "DxfWriter.h"

#include "DxfGroups.h"

#include <charconv>
#include <cmath>
#include <string_view>

using namespace fxdxf;

int FxDxfVersionNumber(std::string_view acadver) {
  if (acadver.size() != 6 || acadver.substr(0, 2) != "AC") return 1009;
  return toInt(acadver.substr(2));
}

std::string FxDxfReal(double v) {
  if (!std::isfinite(v)) v = 0.0;
  if (v == 0.0) v = 0.0;  // no "-0.0"
  char buffer[32];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v);
  std::string s(buffer, r.ptr);
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

void FxDxfOut::text(int code, const OdString& s) {
  std::string bytes;
  for (const wchar_t c : std::wstring(s.c_str())) {
    const unsigned u = unsigned(c);
    if (u < 0x80) {
      bytes += char(u);
    } else if (m_pre2007 || u > 0xFFFF) {
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\U+%04X", u > 0xFFFF ? 0xFFFDu : u);
      bytes += escape;
    } else if (u < 0x800) {
      bytes += char(0xC0 | (u >> 6));
      bytes += char(0x80 | (u & 0x3F));
    } else {
      bytes += char(0xE0 | (u >> 12));
      bytes += char(0x80 | ((u >> 6) & 0x3F));
      bytes += char(0x80 | (u & 0x3F));
    }
  }
  raw(code, std::move(bytes));
}

void FxDxfOut::real(int code, double v) { raw(code, FxDxfReal(v)); }

void FxDxfOut::integer(int code, long long v, int mask) {
  raw(code, std::to_string(v));
  m_groups.back().mask = mask;
}

void FxDxfOut::point(int code, const OdGePoint3d& p) {
  real(code, p.x);
  real(code + 10, p.y);
  real(code + 20, p.z);
}

void FxDxfOut::point2d(int code, double x, double y) {
  real(code, x);
  real(code + 10, y);
}

void FxDxfOut::since(int version, const char* property) {
  m_groups.back().since = version;
  m_groups.back().property = property;
}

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

constexpr int kR2000 = 1015, kR2004 = 1018;

// The name of the record the object refers to, erased or not.
OdString recordName(const OdDbObjectId& id) {
  OdDbObjectPtr object = id.openObject(OdDb::kForRead, true);
  const OdDbSymbolTableRecord* record = OdDbSymbolTableRecord::cast(object.get()).get();
  return record ? record->getName() : OdString();
}

// The groups the reader's setCommon reads.
void writeCommon(const OdDbEntity* e, FxDxfOut& out) {
  out.subclass("AcDbEntity");
  out.text(8, e->layer());
  const OdString type = e->linetypeId().isNull() ? OdString(L"ByLayer") : recordName(e->linetypeId());
  out.text(6, type.isEmpty() ? OdString(L"ByLayer") : type);
  const OdCmColor c = e->color();
  if (c.isByColor()) {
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
    out.integer(440, t.isByBlock() ? 0x1000000 : 0x2000000 | t.alpha());
    out.since(kR2004, "Transparency");
  }
}

void writeNormal(const OdGeVector3d& n, FxDxfOut& out) { out.point(210, OdGePoint3d() + n); }

// World coordinates to those of the normal's plane, as the file keeps them.
OdGePoint3d ocs(const OdGePoint3d& p, const OdGeVector3d& n) {
  if (n.isEqualTo(OdGeVector3d::kZAxis)) return p;
  OdGePoint3d q = p;
  return q.transformBy(OdGeMatrix3d::planeToWorld(n).inverse());
}

double degrees(double radians) { return radians / kDegree; }

void writeLine(const OdDbLine* e, FxDxfOut& out) {
  out.subclass("AcDbLine");
  out.real(39, e->thickness());
  out.point(10, e->startPoint());
  out.point(11, e->endPoint());
  writeNormal(e->normal(), out);
}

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
  out.subclass("AcDbCircle");
  out.real(39, e->thickness());
  out.point(10, ocs(e->center(), e->normal()));
  out.real(40, e->radius());
  writeNormal(e->normal(), out);
}

void writeArc(const OdDbArc* e, FxDxfOut& out) {
  writeCircle(e, out);
  out.subclass("AcDbArc");
  out.real(50, degrees(e->startAngle()));
  out.real(51, degrees(e->endAngle()));
}

// The parameters (41, 42) of the ellipse's angles: on the circle before it
// is scaled by the ratio; a whole ellipse from 0 to a turn.
void writeEllipse(const OdDbEllipse* e, FxDxfOut& out) {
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
  if (const OdDbAttribute* a = OdDbAttribute::cast(e).get()) {
    out.subclass("AcDbAttribute");
    out.text(2, a->tag());
    out.integer(70, (a->isInvisible() ? 1 : 0) | (a->isConstant() ? 2 : 0), 3);
    out.integer(74, e->verticalMode());
  } else {
    out.subclass(name);
    out.integer(73, e->verticalMode());
  }
}

void writeInsert(const OdDbBlockReference* e, FxDxfOut& out) {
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

void writeLayer(const OdDbLayerTableRecord* l, FxDxfOut& out) {
  out.subclass("AcDbLayerTableRecord");
  out.text(2, l->getName());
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

}  // namespace

std::string FxDxfWriteObject(const OdDbObject* object, FxDxfOut& out, bool* commonOnly) {
  *commonOnly = false;
  if (const OdDbLayerTableRecord* l = OdDbLayerTableRecord::cast(object).get()) {
    writeLayer(l, out);
    return "LAYER";
  }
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
  if (OdDbAttributeDefinition::cast(e).get()) {
    *commonOnly = true;
    return "ATTDEF";
  }
  if (const OdDbText* x = OdDbText::cast(e).get()) return writeText(x, "AcDbText", out), "TEXT";
  if (const OdDbBlockReference* x = OdDbBlockReference::cast(e).get()) return writeInsert(x, out), "INSERT";
  *commonOnly = true;
  return "*";
}
