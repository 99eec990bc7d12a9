// Viewport entities: windows on model space placed on a sheet layout.
#pragma once

#include "DbEntity.h"

// An annotation scale: a name and how many paper units stand for how many
// drawing units.
class OdDbAnnotationScale : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdDbAnnotationScale);

public:
  OdResult getName(OdString& name) const;
  void setName(const OdString& name);
  OdResult getPaperUnits(double& units) const;
  OdResult getDrawingUnits(double& units) const;
  void setUnits(double paperUnits, double drawingUnits);
  // Paper units per drawing unit.
  OdResult getScale(double& scale) const;

private:
  OdString m_name;
  double m_paperUnits = 1.0, m_drawingUnits = 1.0;
};
typedef OdSmartPtr<OdDbAnnotationScale> OdDbAnnotationScalePtr;

class OdDbViewport : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbViewport);

public:
  // A copy of the viewport's annotation scale; null when it has none.
  OdDbAnnotationScalePtr annotationScale() const;
  OdResult setAnnotationScale(const OdDbAnnotationScale* scale);

  // Layers frozen in this viewport alone.
  bool isLayerFrozenInViewport(const OdDbObjectId& layerId) const;
  OdResult freezeLayersInViewport(const OdArray<OdDbObjectId>& layerIds);
  OdResult thawLayersInViewport(const OdArray<OdDbObjectId>& layerIds);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  bool m_hasAnnotationScale = false;
  OdString m_annotationScaleName;
  double m_annotationPaperUnits = 1.0, m_annotationDrawingUnits = 1.0;
  OdArray<OdDbObjectId> m_frozenLayers;
};
typedef OdSmartPtr<OdDbViewport> OdDbViewportPtr;
