// Rotated dimensions: the distance between two points measured along the
// dimension line's direction (its rotation in the dimension's plane).
#pragma once

#include "DbDimension.h"

class OdDbRotatedDimension : public OdDbDimension {
  ODRX_DECLARE_MEMBERS(OdDbRotatedDimension);

public:
  OdGePoint3d xLine1Point() const;
  void setXLine1Point(const OdGePoint3d& value);
  OdGePoint3d xLine2Point() const;
  void setXLine2Point(const OdGePoint3d& value);
  // A point the dimension line passes through.
  OdGePoint3d dimLinePoint() const;
  void setDimLinePoint(const OdGePoint3d& value);
  // Direction of the dimension line, radians from the X axis.
  double rotation() const;
  void setRotation(double value);
  double oblique() const;
  void setOblique(double value);
  double getMeasurement() const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_xLine1;
  OdGePoint3d m_xLine2;
  OdGePoint3d m_dimLine;
  double m_rotation = 0.0;
  double m_oblique = 0.0;
};
typedef OdSmartPtr<OdDbRotatedDimension> OdDbRotatedDimensionPtr;
