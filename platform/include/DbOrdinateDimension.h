// Ordinate dimensions: the X or Y distance of a feature point from the
// origin, shown at the end of a leader.
#pragma once

#include "DbDimension.h"

class OdDbOrdinateDimension : public OdDbDimension {
  ODRX_DECLARE_MEMBERS(OdDbOrdinateDimension);

public:
  OdGePoint3d origin() const;
  void setOrigin(const OdGePoint3d& value);
  // The feature point.
  OdGePoint3d definingPoint() const;
  void setDefiningPoint(const OdGePoint3d& value);
  OdGePoint3d leaderEndPoint() const;
  void setLeaderEndPoint(const OdGePoint3d& value);
  // True when the dimension measures along X (a datum on the Y axis).
  bool isUsingXAxis() const;
  bool isUsingYAxis() const { return !isUsingXAxis(); }
  void useXAxis();
  void useYAxis();
  double getMeasurement() const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_origin;
  OdGePoint3d m_definingPoint;
  OdGePoint3d m_leaderEnd;
  bool m_xAxis = false;
};
typedef OdSmartPtr<OdDbOrdinateDimension> OdDbOrdinateDimensionPtr;
