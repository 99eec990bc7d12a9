// Entities: the common display properties, curves and lines.
#pragma once

#include "DbObject.h"

class OdDbEntity : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbEntity);

public:
  OdDbEntity();

  // Takes the layer, linetype and other defaults of the database.
  void setDatabaseDefaults(OdDbDatabase* db);

  OdCmColor color() const;
  OdResult setColor(const OdCmColor& color, bool doSubents = true);
  OdDbObjectId layerId() const;
  OdString layer() const;
  OdResult setLayer(const OdDbObjectId& layerId, bool doSubents = true, bool allowHiddenLayer = false);
  OdDbObjectId linetypeId() const;
  OdString linetype() const;
  OdResult setLinetype(const OdDbObjectId& linetypeId, bool doSubents = true);
  double linetypeScale() const;
  OdResult setLinetypeScale(double scale, bool doSubents = true);
  OdString plotStyleName() const;
  void setPlotStyleName(const OdString& name, bool doSubents = true);
  OdDb::LineWeight lineWeight() const;
  OdResult setLineWeight(OdDb::LineWeight weight, bool doSubents = true);
  OdCmTransparency transparency() const;
  void setTransparency(const OdCmTransparency& t, bool doSubents = true);
  bool visibility() const;
  void setVisibility(bool visible, bool doSubents = true);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

protected:
  // The class's own defaults, after the common ones (a text takes the
  // drawing's text style).
  virtual void subSetDatabaseDefaults(OdDbDatabase* db);
  // Called by the common setters when doSubents is set: entities that own
  // sub-entities (vertices) apply the change to them too.
  virtual void forEachSubentity(void (*apply)(OdDbEntity* sub, const void* arg), const void* arg);

private:
  OdCmColor m_color;
  OdDbObjectId m_layerId;
  OdDbObjectId m_linetypeId;
  double m_linetypeScale = 1.0;
  OdString m_plotStyleName = L"ByLayer";
  OdDb::LineWeight m_lineWeight = OdDb::kLnWtByLayer;
  OdCmTransparency m_transparency;
  bool m_visible = true;
};
typedef OdSmartPtr<OdDbEntity> OdDbEntityPtr;

class OdDbCurve : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbCurve);

public:
  virtual bool isClosed() const { return false; }
  virtual OdResult getStartPoint(OdGePoint3d& p) const;
  virtual OdResult getEndPoint(OdGePoint3d& p) const;
  virtual OdResult getArea(double& area) const;
  virtual OdResult getEndParam(double& param) const;
  // Length along the curve from its start to the parameter.
  virtual OdResult getDistAtParam(double param, double& dist) const;
};
typedef OdSmartPtr<OdDbCurve> OdDbCurvePtr;

class OdDbLine : public OdDbCurve {
  ODRX_DECLARE_MEMBERS(OdDbLine);

public:
  OdGePoint3d startPoint() const;
  void setStartPoint(const OdGePoint3d& p);
  OdGePoint3d endPoint() const;
  void setEndPoint(const OdGePoint3d& p);
  double thickness() const;
  void setThickness(double t);
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& n);

  OdResult getStartPoint(OdGePoint3d& p) const override;
  OdResult getEndPoint(OdGePoint3d& p) const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_start, m_end;
  double m_thickness = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
typedef OdSmartPtr<OdDbLine> OdDbLinePtr;
