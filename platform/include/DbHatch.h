// Hatches: pattern, boundary loops and the area they enclose.
#pragma once

#include "DbEntity.h"
#include "GeArrays.h"

class OdDbHatch : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbHatch);

public:
  enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
  // Loop type flags.
  enum HatchLoopType { kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4, kTextbox = 8, kOutermost = 0x10 };

  HatchPatternType patternType() const;
  OdString patternName() const;
  void setPattern(HatchPatternType type, const OdString& name);
  double patternAngle() const;
  void setPatternAngle(double angle);
  double patternScale() const;
  void setPatternScale(double scale);

  bool associative() const;
  void setAssociative(bool associative);
  // Where the pattern starts, in the hatch's plane.
  OdGePoint2d originPoint() const;
  void setOriginPoint(const OdGePoint2d& origin);

  // Boundary loops: closed outlines in the hatch's plane, straight or
  // bulged segments from each vertex to the next.
  int numLoops() const;
  OdInt32 loopTypeAt(int index) const;
  void getLoopAt(int index, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) const;
  void appendLoop(OdInt32 loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges);

  // External and outermost loops enclose area; every other loop is a hole
  // cut out of it.
  OdResult getArea(double& area) const;

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  struct Loop {
    OdInt32 type;
    OdGePoint2dArray vertices;
    OdGeDoubleArray bulges;
  };
  HatchPatternType m_patternType = kPreDefined;
  OdString m_patternName = L"SOLID";
  double m_patternAngle = 0.0;
  double m_patternScale = 1.0;
  bool m_associative = false;
  OdGePoint2d m_origin;
  std::vector<Loop> m_loops;
};
typedef OdSmartPtr<OdDbHatch> OdDbHatchPtr;
