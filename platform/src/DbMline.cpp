/*
 * Holds a multiline made of a style, a copy of the style's element offsets, a justification, a
 * scale, a normal and a vertex list. m_elementPoints keeps one array per vertex, with one point
 * per element. rebuild recomputes m_elementPoints from scratch. setStyle, appendSeg and
 * moveVertexAt call rebuild, while setJustification and setScale do not, so their effect shows
 * only at the next of those calls. Offsets are measured from the justification line, which rebuild
 * moves to the largest or smallest offset for top or bottom.
 */
#include "DbMline.h"

#include "DbFields.h"

#include <algorithm>
#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbMline, OdDbEntity, NEWOBJ_CONSTR)

OdDbObjectId OdDbMline::style() const { return odReadField(this, m_style); }
OdResult OdDbMline::setStyle(const OdDbObjectId& styleId) {
  assertWriteEnabled();
  OdDbObjectPtr obj = styleId.openObject();
  OdDbMlineStylePtr style = OdDbMlineStyle::cast(obj.get());
  // The id must open as an mline style with at least one element; otherwise nothing changes.
  if (style.isNull() || style->numElements() == 0) return eInvalidInput;
  odStoreField(m_style, styleId);
  // The offsets are copied, so later edits to the style reach this mline only through another
  // setStyle.
  m_offsets.clear();
  for (int i = 0; i < style->numElements(); ++i) m_offsets.append(style->elementOffset(i));
  rebuild();
  return eOk;
}
Mline::MlineJustification OdDbMline::justification() const { return odReadField(this, m_justification); }
OdResult OdDbMline::setJustification(Mline::MlineJustification justification) {
  return odWriteFieldIf(this, m_justification, justification,
                        justification == Mline::kTop || justification == Mline::kZero ||
                            justification == Mline::kBottom);
}
double OdDbMline::scale() const { return odReadField(this, m_scale); }
OdResult OdDbMline::setScale(double scale) {
  return odWriteFieldIf(this, m_scale, scale, std::isfinite(scale));
}
OdGeVector3d OdDbMline::normal() const { return odReadField(this, m_normal); }
int OdDbMline::numVertices() const { return int(odReadField(this, m_vertices).size()); }
OdGePoint3d OdDbMline::vertexAt(int index) const {
  OdGePoint3d point;
  odReadFieldAt(this, m_vertices, index, point);
  return point;
}
OdResult OdDbMline::appendSeg(const OdGePoint3d& point) {
  assertWriteEnabled();
  m_vertices.append(point);
  rebuild();
  return eOk;
}
OdResult OdDbMline::moveVertexAt(int index, const OdGePoint3d& point) {
  assertWriteEnabled();
  // A bad index returns eInvalidIndex without touching the vertices.
  if (index < 0 || index >= numVertices()) return eInvalidIndex;
  m_vertices[unsigned(index)] = point;
  rebuild();
  return eOk;
}
OdGePoint3dArray OdDbMline::elementPointsAt(int index) const {
  assertReadEnabled();
  // An out-of-range index gives an empty array.
  return index >= 0 && index < int(m_elementPoints.size()) ? m_elementPoints[unsigned(index)] : OdGePoint3dArray();
}

// Each element runs at its offset from the justification line, mitred at
// the vertices: the offset grows by 1 / cos of half the turn.
void OdDbMline::rebuild() {
  double shift = 0.0;
  // With offsets {0.5, -0.5}, top justification shifts by 0.5, so the elements lie at 0 and -1
  // from the vertices.
  if (m_justification == Mline::kTop) shift = *std::max_element(m_offsets.begin(), m_offsets.end());
  if (m_justification == Mline::kBottom) shift = *std::min_element(m_offsets.begin(), m_offsets.end());
  const unsigned n = m_vertices.size();
  m_elementPoints.clear();
  for (unsigned i = 0; i < n; ++i) {
    // Each vertex takes the directions of its incoming and outgoing segments, and an end vertex
    // borrows the one it has. A lone vertex, or coincident points, falls back to the X axis.
    OdGeVector3d in = i > 0 ? (m_vertices[i] - m_vertices[i - 1]).normal() : OdGeVector3d();
    OdGeVector3d out = i + 1 < n ? (m_vertices[i + 1] - m_vertices[i]).normal() : OdGeVector3d();
    if (in.isZeroLength()) in = out;
    if (out.isZeroLength()) out = in;
    if (in.isZeroLength()) in = out = OdGeVector3d::kXAxis;
    const OdGeVector3d leftIn = m_normal.crossProduct(in), leftOut = m_normal.crossProduct(out);
    OdGeVector3d miter = (leftIn + leftOut).normal();
    // This is the cosine of half the turn between the two segments.
    const double cosHalf = miter.dotProduct(leftOut);
    if (miter.isZeroLength() || cosHalf < 1e-6) miter = leftOut;  // doubling back: no mitre
    // At a 90° turn, cosHalf is about 0.707 and stretch about 1.414, so an offset of 1 lies about
    // 1.414 from the vertex along the bisector.
    const double stretch = miter == leftOut ? 1.0 : 1.0 / cosHalf;
    OdGePoint3dArray points;
    for (double offset : m_offsets) points.append(m_vertices[i] + miter * ((offset - shift) * m_scale * stretch));
    m_elementPoints.append(points);
  }
}

void OdDbMline::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrId(m_style);
  for (double o : m_offsets) f->wrDouble(o);
  f->wrInt(m_justification);
  f->wrDouble(m_scale);
  f->wrVector3d(m_normal);
  for (const OdGePoint3d& p : m_vertices) f->wrPoint3d(p);
  // Every element point is written, vertex by vertex, with one point per element.
  for (const OdGePoint3dArray& points : m_elementPoints)
    for (const OdGePoint3d& p : points) f->wrPoint3d(p);
}
