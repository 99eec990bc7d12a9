// Underlays: references to a page of a PDF file or a model of a DGN file,
// placed, scaled and optionally clipped in the drawing, and the definitions
// that name the file.
#pragma once

#include "DbEntity.h"
#include "GeArrays.h"

// The page or model of a file as loaded: its name and its extents in the
// underlay's own coordinates.
class OdDbUnderlayItem : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdDbUnderlayItem);

public:
  OdString getName() const { return m_name; }
  OdResult getExtents(OdGePoint2d& min, OdGePoint2d& max) const;
  void set(const OdString& name, const OdGePoint2d& min, const OdGePoint2d& max);

private:
  OdString m_name;
  OdGePoint2d m_min, m_max;
};
typedef OdSmartPtr<OdDbUnderlayItem> OdDbUnderlayItemPtr;

// The file and the item in it (page or model) that references show; kept in
// the named-objects dictionary ("ACAD_PDFDEFINITIONS", "ACAD_DGNDEFINITIONS").
class OdDbUnderlayDefinition : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbUnderlayDefinition);

public:
  OdString getSourceFileName() const;
  void setSourceFileName(const OdString& file);
  OdString getItemName() const;
  void setItemName(const OdString& item);
  // The item as loaded from the file; null while the file is not loaded.
  OdDbUnderlayItemPtr getUnderlayItem() const;
  bool isLoaded() const;
  // Loaded, with the item's extents; unload() forgets them.
  void load(const OdGePoint2d& extentsMin, const OdGePoint2d& extentsMax);
  void unload();
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdString m_sourceFile;
  OdString m_itemName;
  bool m_loaded = false;
  OdGePoint2d m_extentsMin, m_extentsMax;
};
typedef OdSmartPtr<OdDbUnderlayDefinition> OdDbUnderlayDefinitionPtr;

class OdDbPdfDefinition : public OdDbUnderlayDefinition {
  ODRX_DECLARE_MEMBERS(OdDbPdfDefinition);
};
typedef OdSmartPtr<OdDbPdfDefinition> OdDbPdfDefinitionPtr;

class OdDbDgnDefinition : public OdDbUnderlayDefinition {
  ODRX_DECLARE_MEMBERS(OdDbDgnDefinition);
};
typedef OdSmartPtr<OdDbDgnDefinition> OdDbDgnDefinitionPtr;

// A layer of the underlay's file and whether the reference shows it.
class OdUnderlayLayer {
public:
  enum State { kOff = 0, kOn = 1 };
  OdUnderlayLayer(const OdString& name = OdString(), State state = kOn) : m_name(name), m_state(state) {}
  const OdString& name() const { return m_name; }
  void setName(const OdString& name) { m_name = name; }
  State state() const { return m_state; }
  void setState(State state) { m_state = state; }
  bool operator==(const OdUnderlayLayer& other) const { return m_name == other.m_name && m_state == other.m_state; }

private:
  OdString m_name;
  State m_state = kOn;
};

class OdDbUnderlayReference : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbUnderlayReference);

public:
  OdDbObjectId definitionId() const;
  void setDefinitionId(const OdDbObjectId& id);

  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& position);
  OdGeScale3d scaleFactors() const;
  void setScaleFactors(const OdGeScale3d& scale);
  double rotation() const;
  void setRotation(double angle);
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);
  // From the underlay's own coordinates (those of the clip boundary) to the
  // world: scaled, turned about its normal and moved to its position.
  OdGeMatrix3d transform() const;

  // 0 to 100.
  OdUInt8 contrast() const;
  OdResult setContrast(OdUInt8 contrast);
  OdUInt8 fade() const;
  OdResult setFade(OdUInt8 fade);
  bool isMonochrome() const;
  void setIsMonochrome(bool monochrome);
  bool isOn() const;
  void setIsOn(bool on);
  // Shown lighter or darker to stand out against the background.
  bool isAdjustedForBackground() const;
  void setIsAdjustedForBackground(bool adjusted);

  // The layers of the file as this reference shows them.
  int underlayLayerCount() const;
  OdResult getUnderlayLayer(int index, OdUnderlayLayer& layer) const;
  OdResult setUnderlayLayer(int index, const OdUnderlayLayer& layer);
  void setUnderlayLayers(const OdArray<OdUnderlayLayer>& layers);

  // Whether the clip boundary cuts the underlay, and the boundary, a closed
  // outline in the underlay's own coordinates.
  bool isClipped() const;
  void setIsClipped(bool clipped);
  OdGePoint2dArray clipBoundary() const;
  void setClipBoundary(const OdGePoint2dArray& boundary);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdDbObjectId m_definition;
  OdGePoint3d m_position;
  OdGeScale3d m_scale;
  double m_rotation = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdUInt8 m_contrast = 20, m_fade = 0;
  bool m_monochrome = false, m_on = true, m_clipped = false, m_adjustedForBackground = false;
  OdGePoint2dArray m_clipBoundary;
  OdArray<OdUnderlayLayer> m_layers;
};
typedef OdSmartPtr<OdDbUnderlayReference> OdDbUnderlayReferencePtr;

class OdDbPdfReference : public OdDbUnderlayReference {
  ODRX_DECLARE_MEMBERS(OdDbPdfReference);
};
typedef OdSmartPtr<OdDbPdfReference> OdDbPdfReferencePtr;

class OdDbDgnReference : public OdDbUnderlayReference {
  ODRX_DECLARE_MEMBERS(OdDbDgnReference);
};
typedef OdSmartPtr<OdDbDgnReference> OdDbDgnReferencePtr;
