// Line rows: points in the current UCS and what follows from them.
#include "support/ModuleHost.h"

#include "testing/OdTestHooks.h"

#include <cmath>

using namespace fxtest;

namespace {

class LineTest : public DrawingTest {};

// The expected length and the expected angle in degrees, measured in the XY plane, for a line
// between the two points.
struct GeometryCase {
  const char* what;
  OdGePoint3d start, end;
  double length, angleDegrees;
};

TEST_F(LineTest, LengthAngleAndDeltas) {
  // A zero-length line and a line straight along Z both give an angle of 0. A projection under
  // 1e-10 counts as none, so its angle is also 0. Going straight down to (0, -3, 4) makes a 3-4-5
  // triangle, with length 5 and angle 270 degrees.
  const GeometryCase cases[] = {
      {"zero length", {2, 2, 2}, {2, 2, 2}, 0.0, 0.0},
      {"along Z only", {1, 1, 0}, {1, 1, 5}, 5.0, 0.0},
      {"down and left", {1, 1, 0}, {0, 0, 0}, std::sqrt(2.0), 225.0},
      {"straight down", {0, 0, 0}, {0, -3, 4}, 5.0, 270.0},
      {"along X", {0, 0, 0}, {3, 0, 0}, 3.0, 0.0},
      {"projection under 1e-10", {0, 0, 0}, {1e-11, 1e-11, 1}, 1.0, 0.0},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbLinePtr line = AddLine(c.start, c.end);
    EXPECT_NEAR(Number(line.get(), "Length"), c.length, 1e-12);
    double angle = Number(line.get(), "Angle");
    EXPECT_NEAR(angle, c.angleDegrees * OdaPI / 180.0, 1e-12);
    // EXPECT_GE accepts -0.0; the signbit check is what rejects it.
    EXPECT_GE(angle, 0.0);
    EXPECT_FALSE(std::signbit(angle));
    EXPECT_NEAR(Number(line.get(), "Delta X"), c.end.x - c.start.x, 1e-12);
    EXPECT_NEAR(Number(line.get(), "Delta Y"), c.end.y - c.start.y, 1e-12);
    EXPECT_NEAR(Number(line.get(), "Delta Z"), c.end.z - c.start.z, 1e-12);
  }
}

TEST_F(LineTest, CoordinatesAreShownAndSetInTheCurrentUcs) {
  OdDbLinePtr line = AddLine(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 6, 3));
  RotateUcs(90);  // UCS X is world Y, UCS Y is world -X
  // Start (1, 2, 3) reads in the UCS as X = world Y = 2 and Y = -world X = -1. Z stays 3.
  EXPECT_NEAR(Number(line.get(), "Start X"), 2, 1e-12);
  EXPECT_NEAR(Number(line.get(), "Start Y"), -1, 1e-12);
  EXPECT_NEAR(Number(line.get(), "Start Z"), 3, 1e-12);
  EXPECT_NEAR(Number(line.get(), "Delta X"), 4, 1e-12);
  EXPECT_NEAR(Number(line.get(), "Length"), 5, 1e-12) << "length is the WCS distance";
  // The world delta (3, 4) is (4, -3) in the UCS. Adding 2 pi keeps the angle in [0, 2 pi).
  EXPECT_NEAR(Number(line.get(), "Angle"), std::atan2(-3.0, 4.0) + 2 * OdaPI, 1e-12);  // (4, -3) in the UCS

  // A UCS Y of -10 means world X = 10. UCS X is world Y, which stays 6, and Z stays 3.
  EXPECT_EQ(Set(line.get(), "End Y", CFxVariant(-10.0, true)), kFxSetApplied);
  EXPECT_NEAR(line->endPoint().x, 10, 1e-12);
  EXPECT_NEAR(line->endPoint().y, 6, 1e-12);
  EXPECT_NEAR(line->endPoint().z, 3, 1e-12);
  EXPECT_NEAR(Number(line.get(), "End Y"), -10, 1e-12);
}

TEST_F(LineTest, EachCoordinateSetterMovesOnlyItsCoordinate) {
  // Each row is paired with its index into the six coordinates. The line runs from (1, 2, 3) to
  // (4, 5, 6), so every coordinate that was not set reads i + 1.
  const std::pair<const char*, int> rows[] = {{"Start X", 0}, {"Start Y", 1}, {"Start Z", 2},
                                              {"End X", 3},   {"End Y", 4},   {"End Z", 5}};
  for (const auto& r : rows) {
    OdDbLinePtr line = AddLine(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6));
    EXPECT_EQ(Set(line.get(), r.first, CFxVariant(-7.5, true)), kFxSetApplied);
    const double got[] = {line->startPoint().x, line->startPoint().y, line->startPoint().z,
                          line->endPoint().x,   line->endPoint().y,   line->endPoint().z};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], i == r.second ? -7.5 : i + 1.0) << r.first << " moved " << i;
  }
}

// The UCS is turned by 30 degrees, so a round trip of the shown value could change the last bits.
// Exact equality afterwards shows that setting the shown value writes nothing.
TEST_F(LineTest, SettingTheShownValueWritesNothing) {
  OdDbLinePtr line = AddLine(OdGePoint3d(0.1, 0.2, 0.3), OdGePoint3d(4, 5, 6));
  RotateUcs(30);
  double shown = Number(line.get(), "Start X");
  // Close the line so a write would be visible as an open for write.
  OdDbObjectId id = line->objectId();
  // Releasing the pointer closes the line before it is reopened for write.
  line = nullptr;
  OdDbObjectPtr reopened = id.openObject(OdDb::kForWrite);
  const OdGePoint3d before = OdDbLine::cast(reopened.get())->startPoint();
  EXPECT_EQ(Set(reopened.get(), "Start X", CFxVariant(shown, true)), kFxSetApplied);
  EXPECT_EQ(OdDbLine::cast(reopened.get())->startPoint(), before) << "not even rounded through the UCS";
}

TEST_F(LineTest, ThicknessTakesAnyNumber) {
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  // Zero and negative thicknesses are accepted and read back exactly.
  for (double t : {2.5, 0.0, -4.0}) {
    EXPECT_EQ(Set(line.get(), "Thickness", CFxVariant(t, true)), kFxSetApplied);
    EXPECT_EQ(line->thickness(), t);
    EXPECT_EQ(Number(line.get(), "Thickness"), t);
  }
}

TEST_F(LineTest, WrongKindsAndNonNumbersAreRefused) {
  OdDbLinePtr line = AddLine(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6));
  // A text, an integer value, an empty variant, NaN and infinity are each expected to be refused
  // by every numeric row, leaving the line's fields as they were.
  const CFxVariant values[] = {CFxVariant(QStringLiteral("10")), CFxVariant(10L), CFxVariant(),
                               CFxVariant(std::nan(""), true), CFxVariant(INFINITY, true)};
  for (const char* row : {"Thickness", "Start X", "End Z"})
    for (const CFxVariant& v : values) {
      std::string before = odFieldsSnapshot(*line);
      EXPECT_EQ(Set(line.get(), row, v), kFxSetRefused) << row << " " << v;
      EXPECT_EQ(odFieldsSnapshot(*line), before);
    }
}

TEST_F(LineTest, OtherObjectsReadAsEmpty) {
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  OdDbCirclePtr circle = Add(OdDbCirclePtr(new OdDbCircle, kOdRxObjAttach));
  CKestrelonContainerPtr rows = Rows(line.get());
  // The line's rows are applied to a circle. Each is expected to read as empty, and any row that
  // has a setter must refuse a value.
  for (int i = 8; i < rows->GetCount(); ++i) {
    const CFxPropertyDescription* d = rows->GetAt(i);
    EXPECT_TRUE(d->GetGetMethod()(circle.get(), d, CFxVariant()).IsEmpty()) << d->GetName().toStdString();
    if (d->GetSetMethod()) {
      EXPECT_EQ(d->GetSetMethod()(circle.get(), d, CFxVariant(1.0, true), CFxVariant()), kFxSetRefused);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
