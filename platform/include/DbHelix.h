// Helices.
#pragma once

#include "DbSpline.h"

// A helix about an axis: it starts at the start point on the base circle and
// climbs the turn height along the axis on every turn, its radius changing
// evenly to the top radius. The height is turns x turn height; the constraint
// says which of the three stays when another is changed.
class OdDbHelix : public OdDbSpline {
  ODRX_DECLARE_MEMBERS(OdDbHelix);

public:
  enum ConstrainType { kTurnHeight = 0, kTurns = 1, kHeight = 2 };
  // Turns allowed on a helix.
  static constexpr double kMaxTurns = 500.0;

  OdGePoint3d axisPoint() const;
  // With moveStartPoint the start point moves along, keeping the shape.
  void setAxisPoint(const OdGePoint3d& point, bool moveStartPoint = true);
  OdGeVector3d axisVector() const;
  void setAxisVector(const OdGeVector3d& axis);
  OdGePoint3d startPoint() const;
  void setStartPoint(const OdGePoint3d& point);
  ConstrainType constrain() const;
  void setConstrain(ConstrainType constrain);
  // Each mutator answers eInvalidInput, and changes nothing, for a value
  // that is not a number or would leave turns outside (0, kMaxTurns], a
  // base radius not above 0 or a negative top radius.
  double height() const;
  OdResult setHeight(double height);
  double turns() const;
  OdResult setTurns(double turns);
  double turnHeight() const;
  OdResult setTurnHeight(double turnHeight);
  // Distance of the start point from the axis.
  double baseRadius() const;
  OdResult setBaseRadius(double radius);
  double topRadius() const;
  OdResult setTopRadius(double radius);
  // True: counter-clockwise seen from the top of the axis.
  bool twist() const;
  void setTwist(bool counterClockwise);
  // Incline of a turn on the base circle.
  double turnSlope() const;
  double totalLength() const;

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_axisPoint;
  OdGeVector3d m_axis = OdGeVector3d::kZAxis;
  OdGePoint3d m_startPoint = OdGePoint3d(1, 0, 0);
  double m_topRadius = 1.0, m_turns = 3.0, m_turnHeight = 1.0;
  bool m_ccw = true;
  ConstrainType m_constrain = kTurnHeight;
};
typedef OdSmartPtr<OdDbHelix> OdDbHelixPtr;
