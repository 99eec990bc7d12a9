/*
 * Defines polyline vertex entities. A 2D vertex holds a position, start and end widths, a bulge
 * and a type. A positioned vertex holds a 3D position, and a 3D polyline vertex writes that
 * position followed by its own type. Each dwgOutFields writes its parent's fields first.
 */
#include "DbVertex.h"

#include "DbFields.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbVertex, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDb2dVertex, OdDbVertex, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDb3dPolylineVertex, OdDbVertex, NEWOBJ_CONSTR)

OdGePoint3d OdDb2dVertex::position() const { return odReadField(this, m_position); }
// The polyline's elevation stays.
void OdDb2dVertex::setPosition(const OdGePoint3d& p) {
  // Only x and y come from p: with a stored z of 5, setPosition((1, 2, 9)) stores (1, 2, 5).
  odWriteField(this, m_position, OdGePoint3d(p.x, p.y, m_position.z));
}
double OdDb2dVertex::startWidth() const { return odReadField(this, m_startWidth); }
// Zero widths pass and negative ones are refused; the end width follows the same rule.
OdResult OdDb2dVertex::setStartWidth(double w) {
  return odWriteFieldIf(this, m_startWidth, w, odIsNonNegative(w));
}
double OdDb2dVertex::endWidth() const { return odReadField(this, m_endWidth); }
OdResult OdDb2dVertex::setEndWidth(double w) {
  return odWriteFieldIf(this, m_endWidth, w, odIsNonNegative(w));
}
double OdDb2dVertex::bulge() const { return odReadField(this, m_bulge); }
OdResult OdDb2dVertex::setBulge(double b) {
  // Any finite bulge passes, negative ones included; NaN and infinities are refused.
  return odWriteFieldIf(this, m_bulge, b, std::isfinite(b));
}
OdDb::Vertex2dType OdDb2dVertex::vertexType() const { return odReadField(this, m_type); }
void OdDb2dVertex::setVertexType(OdDb::Vertex2dType type) { odWriteField(this, m_type, type); }
void OdDb2dVertex::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbVertex::dwgOutFields(f);
  f->wrPoint3d(m_position);
  f->wrDouble(m_startWidth);
  f->wrDouble(m_endWidth);
  f->wrDouble(m_bulge);
  f->wrInt(m_type);
}

OdGePoint3d OdDbPositionedVertex::position() const { return odReadField(this, m_position); }
void OdDbPositionedVertex::setPosition(const OdGePoint3d& p) { odWriteField(this, m_position, p); }
void OdDbPositionedVertex::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbVertex::dwgOutFields(f);
  f->wrPoint3d(m_position);
}

OdDb::Vertex3dType OdDb3dPolylineVertex::vertexType() const { return odReadField(this, m_type); }
void OdDb3dPolylineVertex::setVertexType(OdDb::Vertex3dType type) { odWriteField(this, m_type, type); }
void OdDb3dPolylineVertex::dwgOutFields(OdDbDwgFiler* f) const {
  // Writes the position through the positioned vertex's output, then the type.
  OdDbPositionedVertex::dwgOutFields(f);
  f->wrInt(m_type);
}
