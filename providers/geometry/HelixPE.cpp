/*
 * Lists a helix's geometry rows: its position, which quantity the constraint holds, height, turns,
 * turn height, both radii, twist direction, turn slope and total length. Small helpers adapt helix
 * calls to the row signatures. One moves the helix as a whole by its axis point, and the other
 * normalises the slope angle. Turn slope and total length have no setter, so they are read only.
 * The table is built on the first call and shared after that.
 */
#include "providers/geometry/HelixPE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxHelixPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxHelixPE::s_Names;

namespace {
using H = OdDbHelix;

// Maps each shown constraint name to the helix's constrain value.
const fx::Choice kConstraints[] = {
    {QT_TRANSLATE_NOOP("property_values", "Turn Height"), H::kTurnHeight},
    {QT_TRANSLATE_NOOP("property_values", "Turns"), H::kTurns},
    {QT_TRANSLATE_NOOP("property_values", "Height"), H::kHeight},
};
// Twist shows CCW for 1 and CW for 0.
const fx::Choice kCcw = {QT_TRANSLATE_NOOP("property_values", "CCW"), 1};
const fx::Choice kCw = {QT_TRANSLATE_NOOP("property_values", "CW"), 0};

// The whole helix moves with its axis point.
void SetPosition(H* helix, const OdGePoint3d& point) { helix->setAxisPoint(point, true); }
// The slope is shown through fx::PositiveAngle.
double TurnSlope(const H* helix) { return fx::PositiveAngle(helix->turnSlope()); }
}  // namespace

const fx::Rows& CFxHelixPE::Table() {
  using namespace fx;
  // Built once and reused by later calls.
  static const Rows rows = fx::Table({
      Section(
          kGeometry,
          {
              UcsPoint<H, &H::axisPoint, &SetPosition>(row::kPosition),
              Choose<H, &H::constrain, &H::setConstrain, kConstraints>(QT_TRANSLATE_NOOP("property_types", "Constrain"),
                                                                       "Geometry_Constrain"),
              Number<H, &H::height, &H::setHeight>(QT_TRANSLATE_NOOP("property_types", "Height"), "Geometry_Height"),
              Number<H, &H::turns, &H::setTurns>(QT_TRANSLATE_NOOP("property_types", "Turns"), "Geometry_Turns")
                  .Declared(kAuto),
              Number<H, &H::turnHeight, &H::setTurnHeight>(QT_TRANSLATE_NOOP("property_types", "Turn Height"),
                                                           "Geometry_TurnHeight"),
              Number<H, &H::baseRadius, &H::setBaseRadius>(QT_TRANSLATE_NOOP("property_types", "Base Radius"),
                                                           "Geometry_BaseRadius"),
              Number<H, &H::topRadius, &H::setTopRadius>(QT_TRANSLATE_NOOP("property_types", "Top Radius"),
                                                         "Geometry_TopRadius"),
              Flag<H, &H::twist, &H::setTwist, kCcw, kCw>(QT_TRANSLATE_NOOP("property_types", "Twist"),
                                                          "Geometry_Twist"),
              Angle<H, &TurnSlope>(QT_TRANSLATE_NOOP("property_types", "Turn Slope"), "Geometry_TurnSlope"),
              Number<H, &H::totalLength>(QT_TRANSLATE_NOOP("property_types", "Total Length"), "Geometry_TotalLength")
                  .Declared(kAuto),
          }),
  });
  return rows;
}
