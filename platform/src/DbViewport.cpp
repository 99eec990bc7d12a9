#include "DbViewport.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbAnnotationScale, OdRxObject, RXIMPL_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbViewport, OdDbEntity, NEWOBJ_CONSTR)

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
void OdDbAnnotationScale::setUnits(double paperUnits, double drawingUnits) {
  m_paperUnits = paperUnits;
  m_drawingUnits = drawingUnits;
}
OdResult OdDbAnnotationScale::getScale(double& scale) const {
  if (m_drawingUnits == 0.0) return eInvalidInput;
  scale = m_paperUnits / m_drawingUnits;
  return eOk;
}

OdDbAnnotationScalePtr OdDbViewport::annotationScale() const {
  assertReadEnabled();
  if (!m_hasAnnotationScale) return OdDbAnnotationScalePtr();
  OdDbAnnotationScalePtr scale = OdDbAnnotationScale::createObject();
  scale->setName(m_annotationScaleName);
  scale->setUnits(m_annotationPaperUnits, m_annotationDrawingUnits);
  return scale;
}

OdResult OdDbViewport::setAnnotationScale(const OdDbAnnotationScale* scale) {
  assertWriteEnabled();
  if (!scale) return eNullObjectId;
  scale->getName(m_annotationScaleName);
  scale->getPaperUnits(m_annotationPaperUnits);
  scale->getDrawingUnits(m_annotationDrawingUnits);
  odStoreField(m_hasAnnotationScale, true);
  return eOk;
}

bool OdDbViewport::isLayerFrozenInViewport(const OdDbObjectId& layerId) const {
  for (const OdDbObjectId& id : odReadField(this, m_frozenLayers))
    if (id == layerId) return true;
  return false;
}

OdResult OdDbViewport::freezeLayersInViewport(const OdArray<OdDbObjectId>& layerIds) {
  assertWriteEnabled();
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

void OdDbViewport::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrBool(m_hasAnnotationScale);
  f->wrString(m_annotationScaleName);
  f->wrDouble(m_annotationPaperUnits);
  f->wrDouble(m_annotationDrawingUnits);
  for (const OdDbObjectId& id : m_frozenLayers) f->wrId(id);
}
