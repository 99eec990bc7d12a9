// Radial dimensions: the radius from the centre to a point on the curve.
#pragma once

#include "DbDimension.h"

class OdDbRadialDimension : public OdDbDimension {
  ODRX_DECLARE_MEMBERS(OdDbRadialDimension);

public:
  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& value);
  OdGePoint3d chordPoint() const;
  void setChordPoint(const OdGePoint3d& value);
  double leaderLength() const;
  void setLeaderLength(double value);
  // The extension arc past the end of the measured arc.
  bool extArcOn() const;
  void setExtArcOn(bool value);
  double getMeasurement() const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_center;
  OdGePoint3d m_chordPoint;
  double m_leaderLength = 0.0;
  bool m_extArc = false;
};
typedef OdSmartPtr<OdDbRadialDimension> OdDbRadialDimensionPtr;
