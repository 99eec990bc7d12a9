/*
 * Represents a leader curve with a vertex list, spline and arrowhead and hook-line flags, a
 * normal, an annotation x direction, and a dimension style with per-object overrides of dimension
 * variables. OD_DIMVAR_DEFS expands to dimension-variable accessors with the owner type set by
 * OD_DIMVAR_OWNER just before it. getDimstyleData and setDimstyleData convert between a full style
 * record and the overrides stored relative to m_style. When defaults are set, a new leader takes
 * the database's current DIMSTYLE.
 */
#include "DbLeader.h"

#include "DbDatabase.h"
#include "DbDimVarOwner.h"

ODRX_DEFINE_MEMBERS(OdDbLeader, OdDbCurve, NEWOBJ_CONSTR)

#define OD_DIMVAR_OWNER OdDbLeader
OD_DIMVAR_DEFS(OD_DIMVAR_DEFINE_OWNER_ACCESSORS)
#undef OD_DIMVAR_OWNER

OdDbObjectId OdDbLeader::dimensionStyle() const { return odReadField(this, m_style); }
void OdDbLeader::setDimensionStyle(const OdDbObjectId& id) { odWriteField(this, m_style, id); }

void OdDbLeader::getDimstyleData(OdDbDimStyleTableRecord* record) const {
  assertReadEnabled();
  // This fills record with the effective values: the referenced style combined with the stored
  // overrides.
  odEffectiveDimVars(m_overrides, m_style, record);
}

void OdDbLeader::setDimstyleData(const OdDbDimStyleTableRecord* record) {
  assertWriteEnabled();
  // The record is reduced against m_style before storing. Changing the style afterwards keeps the
  // stored overrides but puts them on a different base.
  odStoreDimVarOverrides(m_overrides, odDimVarsTaken(record, m_style));
}

int OdDbLeader::numVertices() const { return int(odReadField(this, m_vertices).size()); }

OdGePoint3d OdDbLeader::vertexAt(int index) const {
  OdGePoint3d point;
  // An out-of-range index throws eInvalidIndex; it does not return a default point.
  if (odReadFieldAt(this, m_vertices, index, point) != eOk) throw OdError(eInvalidIndex);
  return point;
}

bool OdDbLeader::setVertexAt(int index, const OdGePoint3d& point) {
  // For an out-of-range index this returns false; it never appends.
  return odWriteFieldAt(this, m_vertices, index, point) == eOk;
}

bool OdDbLeader::appendVertex(const OdGePoint3d& point) {
  assertWriteEnabled();
  // Appending has no count limit and always reports success.
  m_vertices.append(point);
  return true;
}

bool OdDbLeader::isSplined() const { return odReadField(this, m_splined); }
void OdDbLeader::setToSplineLeader() { odWriteField(this, m_splined, true); }
void OdDbLeader::setToStraightLeader() { odWriteField(this, m_splined, false); }
bool OdDbLeader::hasArrowHead() const { return odReadField(this, m_arrowHead); }
void OdDbLeader::enableArrowHead() { odWriteField(this, m_arrowHead, true); }
void OdDbLeader::disableArrowHead() { odWriteField(this, m_arrowHead, false); }
bool OdDbLeader::hasHookLine() const { return odReadField(this, m_hookLine); }
void OdDbLeader::setHasHookLine(bool hook) { odWriteField(this, m_hookLine, hook); }
OdGeVector3d OdDbLeader::normal() const { return odReadField(this, m_normal); }
void OdDbLeader::setNormal(const OdGeVector3d& n) { odWriteField(this, m_normal, n); }
OdGeVector3d OdDbLeader::annotationXDir() const { return odReadField(this, m_xDir); }
void OdDbLeader::setAnnotationXDir(const OdGeVector3d& d) { odWriteField(this, m_xDir, d); }

void OdDbLeader::subSetDatabaseDefaults(OdDbDatabase* db) {
  OdDbCurve::subSetDatabaseDefaults(db);
  // Without a database, the style stays as it was.
  if (db) odStoreField(m_style, db->getDIMSTYLE());
}

void OdDbLeader::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbCurve::dwgOutFields(f);
  odWriteDimVarOverrides(f, m_overrides);
  f->wrId(m_style);
  // The count precedes the points, so a reader knows how many points follow.
  f->wrInt(m_vertices.size());
  for (const OdGePoint3d& p : m_vertices) f->wrPoint3d(p);
  f->wrBool(m_splined);
  f->wrBool(m_arrowHead);
  f->wrBool(m_hookLine);
  f->wrVector3d(m_normal);
  f->wrVector3d(m_xDir);
}
