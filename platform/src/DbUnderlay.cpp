/*
 * Models underlays. A definition names a source file and an item and, once loaded, holds that
 * item's 2D extents; getUnderlayItem hands out a fresh item object built from those values. A
 * reference points at a definition by id and places it through position, scale, rotation and
 * normal, which transform combines into one matrix. It also keeps contrast, fade and display
 * flags, a clip boundary and a list of layer states. PDF and DGN definitions and references are
 * registered as subclasses.
 */
#include "DbUnderlay.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbUnderlayItem, OdRxObject, RXIMPL_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbUnderlayDefinition, OdDbObject, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbPdfDefinition, OdDbUnderlayDefinition, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbDgnDefinition, OdDbUnderlayDefinition, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbUnderlayReference, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbPdfReference, OdDbUnderlayReference, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbDgnReference, OdDbUnderlayReference, NEWOBJ_CONSTR)

OdString OdDbUnderlayDefinition::getSourceFileName() const { return odReadField(this, m_sourceFile); }
void OdDbUnderlayDefinition::setSourceFileName(const OdString& value) { odWriteField(this, m_sourceFile, value); }
OdString OdDbUnderlayDefinition::getItemName() const { return odReadField(this, m_itemName); }
void OdDbUnderlayDefinition::setItemName(const OdString& value) { odWriteField(this, m_itemName, value); }
// Copies out the bounds stored by set and always reports eOk.
OdResult OdDbUnderlayItem::getExtents(OdGePoint2d& min, OdGePoint2d& max) const {
  min = m_min;
  max = m_max;
  return eOk;
}
// Plain assignment with no checks; min and max are kept as given, even if reversed.
void OdDbUnderlayItem::set(const OdString& name, const OdGePoint2d& min, const OdGePoint2d& max) {
  m_name = name;
  m_min = min;
  m_max = max;
}

bool OdDbUnderlayDefinition::isLoaded() const { return odReadField(this, m_loaded); }
// Returns null while unloaded. Otherwise it builds a new item on each call, so changing that item
// never reaches the definition.
OdDbUnderlayItemPtr OdDbUnderlayDefinition::getUnderlayItem() const {
  if (!odReadField(this, m_loaded)) return OdDbUnderlayItemPtr();
  OdDbUnderlayItemPtr item = OdDbUnderlayItem::createObject();
  item->set(m_itemName, m_extentsMin, m_extentsMax);
  return item;
}
// Only records the extents it is given; nothing here reads the source file.
void OdDbUnderlayDefinition::load(const OdGePoint2d& extentsMin, const OdGePoint2d& extentsMax) {
  assertWriteEnabled();
  odStoreField(m_loaded, true);
  odStoreField(m_extentsMin, extentsMin);
  odStoreField(m_extentsMax, extentsMax);
}
// Resets the extents to default points so that an unloaded definition carries no stale bounds.
void OdDbUnderlayDefinition::unload() {
  assertWriteEnabled();
  odStoreField(m_loaded, false);
  odStoreField(m_extentsMin, OdGePoint2d());
  odStoreField(m_extentsMax, OdGePoint2d());
}

bool OdDbUnderlayReference::isAdjustedForBackground() const { return odReadField(this, m_adjustedForBackground); }
void OdDbUnderlayReference::setIsAdjustedForBackground(bool value) {
  odWriteField(this, m_adjustedForBackground, value);
}
// The count is the size of the stored layer array, so indices run from 0 to this value minus one.
int OdDbUnderlayReference::underlayLayerCount() const { return int(odReadField(this, m_layers).size()); }
OdResult OdDbUnderlayReference::getUnderlayLayer(int index, OdUnderlayLayer& layer) const {
  return odReadFieldAt(this, m_layers, index, layer);
}
OdResult OdDbUnderlayReference::setUnderlayLayer(int index, const OdUnderlayLayer& layer) {
  return odWriteFieldAt(this, m_layers, index, layer);
}
void OdDbUnderlayReference::setUnderlayLayers(const OdArray<OdUnderlayLayer>& layers) {
  odWriteField(this, m_layers, layers);
}

OdDbObjectId OdDbUnderlayReference::definitionId() const { return odReadField(this, m_definition); }
void OdDbUnderlayReference::setDefinitionId(const OdDbObjectId& value) { odWriteField(this, m_definition, value); }
OdGePoint3d OdDbUnderlayReference::position() const { return odReadField(this, m_position); }
void OdDbUnderlayReference::setPosition(const OdGePoint3d& value) { odWriteField(this, m_position, value); }
OdGeScale3d OdDbUnderlayReference::scaleFactors() const { return odReadField(this, m_scale); }
void OdDbUnderlayReference::setScaleFactors(const OdGeScale3d& value) { odWriteField(this, m_scale, value); }
double OdDbUnderlayReference::rotation() const { return odReadField(this, m_rotation); }
void OdDbUnderlayReference::setRotation(double value) { odWriteField(this, m_rotation, value); }
bool OdDbUnderlayReference::isMonochrome() const { return odReadField(this, m_monochrome); }
void OdDbUnderlayReference::setIsMonochrome(bool value) { odWriteField(this, m_monochrome, value); }
bool OdDbUnderlayReference::isOn() const { return odReadField(this, m_on); }
void OdDbUnderlayReference::setIsOn(bool value) { odWriteField(this, m_on, value); }
bool OdDbUnderlayReference::isClipped() const { return odReadField(this, m_clipped); }
void OdDbUnderlayReference::setIsClipped(bool value) { odWriteField(this, m_clipped, value); }
OdGePoint2dArray OdDbUnderlayReference::clipBoundary() const { return odReadField(this, m_clipBoundary); }
void OdDbUnderlayReference::setClipBoundary(const OdGePoint2dArray& value) { odWriteField(this, m_clipBoundary, value); }

void OdDbUnderlayDefinition::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_sourceFile);
  f->wrString(m_itemName);
  f->wrBool(m_loaded);
  f->wrPoint2d(m_extentsMin);
  f->wrPoint2d(m_extentsMax);
}

OdGeVector3d OdDbUnderlayReference::normal() const { return odReadField(this, m_normal); }
// A zero vector is ignored and the old normal stays; any other vector is stored at length 1.
void OdDbUnderlayReference::setNormal(const OdGeVector3d& normal) {
  assertWriteEnabled();
  if (!normal.isZeroLength()) odStoreField(m_normal, normal.normal());
}
// A point is scaled first, then rotated about Z, then carried from the normal's plane into world
// space, then moved to the position. The rotation is therefore measured in the underlay's own
// plane.
OdGeMatrix3d OdDbUnderlayReference::transform() const {
  assertReadEnabled();
  return OdGeMatrix3d::translation(m_position.asVector()) * OdGeMatrix3d::planeToWorld(m_normal) *
         OdGeMatrix3d::rotation(m_rotation, OdGeVector3d::kZAxis) * OdGeMatrix3d::scaling(m_scale);
}

OdUInt8 OdDbUnderlayReference::contrast() const { return odReadField(this, m_contrast); }
// Contrast and fade are percentages.
OdResult OdDbUnderlayReference::setContrast(OdUInt8 contrast) {
  return odWriteFieldIf(this, m_contrast, contrast, contrast <= 100);
}
OdUInt8 OdDbUnderlayReference::fade() const { return odReadField(this, m_fade); }
OdResult OdDbUnderlayReference::setFade(OdUInt8 fade) { return odWriteFieldIf(this, m_fade, fade, fade <= 100); }

// After the flags come the clip boundary points, the background flag, and then each layer as its
// name and state.
void OdDbUnderlayReference::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrId(m_definition);
  f->wrPoint3d(m_position);
  f->wrScale3d(m_scale);
  f->wrDouble(m_rotation);
  f->wrVector3d(m_normal);
  f->wrInt(m_contrast);
  f->wrInt(m_fade);
  f->wrBool(m_monochrome);
  f->wrBool(m_on);
  f->wrBool(m_clipped);
  for (const OdGePoint2d& p : m_clipBoundary) f->wrPoint2d(p);
  f->wrBool(m_adjustedForBackground);
  for (const OdUnderlayLayer& layer : m_layers) {
    f->wrString(layer.name());
    f->wrInt(layer.state());
  }
}
