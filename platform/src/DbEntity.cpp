/*
 * Implements the properties shared by every drawable object (color, layer, linetype, linetype
 * scale, plot style name, line weight, transparency and visibility), plus the curve base and a
 * straight line. Getters read through odReadField, which checks read access. Setters go through
 * the write helpers, which check write access and store a value only when it differs from the one
 * held. A setter given doSubents passes its argument on through forEachSubentity as a captureless
 * function and an untyped pointer, so only classes that override forEachSubentity spread changes.
 * setDatabaseDefaults fills the layer and linetype first and then calls the subSetDatabaseDefaults
 * hook.
 */
#include "DbDatabase.h"
#include "DbFields.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbEntity, OdDbObject, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbCurve, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbLine, OdDbCurve, NEWOBJ_CONSTR)

namespace {
// True only when the id opens to an object of cls or a class derived from it; a null id or a
// failed open gives false.
bool opensAs(const OdDbObjectId& id, const OdRxClass* cls) {
  OdDbObjectPtr obj = id.openObject();
  return obj.get() && obj->isKindOf(cls);
}
}  // namespace

OdDbEntity::OdDbEntity() = default;

void OdDbEntity::setDatabaseDefaults(OdDbDatabase* db) {
  assertWriteEnabled();
  // With no database nothing is changed and the subclass hook is not called, so overriders never
  // see a null database from this path.
  if (!db) return;
  odStoreField(m_layerId, db->getLayerZeroId());
  odStoreField(m_linetypeId, db->getLinetypeByLayerId());
  // The hook runs after the base layer and linetype are stored; an override such as OdDbFcf's
  // calls the base hook and then sets its own fields.
  subSetDatabaseDefaults(db);
}

void OdDbEntity::subSetDatabaseDefaults(OdDbDatabase*) {}

// The base entity has no subentities, so every doSubents flag is a no-op unless a subclass
// overrides this.
void OdDbEntity::forEachSubentity(void (*)(OdDbEntity*, const void*), const void*) {}

OdCmColor OdDbEntity::color() const { return odReadField(this, m_color); }

OdResult OdDbEntity::setColor(const OdCmColor& color, bool doSubents) {
  // Only an ACI color is range-checked: its index must be 1 to 255, so 0 or 256 gives valid false
  // and eInvalidInput; a color of any other method passes.
  const bool valid = !color.isByACI() || (color.colorIndex() >= 1 && color.colorIndex() <= 255);
  // A rejected color writes nothing and also skips the subentities.
  if (odWriteFieldIf(this, m_color, color, valid) != eOk) return eInvalidInput;
  // The captureless lambda converts to the plain function pointer; the color travels as const
  // void*, is cast back, and each subentity recurses with doSubents true.
  if (doSubents)
    forEachSubentity([](OdDbEntity* e, const void* c) { e->setColor(*static_cast<const OdCmColor*>(c), true); },
                     &color);
  return eOk;
}

OdDbObjectId OdDbEntity::layerId() const { return odReadField(this, m_layerId); }

// Gives an empty string when the id is null, fails to open, or is not a symbol table record.
OdString OdDbEntity::layer() const {
  OdDbObjectPtr rec = layerId().openObject();
  OdDbSymbolTableRecordPtr layer = OdDbSymbolTableRecord::cast(rec.get());
  return layer.get() ? layer->getName() : OdString();
}

// The checks run in order (write access, null id, class, hidden layer), and each failure returns
// before anything is stored.
OdResult OdDbEntity::setLayer(const OdDbObjectId& id, bool doSubents, bool allowHiddenLayer) {
  assertWriteEnabled();
  if (id.isNull()) return eNullObjectId;
  OdDbObjectPtr obj = id.openObject();
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(obj.get());
  if (layer.isNull()) return eNotThatKindOfClass;
  // A hidden layer is taken only when the caller allows it; subentities are then always passed
  // true, so they follow the owner onto that layer.
  if (layer->isHidden() && !allowHiddenLayer) return eInvalidInput;
  odStoreField(m_layerId, id);
  if (doSubents)
    forEachSubentity(
        [](OdDbEntity* e, const void* l) { e->setLayer(*static_cast<const OdDbObjectId*>(l), true, true); }, &id);
  return eOk;
}

OdDbObjectId OdDbEntity::linetypeId() const { return odReadField(this, m_linetypeId); }

OdString OdDbEntity::linetype() const {
  OdDbObjectPtr rec = linetypeId().openObject();
  OdDbSymbolTableRecordPtr lt = OdDbSymbolTableRecord::cast(rec.get());
  return lt.get() ? lt->getName() : OdString();
}

OdResult OdDbEntity::setLinetype(const OdDbObjectId& id, bool doSubents) {
  assertWriteEnabled();
  if (id.isNull()) return eNullObjectId;
  // Unlike setLayer, there is no hidden check: any linetype table record is accepted.
  if (!opensAs(id, OdDbLinetypeTableRecord::desc())) return eNotThatKindOfClass;
  odStoreField(m_linetypeId, id);
  if (doSubents)
    forEachSubentity([](OdDbEntity* e, const void* l) { e->setLinetype(*static_cast<const OdDbObjectId*>(l), true); },
                     &id);
  return eOk;
}

double OdDbEntity::linetypeScale() const { return odReadField(this, m_linetypeScale); }

OdResult OdDbEntity::setLinetypeScale(double scale, bool doSubents) {
  // The scale must be positive and finite, so 0, a negative value, NaN or infinity gives
  // eInvalidInput with nothing written.
  if (odWriteFieldIf(this, m_linetypeScale, scale, odIsPositive(scale)) != eOk) return eInvalidInput;
  if (doSubents)
    forEachSubentity([](OdDbEntity* e, const void* s) { e->setLinetypeScale(*static_cast<const double*>(s), true); },
                     &scale);
  return eOk;
}

OdString OdDbEntity::plotStyleName() const { return odReadField(this, m_plotStyleName); }

// The name is stored with no validation and no result.
void OdDbEntity::setPlotStyleName(const OdString& name, bool doSubents) {
  odWriteField(this, m_plotStyleName, name);
  if (doSubents)
    forEachSubentity(
        [](OdDbEntity* e, const void* n) { e->setPlotStyleName(*static_cast<const OdString*>(n), true); }, &name);
}

OdDb::LineWeight OdDbEntity::lineWeight() const { return odReadField(this, m_lineWeight); }

OdResult OdDbEntity::setLineWeight(OdDb::LineWeight weight, bool doSubents) {
  // Validity is decided by OdDb::isValidLineWeight; a rejected weight also skips the subentities.
  if (odWriteFieldIf(this, m_lineWeight, weight, OdDb::isValidLineWeight(weight)) != eOk) return eInvalidInput;
  if (doSubents)
    forEachSubentity(
        [](OdDbEntity* e, const void* w) { e->setLineWeight(*static_cast<const OdDb::LineWeight*>(w), true); },
        &weight);
  return eOk;
}

OdCmTransparency OdDbEntity::transparency() const { return odReadField(this, m_transparency); }

void OdDbEntity::setTransparency(const OdCmTransparency& t, bool doSubents) {
  odWriteField(this, m_transparency, t);
  if (doSubents)
    forEachSubentity(
        [](OdDbEntity* e, const void* v) { e->setTransparency(*static_cast<const OdCmTransparency*>(v), true); }, &t);
}

bool OdDbEntity::visibility() const { return odReadField(this, m_visible); }

// The second parameter is ignored, so visibility never reaches subentities.
void OdDbEntity::setVisibility(bool visible, bool) { odWriteField(this, m_visible, visible); }

// The write order is the stored layout: base object fields first, then these; transparency is
// split into its method and its alpha.
void OdDbEntity::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrColor(m_color);
  f->wrId(m_layerId);
  f->wrId(m_linetypeId);
  f->wrDouble(m_linetypeScale);
  f->wrString(m_plotStyleName);
  f->wrInt(m_lineWeight);
  f->wrInt(m_transparency.method());
  f->wrInt(m_transparency.alpha());
  f->wrBool(m_visible);
}

// Curve queries report eNotApplicable unless a subclass answers them.
OdResult OdDbCurve::getStartPoint(OdGePoint3d&) const { return eNotApplicable; }
OdResult OdDbCurve::getEndPoint(OdGePoint3d&) const { return eNotApplicable; }
OdResult OdDbCurve::getArea(double&) const { return eNotApplicable; }
OdResult OdDbCurve::getEndParam(double&) const { return eNotApplicable; }
OdResult OdDbCurve::getDistAtParam(double, double&) const { return eNotApplicable; }

OdGePoint3d OdDbLine::startPoint() const { return odReadField(this, m_start); }
void OdDbLine::setStartPoint(const OdGePoint3d& p) { odWriteField(this, m_start, p); }
OdGePoint3d OdDbLine::endPoint() const { return odReadField(this, m_end); }
void OdDbLine::setEndPoint(const OdGePoint3d& p) { odWriteField(this, m_end, p); }
double OdDbLine::thickness() const { return odReadField(this, m_thickness); }
void OdDbLine::setThickness(double t) { odWriteField(this, m_thickness, t); }
OdGeVector3d OdDbLine::normal() const { return odReadField(this, m_normal); }
void OdDbLine::setNormal(const OdGeVector3d& n) { odWriteField(this, m_normal, n); }
// A line always has both ends, so this and getEndPoint always return eOk.
OdResult OdDbLine::getStartPoint(OdGePoint3d& p) const {
  p = startPoint();
  return eOk;
}
OdResult OdDbLine::getEndPoint(OdGePoint3d& p) const {
  p = endPoint();
  return eOk;
}
// The start, end, thickness and normal follow whatever OdDbCurve::dwgOutFields writes.
void OdDbLine::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbCurve::dwgOutFields(f);
  f->wrPoint3d(m_start);
  f->wrPoint3d(m_end);
  f->wrDouble(m_thickness);
  f->wrVector3d(m_normal);
}
