// Lightweight polyline rows: the vertex walk, vertices edited in the UCS of
// a view that faces the polyline, segment and global widths, area, length
// and the two flags.
#include "support/ModuleHost.h"

#include "GsView.h"
#include "testing/OdTestHooks.h"

#include <cmath>

using namespace fxtest;

namespace {

// One vertex as AddPolyline takes it. A bulge of 0 gives a straight segment, and bulge 1 gives a
// half circle. The two widths default to 0, so rows that list only x and y describe a thin
// straight polyline.
struct Vertex {
  double x, y, bulge = 0, startWidth = 0, endWidth = 0;
};

class PolylineTest : public DrawingTest {
protected:
  // Each vertex is inserted at index numVerts(), that is, appended, so the polyline keeps the
  // list's order. The closed flag is set only after all vertices are in. The caller gets back
  // whatever Add returns for the new entity.
  OdDbPolylinePtr AddPolyline(std::initializer_list<Vertex> vertices, bool closed = false) {
    OdDbPolylinePtr polyline = OdDbPolyline::createObject();
    for (const Vertex& v : vertices)
      polyline->addVertexAt(polyline->numVerts(), OdGePoint2d(v.x, v.y), v.bulge, v.startWidth, v.endWidth);
    polyline->setClosed(closed);
    return Add(polyline);
  }
  // This is the 2 by 2 square running counterclockwise from the origin. Closed, its area is 4 and
  // its length is 8. Open, its length is 6 because the side from (0,2) back to (0,0) is missing.
  OdDbPolylinePtr AddSquare(bool closed = true) { return AddPolyline({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, closed); }

  // The current view of the document works in the UCS with these axes.
  void LookAlong(const OdGeVector3d& xAxis, const OdGeVector3d& yAxis) {
    // The view's UCS has its origin at (1,2,3) and the given axes, and it becomes the document's
    // current view. The edit tests then ask whether that UCS faces the polyline.
    OdGsViewPtr view = OdGsView::createObject();
    view->setUcs(OdGePoint3d(1, 2, 3), xAxis, yAxis);
    doc->SetCurrentView(view);
  }

  // Returns one (start, end) pair for every vertex, including the last vertex of an open polyline,
  // which starts no segment.
  static std::vector<std::pair<double, double>> Widths(const OdDbPolyline* polyline) {
    std::vector<std::pair<double, double>> out;
    for (unsigned i = 0; i < polyline->numVerts(); ++i) {
      double s = 0, e = 0;
      polyline->getWidthsAt(i, s, e);
      out.emplace_back(s, e);
    }
    return out;
  }
};

// These rows describe a single vertex, chosen by the context passed to Get and Set.
const char* const kPerVertexRows[] = {"Vertex X", "Vertex Y", "Start segment width", "End segment width"};

// The first 8 rows are the general ones shared with other entities. The 12 polyline rows follow in
// this exact order, and only Area and Length among those checked are read-only.
TEST_F(PolylineTest, RowsFollowTheGeneralOnes) {
  OdDbPolylinePtr polyline = AddSquare();
  const char* const expected[] = {"Thickness", "Vertex", "Vertex X", "Vertex Y", "Start segment width",
                                  "End segment width", "Global width", "Elevation", "Area", "Length",
                                  "Closed", "LineStyleGen"};
  CKestrelonContainerPtr rows = Rows(polyline.get());
  ASSERT_EQ(rows->GetCount(), 8 + 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(rows->GetAt(8 + i)->GetName(), QLatin1String(expected[i]));
  for (const char* readOnly : {"Area", "Length"}) EXPECT_TRUE(IsReadOnly(polyline.get(), readOnly));
  EXPECT_EQ(CFxPropertyType::NameOf(Row(polyline.get(), "Vertex")->GetType().GetCustomType()),
            QStringLiteral("kVertexGUID"));
  EXPECT_EQ(ProviderOf(polyline.get())->GetClassNameW(polyline.get()), QStringLiteral("PolyLine"));
}

// The list's values and tags count from 1, while the current index counts from 0. So a
// three-vertex polyline lists 1, 2, 3, and the first vertex is current.
TEST_F(PolylineTest, TheVertexListNumbersFromOne) {
  OdDbPolylinePtr polyline = AddPolyline({{0, 0}, {1, 0}, {1, 1}});
  CFxVariant list = Get(polyline.get(), "Vertex");
  ASSERT_EQ(list.GetType(), CFxVariant::kCollection);
  EXPECT_EQ(list.GetCollection().GetCurrent(), 0);
  const auto& elements = list.GetCollection().GetElements();
  ASSERT_EQ(elements.size(), 3u);
  for (long i = 0; i < 3; ++i) {
    EXPECT_EQ(elements[i].GetValue(), CFxVariant(i + 1));
    EXPECT_EQ(elements[i].GetTag(), CFxVariant(i + 1));
  }
  // Choosing a vertex is accepted, but it does not move, add or remove anything on the polyline.
  EXPECT_EQ(Set(polyline.get(), "Vertex", Choose(2)), kFxSetApplied) << "choosing a vertex changes nothing";
}

// With no vertices, the list is empty, and every per-vertex row and Global width have no value to
// show.
TEST_F(PolylineTest, WithoutVerticesThereIsNothingToShow) {
  OdDbPolylinePtr polyline = AddPolyline({});
  CFxVariant list = Get(polyline.get(), "Vertex");
  ASSERT_EQ(list.GetType(), CFxVariant::kCollection);
  EXPECT_EQ(list.GetCollection().GetCount(), 0);
  for (const char* row : kPerVertexRows) EXPECT_TRUE(Get(polyline.get(), row).IsEmpty()) << row;
  EXPECT_TRUE(Get(polyline.get(), "Global width").IsEmpty());
}

struct IndexCase {
  const char* what;
  CFxVariant context;
  // The zero-based vertex that the context should address.
  int vertex;  // -1: none
};

// Unlike the 1-based list tags, an Int32 context is a zero-based index. Contexts of other types,
// and no context at all, fall back to vertex 0. Indices below 0 or at numVerts() and beyond
// address no vertex at all.
TEST_F(PolylineTest, TheContextNamesTheVertex) {
  const IndexCase cases[] = {
      {"no context", CFxVariant(), 0},           {"Int32 2", CFxVariant(2L), 2},
      {"a String", CFxVariant("2"), 0},          {"a Double", CFxVariant(2.0, true), 0},
      {"Int32 -1", CFxVariant(-1L), -1},         {"one past the last", CFxVariant(3L), -1},
  };
  for (const IndexCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Vertex i starts with width 2i+1 and ends with width 2i+2. For example, vertex 2 has widths 5
    // and 6, so a width read from the wrong vertex fails.
    OdDbPolylinePtr polyline = AddPolyline({{0, 0, 0, 1, 2}, {5, 0, 0, 3, 4}, {5, 7, 0, 5, 6}});
    // When no vertex is addressed, reads are empty and writes are refused. The field snapshot
    // proves that a refused write left nothing behind.
    if (c.vertex < 0) {
      const std::string before = odFieldsSnapshot(*polyline);
      for (const char* row : kPerVertexRows) {
        EXPECT_TRUE(Get(polyline.get(), row, c.context).IsEmpty()) << row;
        EXPECT_EQ(Set(polyline.get(), row, CFxVariant(1.0, true), c.context), kFxSetRefused) << row;
      }
      EXPECT_EQ(odFieldsSnapshot(*polyline), before);
      continue;
    }
    OdGePoint2d p;
    polyline->getPointAt(c.vertex, p);
    EXPECT_EQ(Number(polyline.get(), "Vertex X", c.context), p.x);
    EXPECT_EQ(Number(polyline.get(), "Vertex Y", c.context), p.y);
    EXPECT_EQ(Number(polyline.get(), "Start segment width", c.context), 2 * c.vertex + 1);
    EXPECT_EQ(Number(polyline.get(), "End segment width", c.context), 2 * c.vertex + 2);
    EXPECT_EQ(Set(polyline.get(), "Vertex Y", CFxVariant(-9.0, true), c.context), kFxSetApplied);
    polyline->getPointAt(c.vertex, p);
    EXPECT_EQ(p.y, -9.0);
  }
}

TEST_F(PolylineTest, VerticesAreShownAndMovedInTheUcsAndStayInThePlane) {
  OdDbPolylinePtr polyline = AddPolyline({{0, 0}, {3, 4}});
  polyline->setElevation(2);
  // Vertex (3,4) is shown as UCS (4,-3). Setting UCS X to 10 puts world Y at 10, while world X
  // stays 3.
  RotateUcs(90);  // UCS X is world Y, UCS Y is world -X
  const CFxVariant second(1L);
  EXPECT_NEAR(Number(polyline.get(), "Vertex X", second), 4, 1e-12);
  EXPECT_NEAR(Number(polyline.get(), "Vertex Y", second), -3, 1e-12);
  EXPECT_EQ(Set(polyline.get(), "Vertex X", CFxVariant(10.0, true), second), kFxSetApplied);
  OdGePoint3d p;
  polyline->getPointAt(1, p);
  EXPECT_NEAR(p.x, 3, 1e-12);
  EXPECT_NEAR(p.y, 10, 1e-12);
  EXPECT_NEAR(p.z, 2, 1e-12) << "the elevation stays";
}

// The UCS and the view both use the polyline's own axes, so the view faces it and its vertices are
// editable. Here the shown Vertex X of vertex 1 is its plane coordinate 4. Writing Vertex Y sets
// the plane y to -6 and leaves the elevation at 5.
TEST_F(PolylineTest, AVertexOfATiltedPolylineStaysInItsPlane) {
  // Normal along world X: the polyline's X runs along world Y, its Y along world Z.
  OdDbPolylinePtr polyline = AddPolyline({{1, 1}, {4, 2}});
  polyline->setNormal(OdGeVector3d::kXAxis);
  polyline->setElevation(5);
  const OdGeVector3d x(0, 1, 0), y(0, 0, 1);
  db->setUCS(OdGePoint3d(), x, y);
  LookAlong(x, y);
  ASSERT_FALSE(IsReadOnly(polyline.get(), "Vertex X"));
  EXPECT_NEAR(Number(polyline.get(), "Vertex X", CFxVariant(1L)), 4, 1e-12);
  EXPECT_EQ(Set(polyline.get(), "Vertex Y", CFxVariant(-6.0, true), CFxVariant(1L)), kFxSetApplied);
  OdGePoint2d p;
  polyline->getPointAt(1, p);
  EXPECT_NEAR(p.x, 4, 1e-12);
  EXPECT_NEAR(p.y, -6, 1e-12);
  EXPECT_EQ(polyline->elevation(), 5.0);
}

// After a 30 degree turn, the shown X is a rotated value. Writing it back must leave the stored
// fields exactly as they were, so the write must not convert the point through the UCS a second
// time.
TEST_F(PolylineTest, SettingTheShownCoordinateWritesNothing) {
  OdDbPolylinePtr polyline = AddPolyline({{0.1, 0.2}, {3, 4}});
  RotateUcs(30);
  const double shown = Number(polyline.get(), "Vertex X");
  OdDbObjectId id = polyline->objectId();
  polyline = nullptr;
  // The snapshot is taken on the reopened object, so the comparison is against what is stored.
  OdDbObjectPtr reopened = id.openObject(OdDb::kForWrite);
  const std::string before = odFieldsSnapshot(*reopened);
  EXPECT_EQ(Set(reopened.get(), "Vertex X", CFxVariant(shown, true)), kFxSetApplied);
  EXPECT_EQ(odFieldsSnapshot(*reopened), before) << "not even rounded through the UCS";
}

struct ViewCase {
  const char* what;
  OdGeVector3d xAxis, yAxis;
  bool editable;
};

// Vertices are editable only when the UCS plane is parallel to the polyline and faces the same
// way. The turned plan view has x × y = +Z and is editable. Seen from below, x × y = -Z, and
// edge-on it is -Y, so both are read-only. A tilt of one milliradian already counts as not facing
// the polyline.
TEST_F(PolylineTest, VerticesAreEditableOnlyInAViewFacingThePolyline) {
  const double tilt = 1e-3;
  const ViewCase cases[] = {
      {"plan", {1, 0, 0}, {0, 1, 0}, true},
      {"plan, turned", {0, 1, 0}, {-1, 0, 0}, true},
      {"edge-on", {1, 0, 0}, {0, 0, 1}, false},
      {"from below", {1, 0, 0}, {0, -1, 0}, false},
      {"slightly tilted", {1, 0, 0}, {0, std::cos(tilt), std::sin(tilt)}, false},
  };
  OdDbPolylinePtr polyline = AddSquare();
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.what);
    LookAlong(c.xAxis, c.yAxis);
    EXPECT_EQ(IsReadOnly(polyline.get(), "Vertex X"), !c.editable);
    EXPECT_EQ(IsReadOnly(polyline.get(), "Vertex Y"), !c.editable);
    EXPECT_FALSE(IsReadOnly(polyline.get(), "Start segment width")) << "widths do not depend on the view";
  }
}

// Vertices are read-only in three cases: with no current view, when the current object is a line
// rather than a view, and with no active document.
TEST_F(PolylineTest, WithoutAViewThatKnowsItsUcsVerticesAreReadOnly) {
  OdDbPolylinePtr polyline = AddSquare();
  doc->SetCurrentView(nullptr);
  EXPECT_TRUE(IsReadOnly(polyline.get(), "Vertex X"));
  OdDbLinePtr notAView = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  doc->SetCurrentView(notAView);
  EXPECT_TRUE(IsReadOnly(polyline.get(), "Vertex Y"));
  SetActiveDocument(nullptr);
  EXPECT_TRUE(IsReadOnly(polyline.get(), "Vertex X"));
}

struct WidthCase {
  const char* what;
  bool closed;
  double constant;
  const char* row;
  long vertex;
  double value;
  std::vector<std::pair<double, double>> widths;
};

// A per-segment width first spreads the constant width onto every segment, then changes the one
// width asked for, and clears the constant width. In the closed case, vertex 1 becomes (3,2) and
// the others (2,2). When the polyline is open, its last vertex starts no segment, so it keeps
// (0,0).
TEST_F(PolylineTest, AConstantWidthGivesWayToWidthsPerSegment) {
  const WidthCase cases[] = {
      {"closed, constant 2", true, 2, "Start segment width", 1, 3, {{2, 2}, {3, 2}, {2, 2}, {2, 2}}},
      {"open, constant 2", false, 2, "End segment width", 1, 5, {{2, 2}, {2, 5}, {2, 2}, {0, 0}}},
      {"no constant width", true, 0, "Start segment width", 2, 1, {{0, 0}, {0, 0}, {1, 0}, {0, 0}}},
  };
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbPolylinePtr polyline = AddSquare(c.closed);
    polyline->setConstantWidth(c.constant);
    EXPECT_EQ(Set(polyline.get(), c.row, CFxVariant(c.value, true), CFxVariant(c.vertex)), kFxSetApplied);
    EXPECT_EQ(polyline->getConstantWidth(), 0.0);
    EXPECT_EQ(Widths(polyline.get()), c.widths);
  }
}

// A single vertex starts no segment, so the only change is the cleared constant width. Restoring
// that width restores the snapshot, which shows the widths 0.5 and 0.7 were untouched.
TEST_F(PolylineTest, AnOpenPolylineOfOneVertexLosesOnlyItsConstantWidth) {
  OdDbPolylinePtr polyline = AddPolyline({{1, 1, 0, 0.5, 0.7}});
  polyline->setConstantWidth(2);
  const std::string before = odFieldsSnapshot(*polyline);
  EXPECT_EQ(Set(polyline.get(), "Start segment width", CFxVariant(3.0, true)), kFxSetApplied);
  EXPECT_EQ(polyline->getConstantWidth(), 0.0);
  polyline->setConstantWidth(2);
  EXPECT_EQ(odFieldsSnapshot(*polyline), before) << "nothing else changed";
}

// A refused segment width leaves the constant width 2 in place. Global width, by contrast, stores
// -1.5 as given.
TEST_F(PolylineTest, ANegativeSegmentWidthIsRefusedANegativeGlobalWidthIsNot) {
  OdDbPolylinePtr polyline = AddSquare();
  polyline->setConstantWidth(2);
  const std::string before = odFieldsSnapshot(*polyline);
  for (const char* row : {"Start segment width", "End segment width"})
    EXPECT_EQ(Set(polyline.get(), row, CFxVariant(-1.0, true)), kFxSetRefused) << row;
  EXPECT_EQ(odFieldsSnapshot(*polyline), before);
  EXPECT_EQ(Set(polyline.get(), "Global width", CFxVariant(-1.5, true)), kFxSetApplied);
  EXPECT_EQ(polyline->getConstantWidth(), -1.5);
}

struct GlobalWidthCase {
  const char* what;
  bool closed;
  double constant;
  std::vector<std::pair<double, double>> widths;
  CFxVariant shown;
};

// A constant width is shown even when the vertex widths differ. Otherwise a value appears only if
// every segment has start = end and all segments share that value. Only a closed polyline counts
// its last vertex's widths, and any mismatch leaves the row empty.
TEST_F(PolylineTest, GlobalWidthShowsOnlyOneWidthForEverySegment) {
  const GlobalWidthCase cases[] = {
      {"constant width", true, 2, {{0, 0}, {1, 1}, {0, 0}, {0, 0}}, CFxVariant(2.0, true)},
      {"uniform", true, 0, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, CFxVariant(1.0, true)},
      {"open: the last vertex starts no segment", false, 0, {{1, 1}, {1, 1}, {1, 1}, {9, 9}}, CFxVariant(1.0, true)},
      {"closed: the last vertex does", true, 0, {{1, 1}, {1, 1}, {1, 1}, {9, 9}}, CFxVariant()},
      {"tapered first segment", true, 0, {{1, 2}, {1, 1}, {1, 1}, {1, 1}}, CFxVariant()},
      {"tapered later segment", true, 0, {{1, 1}, {1, 2}, {1, 1}, {1, 1}}, CFxVariant()},
  };
  for (const GlobalWidthCase& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbPolylinePtr polyline = AddSquare(c.closed);
    for (unsigned i = 0; i < c.widths.size(); ++i) polyline->setWidthsAt(i, c.widths[i].first, c.widths[i].second);
    polyline->setConstantWidth(c.constant);
    EXPECT_EQ(Get(polyline.get(), "Global width"), c.shown);
  }
}

struct ShapeCase {
  const char* what;
  std::vector<Vertex> vertices;
  bool closed;
  double area, length;
};

// Bulge 1 makes a half circle on a side of length 2. That adds or removes π/2 of area and turns a
// length of 2 into π. Area is positive for the clockwise square too. The quarter bulge tan(π/8)
// spans a 90° arc of radius 1 from (0,0) to (1,1): its length is π/2 and its area is π/4 − 0.5. A
// repeated vertex adds a zero-length segment, leaving the 3-4-5 triangle with area 6 and length
// 12.
TEST_F(PolylineTest, AreaAndLengthCountTheArcSegments) {
  const ShapeCase cases[] = {
      {"closed square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true, 4, 8},
      {"open square: closed by a line for the area", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, false, 4, 6},
      {"two half circles", {{0, 0, 1}, {2, 0, 1}}, true, OdaPI, 2 * OdaPI},
      {"square, a side bulging out", {{0, 0, 1}, {2, 0}, {2, 2}, {0, 2}}, true, 4 + OdaPI / 2, 6 + OdaPI},
      {"square, a side bulging in", {{0, 0, -1}, {2, 0}, {2, 2}, {0, 2}}, true, 4 - OdaPI / 2, 6 + OdaPI},
      {"clockwise square, a side bulging out", {{0, 0}, {0, 2}, {2, 2}, {2, 0, -1}}, true, 4 + OdaPI / 2, 6 + OdaPI},
      {"quarter bulge", {{0, 0, std::tan(OdaPI / 8)}, {1, 1}}, false, OdaPI / 4 - 0.5, OdaPI / 2},
      {"a vertex twice", {{0, 0}, {0, 0}, {3, 0}, {3, 4}}, true, 6, 12},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbPolylinePtr polyline = OdDbPolyline::createObject();
    for (const Vertex& v : c.vertices) polyline->addVertexAt(polyline->numVerts(), OdGePoint2d(v.x, v.y), v.bulge);
    polyline->setClosed(c.closed);
    Add(polyline);
    // Even with a Double context present, Area covers the whole polyline.
    EXPECT_NEAR(Number(polyline.get(), "Area", CFxVariant(1111.0, false)), c.area, 1e-12);
    EXPECT_NEAR(Number(polyline.get(), "Length"), c.length, 1e-12);
  }
}

// Area is text with four decimals. With LUNITS set to 4, the text also carries units: 4 sq. in. is
// 4/144 ≈ 0.0278 sq. ft.
TEST_F(PolylineTest, AreaIsShownAsText) {
  OdDbPolylinePtr polyline = AddSquare();
  EXPECT_EQ(Get(polyline.get(), "Area"), CFxVariant(QStringLiteral("4.0000")));
  db->setLUNITS(4);
  EXPECT_EQ(Get(polyline.get(), "Area"), CFxVariant(QStringLiteral("4.0000 sq. in. (0.0278 sq. ft.)")));
}

struct FlagCase {
  const char* row;
  bool before;
  long tag;
  bool after;
};

// Index 0 of each choice list means the flag is set, yet choosing tag 1 sets it and tag 0 clears
// it. In these cases, tags 99 and -1 leave the flag as it was. A string value is refused.
TEST_F(PolylineTest, ClosedAndLinetypeGenerationAreChoices) {
  const FlagCase cases[] = {
      {"Closed", false, 1, true},        {"Closed", true, 0, false},       {"Closed", true, 99, true},
      {"LineStyleGen", false, 1, true},  {"LineStyleGen", true, 0, false}, {"LineStyleGen", false, -1, false},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " tag " + std::to_string(c.tag));
    OdDbPolylinePtr polyline = AddSquare(false);
    const bool closedRow = std::string(c.row) == "Closed";
    // The conditional is used only for its side effect, setting whichever flag the row controls.
    closedRow ? polyline->setClosed(c.before) : polyline->setPlinegen(c.before);
    CFxVariant list = Get(polyline.get(), c.row);
    ASSERT_EQ(list.GetType(), CFxVariant::kCollection);
    EXPECT_EQ(list.GetCollection().GetCurrent(), c.before ? 0 : 1);
    EXPECT_EQ(Set(polyline.get(), c.row, Choose(c.tag)), kFxSetApplied);
    EXPECT_EQ(closedRow ? polyline->isClosed() : polyline->hasPlinegen(), c.after);
    EXPECT_EQ(Set(polyline.get(), c.row, CFxVariant(QStringLiteral("Yes"))), kFxSetRefused);
  }
  OdDbPolylinePtr polyline = AddSquare();
  const CFxVariant list = Get(polyline.get(), "LineStyleGen");
  const auto& labels = list.GetCollection().GetElements();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].GetValue(), CFxVariant(QStringLiteral("Enabled")));
  EXPECT_EQ(labels[1].GetValue(), CFxVariant(QStringLiteral("Disabled")));
}

}  // namespace

// Google Test takes ownership of the ModuleEnvironment, which is registered before any test runs.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
