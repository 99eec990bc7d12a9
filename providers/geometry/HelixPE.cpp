#include "providers/geometry/HelixPE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxHelixPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxHelixPE::s_Names;

namespace {
using H = OdDbHelix;

const fx::Choice kConstraints[] = {
    {QT_TRANSLATE_NOOP("property_values", "Turn Height"), H::kTurnHeight},
    {QT_TRANSLATE_NOOP("property_values", "Turns"), H::kTurns},
    {QT_TRANSLATE_NOOP("property_values", "Height"), H::kHeight},
};
const fx::Choice kCcw = {QT_TRANSLATE_NOOP("property_values", "CCW"), 1};
const fx::Choice kCw = {QT_TRANSLATE_NOOP("property_values", "CW"), 0};

// The whole helix moves with its axis point.
void SetPosition(H* helix, const OdGePoint3d& point) { helix->setAxisPoint(point, true); }
double TurnSlope(const H* helix) { return fx::PositiveAngle(helix->turnSlope()); }
}  // namespace

const fx::Rows& CFxHelixPE::Table() {
  using namespace fx;
  static const Rows rows = fx::Table({
      UcsPoint<H, &H::axisPoint, &SetPosition>(kGeometry, row::kPosition),
      ListChoice<H, &H::constrain, &H::setConstrain, kConstraints>(
          kGeometry, QT_TRANSLATE_NOOP("property_types", "Constrain"), "Geometry_Constrain"),
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Height"), kDouble, nullptr, "Geometry_Height",
       &GetDouble<H, &H::height>, &SetDouble<H, &H::setHeight>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Turns"), kAuto, nullptr, "Geometry_Turns",
       &GetDouble<H, &H::turns>, &SetDouble<H, &H::setTurns>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Turn Height"), kDouble, nullptr, "Geometry_TurnHeight",
       &GetDouble<H, &H::turnHeight>, &SetDouble<H, &H::setTurnHeight>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Base Radius"), kDouble, nullptr, "Geometry_BaseRadius",
       &GetDouble<H, &H::baseRadius>, &SetDouble<H, &H::setBaseRadius>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Top Radius"), kDouble, nullptr, "Geometry_TopRadius",
       &GetDouble<H, &H::topRadius>, &SetDouble<H, &H::setTopRadius>},
      FlagChoice<H, &H::twist, &H::setTwist, kCcw, kCw>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Twist"),
                                                        "Geometry_Twist"),
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Turn Slope"), kDouble, &CFxPropertyType::kAngleGUID,
       "Geometry_TurnSlope", &GetDouble<H, &TurnSlope>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Total Length"), kAuto, nullptr, "Geometry_TotalLength",
       &GetDouble<H, &H::totalLength>},
  });
  return rows;
}
