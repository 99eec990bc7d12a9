/*
 * Holds an annotation entity's location, text and orientation, together with a dimension style id
 * and a set of dimension-variable overrides. The macro block generates the per-variable accessors.
 * getDimstyleData combines the overrides with the style into a record, and setDimstyleData stores
 * as overrides what odDimVarsTaken derives from a record and the current style. The style is
 * seeded from the database's DIMSTYLE when database defaults are applied.
 */
#include "DbFcf.h"

#include "DbDatabase.h"
#include "DbDimVarOwner.h"

ODRX_DEFINE_MEMBERS(OdDbFcf, OdDbEntity, NEWOBJ_CONSTR)

#define OD_DIMVAR_OWNER OdDbFcf
OD_DIMVAR_DEFS(OD_DIMVAR_DEFINE_OWNER_ACCESSORS)
#undef OD_DIMVAR_OWNER

OdDbObjectId OdDbFcf::dimensionStyle() const { return odReadField(this, m_style); }
// Only the style id changes; the stored overrides stay and are combined with the new style on the
// next getDimstyleData.
void OdDbFcf::setDimensionStyle(const OdDbObjectId& id) { odWriteField(this, m_style, id); }

void OdDbFcf::getDimstyleData(OdDbDimStyleTableRecord* record) const {
  assertReadEnabled();
  // The record is filled from both the overrides and the style, so it depends on the style held at
  // the time of the call.
  odEffectiveDimVars(m_overrides, m_style, record);
}

void OdDbFcf::setDimstyleData(const OdDbDimStyleTableRecord* record) {
  assertWriteEnabled();
  // The stored overrides are derived against m_style as it is now, so changing the style
  // afterwards leaves them computed against the old one.
  odStoreDimVarOverrides(m_overrides, odDimVarsTaken(record, m_style));
}

OdGePoint3d OdDbFcf::location() const { return odReadField(this, m_location); }
void OdDbFcf::setLocation(const OdGePoint3d& p) { odWriteField(this, m_location, p); }
OdString OdDbFcf::text() const { return odReadField(this, m_text); }
void OdDbFcf::setText(const OdString& t) { odWriteField(this, m_text, t); }
OdGeVector3d OdDbFcf::normal() const { return odReadField(this, m_normal); }
OdGeVector3d OdDbFcf::direction() const { return odReadField(this, m_direction); }
// Normal and direction are stored as given, with no normalizing or perpendicularity check.
void OdDbFcf::setOrientation(const OdGeVector3d& n, const OdGeVector3d& d) {
  odWriteField(this, m_normal, n);
  odWriteField(this, m_direction, d);
}

void OdDbFcf::subSetDatabaseDefaults(OdDbDatabase* db) {
  OdDbEntity::subSetDatabaseDefaults(db);
  // A null database leaves the style unchanged; through setDatabaseDefaults this hook is only
  // reached with a database.
  if (db) odStoreField(m_style, db->getDIMSTYLE());
}

void OdDbFcf::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  // The overrides are written before the style id, then the geometry and text.
  odWriteDimVarOverrides(f, m_overrides);
  f->wrId(m_style);
  f->wrPoint3d(m_location);
  f->wrString(m_text);
  f->wrVector3d(m_normal);
  f->wrVector3d(m_direction);
}
