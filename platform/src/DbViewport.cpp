/*
 * Holds scale objects and the viewport entity. OdDbAnnotationScale is a plain object with a name
 * and paper and drawing units, whose ratio getScale gives; OdDbScale keeps the same values as a
 * database object. The viewport keeps its frame, view, flags and scale choices, and copies an
 * annotation scale's name and units into its own fields. It also keeps a list of layer ids frozen
 * in it, and dwgOutFields writes all of this in a fixed order.
 */
#include "DbViewport.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbAnnotationScale, OdRxObject, RXIMPL_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbScale, OdDbObject, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbViewport, OdDbEntity, NEWOBJ_CONSTR)

OdString OdDbScale::scaleName() const { return odReadField(this, m_name); }
void OdDbScale::setScaleName(const OdString& name) { odWriteField(this, m_name, name); }
double OdDbScale::paperUnits() const { return odReadField(this, m_paperUnits); }
double OdDbScale::drawingUnits() const { return odReadField(this, m_drawingUnits); }
// Both values are checked before either is stored, so a failing call changes neither; zero and
// negative units pass.
OdResult OdDbScale::setUnits(double paperUnits, double drawingUnits) {
  assertWriteEnabled();
  if (!std::isfinite(paperUnits) || !std::isfinite(drawingUnits)) return eInvalidInput;
  odStoreField(m_paperUnits, paperUnits);
  odStoreField(m_drawingUnits, drawingUnits);
  return eOk;
}
void OdDbScale::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_name);
  f->wrDouble(m_paperUnits);
  f->wrDouble(m_drawingUnits);
}

OdGePoint3d OdDbViewport::centerPoint() const { return odReadField(this, m_center); }
// Point setters need every coordinate finite, while width, height and custom scale must be
// positive.
OdResult OdDbViewport::setCenterPoint(const OdGePoint3d& v) { return odWriteFieldIf(this, m_center, v, odgeIsFinite(v)); }
double OdDbViewport::width() const { return odReadField(this, m_width); }
OdResult OdDbViewport::setWidth(double v) { return odWriteFieldIf(this, m_width, v, odIsPositive(v)); }
double OdDbViewport::height() const { return odReadField(this, m_height); }
OdResult OdDbViewport::setHeight(double v) { return odWriteFieldIf(this, m_height, v, odIsPositive(v)); }
OdGePoint2d OdDbViewport::viewCenter() const { return odReadField(this, m_viewCenter); }
OdResult OdDbViewport::setViewCenter(const OdGePoint2d& v) {
  return odWriteFieldIf(this, m_viewCenter, v, odgeIsFinite(v));
}
OdGePoint3d OdDbViewport::viewTarget() const { return odReadField(this, m_viewTarget); }
OdResult OdDbViewport::setViewTarget(const OdGePoint3d& v) {
  return odWriteFieldIf(this, m_viewTarget, v, odgeIsFinite(v));
}
OdInt16 OdDbViewport::number() const { return odReadField(this, m_number); }
void OdDbViewport::setNumber(OdInt16 v) { odWriteField(this, m_number, v); }
bool OdDbViewport::isOn() const { return odReadField(this, m_on); }
void OdDbViewport::setOn() { odWriteField(this, m_on, true); }
void OdDbViewport::setOff() { odWriteField(this, m_on, false); }
OdDbObjectId OdDbViewport::nonRectClipEntityId() const { return odReadField(this, m_clipEntity); }
void OdDbViewport::setNonRectClipEntityId(const OdDbObjectId& id) { odWriteField(this, m_clipEntity, id); }
bool OdDbViewport::isNonRectClipOn() const { return odReadField(this, m_nonRectClipOn); }
void OdDbViewport::setNonRectClipOn() { odWriteField(this, m_nonRectClipOn, true); }
void OdDbViewport::setNonRectClipOff() { odWriteField(this, m_nonRectClipOn, false); }
bool OdDbViewport::isLocked() const { return odReadField(this, m_locked); }
void OdDbViewport::setLocked() { odWriteField(this, m_locked, true); }
void OdDbViewport::setUnlocked() { odWriteField(this, m_locked, false); }
double OdDbViewport::customScale() const { return odReadField(this, m_customScale); }
OdResult OdDbViewport::setCustomScale(double v) { return odWriteFieldIf(this, m_customScale, v, odIsPositive(v)); }
OdDbViewport::StandardScaleType OdDbViewport::standardScale() const { return odReadField(this, m_standardScale); }
OdResult OdDbViewport::setStandardScale(StandardScaleType v) {
  // Accepts only enumerators from kScaleToFit through k1_1, both included, going by their numeric
  // order.
  return odWriteFieldIf(this, m_standardScale, v, v >= kScaleToFit && v <= k1_1);
}
bool OdDbViewport::isUcsSavedWithViewport() const { return odReadField(this, m_ucsPerViewport); }
void OdDbViewport::setUcsPerViewport(bool v) { odWriteField(this, m_ucsPerViewport, v); }
OdDbObjectId OdDbViewport::ucsName() const { return odReadField(this, m_ucsName); }
void OdDbViewport::setUcsName(const OdDbObjectId& v) { odWriteField(this, m_ucsName, v); }
bool OdDbViewport::isUcsIconVisible() const { return odReadField(this, m_ucsIconVisible); }
void OdDbViewport::setUcsIconVisible(bool v) { odWriteField(this, m_ucsIconVisible, v); }
bool OdDbViewport::isUcsIconAtOrigin() const { return odReadField(this, m_ucsIconAtOrigin); }
void OdDbViewport::setUcsIconAtOrigin(bool v) { odWriteField(this, m_ucsIconAtOrigin, v); }
OdDbViewport::ShadePlotType OdDbViewport::shadePlot() const { return odReadField(this, m_shadePlot); }
OdResult OdDbViewport::setShadePlot(ShadePlotType v) {
  // Accepts only kAsDisplayed through kRendered, both included, going by numeric order.
  return odWriteFieldIf(this, m_shadePlot, v, v >= kAsDisplayed && v <= kRendered);
}

OdResult OdDbAnnotationScale::getName(OdString& name) const {
  name = m_name;
  return eOk;
}
void OdDbAnnotationScale::setName(const OdString& name) { m_name = name; }
OdResult OdDbAnnotationScale::getPaperUnits(double& units) const {
  units = m_paperUnits;
  return eOk;
}
OdResult OdDbAnnotationScale::getDrawingUnits(double& units) const {
  units = m_drawingUnits;
  return eOk;
}
// No checks here; getScale guards the zero case.
void OdDbAnnotationScale::setUnits(double paperUnits, double drawingUnits) {
  m_paperUnits = paperUnits;
  m_drawingUnits = drawingUnits;
}
OdResult OdDbAnnotationScale::getScale(double& scale) const {
  // A zero drawing unit returns eInvalidInput and leaves scale untouched; 1 paper unit over 50
  // drawing units gives 0.02.
  if (m_drawingUnits == 0.0) return eInvalidInput;
  scale = m_paperUnits / m_drawingUnits;
  return eOk;
}

OdDbAnnotationScalePtr OdDbViewport::annotationScale() const {
  assertReadEnabled();
  // Null until setAnnotationScale has run. Otherwise it returns a new object built from the stored
  // copy on each call, so changing that object leaves the viewport as it was.
  if (!m_hasAnnotationScale) return OdDbAnnotationScalePtr();
  OdDbAnnotationScalePtr scale = OdDbAnnotationScale::createObject();
  scale->setName(m_annotationScaleName);
  scale->setUnits(m_annotationPaperUnits, m_annotationDrawingUnits);
  return scale;
}

OdResult OdDbViewport::setAnnotationScale(const OdDbAnnotationScale* scale) {
  assertWriteEnabled();
  // A null pointer returns eNullObjectId with nothing changed.
  if (!scale) return eNullObjectId;
  // Only the name and units are copied; the scale object itself is not kept.
  scale->getName(m_annotationScaleName);
  scale->getPaperUnits(m_annotationPaperUnits);
  scale->getDrawingUnits(m_annotationDrawingUnits);
  odStoreField(m_hasAnnotationScale, true);
  return eOk;
}

bool OdDbViewport::isLayerFrozenInViewport(const OdDbObjectId& layerId) const {
  // A linear scan of the stored ids.
  for (const OdDbObjectId& id : odReadField(this, m_frozenLayers))
    if (id == layerId) return true;
  return false;
}

OdResult OdDbViewport::freezeLayersInViewport(const OdArray<OdDbObjectId>& layerIds) {
  assertWriteEnabled();
  // Every id is checked before any is added, so a null anywhere leaves the list unchanged.
  for (const OdDbObjectId& id : layerIds)
    if (id.isNull()) return eNullObjectId;
  for (const OdDbObjectId& id : layerIds)
    if (!isLayerFrozenInViewport(id)) m_frozenLayers.append(id);
  return eOk;
}

OdResult OdDbViewport::thawLayersInViewport(const OdArray<OdDbObjectId>& layerIds) {
  assertWriteEnabled();
  for (const OdDbObjectId& id : layerIds)
    for (unsigned i = 0; i < m_frozenLayers.size(); ++i)
      if (m_frozenLayers[i] == id) m_frozenLayers.removeAt(i--);
  return eOk;
}

// The frozen layer ids come last, after the annotation scale's flag, name and units.
void OdDbViewport::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrPoint3d(m_center);
  f->wrDouble(m_width);
  f->wrDouble(m_height);
  f->wrPoint2d(m_viewCenter);
  f->wrPoint3d(m_viewTarget);
  f->wrInt(m_number);
  f->wrBool(m_on);
  f->wrBool(m_nonRectClipOn);
  f->wrBool(m_locked);
  f->wrId(m_clipEntity);
  f->wrDouble(m_customScale);
  f->wrInt(m_standardScale);
  f->wrBool(m_ucsPerViewport);
  f->wrBool(m_ucsIconVisible);
  f->wrBool(m_ucsIconAtOrigin);
  f->wrId(m_ucsName);
  f->wrInt(m_shadePlot);
  f->wrBool(m_hasAnnotationScale);
  f->wrString(m_annotationScaleName);
  f->wrDouble(m_annotationPaperUnits);
  f->wrDouble(m_annotationDrawingUnits);
  for (const OdDbObjectId& id : m_frozenLayers) f->wrId(id);
}
