// Hatches: pattern and gradient rows, their setters and refusals, the
// island style, the origin in a turned UCS and the additive area.
#include "support/ModuleHost.h"
#include "support/TextDrawing.h"

#include "AecGeProfile2d.h"
#include "FxHatchPatterns.h"
#include "testing/OdTestHooks.h"

#include <cmath>
#include <limits>

using namespace fxtest;

namespace {

// The loop flag given to every outer boundary in these tests; inner loops use kDefault.
const OdInt32 kOuterLoop = OdDbHatch::kExternal;

// Corners of an axis-aligned square, counterclockwise from (x, y). For example, Square(0, 0, 10)
// encloses 100.
OdGePoint2dArray Square(double x, double y, double size) {
  return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
}

class HatchTest : public TextDrawingTest {
protected:
  // Resets the pattern library on both sides of each test, so failing, empty or custom-pattern
  // settings never carry into the next one.
  void SetUp() override {
    TextDrawingTest::SetUp();
    GetFxHatchPatternLibrary()->Reset();
  }
  void TearDown() override {
    GetFxHatchPatternLibrary()->Reset();
    TextDrawingTest::TearDown();
  }

  // Asks the library for the lines of name under type and stores them with angle 0.5 and scale
  // 2.0, which the Type test reads back after switching. An empty outline adds no loop, leaving
  // callers to append edge loops or loops in a turned plane themselves.
  OdDbHatchPtr AddHatch(OdDbHatch::HatchPatternType type = OdDbHatch::kPreDefined, const wchar_t* name = L"ANSI31",
                        const OdGePoint2dArray& outline = Square(0, 0, 10)) {
    OdDbHatchPtr hatch = Add(OdDbHatch::createObject());
    OdHatchPattern lines;
    GetFxHatchPatternLibrary()->GetPatternDefinition(type, 0, QString::fromWCharArray(name), lines);
    hatch->setPattern(type, name, 0.5, 2.0, lines);
    if (!outline.isEmpty()) hatch->appendLoop(kOuterLoop, outline, {});
    return hatch;
  }

  OdDbPolylinePtr AddPolyline(const std::vector<std::pair<OdGePoint2d, double>>& vertices, bool closed) {
    OdDbPolylinePtr polyline = Add(OdDbPolyline::createObject());
    // Each (point, bulge) goes at the end, so the bulge shapes the segment from that point to the
    // next. Closed adds a segment from the last point back to the first.
    for (const auto& v : vertices) polyline->addVertexAt(polyline->numVerts(), v.first, v.second);
    polyline->setClosed(closed);
    return polyline;
  }

  // The "Additive area" group action of the first object over all of them.
  CFxVariant AdditiveArea(const OdArray<OdDbObjectId>& ids) {
    // Only the first object's rows are consulted, but its group action receives every id, so ids
    // must hold at least one. An empty variant comes back when the row or its action is missing.
    OdDbObjectPtr first = ids[0].openObject();
    CKestrelonContainerPtr rows = Rows(first.get());
    const CFxPropertyDescription* row = RowOf(rows, "Additive area");
    if (!row || !row->GetGroupActionMethod()) return CFxVariant();
    return row->GetGroupActionMethod()(ids, row);
  }

  // The string of each element of a collection, in order; anything else gives an empty list.
  static std::vector<QString> Labels(const CFxVariant& list) {
    std::vector<QString> labels;
    if (list.GetType() != CFxVariant::kCollection) return labels;
    for (const CFxVariantCollectionElement& e : list.GetCollection().GetElements())
      labels.push_back(e.GetValue().GetString());
    return labels;
  }
};

TEST_F(HatchTest, UserDefinedTypeNamesThePatternAndEditsItsSpacingOnly) {
  // A predefined hatch edits Scale and not Spacing. Switching to user-defined swaps the two and
  // fixes the name at "_U".
  OdDbHatchPtr hatch = AddHatch();
  EXPECT_TRUE(IsReadOnly(hatch.get(), "Spacing"));
  EXPECT_FALSE(IsReadOnly(hatch.get(), "Scale"));
  // Asserted, since every following check assumes the type changed.
  ASSERT_EQ(Set(hatch.get(), "Type", Choose(OdDbHatch::kUserDefined)), kFxSetApplied);
  EXPECT_EQ(hatch->patternType(), OdDbHatch::kUserDefined);
  EXPECT_EQ(Get(hatch.get(), "Pattern name").GetString(), QStringLiteral("_U"));
  EXPECT_TRUE(IsReadOnly(hatch.get(), "Pattern name"));
  EXPECT_TRUE(IsReadOnly(hatch.get(), "Scale"));
  EXPECT_FALSE(IsReadOnly(hatch.get(), "Spacing"));
  EXPECT_EQ(Set(hatch.get(), "Spacing", Number(0.25)), kFxSetApplied);
  EXPECT_EQ(hatch->patternSpace(), 0.25);

  // Back to predefined: the library's first pattern, with the hatch's angle and scale.
  ASSERT_EQ(Set(hatch.get(), "Type", Choose(OdDbHatch::kPreDefined)), kFxSetApplied);
  EXPECT_EQ(hatch->patternName(), OdString(L"SOLID"));
  EXPECT_EQ(hatch->patternAngle(), 0.5);
  EXPECT_EQ(hatch->patternScale(), 2.0);
  EXPECT_FALSE(hatch->getPattern().isEmpty());
}

// A library that cannot answer, or has nothing of the kind, leaves the
// hatch as it is and says so; the type it has keeps its own pattern.
TEST_F(HatchTest, TypeSetterChangesNothingItCannotFill) {
  // A custom type the library cannot supply is refused. The type the hatch already has, or tag 7
  // that names no type, is accepted yet changes no field, as the snapshot comparison shows for
  // every case.
  const struct {
    const char* what;
    bool failing, empty;
    long tag;
    long result;
  } cases[] = {
      {"library fails", true, false, OdDbHatch::kCustomDefined, kFxSetRefused},
      {"library lists nothing", false, true, OdDbHatch::kCustomDefined, kFxSetRefused},
      {"no custom patterns", false, false, OdDbHatch::kCustomDefined, kFxSetRefused},
      {"the type it has", false, false, OdDbHatch::kPreDefined, kFxSetApplied},
      {"a tag of no type", false, false, 7, kFxSetApplied},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbHatchPtr hatch = AddHatch(OdDbHatch::kPreDefined, L"MY_OWN");
    GetFxHatchPatternLibrary()->SetFailing(c.failing);
    GetFxHatchPatternLibrary()->SetEmpty(c.empty);
    const std::string before = odFieldsSnapshot(*hatch);
    EXPECT_EQ(Set(hatch.get(), "Type", Choose(c.tag)), c.result);
    EXPECT_EQ(odFieldsSnapshot(*hatch), before);
    // Reset within the loop as well, because each case sets its own failing and empty flags.
    GetFxHatchPatternLibrary()->Reset();
  }
}

TEST_F(HatchTest, TypeListOffersCustomWhenTheLibraryOrTheHatchHasIt) {
  OdDbHatchPtr predefined = AddHatch(), custom = AddHatch(OdDbHatch::kCustomDefined, L"TILES");
  // Tags 0 and 1 are offered to both hatches. Tag 2 appears when the hatch is custom itself or,
  // after SetCustomPatterns, when the library has a custom pattern. Choosing it then takes that
  // pattern's name, here TILES.
  EXPECT_EQ(Tags(Get(predefined.get(), "Type")), (std::vector<long>{0, 1}));
  EXPECT_EQ(Tags(Get(custom.get(), "Type")), (std::vector<long>{0, 1, 2}));
  EXPECT_EQ(CurrentTag(Get(custom.get(), "Type")), 2);
  GetFxHatchPatternLibrary()->SetCustomPatterns({QStringLiteral("TILES")});
  EXPECT_EQ(Tags(Get(predefined.get(), "Type")), (std::vector<long>{0, 1, 2}));
  ASSERT_EQ(Set(predefined.get(), "Type", Choose(OdDbHatch::kCustomDefined)), kFxSetApplied);
  EXPECT_EQ(predefined->patternName(), OdString(L"TILES"));
}

TEST_F(HatchTest, PatternNamesShowShortAndChooseByTheirPlace) {
  OdDbHatchPtr hatch = AddHatch(OdDbHatch::kPreDefined, L"ACAD_ISO02W100");
  const CFxVariant list = Get(hatch.get(), "Pattern name");
  const std::vector<QString> labels = Labels(list);
  ASSERT_FALSE(labels.empty());
  // ACAD_ISO02W100 is listed last and shown without its ACAD_ prefix.
  EXPECT_EQ(labels.back(), QStringLiteral("ISO02W100"));
  EXPECT_EQ(CurrentLabel(list), QStringLiteral("ISO02W100"));

  // Chosen by its tag, the hatch gets the library's full name and lines.
  ASSERT_EQ(Set(hatch.get(), "Pattern name", Choose(2)), kFxSetApplied);
  EXPECT_EQ(hatch->patternName(), OdString(L"ANSI31"));
  // ANSI31 from the library has one pattern line.
  EXPECT_EQ(hatch->getPattern().size(), 1u);
  // Tags follow list places here, so the last place picks the hatch's first pattern back.
  ASSERT_EQ(Set(hatch.get(), "Pattern name", Choose(long(labels.size()) - 1)), kFxSetApplied);
  EXPECT_EQ(hatch->patternName(), OdString(L"ACAD_ISO02W100"));

  // The metric file names its dots "_iso"; the list drops that.
  db->setMEASUREMENT(1);
  OdDbHatchPtr dots = AddHatch(OdDbHatch::kPreDefined, L"DOTS_iso");
  EXPECT_EQ(CurrentLabel(Get(dots.get(), "Pattern name")), QStringLiteral("DOTS"));
}

TEST_F(HatchTest, PatternTheLibraryDoesNotListIsLastAndChosenAndKeptByItsElement) {
  // A name the library does not list gets an entry of its own after the library's, shown without
  // ACAD_ and _eng. Choosing that entry, or the tags 99 and −1, is applied but changes nothing.
  // With the library failing, even tag 0 is refused, and the label still reads MY_OWN.
  OdDbHatchPtr hatch = AddHatch(OdDbHatch::kPreDefined, L"ACAD_MY_OWN_eng");
  const CFxVariant list = Get(hatch.get(), "Pattern name");
  const std::vector<long> tags = Tags(list);
  ASSERT_GT(tags.size(), 1u);
  EXPECT_EQ(CurrentTag(list), tags.back());
  EXPECT_EQ(CurrentLabel(list), QStringLiteral("MY_OWN"));
  const std::string before = odFieldsSnapshot(*hatch);
  for (long tag : {tags.back(), 99L, -1L}) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(Set(hatch.get(), "Pattern name", Choose(tag)), kFxSetApplied);
    EXPECT_EQ(odFieldsSnapshot(*hatch), before);
  }
  GetFxHatchPatternLibrary()->SetFailing(true);
  EXPECT_EQ(Set(hatch.get(), "Pattern name", Choose(0)), kFxSetRefused);
  EXPECT_EQ(odFieldsSnapshot(*hatch), before);
  EXPECT_EQ(CurrentLabel(Get(hatch.get(), "Pattern name")), QStringLiteral("MY_OWN"));
}

TEST_F(HatchTest, ScaleAndSpacingRefuseWhatIsNoSize) {
  // Zero and negative sizes are refused with an "Invalid input" box titled "Error"; NaN and the
  // infinities are refused without any message.
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* row;
    double value;
    bool message;
  } cases[] = {
      {"Scale", 0.0, true},      {"Scale", -1.0, true},  {"Spacing", -2.0, true}, {"Spacing", 0.0, true},
      {"Scale", nan, false},     {"Spacing", inf, false}, {"Scale", -inf, false},
  };
  // Scale is edited on a predefined pattern, Spacing on a user-defined one.
  OdDbHatchPtr predefined = AddHatch(), userDefined = AddHatch(OdDbHatch::kUserDefined, L"_U");
  // Drains messages left from setup, so each case counts only what its own Set shows.
  TakeMessages();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.value));
    OdDbHatchPtr hatch = std::string(c.row) == "Scale" ? predefined : userDefined;
    const std::string before = odFieldsSnapshot(*hatch);
    EXPECT_EQ(Set(hatch.get(), c.row, Number(c.value)), kFxSetRefused);
    EXPECT_EQ(odFieldsSnapshot(*hatch), before);
    const std::vector<CFxRecordedMessage> shown = TakeMessages();
    ASSERT_EQ(shown.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(shown[0].text, QStringLiteral("Invalid input"));
      EXPECT_EQ(shown[0].title, QStringLiteral("Error"));
    }
  }
}

// Decided on the tag; the command line hears of a removal only when there
// was a tie to remove.
TEST_F(HatchTest, AssociativeNoRemovesTheTieAndSaysSoOnce) {
  OdDbHatchPtr hatch = AddHatch();
  hatch->setAssociative(true);
  TakeMessages();
  // The label says No but the tag says 1, so the hatch stays associative and no message is shown.
  const CFxVariant labelledNoTaggedYes(CFxVariantCollectionElement(CFxVariant(QStringLiteral("No")), CFxVariant(1L)));
  EXPECT_EQ(Set(hatch.get(), "Associative", labelledNoTaggedYes), kFxSetApplied);
  EXPECT_TRUE(hatch->associative());
  EXPECT_TRUE(TakeMessages().empty());

  EXPECT_EQ(Set(hatch.get(), "Associative", Choose(0)), kFxSetApplied);
  EXPECT_FALSE(hatch->associative());
  std::vector<CFxRecordedMessage> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, CFxRecordedMessage::kCommandLine);
  EXPECT_EQ(shown[0].text, QStringLiteral("Hatch boundary relation removed."));

  // A second No finds no tie to remove and prints nothing.
  EXPECT_EQ(Set(hatch.get(), "Associative", Choose(0)), kFxSetApplied);
  EXPECT_TRUE(TakeMessages().empty()) << "nothing was removed";
  // A bare string is no choice and is refused.
  EXPECT_EQ(Set(hatch.get(), "Associative", CFxVariant(QStringLiteral("No"))), kFxSetRefused);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(HatchTest, IslandDetectionStoresItsThreeStylesOnly) {
  OdDbHatchPtr hatch = AddHatch();
  EXPECT_EQ(Set(hatch.get(), "Internal region detection", Choose(OdDbHatch::kIgnore)), kFxSetApplied);
  EXPECT_EQ(hatch->hatchStyle(), OdDbHatch::kIgnore);
  // Tags outside the three styles are accepted without changing the stored kIgnore.
  for (long tag : {3L, -1L, 100L}) {
    EXPECT_EQ(Set(hatch.get(), "Internal region detection", Choose(tag)), kFxSetApplied);
    EXPECT_EQ(hatch->hatchStyle(), OdDbHatch::kIgnore);
  }
}

TEST_F(HatchTest, GradientShowsItsColoursAndAngleReadOnly) {
  OdDbHatchPtr hatch = AddHatch();
  hatch->setHatchObjectType(OdDbHatch::kGradientObject);
  const OdCmColor colors[] = {OdCmColor::fromIndex(1), OdCmColor::fromIndex(3)};
  const double values[] = {0.0, 1.0};
  // Two colours, by index 1 and 3, at positions 0 and 1. With a shift of 0.5 the Centered row
  // reads No.
  hatch->setGradientColors(2, colors, values);
  hatch->setGradientAngle(0.3);
  hatch->setGradientShift(0.5);
  EXPECT_EQ(ProviderOf(hatch.get())->GetClassNameW(hatch.get()), QStringLiteral("Gradient"));
  EXPECT_EQ(Get(hatch.get(), "Color 2").GetColor(), colors[1]);
  EXPECT_EQ(Double(hatch.get(), "Gradient Angle"), 0.3);
  EXPECT_EQ(Chosen(hatch.get(), "Centered"), QStringLiteral("No"));
  // Each of these rows is read-only, and its description holds a null set method as well. A
  // gradient has no Pattern name row at all.
  for (const char* row : {"Color 1", "Color 2", "Gradient Angle", "Centered"}) {
    EXPECT_TRUE(IsReadOnly(hatch.get(), row)) << row;
    const CFxPropertyDescription* d = Row(hatch.get(), row);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetSetMethod(), nullptr) << row << ": no call reaches a setter";
  }
  EXPECT_EQ(Row(hatch.get(), "Pattern name"), nullptr);
}

TEST_F(HatchTest, AnnotativeScaleOnlyForAnnotativeHatches) {
  OdDbHatchPtr hatch = AddHatch();
  // Before Annotate, the scale row is absent and Annotative reads No.
  EXPECT_EQ(Row(hatch.get(), "Annotative Scale"), nullptr);
  EXPECT_EQ(Chosen(hatch.get(), "Annotative"), QStringLiteral("No"));
  Annotate(hatch.get());
  EXPECT_NE(Row(hatch.get(), "Annotative Scale"), nullptr);
  EXPECT_EQ(Chosen(hatch.get(), "Annotative"), QStringLiteral("Yes"));
}

// A hatch seen from below (normal -Z) has its plane's X axis against the
// world's: typed in a turned UCS, each origin row reads back as typed and
// leaves the other alone.
TEST_F(HatchTest, OriginRoundTripsThroughTheHatchPlane) {
  OdDbHatchPtr hatch = AddHatch();
  hatch->setNormal(OdGeVector3d(0, 0, -1));
  hatch->setElevation(2.0);
  hatch->setOriginPoint({3, 4});
  // After RotateUcs(30, (1, 2, 0)) the UCS axes stand at an angle to the hatch plane, whose X
  // already runs against the world's.
  RotateUcs(30, OdGePoint3d(1, 2, 0));
  const struct {
    const char* row;
    const char* other;
  } cases[] = {{"Origin X", "Origin Y"}, {"Origin Y", "Origin X"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // Each row is moved by 5 from its current reading. Both rows are read before the set, so the
    // other one can be compared afterwards within 1e-9.
    const double value = Double(hatch.get(), c.row) + 5, other = Double(hatch.get(), c.other);
    ASSERT_EQ(Set(hatch.get(), c.row, Number(value)), kFxSetApplied);
    EXPECT_NEAR(Double(hatch.get(), c.row), value, 1e-9);
    EXPECT_NEAR(Double(hatch.get(), c.other), other, 1e-9);
    // Setting an origin row leaves the elevation of 2 as it was.
    EXPECT_EQ(hatch->elevation(), 2.0);
  }
}

// A ring around an island around a hole: normal fills ring and island,
// outer the ring only, ignore the whole outline.
TEST_F(HatchTest, AreaFollowsNestingAndIslandStyle) {
  // Worked numbers: outline 20 × 20 = 400, ring hole 12 × 12 = 144, island 6 × 6 = 36, inner hole
  // 2 × 2 = 4. Normal gives 400 − 144 + 36 − 4 = 288, outer stops at the first hole with 256, and
  // ignore takes the outline alone, 400.
  const struct {
    OdDbHatch::HatchStyle style;
    double area;
  } cases[] = {
      {OdDbHatch::kNormal, 400 - 144 + 36 - 4},
      {OdDbHatch::kOuter, 400 - 144},
      {OdDbHatch::kIgnore, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    OdDbHatchPtr hatch = AddHatch(OdDbHatch::kPreDefined, L"ANSI31", Square(0, 0, 20));
    // Each square lies inside the previous one, giving the nesting the styles act on.
    hatch->appendLoop(OdDbHatch::kDefault, Square(4, 4, 12), {});
    hatch->appendLoop(OdDbHatch::kDefault, Square(7, 7, 6), {});
    hatch->appendLoop(OdDbHatch::kDefault, Square(9, 9, 2), {});
    hatch->setHatchStyle(c.style);
    EXPECT_NEAR(fxtest::Number(hatch.get(), "Area"), c.area, 1e-9);
    // Additive area is compared with a tolerance relative to the area.
    EXPECT_NEAR(Double(hatch.get(), "Additive area"), c.area, 1e-9 * c.area);
  }
}

TEST_F(HatchTest, EdgeLoopsWithArcsEncloseTheirArea) {
  OdDbHatchPtr hatch = AddHatch(OdDbHatch::kPreDefined, L"ANSI31", {});
  // A 10 by 10 square with a corner rounded to radius 2, and a round hole.
  hatch->appendLoop(kOuterLoop, OdDbHatchEdgeArray{
                                    OdDbHatchEdge::line({0, 0}, {8, 0}),
                                    OdDbHatchEdge::arc({8, 2}, 2, -OdaPI / 2, 0, true),
                                    OdDbHatchEdge::line({10, 2}, {10, 10}),
                                    OdDbHatchEdge::line({10, 10}, {0, 10}),
                                    OdDbHatchEdge::line({0, 10}, {0, 0}),
                                });
  // A full circle of radius 1 about (5, 5), added as a hole.
  hatch->appendLoop(OdDbHatch::kDefault, OdDbHatchEdgeArray{OdDbHatchEdge::arc({5, 5}, 1, 0, Oda2PI, false)});
  // Rounding the corner removes the 2 × 2 corner square less its quarter disc, 4 − π. The hole
  // removes π more, so exact is 96.
  const double exact = 100 - (4 - OdaPI) - OdaPI;
  EXPECT_NEAR(fxtest::Number(hatch.get(), "Area"), exact, 1e-9);
  EXPECT_NEAR(Double(hatch.get(), "Additive area"), exact, 1e-9 * exact);
}

TEST_F(HatchTest, AdditiveAreaOfOneHatchWithAnIslandIsItsArea) {
  // A square far from the origin, with an island of two points joined by bulges of 1. Each segment
  // is a half circle on the diameter from (1004, 2005) to (1006, 2005), so the island is a unit
  // circle and the area is 100 − π.
  OdDbHatchPtr hatch = AddHatch(OdDbHatch::kPreDefined, L"ANSI31", Square(1000, 2000, 10));
  hatch->appendLoop(OdDbHatch::kDefault, {{1004, 2005}, {1006, 2005}}, {1.0, 1.0});
  double area = 0.0;
  ASSERT_EQ(hatch->getArea(area), eOk);
  const CFxVariant value = AdditiveArea({hatch->objectId()});
  // The group action yields a double carrying units, equal to the hatch's own getArea.
  ASSERT_EQ(value.GetType(), CFxVariant::kDouble);
  EXPECT_TRUE(value.HasUnits());
  EXPECT_NEAR(value.GetDouble(), area, 1e-9 * area);
  EXPECT_NEAR(value.GetDouble(), 100 - OdaPI, 1e-9 * area);
}

TEST_F(HatchTest, AdditiveAreaOfOverlappingSquaresIsTheirUnion) {
  // Squares 0–10 and 5–15 overlap in a 5 by 5 square, so the union is 100 + 100 − 25 = 175, less
  // than the 200 their Area rows sum to.
  OdDbHatchPtr a = AddHatch(), b = AddHatch(OdDbHatch::kPreDefined, L"NET", Square(5, 5, 10));
  const double area = AdditiveArea({a->objectId(), b->objectId()}).GetDouble();
  EXPECT_NEAR(area, 175.0, 175.0 * 1e-9);
  EXPECT_LT(area, fxtest::Number(a.get(), "Area") + fxtest::Number(b.get(), "Area"));
}

// A hatch, a closed polyline with arcs, a clockwise one whose arc bulges
// out, and an open one closed by a straight segment: every arc lies wholly
// inside or outside the others, so the exact union is known.
TEST_F(HatchTest, AdditiveAreaOfHatchesAndPolylinesWithArcs) {
  OdDbHatchPtr square = AddHatch();
  // 10 by 6 with half circles at both ends; the left one inside the square.
  OdDbPolylinePtr stadium = AddPolyline({{{5, 2}, 0}, {{15, 2}, 1}, {{15, 8}, 0}, {{5, 8}, 1}}, true);
  // Clockwise 4 by 4 with a half circle below, overlapping the square by 2.
  OdDbPolylinePtr clockwise = AddPolyline({{{8, -3}, 0}, {{8, 1}, 0}, {{12, 1}, 0}, {{12, -3}, -1}}, true);
  // Open: its last bulge belongs to no segment.
  OdDbPolylinePtr open = AddPolyline({{{20, 0}, 0}, {{24, 0}, 1}, {{24, 4}, 0.5}}, false);
  double openArea = 0.0;
  ASSERT_EQ(open->getArea(openArea), eOk);
  // The area closes the open polyline with a straight segment from (24, 4) to (20, 0). That gives
  // the triangle 4 × 4 / 2 = 8 plus a half circle of radius 2, 2π. The bulge 0.5 on the last
  // vertex counts for nothing.
  EXPECT_NEAR(openArea, 8 + 2 * OdaPI, 1e-12);

  // Worked numbers: the square is 100. The stadium's part outside it is the 5 by 6 strip from x =
  // 10 to 15 plus the right half circle of radius 3, 30 + 4.5π. The clockwise piece is 16 + 2π
  // less its 2 by 1 overlap with the square. The open polyline adds 8 + 2π.
  const double exact = 100 + (30 + 4.5 * OdaPI) + (16 + 2 * OdaPI - 2) + (8 + 2 * OdaPI);
  const double area =
      AdditiveArea({square->objectId(), stadium->objectId(), clockwise->objectId(), open->objectId()}).GetDouble();
  EXPECT_NEAR(area, exact, exact * 1e-6);
}

TEST_F(HatchTest, AdditiveAreaLeavesOutWhatEnclosesNothing) {
  OdDbHatchPtr square = AddHatch();
  OdDbHatchPtr erased = AddHatch(OdDbHatch::kPreDefined, L"ANSI31", Square(50, 50, 10));
  erased->erase();
  OdDbHatchPtr flat = AddHatch(OdDbHatch::kPreDefined, L"ANSI31", {{20, 0}, {30, 0}, {40, 0}});
  OdDbHatchPtr broken = AddHatch(OdDbHatch::kPreDefined, L"ANSI31",
                                 {{20, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}, {20, 5}});
  OdDbHatchPtr badBulge = AddHatch(OdDbHatch::kPreDefined, L"ANSI31", {});
  badBulge->appendLoop(kOuterLoop, Square(60, 0, 5), {std::numeric_limits<double>::infinity()});
  OdDbHatchPtr upright = AddHatch(OdDbHatch::kPreDefined, L"ANSI31", Square(70, 0, 5));
  upright->setNormal(OdGeVector3d::kXAxis);
  OdDbPolylinePtr point = AddPolyline({{{80, 0}, 1}}, true);
  OdDbLinePtr line = AddLine({0, 0, 0}, {100, 100, 0});
  OdDbHatchPtr empty = AddHatch(OdDbHatch::kPreDefined, L"ANSI31", {});
  // Only the square counts. Nothing is added by the null id, the erased hatch, the collinear
  // outline, the NaN vertex or the infinite bulge. The same holds for the hatch with normal along
  // X, the one-vertex polyline, the line and the hatch without loops.
  const CFxVariant value =
      AdditiveArea({square->objectId(), OdDbObjectId(), erased->objectId(), flat->objectId(), broken->objectId(),
                    badBulge->objectId(), upright->objectId(), point->objectId(), line->objectId(),
                    empty->objectId()});
  EXPECT_NEAR(value.GetDouble(), 100.0, 1e-7);
  // A hatch with no loops has an additive area of exactly 0 on its own.
  EXPECT_EQ(Double(empty.get(), "Additive area"), 0.0);
  EXPECT_EQ(fxtest::Number(broken.get(), "Area"), 0.0) << "a loop that is no number encloses nothing";
}

// A hatch turned over (normal -Z) lies in the same plane: its outline is
// mirrored into the first one's coordinates and still adds its area.
TEST_F(HatchTest, AdditiveAreaTakesHatchesOfTheOppositeNormal) {
  OdDbHatchPtr up = AddHatch();
  OdDbHatchPtr down = AddHatch(OdDbHatch::kPreDefined, L"ANSI31", {});
  down->setNormal(OdGeVector3d(0, 0, -1));
  // (-20, 0) in the turned plane is (20, 0) in the world; its arc bulges out.
  down->appendLoop(kOuterLoop, {{-20, 0}, {-30, 0}, {-30, 10}, {-20, 10}}, {0, 0, 0, 0});
  // An island of two points with bulges of 1 is a unit circle, so the turned hatch adds 100 − π to
  // the first one's 100, giving 200 − π.
  down->appendLoop(OdDbHatch::kDefault, {{-24, 5}, {-26, 5}}, {1.0, 1.0});
  const double area = AdditiveArea({up->objectId(), down->objectId()}).GetDouble();
  EXPECT_NEAR(area, 200 - OdaPI, 1e-6);
}

// Run the other way, every segment keeps its arc: the bulges move with
// their segments and change sign, and the area only its sign.
TEST(Contour2DTest, ReversedContourKeepsItsArcs) {
  // Clockwise 4 by 4 with a half circle bulging out below.
  AECGe::Contour2D contour({{8, -3}, {8, 1}, {12, 1}, {12, -3}}, {0, 0, 0, -1});
  // Clockwise, so the signed area is negative: the 4 by 4 square's 16 plus the half circle of
  // radius 2, 2π.
  const double area = contour.signedArea();
  EXPECT_NEAR(area, -(16 + 2 * OdaPI), 1e-12);
  // makeCCW turns this clockwise contour around, so the sign flips; reverse then flips it back.
  contour.makeCCW();
  EXPECT_NEAR(contour.signedArea(), -area, 1e-12);
  contour.reverse();
  EXPECT_NEAR(contour.signedArea(), area, 1e-12);
  // Two reversals restore the original order, so the first vertex is (8, -3) again.
  EXPECT_EQ(contour.vertices()[0], OdGePoint2d(8, -3));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
