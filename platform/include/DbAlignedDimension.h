// Aligned dimensions: the distance between two points, measured along the
// line through them.
#pragma once

#include "DbDimension.h"

class OdDbAlignedDimension : public OdDbDimension {
  ODRX_DECLARE_MEMBERS(OdDbAlignedDimension);

public:
  OdGePoint3d xLine1Point() const;
  void setXLine1Point(const OdGePoint3d& point);
  OdGePoint3d xLine2Point() const;
  void setXLine2Point(const OdGePoint3d& point);
  // A point the dimension line passes through.
  OdGePoint3d dimLinePoint() const;
  void setDimLinePoint(const OdGePoint3d& point);
  double oblique() const;
  void setOblique(double radians);
  double getMeasurement() const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_xLine1, m_xLine2, m_dimLine;
  double m_oblique = 0.0;
};
typedef OdSmartPtr<OdDbAlignedDimension> OdDbAlignedDimensionPtr;
