// Diametric dimensions: the diameter between two opposite points of a curve.
#pragma once

#include "DbDimension.h"

class OdDbDiametricDimension : public OdDbDimension {
  ODRX_DECLARE_MEMBERS(OdDbDiametricDimension);

public:
  OdGePoint3d chordPoint() const;
  void setChordPoint(const OdGePoint3d& value);
  OdGePoint3d farChordPoint() const;
  void setFarChordPoint(const OdGePoint3d& value);
  double leaderLength() const;
  void setLeaderLength(double value);
  // The extension arc past the end of the measured arc.
  bool extArcOn() const;
  void setExtArcOn(bool value);
  double getMeasurement() const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_chordPoint;
  OdGePoint3d m_farChordPoint;
  double m_leaderLength = 0.0;
  bool m_extArc = false;
};
typedef OdSmartPtr<OdDbDiametricDimension> OdDbDiametricDimensionPtr;
