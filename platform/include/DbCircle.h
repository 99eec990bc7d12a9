// Circles.
#pragma once

#include "DbEntity.h"

class OdDbCircle : public OdDbCurve {
  ODRX_DECLARE_MEMBERS(OdDbCircle);

public:
  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& center);
  double radius() const;
  void setRadius(double radius);
  double thickness() const;
  void setThickness(double thickness);
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);

  // Every circle reports itself closed, whatever its radius, since it has no open ends.
  bool isClosed() const override { return true; }
  // Start and end are the point at angle 0.
  OdResult getStartPoint(OdGePoint3d& point) const override;
  OdResult getEndPoint(OdGePoint3d& point) const override;
  OdResult getArea(double& area) const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_center;
  // A new circle is a unit circle with no thickness until the setters change it.
  double m_radius = 1.0, m_thickness = 0.0;
  // The normal fixes the circle's plane; angle 0, where start and end lie, is on the X axis taken
  // from this normal by the arbitrary axis algorithm.
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
typedef OdSmartPtr<OdDbCircle> OdDbCirclePtr;
