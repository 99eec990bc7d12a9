// Jogged radial dimensions of large arcs: the radius, drawn from an
// override centre with a jog.
#pragma once

#include "DbDimension.h"

class OdDbRadialDimensionLarge : public OdDbDimension {
  ODRX_DECLARE_MEMBERS(OdDbRadialDimensionLarge);

public:
  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& value);
  OdGePoint3d chordPoint() const;
  void setChordPoint(const OdGePoint3d& value);
  // Where the dimension line starts in place of the centre.
  OdGePoint3d overrideCenter() const;
  void setOverrideCenter(const OdGePoint3d& value);
  OdGePoint3d jogPoint() const;
  void setJogPoint(const OdGePoint3d& value);
  // Radians.
  double jogAngle() const;
  void setJogAngle(double value);
  double getMeasurement() const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_center;
  OdGePoint3d m_chordPoint;
  OdGePoint3d m_overrideCenter;
  OdGePoint3d m_jogPoint;
  double m_jogAngle = 0.7853981633974483;
};
typedef OdSmartPtr<OdDbRadialDimensionLarge> OdDbRadialDimensionLargePtr;
