/*
 * Stores a helix entity built on a spline: an axis point, a unit axis vector, a start point whose
 * distance from the axis gives the base radius, a top radius, a turn count, a turn height and a
 * twist flag. height() is not read from a field; it is the turn count times the turn height. The
 * constrain setting decides which of those two the height, turn and turn-height setters keep
 * fixed. Base radius, slope and length are recomputed from the fields on every call.
 */
#include "DbHelix.h"

#include "DbFields.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbHelix, OdDbSpline, NEWOBJ_CONSTR)

OdGePoint3d OdDbHelix::axisPoint() const { return odReadField(this, m_axisPoint); }

void OdDbHelix::setAxisPoint(const OdGePoint3d& point, bool moveStartPoint) {
  assertWriteEnabled();
  // The start point moves by the same offset as the axis point, so the base radius is kept. This
  // must read the old m_axisPoint before the next line overwrites it: axis (0,0,0) to (1,0,0)
  // moves start (5,0,0) to (6,0,0).
  if (moveStartPoint) m_startPoint = m_startPoint + (point - m_axisPoint);
  m_axisPoint = point;
}

OdGeVector3d OdDbHelix::axisVector() const { return odReadField(this, m_axis); }
// The axis is stored normalised, because baseRadius and setBaseRadius project onto it as a unit
// vector.
void OdDbHelix::setAxisVector(const OdGeVector3d& axis) { odWriteField(this, m_axis, axis.normal()); }
OdGePoint3d OdDbHelix::startPoint() const { return odReadField(this, m_startPoint); }
void OdDbHelix::setStartPoint(const OdGePoint3d& point) { odWriteField(this, m_startPoint, point); }
OdDbHelix::ConstrainType OdDbHelix::constrain() const { return odReadField(this, m_constrain); }
void OdDbHelix::setConstrain(ConstrainType constrain) { odWriteField(this, m_constrain, constrain); }
double OdDbHelix::turns() const { return odReadField(this, m_turns); }
double OdDbHelix::turnHeight() const { return odReadField(this, m_turnHeight); }
double OdDbHelix::height() const { return turns() * turnHeight(); }
double OdDbHelix::topRadius() const { return odReadField(this, m_topRadius); }
bool OdDbHelix::twist() const { return odReadField(this, m_ccw); }
void OdDbHelix::setTwist(bool counterClockwise) { odWriteField(this, m_ccw, counterClockwise); }

namespace {
// A turn count must be positive, finite and at most kMaxTurns. NaN fails the first comparison.
bool validTurns(double turns) { return turns > 0.0 && turns <= OdDbHelix::kMaxTurns && std::isfinite(turns); }
}  // namespace

OdResult OdDbHelix::setHeight(double height) {
  assertWriteEnabled();
  if (!std::isfinite(height)) return eInvalidInput;
  // With the turn height kept, the turn count absorbs the change: turn height 2 and height 10 give
  // 5 turns.
  if (m_constrain == kTurnHeight) {
    // The turn height stays: the turns make up the height.
    if (m_turnHeight == 0.0 || !validTurns(height / m_turnHeight)) return eInvalidInput;
    m_turns = height / m_turnHeight;
  } else {
    // Otherwise the turn count is kept and the turn height absorbs the change: 4 turns and height
    // 10 give a turn height of 2.5.
    if (!std::isfinite(height / m_turns)) return eInvalidInput;
    m_turnHeight = height / m_turns;
  }
  return eOk;
}

OdResult OdDbHelix::setTurns(double turns) {
  assertWriteEnabled();
  if (!validTurns(turns)) return eInvalidInput;
  // The height stays unless the turn height is the one kept.
  if (m_constrain != kTurnHeight) m_turnHeight = m_turns * m_turnHeight / turns;
  m_turns = turns;
  return eOk;
}

OdResult OdDbHelix::setTurnHeight(double turnHeight) {
  assertWriteEnabled();
  if (!std::isfinite(turnHeight)) return eInvalidInput;
  if (m_constrain != kTurns) {
    // The height stays: the turns make it up.
    const double height = m_turns * m_turnHeight;
    // This keeps height = turns * turnHeight. A zero turn height is refused before the division:
    // height 10 with a new turn height of 4 gives 2.5 turns.
    if (turnHeight == 0.0 || !validTurns(height / turnHeight)) return eInvalidInput;
    m_turns = height / turnHeight;
  }
  m_turnHeight = turnHeight;
  return eOk;
}

double OdDbHelix::baseRadius() const {
  assertReadEnabled();
  const OdGeVector3d d = m_startPoint - m_axisPoint;
  // This removes the offset's component along the unit axis, leaving its perpendicular length.
  // With the axis along Z through the origin, start (3,4,7) gives (3,4,0), so the radius is 5.
  return (d - m_axis * d.dotProduct(m_axis)).length();
}

OdResult OdDbHelix::setBaseRadius(double radius) {
  assertWriteEnabled();
  if (!(radius > 0.0) || !std::isfinite(radius)) return eInvalidInput;
  const OdGeVector3d d = m_startPoint - m_axisPoint;
  const OdGeVector3d along = m_axis * d.dotProduct(m_axis);
  OdGeVector3d out = d - along;
  // A start point on the axis has no outward direction, so any vector perpendicular to the axis is
  // used.
  if (out.isZeroLength()) out = m_axis.perpVector();
  // The start point keeps its position along the axis; only its distance from the axis changes.
  m_startPoint = m_axisPoint + along + out.normal() * radius;
  return eOk;
}

OdResult OdDbHelix::setTopRadius(double radius) {
  // The top radius may be zero, unlike the base radius.
  return odWriteFieldIf(this, m_topRadius, radius, odIsNonNegative(radius));
}

// This is the rise per turn against the base circumference: a turn height of 2π on radius 1 gives
// atan2(2π, 2π) = π/4.
double OdDbHelix::turnSlope() const { return std::atan2(turnHeight(), Oda2PI * baseRadius()); }

double OdDbHelix::totalLength() const {
  // Along the turning angle t the point moves by sqrt(r(t)^2 + r'^2 + h'^2);
  // Simpson's rule over 64 steps a turn.
  const double base = baseRadius(), top = topRadius(), n = turns();
  // sweep is the total angle in radians, rise is the height gained per radian, and grow is the
  // linear change in radius per radian.
  const double sweep = Oda2PI * n, rise = turnHeight() / Oda2PI, grow = (top - base) / sweep;
  auto speed = [&](double t) {
    const double r = base + grow * t;
    return std::sqrt(r * r + grow * grow + rise * rise);
  };
  // Simpson's rule needs an even step count, here 64 per turn rounded up: 1.5 turns gives 2 *
  // ceil(48) = 96 steps.
  const int steps = 2 * int(std::ceil(32 * n));
  const double h = sweep / steps;
  double sum = speed(0) + speed(sweep);
  // Interior samples at odd indices weigh 4 and those at even indices weigh 2; the two ends weigh
  // 1.
  for (int i = 1; i < steps; ++i) sum += speed(i * h) * (i % 2 ? 4 : 2);
  return sum * h / 3;
}

void OdDbHelix::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSpline::dwgOutFields(f);
  f->wrPoint3d(m_axisPoint);
  f->wrVector3d(m_axis);
  f->wrPoint3d(m_startPoint);
  f->wrDouble(m_topRadius);
  f->wrDouble(m_turns);
  f->wrDouble(m_turnHeight);
  f->wrBool(m_ccw);
  f->wrInt(m_constrain);
}
