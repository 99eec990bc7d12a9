// Circular arcs.
#pragma once

#include "DbEntity.h"
#include "GeCurve3d.h"

// A circular arc, counter-clockwise about its normal from the start angle to
// the end angle. Angles are kept in [0, 2pi).
class OdDbArc : public OdDbCurve {
  ODRX_DECLARE_MEMBERS(OdDbArc);

public:
  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& center);
  double radius() const;
  void setRadius(double radius);
  double startAngle() const;
  void setStartAngle(double angle);
  double endAngle() const;
  void setEndAngle(double angle);
  double thickness() const;
  void setThickness(double thickness);
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);

  OdResult getStartPoint(OdGePoint3d& point) const override;
  OdResult getEndPoint(OdGePoint3d& point) const override;
  // Between the arc and its chord.
  OdResult getArea(double& area) const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGeCircArc3d geometry() const;
  OdGePoint3d m_center;
  double m_radius = 1.0, m_startAngle = 0.0, m_endAngle = 0.0, m_thickness = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
typedef OdSmartPtr<OdDbArc> OdDbArcPtr;
