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

// A scale of the drawing's scale list ("ACAD_SCALELIST"): a name and how
// many paper units stand for how many drawing units.
class OdDbScale : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbScale);

public:
  OdString scaleName() const;
  void setScaleName(const OdString& name);
  double paperUnits() const;
  double drawingUnits() const;
  // Any finite numbers; a scale of 0 drawing units is a scale of nothing.
  OdResult setUnits(double paperUnits, double drawingUnits);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdString m_name;
  double m_paperUnits = 1.0, m_drawingUnits = 1.0;
};
typedef OdSmartPtr<OdDbScale> OdDbScalePtr;

class OdDbViewport : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbViewport);

public:
  enum StandardScaleType { kScaleToFit = 0, kCustomScale = 1, k1_1 = 2 };
  enum ShadePlotType { kAsDisplayed = 0, kWireframe = 1, kHidden = 2, kRendered = 3 };

  // The viewport's centre and size on the sheet; eInvalidInput for a size
  // that is not finite and positive, or a centre that is not finite.
  OdGePoint3d centerPoint() const;
  OdResult setCenterPoint(const OdGePoint3d& center);
  double width() const;
  OdResult setWidth(double width);
  double height() const;
  OdResult setHeight(double height);
  // The model seen: the view's centre (in view coordinates) and target.
  OdGePoint2d viewCenter() const;
  OdResult setViewCenter(const OdGePoint2d& center);
  OdGePoint3d viewTarget() const;
  OdResult setViewTarget(const OdGePoint3d& target);

  // The number the host gives a viewport of a layout while it is shown
  // (1 for the layout's overall viewport); 0 for none.
  OdInt16 number() const;
  void setNumber(OdInt16 number);

  bool isOn() const;
  void setOn();
  void setOff();
  // Clipped by an entity of the sheet instead of its rectangle.
  OdDbObjectId nonRectClipEntityId() const;
  void setNonRectClipEntityId(const OdDbObjectId& id);
  bool isNonRectClipOn() const;
  void setNonRectClipOn();
  void setNonRectClipOff();
  // Display locked: the model view cannot be zoomed or panned.
  bool isLocked() const;
  void setLocked();
  void setUnlocked();

  // Paper units per drawing unit; eInvalidInput unless finite and positive.
  double customScale() const;
  OdResult setCustomScale(double scale);
  StandardScaleType standardScale() const;
  OdResult setStandardScale(StandardScaleType type);

  bool isUcsSavedWithViewport() const;
  void setUcsPerViewport(bool saved);
  // The named UCS of the viewport; null for an unnamed one.
  OdDbObjectId ucsName() const;
  void setUcsName(const OdDbObjectId& ucsId);
  bool isUcsIconVisible() const;
  void setUcsIconVisible(bool visible);
  bool isUcsIconAtOrigin() const;
  void setUcsIconAtOrigin(bool atOrigin);

  ShadePlotType shadePlot() const;
  // eInvalidInput for a value outside the four.
  OdResult setShadePlot(ShadePlotType type);

  // A copy of the viewport's annotation scale; null when it has none.
  OdDbAnnotationScalePtr annotationScale() const;
  OdResult setAnnotationScale(const OdDbAnnotationScale* scale);

  // Layers frozen in this viewport alone.
  bool isLayerFrozenInViewport(const OdDbObjectId& layerId) const;
  OdResult freezeLayersInViewport(const OdArray<OdDbObjectId>& layerIds);
  OdResult thawLayersInViewport(const OdArray<OdDbObjectId>& layerIds);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_center;
  double m_width = 10.0, m_height = 10.0;
  OdGePoint2d m_viewCenter;
  OdGePoint3d m_viewTarget;
  OdInt16 m_number = 0;
  bool m_on = true, m_nonRectClipOn = false, m_locked = false;
  OdDbObjectId m_clipEntity;
  double m_customScale = 1.0;
  StandardScaleType m_standardScale = kCustomScale;
  bool m_ucsPerViewport = true, m_ucsIconVisible = true, m_ucsIconAtOrigin = true;
  OdDbObjectId m_ucsName;
  ShadePlotType m_shadePlot = kAsDisplayed;
  bool m_hasAnnotationScale = false;
  OdString m_annotationScaleName;
  double m_annotationPaperUnits = 1.0, m_annotationDrawingUnits = 1.0;
  OdArray<OdDbObjectId> m_frozenLayers;
};
typedef OdSmartPtr<OdDbViewport> OdDbViewportPtr;
