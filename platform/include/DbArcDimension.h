// Arc-length dimensions: the length of the arc about the centre from the
// first to the second extension point, on the side of the arc point.
#pragma once

#include "DbDimension.h"

class OdDbArcDimension : public OdDbDimension {
  ODRX_DECLARE_MEMBERS(OdDbArcDimension);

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
  // 0 before the text, 1 above it, 2 none.
  OdInt16 arcSymbolType() const;
  void setArcSymbolType(OdInt16 value);
  double getMeasurement() const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_center;
  OdGePoint3d m_xLine1;
  OdGePoint3d m_xLine2;
  OdGePoint3d m_arcPoint;
  OdInt16 m_arcSymbol = 0;
};
typedef OdSmartPtr<OdDbArcDimension> OdDbArcDimensionPtr;
