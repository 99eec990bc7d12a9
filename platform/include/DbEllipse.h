// Ellipses and elliptical arcs.
#pragma once

#include "DbEntity.h"

// An ellipse or elliptical arc. The minor axis is normal x major axis scaled
// by the radius ratio. Start and end angles are measured from the major axis
// and stored as given; the arc runs counter-clockwise from start to end, and
// equal angles (or angles a full turn apart) make the whole ellipse.
class OdDbEllipse : public OdDbCurve {
  ODRX_DECLARE_MEMBERS(OdDbEllipse);

public:
  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& center);
  OdGeVector3d normal() const;
  OdGeVector3d majorAxis() const;
  OdGeVector3d minorAxis() const;
  double radiusRatio() const;
  // eInvalidInput unless 0 < ratio <= 1.
  OdResult setRadiusRatio(double ratio);
  double startAngle() const;
  void setStartAngle(double angle);
  double endAngle() const;
  void setEndAngle(double angle);

  void get(OdGePoint3d& center, OdGeVector3d& unitNormal, OdGeVector3d& majorAxis, double& radiusRatio,
           double& startAngle, double& endAngle) const;
  // eInvalidInput, and nothing changes, for a zero normal or major axis, a
  // major axis not square to the normal, a ratio outside (0, 1] or any value
  // that is not a number.
  OdResult set(const OdGePoint3d& center, const OdGeVector3d& unitNormal, const OdGeVector3d& majorAxis,
               double radiusRatio, double startAngle = 0.0, double endAngle = Oda2PI);

  bool isClosed() const override;
  OdResult getStartPoint(OdGePoint3d& point) const override;
  OdResult getEndPoint(OdGePoint3d& point) const override;
  // The whole ellipse, or an arc and its chord.
  OdResult getArea(double& area) const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  // Parameter of the point seen at an angle from the major axis.
  double paramAtAngle(double angle) const;
  OdGePoint3d pointAtParam(double param) const;
  double sweptParam() const;
  OdGePoint3d m_center;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdGeVector3d m_majorAxis = OdGeVector3d::kXAxis;
  double m_radiusRatio = 1.0, m_startAngle = 0.0, m_endAngle = Oda2PI;
};
typedef OdSmartPtr<OdDbEllipse> OdDbEllipsePtr;
