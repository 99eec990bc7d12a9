// Listings written by the info printers.
#include "support/ModuleHost.h"
#include "support/RecordingContext.h"

#include <cmath>

using namespace fxtest;

namespace {

// No extra helpers: these tests use the DrawingTest fixture as it is.
class InfoTest : public DrawingTest {};

TEST_F(InfoTest, LineListsItsPointsLengthAngleAndDeltas) {
  // The line runs from (1, 1) to (0, 0), so the direction (-1, -1) gives 225 degrees, which is 5
  // pi / 4 or about 3.927 radians. The length is sqrt 2 and Delta X is -1.
  OdDbLinePtr line = AddLine(OdGePoint3d(1, 1, 0), OdGePoint3d(0, 0, 0));
  RecordingContext context(db.get());
  List(line.get(), context);
  // The first, empty label belongs to the header line, whose value is the entity's type name
  // "LINE".
  const std::vector<std::string> expected = {"", "Layer", "Space", "Handle", "from point", "to point", "Length",
                                             "Angle in XY Plane", "Delta X", "Delta Y", "Delta Z"};
  EXPECT_EQ(context.Labels(), expected);
  EXPECT_EQ(context.Lines().front().value, QStringLiteral("LINE"));
  EXPECT_NEAR(context.numbers["Angle in XY Plane"], 3.9269908169872414, 1e-12);
  EXPECT_NEAR(context.numbers["Length"], std::sqrt(2.0), 1e-12);
  EXPECT_EQ(context.numbers["Delta X"], -1.0);
}

// The header names the space the entity lies in.
TEST_F(InfoTest, TheHeaderNamesModelOrPaperSpace) {
  OdDbLinePtr model = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  // Built by hand so it can go into paper space; the test's model-space line comes from AddLine.
  OdDbLinePtr paper(new OdDbLine, kOdRxObjAttach);
  paper->setDatabaseDefaults(db.get());
  OdDbObjectPtr sheet = db->getPaperSpaceId().openObject(OdDb::kForWrite);
  OdDbBlockTableRecord::cast(sheet.get())->appendOdDbEntity(paper.get());
  // Release the paper-space record before the lines are listed.
  sheet = nullptr;
  const struct {
    OdDbLine* line;
    const char* space;
  } cases[] = {{model.get(), "Model space"}, {paper.get(), "Paper space"}};
  for (const auto& c : cases) {
    RecordingContext context(db.get());
    List(c.line, context);
    ASSERT_GT(context.Lines().size(), 2u);
    // The space line is expected at index 2, after the header and "Layer".
    EXPECT_EQ(context.Lines()[2].label, QStringLiteral("Space"));
    EXPECT_EQ(context.Lines()[2].value, QLatin1String(c.space));
  }
}

// The inputs are the line's world end points and the UCS turn about Z in degrees. The rest are the
// expected values derived in the UCS.
struct UcsCase {
  const char* what;
  OdGePoint3d start, end;
  double ucsDegrees;
  double lengthInCcs, angle, deltaX;
};

TEST_F(InfoTest, InUcsDerivedValuesComeFromTheWorkingPlaneAndPointsStayWorld) {
  // A line along Z has a CCS length of 0, so "Length in CCS" measures the projection onto the UCS
  // plane. With the UCS turned 90 degrees, world Y becomes UCS X (angle 0, Delta X 3) and world X
  // becomes UCS -Y (angle 3 pi / 2, Delta X 0).
  const UcsCase cases[] = {
      {"along Z", {2, 2, 0}, {2, 2, 5}, 0, 0.0, 0.0, 0.0},
      {"along world Y, UCS turned 90", {0, 0, 0}, {0, 3, 0}, 90, 3.0, 0.0, 3.0},
      {"along world X, UCS turned 90", {0, 0, 0}, {2, 0, 0}, 90, 2.0, 3 * OdaPI / 2, 0.0},
  };
  for (const UcsCase& c : cases) {
    SCOPED_TRACE(c.what);
    double a = c.ucsDegrees * OdaPI / 180;
    // The UCS stays at the world origin, with its X axis turned by ucsDegrees about world Z and
    // its Y axis a quarter turn further.
    db->setUCS(OdGePoint3d(), OdGeVector3d(std::cos(a), std::sin(a), 0), OdGeVector3d(-std::sin(a), std::cos(a), 0));
    OdDbLinePtr line = AddLine(c.start, c.end);
    RecordingContext context(db.get());
    context.SetPrintInUCS(true);
    List(line.get(), context);
    EXPECT_NEAR(context.numbers["Length in CCS"], c.lengthInCcs, 1e-12);
    EXPECT_NEAR(context.numbers["Angle in XY Plane"], c.angle, 1e-12);
    EXPECT_NEAR(context.numbers["Delta X"], c.deltaX, 1e-12);
    // The points are handed over in world coordinates, even though the derived values are computed
    // in the UCS.
    EXPECT_EQ(context.points["from point"], c.start);
    EXPECT_EQ(context.points["to point"], c.end);
  }
}

// Without printing in the UCS the row is left out entirely, not listed as 0.
TEST_F(InfoTest, LengthInCcsOnlyWhenPrintingInUcs) {
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  RecordingContext world(db.get());
  List(line.get(), world);
  EXPECT_EQ(world.numbers.count("Length in CCS"), 0u);
}

// MLeader has no printer of its own, so it lists only the common lines. The color is expected to
// read by name: index 1 shows as "Red".
TEST_F(InfoTest, EntitiesWithoutPrinterOfTheirOwnListTheCommonLines) {
  OdDbMLeaderPtr leader = Add(OdDbMLeaderPtr(new OdDbMLeader, kOdRxObjAttach));
  leader->setColor(OdCmColor::fromIndex(1));
  RecordingContext context(db.get());
  List(leader.get(), context);
  const std::vector<std::string> expected = {"", "Layer", "Space", "Handle", "Color"};
  EXPECT_EQ(context.Labels(), expected);
  EXPECT_EQ(context.Lines().back().value, QStringLiteral("Red"));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
