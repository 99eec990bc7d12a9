/*
 * Implements the view-related symbol table records. The abstract view record holds a 2D center,
 * height, width, target and a UCS id. The viewport record adds UCS icon and per-viewport UCS
 * flags, and the view record adds a paper space flag and a category name. The UCS record holds an
 * origin. Each dwgOutFields writes its parent's fields before its own.
 */
#include "DbViewTableRecords.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbAbstractViewTableRecord, OdDbSymbolTableRecord, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbViewportTableRecord, OdDbAbstractViewTableRecord, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbViewTableRecord, OdDbAbstractViewTableRecord, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbUCSTableRecord, OdDbSymbolTableRecord, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbViewportTable, OdDbSymbolTable, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbViewTable, OdDbSymbolTable, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbUCSTable, OdDbSymbolTable, NEWOBJ_CONSTR)

namespace {
// True only when both coordinates are finite, so a center with a NaN or infinite coordinate is
// refused.
bool finite(const OdGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

OdGePoint2d OdDbAbstractViewTableRecord::centerPoint() const { return odReadField(this, m_center); }
void OdDbAbstractViewTableRecord::setCenterPoint(const OdGePoint2d& value) {
  odWriteFieldIf(this, m_center, value, finite(value));
}
double OdDbAbstractViewTableRecord::height() const { return odReadField(this, m_height); }
// Height and width must be strictly positive; zero is refused.
OdResult OdDbAbstractViewTableRecord::setHeight(double value) {
  return odWriteFieldIf(this, m_height, value, odIsPositive(value));
}
double OdDbAbstractViewTableRecord::width() const { return odReadField(this, m_width); }
OdResult OdDbAbstractViewTableRecord::setWidth(double value) {
  return odWriteFieldIf(this, m_width, value, odIsPositive(value));
}
OdGePoint3d OdDbAbstractViewTableRecord::target() const { return odReadField(this, m_target); }
void OdDbAbstractViewTableRecord::setTarget(const OdGePoint3d& value) { odWriteField(this, m_target, value); }
// Returns the id stored by setUcs.
OdDbObjectId OdDbAbstractViewTableRecord::ucsName() const { return odReadField(this, m_ucs); }
void OdDbAbstractViewTableRecord::setUcs(const OdDbObjectId& value) { odWriteField(this, m_ucs, value); }

void OdDbAbstractViewTableRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSymbolTableRecord::dwgOutFields(f);
  f->wrPoint2d(m_center);
  f->wrDouble(m_height);
  f->wrDouble(m_width);
  f->wrPoint3d(m_target);
  f->wrId(m_ucs);
}

bool OdDbViewportTableRecord::iconEnabled() const { return odReadField(this, m_iconEnabled); }
void OdDbViewportTableRecord::setIconEnabled(bool value) { odWriteField(this, m_iconEnabled, value); }
bool OdDbViewportTableRecord::iconAtOrigin() const { return odReadField(this, m_iconAtOrigin); }
void OdDbViewportTableRecord::setIconAtOrigin(bool value) { odWriteField(this, m_iconAtOrigin, value); }
bool OdDbViewportTableRecord::isUcsSavedWithViewport() const { return odReadField(this, m_ucsPerViewport); }
void OdDbViewportTableRecord::setUcsPerViewport(bool value) { odWriteField(this, m_ucsPerViewport, value); }

void OdDbViewportTableRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbAbstractViewTableRecord::dwgOutFields(f);
  f->wrBool(m_iconEnabled);
  f->wrBool(m_iconAtOrigin);
  f->wrBool(m_ucsPerViewport);
}

bool OdDbViewTableRecord::isPaperspaceView() const { return odReadField(this, m_paperspace); }
void OdDbViewTableRecord::setIsPaperspaceView(bool value) { odWriteField(this, m_paperspace, value); }
OdString OdDbViewTableRecord::getCategoryName() const { return odReadField(this, m_category); }
// Any string, empty included, is stored, and eOk is always returned.
OdResult OdDbViewTableRecord::setCategoryName(const OdString& value) {
  odWriteField(this, m_category, value);
  return eOk;
}

// The flag and category follow the shared view fields.
void OdDbViewTableRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbAbstractViewTableRecord::dwgOutFields(f);
  f->wrBool(m_paperspace);
  f->wrString(m_category);
}

OdGePoint3d OdDbUCSTableRecord::origin() const { return odReadField(this, m_origin); }
void OdDbUCSTableRecord::setOrigin(const OdGePoint3d& value) { odWriteField(this, m_origin, value); }

void OdDbUCSTableRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSymbolTableRecord::dwgOutFields(f);
  f->wrPoint3d(m_origin);
}
