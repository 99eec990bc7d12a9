// Ellipse, spline and helix rows: radii that keep the ellipse an ellipse,
// angles that would close it up, the point walks of a spline, and the
// constraint that decides what a helix keeps.
#include "support/ModuleHost.h"

#include "testing/OdTestHooks.h"

#include <cmath>

using namespace fxtest;

namespace {

// Fixture helpers that add an ellipse, fit or control-point splines and a helix to the test
// drawing, each build checked for success.
class FreeformTest : public DrawingTest {
protected:
  // An ellipse in the XY plane with its major axis along X of length majorRadius and a minor
  // radius of majorRadius × ratio; start and end are the arc's angles.
  OdDbEllipsePtr AddEllipse(double majorRadius, double ratio, double start, double end,
                            const OdGePoint3d& center = OdGePoint3d()) {
    OdDbEllipsePtr ellipse = OdDbEllipse::createObject();
    EXPECT_EQ(ellipse->set(center, OdGeVector3d::kZAxis, OdGeVector3d(majorRadius, 0, 0), ratio, start, end), eOk);
    return Add(ellipse);
  }
  // A degree-3 spline through the fit points, with fit tolerance 0 and zero tangent vectors.
  OdDbSplinePtr AddFitSpline(const OdGePoint3dArray& points) {
    OdDbSplinePtr spline = OdDbSpline::createObject();
    EXPECT_EQ(spline->setFitData(points, 3, 0.0, OdGeVector3d(), OdGeVector3d()), eOk);
    return Add(spline);
  }
  // A control-point spline with the three flags false and no weights; the knot count must be
  // points + degree + 1.
  OdDbSplinePtr AddControlSpline(int degree, const OdGePoint3dArray& points, const OdGeDoubleArray& knots) {
    OdDbSplinePtr spline = OdDbSpline::createObject();
    EXPECT_EQ(spline->setNurbsData(degree, false, false, false, points, knots, {}), eOk);
    return Add(spline);
  }
  OdDbSplinePtr AddCurvedSpline() {
    // Five points of degree 3 with nine clamped knots and one interior knot at 0.5.
    return AddControlSpline(3, {{0, 0, 0}, {1, 3, 0}, {4, 4, 0}, {6, 1, 0}, {9, 2, 0}}, {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
  }
  // Radius 1, `turns` turns of turnHeight each.
  OdDbHelixPtr AddHelix(double turns, double turnHeight, OdDbHelix::ConstrainType constrain) {
    OdDbHelixPtr helix = OdDbHelix::createObject();
    // Start point and top radius both sit at distance 1, matching the base radius of 1 the tests
    // read back.
    helix->setStartPoint(OdGePoint3d(1, 0, 0));
    helix->setTopRadius(1);
    // Turns are held while the turn height is set, then the turn height is held while the turns
    // are set, so both values are stored as given before the requested constraint is put in place;
    // AddHelix(4, 0.5, …) gives height 2.
    helix->setConstrain(OdDbHelix::kTurns);
    EXPECT_EQ(helix->setTurnHeight(turnHeight), eOk);
    helix->setConstrain(OdDbHelix::kTurnHeight);
    EXPECT_EQ(helix->setTurns(turns), eOk);
    helix->setConstrain(constrain);
    return Add(helix);
  }
};

// Ellipse

struct AngleCase {
  // One angle edit on a fresh ellipse: the row and value sent, whether it is applied, and the
  // angle stored if it is.
  const char* what;
  double start, end;
  const char* row;
  double value;
  bool accepted;
  double stored;
};

TEST_F(FreeformTest, AnAngleThatClosesTheEllipseUpIsDegenerate) {
  const double turn = Oda2PI;
  // Each refused case puts start and end on one angle: equal, 5e-11 apart, or a turn apart the
  // wrong way round, as with start 1 + 2π and end 1. The accepted ones leave a gap or, as with
  // start 1 and end 1 + 2π, a whole turn; end 0 after start 0 is stored as 2π.
  const AngleCase cases[] = {
      {"end on the start", 1, 3, "End angle", 1, false, 0},
      {"end within 1e-10 of the start", 1, 3, "End angle", 1 + 5e-11, false, 0},
      {"end 0 is a full turn", 0, 3, "End angle", 0, true, turn},
      {"end 0 on a start of a full turn", turn, 3, "End angle", 0, false, 0},
      {"end on a start beyond a turn", 1 + turn, 3, "End angle", 1, false, 0},
      {"end a turn after the start", 1, 3, "End angle", 1 + turn, true, 1 + turn},
      {"start on the end", 1, 3, "Start angle", 3, false, 0},
      {"start 0 is no full turn", 1, turn, "Start angle", 0, true, 0},
      {"start a full turn on an end of a full turn", 1, turn, "Start angle", turn, false, 0},
  };
  // Each case builds its own ellipse, major radius 4 and ratio 0.5, so no edit carries over.
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbEllipsePtr ellipse = AddEllipse(4, 0.5, c.start, c.end);
    const std::string before = odFieldsSnapshot(*ellipse);
    EXPECT_EQ(Set(ellipse.get(), c.row, CFxVariant(c.value, true)), c.accepted ? kFxSetApplied : kFxSetRefused);
    // Messages raised during the edit are taken here, so each case sees only its own.
    const std::vector<CFxRecordedMessage> messages = TakeMessages();
    if (c.accepted) {
      EXPECT_EQ(std::string(c.row) == "End angle" ? ellipse->endAngle() : ellipse->startAngle(), c.stored);
      EXPECT_TRUE(messages.empty());
      continue;
    }
    // A refusal leaves every field as it was and shows exactly one error, "Degenerate geometry".
    EXPECT_EQ(odFieldsSnapshot(*ellipse), before);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Degenerate geometry"));
    EXPECT_EQ(messages[0].title, QStringLiteral("Error"));
  }
}

TEST_F(FreeformTest, NegativeAnglesShowAFullTurnLater) {
  // A start of -π/2 reads as -π/2 + 2π = 1.5π; the end of 2π is not folded back to 0.
  OdDbEllipsePtr ellipse = AddEllipse(4, 0.5, -OdaPI / 2, Oda2PI);
  EXPECT_NEAR(Number(ellipse.get(), "Start angle"), 1.5 * OdaPI, 1e-12);
  EXPECT_EQ(Number(ellipse.get(), "End angle"), Oda2PI) << "a full turn stays a full turn";
}

struct RadiusCase {
  // One radius edit and the major and minor radii expected afterwards, whether or not it is
  // applied.
  const char* row;
  double value;
  bool accepted;
  double major, minor;
};

TEST_F(FreeformTest, TheMinorRadiusNeverOutgrowsTheMajorOne) {
  // The ellipse starts at major 4, minor 2. A negative value counts by its size: major -5 gives 5,
  // minor -3 gives 3, and ratio -0.25 gives minor 4 × 0.25 = 1. Values that would put the minor
  // above the major (major 1.9, minor 4.0001, ratio 1.0001) or make a radius zero are refused;
  // equal radii are accepted.
  const RadiusCase cases[] = {
      {"Major radius", -5, true, 5, 2},      {"Major radius", 2, true, 2, 2},
      {"Major radius", 1.9, false, 4, 2},    {"Major radius", 0, false, 4, 2},
      {"Minor radius", -3, true, 4, 3},      {"Minor radius", 4, true, 4, 4},
      {"Minor radius", 4.0001, false, 4, 2}, {"Radius ratio", 1, true, 4, 4},
      {"Radius ratio", -0.25, true, 4, 1},   {"Radius ratio", 1.0001, false, 4, 2},
      {"Radius ratio", 0, false, 4, 2},
  };
  for (const RadiusCase& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.value));
    OdDbEllipsePtr ellipse = AddEllipse(4, 0.5, 0.5, 2);  // minor radius 2
    const std::string before = odFieldsSnapshot(*ellipse);
    EXPECT_EQ(Set(ellipse.get(), c.row, CFxVariant(c.value, true)), c.accepted ? kFxSetApplied : kFxSetRefused);
    EXPECT_NEAR(Number(ellipse.get(), "Major radius"), c.major, 1e-12);
    EXPECT_NEAR(Number(ellipse.get(), "Minor radius"), c.minor, 1e-12);
    if (!c.accepted) {
      EXPECT_EQ(odFieldsSnapshot(*ellipse), before);
    }
    // Every case, applied or refused, leaves the start angle at the 0.5 set at creation.
    EXPECT_EQ(ellipse->startAngle(), 0.5) << "the arc keeps its angles";
  }
  // Unlike degenerate angles, refused radii raise no message.
  EXPECT_TRUE(TakeMessages().empty()) << "radii are refused without a word";
}

TEST_F(FreeformTest, EllipseEndPointsShowInWorldCoordinatesTheRestInTheUcs) {
  OdDbEllipsePtr ellipse = AddEllipse(4, 0.5, 0, OdaPI / 2, OdGePoint3d(10, 0, 0));  // (14,0,0) to (10,2,0)
  RotateUcs(90, OdGePoint3d(1, 1, 1));  // UCS X is world Y, UCS Y is world -X
  // Start and end points read in world coordinates despite the rotated UCS, while the centre and
  // axis vectors read in it. World centre (10,0,0) less origin (1,1,1) is (9,-1,-1), which on the
  // UCS axes is (-1,-9,-1); the major axis (4,0,0) reads (0,-4).
  const std::pair<const char*, double> shown[] = {
      {"Start X", 14},   {"Start Y", 0},    {"End X", 10},     {"End Y", 2},
      {"Center X", -1},  {"Center Y", -9},  {"Center Z", -1},  {"Major axis vector X", 0},
      {"Major axis vector Y", -4}, {"Minor axis vector X", 2}, {"Minor axis vector Y", 0},
  };
  for (const auto& s : shown) EXPECT_NEAR(Number(ellipse.get(), s.first), s.second, 1e-12) << s.first;
  // UCS X of 0 lies at world Y 1, the UCS origin's Y, so the centre moves there.
  EXPECT_EQ(Set(ellipse.get(), "Center X", CFxVariant(0.0, true)), kFxSetApplied);
  EXPECT_NEAR(ellipse->center().y, 1, 1e-12);
}

// Spline

TEST_F(FreeformTest, ASplineOfControlPointsOnlyShowsNoFitPoints) {
  OdDbSplinePtr spline = AddCurvedSpline();
  // A spline built from control points alone reports no fit points, five control points and degree
  // 3.
  EXPECT_EQ(Get(spline.get(), "Number of fit points"), CFxVariant(0L));
  EXPECT_EQ(Get(spline.get(), "Number of control points"), CFxVariant(5L));
  EXPECT_EQ(Get(spline.get(), "Degree"), CFxVariant(3L));
  EXPECT_EQ(Get(spline.get(), "Control point").GetCollection().GetCount(), 5);
  const std::string before = odFieldsSnapshot(*spline);
  for (const char* row : {"Fit point", "Fit point X", "Fit point Z", "Start tangent vector X", "End tangent vector Y"})
    EXPECT_TRUE(Get(spline.get(), row).IsEmpty()) << row;
  // With no fit points, a fit point edit is refused and leaves the spline untouched.
  EXPECT_EQ(Set(spline.get(), "Fit point X", CFxVariant(1.0, true)), kFxSetRefused);
  EXPECT_EQ(odFieldsSnapshot(*spline), before);
}

struct SplineIndexCase {
  // A context value sent with the edit and the control point it should reach, -1 where none is.
  const char* what;
  CFxVariant context;
  int point;  // -1: none
};

TEST_F(FreeformTest, TheContextNamesTheControlPoint) {
  // The context must be an Int32 within 0 to 4 for this five-point spline. No context and the
  // String "4" both reach point 0, while -1 and 5 reach none, so the edit is refused and X reads
  // empty.
  const SplineIndexCase cases[] = {
      {"no context", CFxVariant(), 0}, {"Int32 4", CFxVariant(4L), 4},  {"a String", CFxVariant("4"), 0},
      {"Int32 -1", CFxVariant(-1L), -1}, {"Int32 5", CFxVariant(5L), -1},
  };
  for (const SplineIndexCase& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbSplinePtr spline = AddCurvedSpline();
    const std::string before = odFieldsSnapshot(*spline);
    const long result = Set(spline.get(), "Control point Z", CFxVariant(7.0, true), c.context);
    if (c.point < 0) {
      EXPECT_TRUE(Get(spline.get(), "Control point X", c.context).IsEmpty());
      EXPECT_EQ(result, kFxSetRefused);
      EXPECT_EQ(odFieldsSnapshot(*spline), before);
      continue;
    }
    OdGePoint3d p;
    // The control point named by the context is read from the spline itself to check that Z took 7
    // and that X matches the row.
    spline->getControlPointAt(c.point, p);
    EXPECT_EQ(Number(spline.get(), "Control point X", c.context), p.x);
    EXPECT_EQ(result, kFxSetApplied);
    EXPECT_EQ(p.z, 7.0);
  }
}

TEST_F(FreeformTest, MovingAFitPointRefitsTheSpline) {
  OdDbSplinePtr spline = AddFitSpline({{0, 0, 0}, {2, 3, 0}, {5, 1, 0}, {8, 4, 0}});
  OdGePoint3d controlBefore, controlAfter;
  spline->getControlPointAt(2, controlBefore);
  EXPECT_EQ(Get(spline.get(), "Fit point").GetCollection().GetCount(), 4);
  // Context 3 picks the last of the four fit points, which moves from (8,4) to (8,-2).
  EXPECT_EQ(Set(spline.get(), "Fit point Y", CFxVariant(-2.0, true), CFxVariant(3L)), kFxSetApplied);
  EXPECT_EQ(Number(spline.get(), "Fit point Y", CFxVariant(3L)), -2.0);
  OdGePoint3d end;
  spline->getEndPoint(end);
  // The spline is refitted: it still ends on the moved point, and its third control point has
  // moved.
  EXPECT_TRUE(end.isEqualTo(OdGePoint3d(8, -2, 0), OdGeTol(1e-9))) << "the spline still ends on its last fit point";
  spline->getControlPointAt(2, controlAfter);
  EXPECT_NE(controlBefore, controlAfter);
  EXPECT_EQ(Get(spline.get(), "Number of fit points"), CFxVariant(4L));
}

TEST_F(FreeformTest, MovingAControlPointDropsTheFitPoints) {
  OdDbSplinePtr spline = AddFitSpline({{0, 0, 0}, {2, 3, 0}, {5, 1, 0}});
  // Moving control point 1 of a fitted spline is applied but leaves it with no fit points.
  EXPECT_EQ(Set(spline.get(), "Control point X", CFxVariant(1.0, true), CFxVariant(1L)), kFxSetApplied);
  EXPECT_EQ(Get(spline.get(), "Number of fit points"), CFxVariant(0L));
  EXPECT_TRUE(Get(spline.get(), "Fit point").IsEmpty());
}

TEST_F(FreeformTest, AFitPointOntoItsNeighbourIsRefused) {
  OdDbSplinePtr spline = AddFitSpline({{0, 0, 0}, {2, 3, 0}, {5, 1, 0}});
  const std::string before = odFieldsSnapshot(*spline);
  // Fit point 0 goes from (0,0,0) to (2,0,0); moving its Y to 3 next would put it on fit point 1
  // at (2,3,0), so that edit is refused.
  EXPECT_EQ(Set(spline.get(), "Fit point X", CFxVariant(2.0, true), CFxVariant(0L)), kFxSetApplied);
  EXPECT_EQ(Set(spline.get(), "Fit point Y", CFxVariant(3.0, true), CFxVariant(0L)), kFxSetRefused);
  // Puts point 0 back by hand so the snapshot can be compared with the one taken before both
  // edits.
  spline->setFitPointAt(0, OdGePoint3d(0, 0, 0));
  EXPECT_EQ(odFieldsSnapshot(*spline), before);
}

struct FlagsCase {
  // Control points of one spline and the Yes or No expected from its Closed and Planar rows.
  const char* what;
  OdGePoint3dArray points;
  const char* closed;
  const char* planar;
};

TEST_F(FreeformTest, ClosedAndPlanarAreYesOrNoAndReadOnly) {
  const FlagsCase cases[] = {
      {"open, flat", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, "No", "Yes"},
      {"closed, flat", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 0, 0}}, "Yes", "Yes"},
      {"open, twisted", {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 0}}, "No", "No"},
  };
  for (const FlagsCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Four points of degree 3 with eight clamped knots form a single span; the closed case starts
    // and ends on one point, and the twisted case has a point at z = 1.
    OdDbSplinePtr spline = AddControlSpline(3, c.points, {0, 0, 0, 0, 1, 1, 1, 1});
    EXPECT_EQ(Get(spline.get(), "Closed"), CFxVariant(QString::fromUtf8(c.closed)));
    EXPECT_EQ(Get(spline.get(), "Planar"), CFxVariant(QString::fromUtf8(c.planar)));
    EXPECT_TRUE(IsReadOnly(spline.get(), "Closed"));
    EXPECT_TRUE(IsReadOnly(spline.get(), "Planar"));
  }
}

TEST_F(FreeformTest, FitToleranceIsNeverNegative) {
  OdDbSplinePtr spline = AddFitSpline({{0, 0, 0}, {2, 3, 0}, {5, 1, 0}});
  EXPECT_EQ(Set(spline.get(), "Fit tolerance", CFxVariant(-0.1, true)), kFxSetRefused);
  // AddFitSpline set the fit tolerance to 0, and the refused -0.1 leaves it there.
  EXPECT_EQ(spline->fitTolerance(), 0.0);
  EXPECT_EQ(Set(spline.get(), "Fit tolerance", CFxVariant(0.5, true)), kFxSetApplied);
  EXPECT_EQ(Number(spline.get(), "Fit tolerance"), 0.5);
}

TEST_F(FreeformTest, OnlyAFlatSplineHasAnArea) {
  // Degree 1 through five points with seven knots traces the closed unit square, area 1.
  OdDbSplinePtr square = AddControlSpline(1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}},
                                          {0, 0, 1, 2, 3, 4, 4});
  EXPECT_NEAR(Number(square.get(), "Area"), 1.0, 1e-12);
  // A four-point polyline with one point at z = 1 is not flat, so the area row is empty.
  OdDbSplinePtr twisted = AddControlSpline(1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}}, {0, 0, 1, 2, 3, 3});
  EXPECT_TRUE(Get(twisted.get(), "Area").IsEmpty());
}

// Helix

TEST_F(FreeformTest, TheConstraintListOffersAllThreeInItsOrder) {
  // Each constraint and the tag the list shows as current for it: kTurnHeight 0, kTurns 1, kHeight
  // 2.
  const std::pair<OdDbHelix::ConstrainType, long> cases[] = {
      {OdDbHelix::kTurnHeight, 0}, {OdDbHelix::kTurns, 1}, {OdDbHelix::kHeight, 2}};
  for (const auto& c : cases) {
    OdDbHelixPtr helix = AddHelix(4, 0.5, c.first);
    CFxVariant list = Get(helix.get(), "Constrain");
    ASSERT_EQ(list.GetType(), CFxVariant::kCollection);
    EXPECT_EQ(list.GetCollection().GetCurrent(), c.second);
    const auto& elements = list.GetCollection().GetElements();
    ASSERT_EQ(elements.size(), 3u);
    const char* const labels[] = {"Turn Height", "Turns", "Height"};
    for (long i = 0; i < 3; ++i) {
      EXPECT_EQ(elements[i].GetValue(), CFxVariant(QString::fromUtf8(labels[i])));
      EXPECT_EQ(elements[i].GetTag(), CFxVariant(i));
    }
  }
  OdDbHelixPtr helix = AddHelix(4, 0.5, OdDbHelix::kTurns);
  // Tag 2 sets kHeight; tag 7 matches no choice and leaves it there.
  EXPECT_EQ(Set(helix.get(), "Constrain", Choose(2)), kFxSetApplied);
  EXPECT_EQ(helix->constrain(), OdDbHelix::kHeight);
  EXPECT_EQ(Set(helix.get(), "Constrain", Choose(7)), kFxSetApplied) << "a tag of no choice changes nothing";
  EXPECT_EQ(helix->constrain(), OdDbHelix::kHeight);
  // A bare Int32 rather than a chosen element is refused.
  EXPECT_EQ(Set(helix.get(), "Constrain", CFxVariant(1L)), kFxSetRefused);
}

struct ConstraintCase {
  // A helix edit under one constraint and the turns and turn height expected afterwards.
  OdDbHelix::ConstrainType constrain;
  const char* row;
  double value, turns, turnHeight;
};

TEST_F(FreeformTest, TheConstraintDecidesWhatAHelixKeeps) {
  // Four turns of 0.5: height 2.
  const ConstraintCase cases[] = {
      {OdDbHelix::kTurnHeight, "Height", 3, 6, 0.5},  {OdDbHelix::kTurns, "Height", 3, 4, 0.75},
      {OdDbHelix::kHeight, "Height", 3, 4, 0.75},     {OdDbHelix::kTurnHeight, "Turns", 8, 8, 0.5},
      {OdDbHelix::kTurns, "Turns", 8, 8, 0.25},       {OdDbHelix::kHeight, "Turns", 8, 8, 0.25},
      {OdDbHelix::kTurnHeight, "Turn Height", 1, 2, 1}, {OdDbHelix::kTurns, "Turn Height", 1, 4, 1},
      {OdDbHelix::kHeight, "Turn Height", 1, 2, 1},
  };
  // Under kTurnHeight, height 3 gives 3 / 0.5 = 6 turns; under kTurns or kHeight it gives 3 / 4 =
  // 0.75 per turn. Turns 8 keeps turn height 0.5 under kTurnHeight but keeps height 2 otherwise
  // (0.25 per turn); turn height 1 keeps height 2 (2 turns) except under kTurns, where 4 turns
  // make height 4.
  for (const ConstraintCase& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " under constraint " + std::to_string(c.constrain));
    OdDbHelixPtr helix = AddHelix(4, 0.5, c.constrain);
    EXPECT_EQ(Set(helix.get(), c.row, CFxVariant(c.value, true)), kFxSetApplied);
    EXPECT_NEAR(Number(helix.get(), "Turns"), c.turns, 1e-12);
    EXPECT_NEAR(Number(helix.get(), "Turn Height"), c.turnHeight, 1e-12);
    // Height is checked as the product of the other two, so the three rows agree.
    EXPECT_NEAR(Number(helix.get(), "Height"), c.turns * c.turnHeight, 1e-12);
  }
}

TEST_F(FreeformTest, AHelixRefusesWhatWouldUnmakeIt) {
  // Turns of 0, -1 or 501, a base radius of 0 or -1, a top radius of -1 and a turn height of 0 are
  // refused; under kHeight a turn height of 1e-3 on height 2 would mean 2 / 1e-3 = 2000 turns.
  const std::pair<const char*, double> refused[] = {
      {"Turns", 0},        {"Turns", -1},       {"Turns", 501},       {"Base Radius", 0},
      {"Base Radius", -1}, {"Top Radius", -1},  {"Turn Height", 0},   {"Turn Height", 1e-3},
  };
  for (const auto& r : refused) {
    OdDbHelixPtr helix = AddHelix(4, 0.5, OdDbHelix::kHeight);
    const std::string before = odFieldsSnapshot(*helix);
    EXPECT_EQ(Set(helix.get(), r.first, CFxVariant(r.second, true)), kFxSetRefused) << r.first << " " << r.second;
    // Each refusal leaves every field of the helix as it was.
    EXPECT_EQ(odFieldsSnapshot(*helix), before) << r.first;
  }
}

TEST_F(FreeformTest, TwistSlopeLengthAndPosition) {
  OdDbHelixPtr helix = AddHelix(2, 1, OdDbHelix::kTurns);
  // Two turns of height 1 at radius 1: each turn unrolls to a right triangle with base 2π and
  // height 1, so the length is 2 × hypot(2π, 1) and the slope is atan2(1, 2π).
  EXPECT_NEAR(Number(helix.get(), "Total Length"), 2 * std::hypot(Oda2PI, 1.0), 1e-9);
  EXPECT_NEAR(Number(helix.get(), "Turn Slope"), std::atan2(1.0, Oda2PI), 1e-12);
  // Height -2 under kTurns keeps 2 turns, so the turn height becomes -1 and the slope reads 2π
  // less the upward slope.
  EXPECT_EQ(Set(helix.get(), "Height", CFxVariant(-2.0, true)), kFxSetApplied);
  EXPECT_NEAR(Number(helix.get(), "Turn Slope"), Oda2PI - std::atan2(1.0, Oda2PI), 1e-12) << "climbing down";

  EXPECT_EQ(Get(helix.get(), "Twist").GetCollection().GetCurrent(), 0) << "CCW first";
  // Tag 0 stores twist false; tag 5 matches no choice and leaves it there.
  EXPECT_EQ(Set(helix.get(), "Twist", Choose(0)), kFxSetApplied);
  EXPECT_FALSE(helix->twist());
  EXPECT_EQ(Set(helix.get(), "Twist", Choose(5)), kFxSetApplied);
  EXPECT_FALSE(helix->twist()) << "a tag of no choice changes nothing";

  // With the UCS turned 90°, UCS X runs along world Y, so Position X of 3 puts the axis point at
  // world Y 3; a radius still reading 1 shows the start point moved with it.
  RotateUcs(90);
  EXPECT_EQ(Set(helix.get(), "Position X", CFxVariant(3.0, true)), kFxSetApplied);
  EXPECT_NEAR(helix->axisPoint().y, 3, 1e-12);
  EXPECT_NEAR(Number(helix.get(), "Base Radius"), 1, 1e-12) << "the whole helix moved";
}

}  // namespace

// Registers the module environment, which gtest then owns, before any test runs.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
