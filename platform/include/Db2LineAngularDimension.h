// Angular dimensions between two lines, each given by its start and end.
#pragma once

#include "DbDimension.h"

class OdDb2LineAngularDimension : public OdDbDimension {
  ODRX_DECLARE_MEMBERS(OdDb2LineAngularDimension);

public:
  OdGePoint3d xLine1Start() const;
  void setXLine1Start(const OdGePoint3d& value);
  OdGePoint3d xLine1End() const;
  void setXLine1End(const OdGePoint3d& value);
  OdGePoint3d xLine2Start() const;
  void setXLine2Start(const OdGePoint3d& value);
  OdGePoint3d xLine2End() const;
  void setXLine2End(const OdGePoint3d& value);
  // A point the dimension arc passes through.
  OdGePoint3d arcPoint() const;
  void setArcPoint(const OdGePoint3d& value);
  double getMeasurement() const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_xLine1Start;
  OdGePoint3d m_xLine1End;
  OdGePoint3d m_xLine2Start;
  OdGePoint3d m_xLine2End;
  OdGePoint3d m_arcPoint;
};
typedef OdSmartPtr<OdDb2LineAngularDimension> OdDb2LineAngularDimensionPtr;
