// Angular dimensions of the angle at a centre between two points.
#pragma once

#include "DbDimension.h"

class OdDb3PointAngularDimension : public OdDbDimension {
  ODRX_DECLARE_MEMBERS(OdDb3PointAngularDimension);

public:
  OdGePoint3d centerPoint() const;
  void setCenterPoint(const OdGePoint3d& value);
  OdGePoint3d xLine1Point() const;
  void setXLine1Point(const OdGePoint3d& value);
  OdGePoint3d xLine2Point() const;
  void setXLine2Point(const OdGePoint3d& value);
  // A point the dimension arc passes through.
  OdGePoint3d arcPoint() const;
  void setArcPoint(const OdGePoint3d& value);
  double getMeasurement() const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_center;
  OdGePoint3d m_xLine1;
  OdGePoint3d m_xLine2;
  OdGePoint3d m_arcPoint;
};
typedef OdSmartPtr<OdDb3PointAngularDimension> OdDb3PointAngularDimensionPtr;
