// Arc and circle rows: centres in the current UCS, sizes whose sign does not
// count, the sweep of an arc and the area text of a circle.
#include "support/ModuleHost.h"

#include "testing/OdTestHooks.h"

#include <cmath>

using namespace fxtest;

namespace {

// Radians per degree. AddArc takes its angles in degrees and converts them with this, so the cases
// below can be written in whole degrees.
const double kDegree = OdaPI / 180.0;

// Each helper builds an entity, sets its geometry, and returns what Add returns, so later row
// lookups see the entity with its final values.
class ArcCircleTest : public DrawingTest {
protected:
  OdDbArcPtr AddArc(const OdGePoint3d& center, double radius, double startDegrees, double endDegrees) {
    OdDbArcPtr arc = OdDbArc::createObject();
    arc->setCenter(center);
    arc->setRadius(radius);
    arc->setStartAngle(startDegrees * kDegree);
    arc->setEndAngle(endDegrees * kDegree);
    return Add(arc);
  }
  OdDbCirclePtr AddCircle(const OdGePoint3d& center, double radius) {
    OdDbCirclePtr circle = OdDbCircle::createObject();
    circle->setCenter(center);
    circle->setRadius(radius);
    return Add(circle);
  }
};

// totalDegrees is the expected sweep, counted counterclockwise from startDegrees to endDegrees.
// For example, 350 to 10 sweeps 20 and 90 to 0 sweeps 270.
struct SweepCase {
  const char* what;
  double startDegrees, endDegrees, totalDegrees;
};

// For each sweep t in radians, the test expects an arc length of r*t and a segment area of
// 0.5*r*r*(t - sin t). With the quarter case and r = 2, t = π/2, so the length is π and the area
// is 0.5*4*(π/2 - 1) = π - 2 ≈ 1.1416.
TEST_F(ArcCircleTest, TotalAngleLengthAndAreaFollowTheSweep) {
  const SweepCase cases[] = {
      {"across zero", 350, 10, 20},   {"quarter", 0, 90, 90},       {"end before start", 90, 0, 270},
      {"equal angles", 45, 45, 0},    {"nearly full", 1, 359, 358},
  };
  const double r = 2.0;
  for (const SweepCase& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbArcPtr arc = AddArc(OdGePoint3d(5, 5, 0), r, c.startDegrees, c.endDegrees);
    const double t = c.totalDegrees * kDegree;
    EXPECT_NEAR(Number(arc.get(), "Total Angle"), t, 1e-12);
    EXPECT_NEAR(Number(arc.get(), "Arc Length"), r * t, 1e-12);
    EXPECT_NEAR(Number(arc.get(), "Area"), 0.5 * r * r * (t - std::sin(t)), 1e-12);
  }
}

// Equal start and end angles mean no sweep at all, not a full turn, so each of the three rows
// shows exactly 0.
TEST_F(ArcCircleTest, EqualAnglesGiveNothingAtAll) {
  OdDbArcPtr arc = AddArc(OdGePoint3d(), 3, 120, 120);
  for (const char* row : {"Total Angle", "Arc Length", "Area"}) EXPECT_EQ(Number(arc.get(), row), 0.0) << row;
}

TEST_F(ArcCircleTest, EndPointsFollowTheCentreInTheUcsAndAreNotEditable) {
  // Rotating the UCS by 90 degrees maps world (x, y) to UCS (y, -x). The start (3,2,3) shows as
  // (2,-3,3) and the end (1,4,3) shows as (4,-1,3).
  OdDbArcPtr arc = AddArc(OdGePoint3d(1, 2, 3), 2, 0, 90);  // from (3,2,3) to (1,4,3)
  RotateUcs(90);                                            // UCS X is world Y, UCS Y is world -X
  const std::pair<const char*, double> shown[] = {{"Start X", 2}, {"Start Y", -3}, {"Start Z", 3},
                                                  {"End X", 4},   {"End Y", -1},   {"End Z", 3}};
  for (const auto& s : shown) {
    EXPECT_NEAR(Number(arc.get(), s.first), s.second, 1e-12) << s.first;
    EXPECT_TRUE(IsReadOnly(arc.get(), s.first)) << s.first;
  }
  // "Center Y" is read in the UCS, where UCS Y is world -X. A UCS Y of -5 therefore puts the
  // centre at world x = 5, and the start point at world (7,2) shows a UCS Y of -7.
  EXPECT_EQ(Set(arc.get(), "Center Y", CFxVariant(-5.0, true)), kFxSetApplied);
  EXPECT_NEAR(arc->center().x, 5, 1e-12);
  EXPECT_NEAR(Number(arc.get(), "Start Y"), -7, 1e-12) << "the end points move with the centre";
}

TEST_F(ArcCircleTest, AnglesAreNumbersKeptWithinATurn) {
  OdDbArcPtr arc = AddArc(OdGePoint3d(), 1, 10, 20);
  // An end angle of 3.5π is stored one turn lower, as 1.5π.
  EXPECT_EQ(Set(arc.get(), "End Angle", CFxVariant(3.5 * OdaPI, true)), kFxSetApplied);
  EXPECT_NEAR(arc->endAngle(), 1.5 * OdaPI, 1e-12);
  const std::string before = odFieldsSnapshot(*arc);
  // A text, a whole number and NaN are each refused. The field snapshot taken before the loop must
  // still match after every attempt.
  for (const CFxVariant& v : {CFxVariant(QStringLiteral("1.5")), CFxVariant(2L), CFxVariant(NAN, true)}) {
    EXPECT_EQ(Set(arc.get(), "Start Angle", v), kFxSetRefused) << v;
    EXPECT_EQ(odFieldsSnapshot(*arc), before) << "an angle that is no number does not become 0";
  }
}

struct NormalCase {
  const char* what;
  OdGeVector3d normal;
  OdGePoint3d ucsOrigin;
  double ucsDegrees;
  // The expected normal as the current UCS shows it.
  OdGeVector3d shown;
};

// A normal is a direction, so the UCS origin has no effect and only the rotation matters. World X
// seen in a UCS turned by 90 degrees is (0,-1,0), because UCS Y is world -X.
TEST_F(ArcCircleTest, NormalsTurnWithTheUcsButDoNotMoveWithItsOrigin) {
  const NormalCase cases[] = {
      {"plan, moved UCS", OdGeVector3d::kZAxis, {10, 20, 30}, 0, {0, 0, 1}},
      {"along X, turned and moved UCS", OdGeVector3d::kXAxis, {-4, 0, 7}, 90, {0, -1, 0}},
  };
  for (const NormalCase& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbArcPtr arc = AddArc(OdGePoint3d(), 1, 0, 90);
    arc->setNormal(c.normal);
    OdDbCirclePtr circle = AddCircle(OdGePoint3d(), 1);
    circle->setNormal(c.normal);
    // The UCS changes after both entities exist, so the rows must read it when asked rather than
    // when the entity was made.
    RotateUcs(c.ucsDegrees, c.ucsOrigin);
    for (const OdDbEntity* e : {static_cast<OdDbEntity*>(arc.get()), static_cast<OdDbEntity*>(circle.get())}) {
      EXPECT_NEAR(Number(e, "Normal X"), c.shown.x, 1e-12);
      EXPECT_NEAR(Number(e, "Normal Y"), c.shown.y, 1e-12);
      EXPECT_NEAR(Number(e, "Normal Z"), c.shown.z, 1e-12);
    }
  }
}

struct SizeCase {
  const char* row;
  double value, radius;
};

// Each row keeps only the magnitude of the value. A diameter of -10 gives radius 5, and a
// circumference of -3π gives radius 3π/(2π) = 1.5. The other two rows then follow from the new
// radius.
TEST_F(ArcCircleTest, SizesTakeTheMagnitude) {
  const SizeCase cases[] = {
      {"Radius", -3, 3},
      {"Diameter", -10, 5},
      {"Diameter", 7, 3.5},
      {"Circumference", -3 * OdaPI, 1.5},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.value));
    OdDbCirclePtr circle = AddCircle(OdGePoint3d(), 1);
    EXPECT_EQ(Set(circle.get(), c.row, CFxVariant(c.value, true)), kFxSetApplied);
    EXPECT_NEAR(circle->radius(), c.radius, 1e-12);
    EXPECT_NEAR(Number(circle.get(), "Diameter"), 2 * c.radius, 1e-12);
    EXPECT_NEAR(Number(circle.get(), "Circumference"), 2 * OdaPI * c.radius, 1e-12);
  }
  OdDbArcPtr arc = AddArc(OdGePoint3d(), 1, 0, 90);
  // Arcs follow the same rule: -4 becomes radius 4.
  EXPECT_EQ(Set(arc.get(), "Radius", CFxVariant(-4.0, true)), kFxSetApplied);
  EXPECT_EQ(arc->radius(), 4.0);
}

// 0 and -0 are both refused for every size row. Each refusal leaves the snapshot unchanged and
// adds no message, which the final check collects across the whole loop.
TEST_F(ArcCircleTest, AZeroSizeIsRefusedQuietly) {
  OdDbCirclePtr circle = AddCircle(OdGePoint3d(1, 1, 0), 2);
  OdDbArcPtr arc = AddArc(OdGePoint3d(), 2, 0, 90);
  const std::pair<OdDbEntity*, const char*> rows[] = {
      {circle.get(), "Radius"}, {circle.get(), "Diameter"}, {circle.get(), "Circumference"}, {arc.get(), "Radius"}};
  for (const auto& r : rows)
    for (double zero : {0.0, -0.0}) {
      const std::string before = odFieldsSnapshot(*r.first);
      EXPECT_EQ(Set(r.first, r.second, CFxVariant(zero, true)), kFxSetRefused) << r.second;
      EXPECT_EQ(odFieldsSnapshot(*r.first), before) << r.second;
    }
  EXPECT_TRUE(TakeMessages().empty());
}

struct AreaTextCase {
  const char* what;
  int linearUnits;
  // An empty context asks for the area as text, and the raw context asks for the bare number.
  CFxVariant context;
  CFxVariant shown;
};

TEST_F(ArcCircleTest, CircleAreaIsTextInTheDrawingsUnitsOrARawNumber) {
  // An area of 4π ≈ 12.5664. In the imperial forms it also shows in square feet as 12.5664 / 144 ≈
  // 0.0873.
  const double area = 4 * OdaPI;  // radius 2
  const CFxVariant raw(1111.0, false);
  const AreaTextCase cases[] = {
      {"decimal", 2, CFxVariant(), CFxVariant(QStringLiteral("12.5664"))},
      {"architectural", 4, CFxVariant(), CFxVariant(QStringLiteral("12.5664 sq. in. (0.0873 sq. ft.)"))},
      {"engineering", 3, CFxVariant(), CFxVariant(QStringLiteral("12.5664 sq. in. (0.0873 sq. ft.)"))},
      {"decimal, raw value", 2, raw, CFxVariant(area, true)},
      {"architectural, raw value", 4, raw, CFxVariant(area, true)},
  };
  OdDbCirclePtr circle = AddCircle(OdGePoint3d(), 2);
  for (const AreaTextCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The same circle is read under each unit setting, so the text must follow LUNITS each time it
    // is asked for.
    db->setLUNITS(c.linearUnits);
    const CFxVariant shown = Get(circle.get(), "Area", c.context);
    // The type check stops the loop before GetDouble or the comparison runs on a value of the
    // wrong type.
    ASSERT_EQ(shown.GetType(), c.shown.GetType()) << shown;
    if (shown.GetType() == CFxVariant::kDouble)
      EXPECT_NEAR(shown.GetDouble(), c.shown.GetDouble(), 1e-12);
    else
      EXPECT_EQ(shown, c.shown);
  }
}

struct AreaEntryCase {
  int linearUnits;
  const char* text;
  bool accepted;
  double area;
};

// An accepted text sets the radius to sqrt(area / π). "-50" counts as 50 and gives a radius of
// about 3.989. "1'-0\" sq. in." reads one foot as 12 inches, so the area is 12. A bare "144",
// square feet, zero, a non-number or an empty text is refused when units are 4.
TEST_F(ArcCircleTest, CircleAreaTextSetsTheRadius) {
  const AreaEntryCase cases[] = {
      {2, "50", true, 50},
      {2, "-50", true, 50},
      {4, "144 sq. in. (1 sq. ft.)", true, 144},
      {3, "1'-0\" sq. in.", true, 12},
      {4, "144", false, 0},
      {4, "144 sq. ft.", false, 0},
      {4, "0 sq. in.", false, 0},
      {2, "0", false, 0},
      {2, "abc", false, 0},
      {2, "", false, 0},
  };
  for (const AreaEntryCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in units " + std::to_string(c.linearUnits));
    db->setLUNITS(c.linearUnits);
    // Each case gets a fresh circle, so a refused entry can be checked against its own untouched
    // snapshot.
    OdDbCirclePtr circle = AddCircle(OdGePoint3d(), 1);
    const std::string before = odFieldsSnapshot(*circle);
    EXPECT_EQ(Set(circle.get(), "Area", CFxVariant(QString::fromUtf8(c.text))),
              c.accepted ? kFxSetApplied : kFxSetRefused);
    if (c.accepted)
      EXPECT_NEAR(circle->radius(), std::sqrt(c.area / OdaPI), 1e-12);
    else
      EXPECT_EQ(odFieldsSnapshot(*circle), before);
  }
  OdDbCirclePtr circle = AddCircle(OdGePoint3d(), 1);
  // Only text is accepted for the area; a number is refused even when its value would be valid.
  EXPECT_EQ(Set(circle.get(), "Area", CFxVariant(50.0, true)), kFxSetRefused) << "the area is typed as text";
}

}  // namespace

// The module environment is registered before RUN_ALL_TESTS, so it is set up before the first
// test. Google Test takes ownership of the object passed with new.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
