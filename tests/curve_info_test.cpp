// Listings of arcs, circles, ellipses, lightweight polylines, splines and
// helices, and the stop of a long listing.
#include "support/ModuleHost.h"
#include "support/RecordingContext.h"

#include <cmath>

using namespace fxtest;

namespace {

// Each entry is one recorded label, compared in listing order.
typedef std::vector<std::string> Labels;

// Each test builds an entity with the fixture's Add, lists it through List into a fresh
// RecordingContext, then checks the recorded labels and values.
class CurveInfoTest : public DrawingTest {
protected:
  // The labels after the common header (class name, layer, space, handle).
  static Labels OwnLabels(const RecordingContext& context) {
    // Skips the four header labels, so the expected lists hold only the entity's own rows.
    Labels all = context.Labels();
    // std::min keeps the start inside the list: a listing of three labels gives begin + 3, which
    // is end, so the result is empty rather than past the end.
    return Labels(all.begin() + std::min<size_t>(4, all.size()), all.end());
  }
  // Every arc has centre (1, 1) and radius 2, and takes its angles in degrees: 90 becomes OdaPI /
  // 2 radians.
  OdDbArcPtr AddArc(double startDegrees, double endDegrees) {
    OdDbArcPtr arc = OdDbArc::createObject();
    arc->setCenter(OdGePoint3d(1, 1, 0));
    arc->setRadius(2);
    arc->setStartAngle(startDegrees * OdaPI / 180);
    arc->setEndAngle(endDegrees * OdaPI / 180);
    return Add(arc);
  }
};

// angleLabel names the row that holds the checked angle: "Total angle" in the UCS listing, "End
// angle" in the world listing.
struct ArcCase {
  const char* what;
  double startDegrees, endDegrees;
  bool inUcs;
  Labels labels;
  const char* angleLabel;
  double angleDegrees;
};

TEST_F(CurveInfoTest, ArcListsItsAnglesInTheWorldAndItsSweepInTheUcs) {
  const Labels world = {"Center point", "Radius", "Start point", "End point", "Length", "Start angle", "End angle"};
  const Labels ucs = {"Center point", "Radius", "Extrusion direction relative to UCS", "Start point", "End point",
                      "Length", "Total angle"};
  // The second case crosses zero, so its sweep is 20 degrees, not 340.
  const ArcCase cases[] = {
      {"0 to 90 in UCS", 0, 90, true, ucs, "Total angle", 90},
      {"350 to 10 in UCS", 350, 10, true, ucs, "Total angle", 20},
      {"0 to 90 in the world", 0, 90, false, world, "End angle", 90},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case adds a new arc to the drawing, so no case sees another's geometry.
    OdDbArcPtr arc = AddArc(c.startDegrees, c.endDegrees);
    RecordingContext context(db.get());
    context.SetPrintInUCS(c.inUcs);
    List(arc.get(), context);
    EXPECT_EQ(OwnLabels(context), c.labels);
    // Listed angles are in radians, so the expected degrees are converted the same way as in
    // AddArc.
    EXPECT_NEAR(context.numbers[c.angleLabel], c.angleDegrees * OdaPI / 180, 1e-12);
    // Adding 360 before fmod keeps the sweep positive: 10 - 350 + 360 = 20, and 90 - 0 + 360 =
    // 450, which fmod turns into 90.
    const double sweep = std::fmod(c.endDegrees - c.startDegrees + 360, 360) * OdaPI / 180;
    // Arc length is radius times sweep, with radius 2 from AddArc.
    EXPECT_NEAR(context.numbers["Length"], 2 * sweep, 1e-12);
    const double start = c.startDegrees * OdaPI / 180;
    // The start point is the centre plus the radius along the start angle, so the 0 degree arcs
    // start at (3, 1, 0).
    EXPECT_TRUE(context.points["Start point"].isEqualTo(OdGePoint3d(1 + 2 * std::cos(start), 1 + 2 * std::sin(start), 0)));
  }
}

// With radius 2 both numbers are 4 pi: circumference 2 pi r = 4 pi and area pi r squared = 4 pi.
TEST_F(CurveInfoTest, CircleListsItsSizes) {
  OdDbCirclePtr circle = OdDbCircle::createObject();
  circle->setCenter(OdGePoint3d(3, 4, 5));
  circle->setRadius(2);
  Add(circle);
  for (bool inUcs : {false, true}) {
    RecordingContext context(db.get());
    context.SetPrintInUCS(inUcs);
    List(circle.get(), context);
    // The centre label has two spaces and must match exactly. Unlike the arc, the circle puts its
    // UCS extrusion row last.
    Labels expected = {"Center  point", "Radius", "Circumference", "Area"};
    if (inUcs) expected.push_back("Extrusion direction relative to UCS");
    EXPECT_EQ(OwnLabels(context), expected);
    EXPECT_NEAR(context.numbers["Circumference"], 4 * OdaPI, 1e-12);
    EXPECT_NEAR(context.numbers["Area"], 4 * OdaPI, 1e-12);
    EXPECT_EQ(context.points["Center  point"], OdGePoint3d(3, 4, 5));
  }
}

TEST_F(CurveInfoTest, EllipseListsAxesAreaAndEnds) {
  OdDbEllipsePtr ellipse = OdDbEllipse::createObject();
  // Centre at the origin, normal Z, major axis (4, 0, 0), ratio 0.5, from 0 to pi: the upper half
  // of the ellipse.
  ellipse->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(4, 0, 0), 0.5, 0, OdaPI);
  Add(ellipse);
  RecordingContext context(db.get());
  List(ellipse.get(), context);
  const Labels expected = {"Center", "Major Axis", "Minor Axis", "Radius Ratio", "Area",
                           "Start point", "End point", "Start Angle", "End Angle"};
  EXPECT_EQ(OwnLabels(context), expected);
  // A full ellipse has area pi times 4 times 2; the half from 0 to pi has half of that.
  EXPECT_NEAR(context.numbers["Area"], OdaPI * 4 * 2 / 2, 1e-12) << "half the ellipse";
  EXPECT_EQ(context.numbers["Radius Ratio"], 0.5);
  // The minor axis is the ratio times the major length, turned to Y: 0.5 * 4 = 2.
  EXPECT_EQ(context.vectors["Minor Axis"], OdGeVector3d(0, 2, 0));
  // At the end angle pi the point lies on the negative major axis.
  EXPECT_TRUE(context.points["End point"].isEqualTo(OdGePoint3d(-4, 0, 0)));
}

struct PolylineCase {
  const char* what;
  bool closed;
  const char* flags;
  double perimeter;
};

TEST_F(CurveInfoTest, PolylineListsFlagsAreaPerimeterAndEveryVertex) {
  // The square has side 2: closed, it has four sides and perimeter 8; open, it has three sides and
  // perimeter 6.
  const PolylineCase cases[] = {{"closed", true, "Closed", 8}, {"open", false, "Open", 6}};
  for (const PolylineCase& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbPolylinePtr square = OdDbPolyline::createObject();
    const OdGePoint2d corners[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // Inserting at numVerts() appends, so the corners keep their order as Location 1 to Location
    // 4.
    for (const OdGePoint2d& p : corners) square->addVertexAt(square->numVerts(), p);
    square->setClosed(c.closed);
    // The elevation becomes the z of every listed location, as the check of Location 3 shows.
    square->setElevation(3);
    Add(square);
    RecordingContext context(db.get());
    List(square.get(), context);
    const Labels expected = {"PolyLine Flags", "Area",       "Perimeter",  "Location 1",
                             "Location 2",     "Location 3", "Location 4"};
    EXPECT_EQ(OwnLabels(context), expected);
    EXPECT_EQ(context.Text("PolyLine Flags"), c.flags);
    // The area is 4 for the open polyline too.
    EXPECT_EQ(context.numbers["Area"], 4.0);
    EXPECT_EQ(context.numbers["Perimeter"], c.perimeter);
    EXPECT_EQ(context.points["Location 3"], OdGePoint3d(2, 2, 3));
  }
}

TEST_F(CurveInfoTest, AStoppedListingOfALongPolylinePrintsNothingMore) {
  OdDbPolylinePtr polyline = OdDbPolyline::createObject();
  // Ten thousand vertices give far more lines than the limit allows; y alternates between 0 and 1.
  for (unsigned i = 0; i < 10000; ++i) polyline->addVertexAt(i, OdGePoint2d(i, i % 2));
  Add(polyline);
  RecordingContext context(db.get());
  context.SetLineLimit(50);
  List(polyline.get(), context);
  EXPECT_TRUE(context.Stopped());
  // ASSERT keeps back() from running on an empty list. The count of 50 covers the 4 header lines,
  // the flags, area and perimeter rows and 43 locations: 4 + 3 + 43 = 50.
  ASSERT_EQ(context.Lines().size(), 50u) << "the listing ends where the context stopped it";
  EXPECT_EQ(context.Lines().back().label, QStringLiteral("Location 43"));
}

TEST_F(CurveInfoTest, SplineListsKindKnotsControlPointsAndFitPoints) {
  OdDbSplinePtr spline = OdDbSpline::createObject();
  // Degree 3 through three fit points, fit tolerance 0.25, with zero vectors for both end
  // tangents.
  spline->setFitData({{0, 0, 0}, {2, 3, 0}, {5, 1, 0}}, 3, 0.25, OdGeVector3d(), OdGeVector3d());
  Add(spline);
  RecordingContext context(db.get());
  List(spline.get(), context);
  // Three fit points: a cubic of five control points and nine knots.
  Labels expected = {"Length", "Order", "Properties", "Number of konts"};
  // Nine knots is the five control points plus the order 4.
  expected.insert(expected.end(), 9, "Knot value");
  expected.insert(expected.end(), {"Knot tolerance", "Number of control points"});
  expected.insert(expected.end(), 5, "Control point");
  expected.insert(expected.end(), {"Control Tolerance", "Number of Fit points"});
  expected.insert(expected.end(), 3, "Fit point");
  expected.push_back("Fit Tolerance");
  EXPECT_EQ(OwnLabels(context), expected);
  // Order is the degree plus one: 3 + 1 = 4.
  EXPECT_EQ(context.numbers["Order"], 4);
  EXPECT_EQ(context.numbers["Fit Tolerance"], 0.25);
  EXPECT_EQ(context.Text("Properties"), "Open, Non-Periodic, Non-Rational, Planar, Non-Linear");
}

struct SplineKindCase {
  const char* what;
  OdGePoint3dArray points;
  const char* kind;
  double length;
};

TEST_F(CurveInfoTest, SplineKindAndLength) {
  // Each length is the sum of the polygon's legs: 1 + 2 = 3; 3 + 5 + 4 = 12 for the 3-4-5
  // triangle; and 1, then sqrt(2) from (1, 0, 0) to (1, 1, 1), then 2 up to (1, 1, 3).
  const SplineKindCase cases[] = {
      {"straight", {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, "Open, Non-Periodic, Non-Rational, Planar, Linear", 3},
      {"closed triangle", {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}, {0, 0, 0}},
       "Closed, Non-Periodic, Non-Rational, Planar, Non-Linear", 12},
      {"twisted", {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {1, 1, 3}}, "Open, Non-Periodic, Non-Rational, Non-Planar, Non-Linear",
       1 + std::sqrt(2.0) + 2},
  };
  for (const SplineKindCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Builds a clamped degree 1 knot vector, 0, 0, 1, ..., n - 2, n - 1, n - 1, of n + 2 knots.
    // For three points this is 0, 0, 1, 2, 2.
    OdGeDoubleArray knots = {0, 0};
    for (unsigned i = 1; i + 1 < c.points.size(); ++i) knots.append(i);
    knots.append(c.points.size() - 1);
    knots.append(c.points.size() - 1);
    OdDbSplinePtr spline = OdDbSpline::createObject();
    // With degree 1 and no weights the curve is the control polygon itself, so its length is the
    // polygon's. The triangle is listed as closed only because its first and last points coincide.
    ASSERT_EQ(spline->setNurbsData(1, false, false, false, c.points, knots, {}), eOk);
    Add(spline);
    RecordingContext context(db.get());
    List(spline.get(), context);
    EXPECT_EQ(context.Text("Properties"), c.kind);
    EXPECT_NEAR(context.numbers["Length"], c.length, 1e-12);
    // Degree 1 gives order 2.
    EXPECT_EQ(context.numbers["Order"], 2);
  }
}

TEST_F(CurveInfoTest, AStoppedSplineListingEndsAmongItsKnots) {
  OdGePoint3dArray points;
  OdGeDoubleArray knots = {0, 0};
  // Two hundred control points need 202 knots, far beyond a limit of 20 lines.
  for (int i = 0; i < 200; ++i) points.append(OdGePoint3d(i, i % 3, 0));
  for (int i = 1; i < 199; ++i) knots.append(i);
  knots.append(199);
  knots.append(199);
  OdDbSplinePtr spline = OdDbSpline::createObject();
  ASSERT_EQ(spline->setNurbsData(1, false, false, false, points, knots, {}), eOk);
  Add(spline);
  RecordingContext context(db.get());
  // Twenty lines are 4 header lines, the Length, Order, Properties and knot count rows, and 12
  // knot values, so the stop falls inside the knot list.
  context.SetLineLimit(20);
  List(spline.get(), context);
  const Labels labels = OwnLabels(context);
  // ASSERT keeps back() from running on an empty list.
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.back(), "Knot value");
  // Nothing after the knots is printed once the listing stops.
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "Knot tolerance"), 0);
  EXPECT_EQ(context.Lines().size(), 20u);
}

TEST_F(CurveInfoTest, HelixListsPositionLengthRadiiTurnsAndAxis) {
  OdDbHelixPtr helix = OdDbHelix::createObject();
  // The base radius comes from the distance between the axis point and the start point: (7, 5) -
  // (5, 5) = 2.
  helix->setAxisPoint(OdGePoint3d(5, 5, 0), false);
  helix->setStartPoint(OdGePoint3d(7, 5, 0));
  helix->setTopRadius(0.5);
  Add(helix);
  RecordingContext context(db.get());
  List(helix.get(), context);
  const Labels expected = {"Position", "Length", "Base radius", "Top radius", "Turns", "Axis"};
  EXPECT_EQ(OwnLabels(context), expected);
  EXPECT_EQ(context.points["Position"], OdGePoint3d(5, 5, 0));
  EXPECT_EQ(context.numbers["Base radius"], 2.0);
  EXPECT_EQ(context.numbers["Top radius"], 0.5);
  // Three turns is not set here, so the helix's default is expected.
  EXPECT_EQ(context.numbers["Turns"], 3.0);
  EXPECT_EQ(context.vectors["Axis"], OdGeVector3d::kZAxis);
}

}  // namespace

// Registers ModuleEnvironment before the tests run; gtest takes ownership of the environment
// passed in.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
