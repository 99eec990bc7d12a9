// Heavy polylines, meshes and vertices: the vertex walk through sub-entities,
// fitting, widths and the mesh settings.
#include "support/OwnRows.h"
#include "support/VertexOwnerTest.h"

#include "GsView.h"
#include "testing/OdTestHooks.h"

#include <cmath>

using namespace fxtest;

namespace {

class PolylineMeshTest : public VertexOwnerTest {
protected:
  // Wraps a zero-based index as the extra argument that picks which vertex a row reads or writes.
  static CFxVariant At(long index) { return CFxVariant(index); }
};

// Each entity's own rows must follow the general ones in exactly this order. A vertex on its own
// has no rows of its own.
TEST_F(PolylineMeshTest, EachProviderShowsItsRowsAfterTheGeneralOnes) {
  struct Case {
    const char* what;
    OdDbEntityPtr entity;
    const char* className;
    std::vector<const char*> rows;
  };
  // The vertex is added by itself, outside any polyline.
  OdDbVertexPtr vertex = Add(OdDbVertexPtr(OdDb3dPolylineVertex::createObject()));
  const Case cases[] = {
      {"2D polyline", Add2d({{0, 0, 0}}), "2D PolyLine",
       {"Thickness", "Vertex", "Vertex X", "Vertex Y", "Start segment width", "End segment width", "Global width",
        "Elevation", "Area", "Length", "Fit/Smooth", "Closed", "LineStyleGen"}},
      {"3D polyline", Add3d({{0, 0, 0}}), "3D PolyLine",
       {"Vertex", "Vertex X", "Vertex Y", "Vertex Z", "Length", "Fit/Smooth", "Closed"}},
      {"polyface mesh", AddPolyFace(), "PolyFaceMesh",
       {"Vertex", "Vertex X", "Vertex Y", "Vertex Z", "Number of vertices", "Number of faces"}},
      {"polygon mesh", AddGrid(), "PolygonMesh",
       {"Vertex", "Vertex X", "Vertex Y", "Vertex Z", "M closed", "N closed", "M density", "N density",
        "M vertex count", "N vertex count", "Fit/Smooth"}},
      {"subdivision mesh", Add(OdDbSubDMesh::createObject()), "SubDMesh",
       {"Vertex", "Vertex X", "Vertex Y", "Vertex Z", "M vertex count", "N vertex count"}},
      {"vertex on its own", vertex, "Vertex", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectGeneralThenOwnRows(c.entity.get(), c.className, c.rows);
  }
}

// Curve fitting four vertices puts a fit vertex in each of the three spans, giving 7 vertices.
// Only the four defining ones are numbered, 1 to 4.
TEST_F(PolylineMeshTest, CurveFittedPolylineNumbersOnlyItsDefiningVertices) {
  OdDb2dPolylinePtr p = Add2d({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 0}});
  p->curveFit();
  ASSERT_EQ(Subentities<OdDb2dVertex>(*p).size(), 7u) << "three fit vertices between four";
  EXPECT_EQ(Tags(Get(p.get(), "Vertex")), (std::vector<long>{1, 2, 3, 4}));
  const double defining[][2] = {{0, 0}, {2, 2}, {4, 0}, {6, 2}};
  for (long i = 0; i < 4; ++i) {
    EXPECT_EQ(Double(p.get(), "Vertex X", At(i)), defining[i][0]) << i;
    EXPECT_EQ(Double(p.get(), "Vertex Y", At(i)), defining[i][1]) << i;
  }
  // Moving the third defining vertex moves it, not the fit vertex before it.
  EXPECT_EQ(Set(p.get(), "Vertex Y", CFxVariant(-1.0, true), At(2)), kFxSetApplied);
  // Defining vertex k sits at place 2k among all the vertices, so At(2) reaches the vertex at
  // place 4.
  EXPECT_EQ(Subentities<OdDb2dVertex>(*p)[4]->position().y, -1.0);
}

TEST_F(PolylineMeshTest, FitSmoothCurveFitsStraightensAndSplineFits) {
  OdDb2dPolylinePtr p = Add2d({{0, 0, 0}, {3, 3, 0}, {6, 0, 0}});
  // The spline vertex counts below depend on this setting of five segments per span.
  db->SetSplineSegments(5);
  struct Step {
    long tag;
    OdDb::Poly2dType type;
    size_t vertices;
  };
  const Step steps[] = {
      {1, OdDb::k2dFitCurvePoly, 5},     // a fit vertex in each of the two spans
      {0, OdDb::k2dSimplePoly, 3},       // straightened: the fit vertices are gone
      {3, OdDb::k2dCubicSplinePoly, 14}, // frame of 3 and 5 fit points per span plus the end
      {2, OdDb::k2dQuadSplinePoly, 14},
      {1, OdDb::k2dFitCurvePoly, 5},     // from a spline straight to a curve fit
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.tag);
    EXPECT_EQ(Set(p.get(), "Fit/Smooth", Choose(s.tag)), kFxSetApplied);
    EXPECT_EQ(p->polyType(), s.type);
    EXPECT_EQ(Subentities<OdDb2dVertex>(*p).size(), s.vertices);
    // The tag that was chosen reads back: 0 simple, 1 curve fit, 2 quadratic, 3 cubic.
    EXPECT_EQ(CurrentTag(Get(p.get(), "Fit/Smooth")), s.tag);
  }
  const std::string before = odFieldsSnapshot(*p);
  // Tag 7 is no fit, so the write is applied but changes nothing. A bare long is not a choice and
  // is refused. The snapshot covers both writes.
  EXPECT_EQ(Set(p.get(), "Fit/Smooth", Choose(7)), kFxSetApplied) << "no such fit: nothing to do";
  EXPECT_EQ(Set(p.get(), "Fit/Smooth", CFxVariant(3L)), kFxSetRefused) << "a tag alone is no choice";
  EXPECT_EQ(odFieldsSnapshot(*p), before);
}

// Choosing the fit a polyline has keeps its fit vertices: a drawing's own
// (here one moved off what a fit computes) and their handles stay.
TEST_F(PolylineMeshTest, ChoosingTheCurrentFitKeepsTheDrawingsVertices) {
  // Gives the vertex iterator of a 2D or a 3D polyline. Anything that is not a 2D polyline is cast
  // to a 3D one.
  const auto vertices = [](const OdDbEntity* polyline) {
    if (auto p = OdDb2dPolyline::cast(polyline); p.get()) return p->vertexIterator();
    return OdDb3dPolyline::cast(polyline)->vertexIterator();
  };
  // The polyline's fields and those of every vertex.
  const auto state = [&vertices](const OdDbEntity* polyline) {
    std::string all = odFieldsSnapshot(*polyline);
    for (OdDbObjectIteratorPtr v = vertices(polyline); !v->done(); v->step()) all += " | " + odFieldsSnapshot(*v->entity());
    return all;
  };
  OdDb2dPolylinePtr p2 = Add2d({{0, 0, 0}, {3, 3, 0}, {6, 0, 0}});
  p2->curveFit();
  OdDb3dPolylinePtr p3 = Add3d({{0, 0, 0}, {3, 3, 3}, {6, 0, 0}});
  ASSERT_EQ(p3->splineFit(OdDb::k3dQuadSplinePoly, 4), eOk);
  // For each polyline the current fit is read and must be a real fit. The second vertex the
  // iterator gives is moved to where no fit would put it, and then the same fit is chosen again.
  for (OdDbEntity* polyline : {static_cast<OdDbEntity*>(p2.get()), static_cast<OdDbEntity*>(p3.get())}) {
    SCOPED_TRACE(polyline->isA()->name().toUtf8());
    const long fit = CurrentTag(Get(polyline, "Fit/Smooth"));
    ASSERT_NE(fit, 0);
    OdDbObjectIteratorPtr second = vertices(polyline);
    second->step();
    {
      // The vertex is open for write only inside the block, so it is closed before the state is
      // recorded.
      OdDbObjectPtr vertex = second->objectId().openObject(OdDb::kForWrite);
      if (auto v = OdDb2dVertex::cast(vertex.get()); v.get()) v->setPosition(OdGePoint3d(1.25, 2.5, 0));
      if (auto v = OdDb3dPolylineVertex::cast(vertex.get()); v.get()) v->setPosition(OdGePoint3d(1.25, 2.5, 1));
    }
    const std::string before = state(polyline);
    EXPECT_EQ(Set(polyline, "Fit/Smooth", Choose(fit)), kFxSetApplied);
    // The polyline and every vertex compare equal afterwards, so nothing was refitted.
    EXPECT_EQ(state(polyline), before);
  }
}

// A 3D polyline offers only tags 0, 1 and 2. Tag 1 is a quadratic spline here, not a curve fit.
TEST_F(PolylineMeshTest, ThreeDimensionalFitSmoothOffersNoCurveFit) {
  OdDb3dPolylinePtr p = Add3d({{0, 0, 0}, {3, 3, 3}, {6, 0, 0}});
  EXPECT_EQ(Tags(Get(p.get(), "Fit/Smooth")), (std::vector<long>{0, 1, 2}));
  EXPECT_EQ(Set(p.get(), "Fit/Smooth", Choose(2)), kFxSetApplied);
  EXPECT_EQ(p->polyType(), OdDb::k3dCubicSplinePoly);
  EXPECT_EQ(Subentities<OdDb3dPolylineVertex>(*p).size(), 3u + 2 * 8 + 1) << "the drawing's 8 segments per span";
  EXPECT_EQ(Set(p.get(), "Fit/Smooth", Choose(0)), kFxSetApplied);
  EXPECT_EQ(Subentities<OdDb3dPolylineVertex>(*p).size(), 3u);
}

// An index the palette never offered reaches no vertex, of whatever owner.
TEST_F(PolylineMeshTest, AnIndexThatNamesNoVertexReadsEmptyAndRefusesValues) {
  // The first missing index follows what the palette numbers. A curve-fitted polyline numbers
  // three vertices, and a 3D polyline two. A polyface numbers four vertices before its face
  // records. A 2 by 3 grid numbers 6 vertices.
  struct Case {
    const char* what;
    OdDbEntityPtr entity;
    std::vector<const char*> rows;
    long firstMissing;
  };
  OdDb2dPolylinePtr fitted = Add2d({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  fitted->curveFit();  // five vertices, three of them numbered
  const Case cases[] = {
      {"curve-fitted 2D polyline", fitted, {"Vertex X", "Vertex Y", "Start segment width", "End segment width"}, 3},
      {"3D polyline", Add3d({{0, 0, 0}, {1, 1, 1}}), {"Vertex X", "Vertex Y", "Vertex Z"}, 2},
      {"polyface mesh, where face records follow the vertices", AddPolyFace(), {"Vertex X", "Vertex Z"}, 4},
      {"polygon mesh", AddGrid(), {"Vertex X", "Vertex Y", "Vertex Z"}, 6},
  };
  for (const Case& c : cases) {
    // Each missing index, the one after it and −1 must all read as an empty value and refuse a
    // write without changing any field.
    for (long index : {c.firstMissing, c.firstMissing + 1, -1L}) {
      for (const char* row : c.rows) {
        SCOPED_TRACE(std::string(c.what) + " " + row + " at " + std::to_string(index));
        EXPECT_EQ(Get(c.entity.get(), row, At(index)).GetType(), CFxVariant::kAuto);
        const std::string before = odFieldsSnapshot(*c.entity);
        EXPECT_EQ(Set(c.entity.get(), row, CFxVariant(1.5, true), At(index)), kFxSetRefused);
        EXPECT_EQ(odFieldsSnapshot(*c.entity), before);
      }
    }
    // The last valid index, one below the first missing one, still reads a number.
    EXPECT_EQ(Get(c.entity.get(), c.rows.front(), At(c.firstMissing - 1)).GetType(), CFxVariant::kDouble) << c.what;
  }
}

TEST_F(PolylineMeshTest, VertexPointsAreShownAndSetInTheUcs) {
  struct Case {
    const char* what;
    OdDbEntityPtr entity;
    const char* axis;
    OdGePoint3d expected;  // the second vertex after the change
  };
  // UCS turned 90 degrees about Z: UCS X is world Y.
  db->setUCS(OdGePoint3d(), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0));
  // In this UCS, UCS X is world Y, UCS Y is world −X, and UCS Z is world Z. Setting 9 therefore
  // lands as world Y = 9 for the 3D polyline, world Z = 9 for the polyface, and world X = −9 for
  // the grid.
  OdDb3dPolylinePtr p3 = Add3d({{0, 0, 0}, {1, 2, 3}});
  OdDbPolyFaceMeshPtr face = AddPolyFace();
  OdDbPolygonMeshPtr grid = AddGrid();
  const Case cases[] = {
      {"3D polyline", p3, "Vertex X", {1, 9, 3}},
      {"polyface mesh", face, "Vertex Z", {1, 0, 9}},
      {"polygon mesh", grid, "Vertex Y", {-9, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Set(c.entity.get(), c.axis, CFxVariant(9.0, true), At(1)), kFxSetApplied);
    // The value reads back as 9 in the UCS it was typed in.
    EXPECT_NEAR(Double(c.entity.get(), c.axis, At(1)), 9.0, 1e-12);
  }
  EXPECT_TRUE(Subentities<OdDb3dPolylineVertex>(*p3)[1]->position().isEqualTo(cases[0].expected));
  EXPECT_TRUE(Subentities<OdDbPolyFaceMeshVertex>(*face)[1]->position().isEqualTo(cases[1].expected));
  EXPECT_TRUE(Subentities<OdDbPolygonMeshVertex>(*grid)[1]->position().isEqualTo(cases[2].expected));
}

// The vertex rows are editable only when the view's UCS Z runs along the normal. Here the normal
// is world X.
TEST_F(PolylineMeshTest, PlanarVerticesMoveOnlyWhileTheViewFacesTheirPlane) {
  OdDb2dPolylinePtr p = Add2d({{0, 0, 0}, {4, 0, 0}});
  p->setElevation(2.0);
  p->setNormal(OdGeVector3d(1, 0, 0));  // the polyline stands in the world YZ plane
  struct Case {
    const char* what;
    OdGeVector3d ucsX, ucsY;
    bool readOnly;
  };
  // Z is X × Y. For the second case (0,1,0) × (0,0,1) = (1,0,0), along the normal. For the third
  // (0,0,1) × (0,1,0) = (−1,0,0), against it.
  const Case cases[] = {
      {"plan view looks along world Z", {1, 0, 0}, {0, 1, 0}, true},
      {"UCS Z along the normal", {0, 1, 0}, {0, 0, 1}, false},
      {"UCS Z against the normal", {0, 0, 1}, {0, 1, 0}, true},
  };
  OdGsViewPtr view = OdGsView::cast(doc->GetCurrentView());
  ASSERT_TRUE(view.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view->setUcs(OdGePoint3d(), c.ucsX, c.ucsY);
    EXPECT_EQ(IsReadOnly(p.get(), "Vertex X"), c.readOnly);
    EXPECT_EQ(IsReadOnly(p.get(), "Vertex Y"), c.readOnly);
  }
  // With no current view the rows are read-only.
  doc->SetCurrentView(OdRxObjectPtr());
  EXPECT_TRUE(IsReadOnly(p.get(), "Vertex X")) << "no view to look through";
  doc->SetCurrentView(view);

  // Facing the plane, a coordinate typed in the drawing's UCS moves the
  // vertex within it.
  view->setUcs(OdGePoint3d(), cases[1].ucsX, cases[1].ucsY);
  // The drawing's UCS is set to match the view, so the rows read in the axes that face the plane.
  // With normal world X, the plane's x and y run along world Y and Z, which are this UCS's X and
  // Y.
  db->setUCS(OdGePoint3d(), cases[1].ucsX, cases[1].ucsY);
  EXPECT_NEAR(Double(p.get(), "Vertex X", At(1)), Double(p.get(), "Vertex X", At(0)) + 4, 1e-12);
  EXPECT_EQ(Set(p.get(), "Vertex Y", CFxVariant(5.0, true), At(1)), kFxSetApplied);
  EXPECT_NEAR(Double(p.get(), "Vertex Y", At(1)), 5.0, 1e-12);
  OdDb2dVertexPtr moved = Subentities<OdDb2dVertex>(*p)[1];
  EXPECT_EQ(moved->position().z, 2.0) << "the vertex stays at the polyline's elevation";
  // Mapped to world, the vertex's x is the elevation of 2 along the normal.
  EXPECT_NEAR((OdGeMatrix3d::planeToWorld(p->normal()) * moved->position()).x, 2.0, 1e-12);
}

// Start and end widths change only the vertex at the given index. The Global width row gives the
// one width every vertex shares.
TEST_F(PolylineMeshTest, SegmentWidthsChangeOneVertexAndGlobalWidthAll) {
  OdDb2dPolylinePtr p = Add2d({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_EQ(Double(p.get(), "Global width", At(0)), 0.0) << "all vertices start and end at 0";
  EXPECT_EQ(Set(p.get(), "Start segment width", CFxVariant(0.5, true), At(1)), kFxSetApplied);
  EXPECT_EQ(Set(p.get(), "End segment width", CFxVariant(0.25, true), At(1)), kFxSetApplied);
  std::vector<OdDb2dVertexPtr> v = Subentities<OdDb2dVertex>(*p);
  EXPECT_EQ(v[1]->startWidth(), 0.5);
  EXPECT_EQ(v[1]->endWidth(), 0.25);
  EXPECT_EQ(v[0]->startWidth() + v[0]->endWidth() + v[2]->startWidth() + v[2]->endWidth(), 0.0);
  EXPECT_EQ(Double(p.get(), "Start segment width", At(1)), 0.5);
  // Once the widths differ there is no common width to show, so the row reads as empty.
  EXPECT_EQ(Get(p.get(), "Global width").GetType(), CFxVariant::kAuto) << "widths differ";

  EXPECT_EQ(Set(p.get(), "Global width", CFxVariant(0.75, true)), kFxSetApplied);
  for (const OdDb2dVertexPtr& vertex : Subentities<OdDb2dVertex>(*p)) {
    EXPECT_EQ(vertex->startWidth(), 0.75);
    EXPECT_EQ(vertex->endWidth(), 0.75);
  }
  EXPECT_EQ(Double(p.get(), "Global width", At(0)), 0.75);

  const std::string before = odFieldsSnapshot(*p);
  // Each width row refuses a negative width and a string, and no field changes.
  for (const char* row : {"Start segment width", "End segment width", "Global width"}) {
    EXPECT_EQ(Set(p.get(), row, CFxVariant(-1.0, true), At(0)), kFxSetRefused) << row;
    EXPECT_EQ(Set(p.get(), row, CFxVariant(QStringLiteral("1")), At(0)), kFxSetRefused) << row;
  }
  EXPECT_EQ(odFieldsSnapshot(*p), before);
}

// A global width that cannot reach every vertex reaches none: wherever the
// opens start failing on the way, the polyline and each vertex stay as they
// were and the palette hears of the refusal.
TEST_F(PolylineMeshTest, GlobalWidthChangesEveryVertexOrNoneWhenAnOpenFails) {
  OdDb2dPolylinePtr p = Add2d({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  auto snapshots = [&] {
    std::vector<std::string> states{odFieldsSnapshot(*p)};
    for (const OdDb2dVertexPtr& v : Subentities<OdDb2dVertex>(*p)) states.push_back(odFieldsSnapshot(*v));
    return states;
  };
  const std::vector<std::string> before = snapshots();
  // Each round lets the given number of opens succeed before they start to fail. The loop stops at
  // the first count that lets the write through.
  int allowed = 0;
  for (;; ++allowed) {
    ASSERT_LT(allowed, 100) << "the change never goes through";
    odSetOpenFailure(allowed);
    const long result = Set(p.get(), "Global width", CFxVariant(0.75, true));
    // Failures are switched off again right after the write, so the snapshots' own opens work.
    odSetOpenFailure(-1);
    if (result == kFxSetApplied) break;
    // A write cut short by a failed open reports −5001 and leaves the polyline and every vertex as
    // they were.
    EXPECT_EQ(result, -5001) << allowed << " opens allowed";
    EXPECT_EQ(snapshots(), before) << allowed << " opens allowed";
  }
  // More than three allowed opens were needed before the write went through, so the failures also
  // came after the first vertex was open for write.
  EXPECT_GT(allowed, 3) << "failures came after the first vertex was open for write, not only before";
  for (const OdDb2dVertexPtr& v : Subentities<OdDb2dVertex>(*p)) {
    EXPECT_EQ(v->startWidth(), 0.75);
    EXPECT_EQ(v->endWidth(), 0.75);
  }
}

// A vertex held open for read by the test sees both changes through the same pointer, and is still
// open only for read afterwards.
TEST_F(PolylineMeshTest, AVertexSomeoneHoldsOpenForReadIsGivenBackOpenForRead) {
  OdDb2dPolylinePtr p = Add2d({{0, 0, 0}, {1, 0, 0}});
  OdDb2dVertexPtr held = Subentities<OdDb2dVertex>(*p)[1];
  ASSERT_FALSE(held->isWriteEnabled());
  EXPECT_EQ(Set(p.get(), "Start segment width", CFxVariant(0.5, true), At(1)), kFxSetApplied);
  EXPECT_EQ(Set(p.get(), "Vertex X", CFxVariant(3.0, true), At(1)), kFxSetApplied);
  EXPECT_EQ(held->startWidth(), 0.5);
  EXPECT_EQ(held->position().x, 3.0);
  EXPECT_TRUE(held->isReadEnabled());
  EXPECT_FALSE(held->isWriteEnabled()) << "upgraded for the change, downgraded after it";
}

// The square has area 4, and the half circle on its 2-long side adds π × 1² / 2. The length is
// three sides of 6 plus an arc of π × 1.
TEST_F(PolylineMeshTest, AreaAndLengthFollowBulgesAndClosing) {
  // A 2 x 2 square whose last side is a half circle bulging outwards.
  OdDb2dPolylinePtr p = Add2d({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true);
  OdDb2dVertexPtr last = Subentities<OdDb2dVertex>(*p)[3];
  // The vertex is upgraded only to write the bulge and then downgraded back to read.
  last->upgradeOpen();
  last->setBulge(1.0);
  last->downgradeOpen();
  EXPECT_NEAR(Double(p.get(), "Area", At(0)), 4 + OdaPI / 2, 1e-12);
  EXPECT_NEAR(Double(p.get(), "Length", At(0)), 6 + OdaPI, 1e-12);
  EXPECT_EQ(Set(p.get(), "Closed", Choose(0)), kFxSetApplied);
  EXPECT_FALSE(p->isClosed());
  EXPECT_NEAR(Double(p.get(), "Length", At(0)), 6, 1e-12) << "no closing segment, so no arc";
  EXPECT_NEAR(Double(p.get(), "Area", At(0)), 4, 1e-12) << "closed by a chord for its area, as a light polyline";

  // The open path measures 3 + 4 = 7. Closing it adds the side from (3,4) back to the origin,
  // which is 5 long, giving 12.
  OdDb3dPolylinePtr p3 = Add3d({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
  EXPECT_NEAR(Double(p3.get(), "Length", At(0)), 7, 1e-12);
  EXPECT_EQ(Set(p3.get(), "Closed", Choose(1)), kFxSetApplied);
  EXPECT_NEAR(Double(p3.get(), "Length", At(0)), 12, 1e-12);
}

TEST_F(PolylineMeshTest, TwoChoiceRowsUseTheirOwnWords) {
  OdDb2dPolylinePtr p = Add2d({{0, 0, 0}});
  struct Case {
    const char* row;
    const char* on;
    const char* off;
    // Member pointer to the getter for the flag that the row controls.
    bool (OdDb2dPolyline::*flag)() const;
  };
  const Case cases[] = {{"Closed", "Yes", "No", &OdDb2dPolyline::isClosed},
                        {"LineStyleGen", "Enabled", "Disabled", &OdDb2dPolyline::isLinetypeGenerationOn}};
  // The on label comes first in the list, but it is tag 1 that sets the flag, tag 0 that clears
  // it, and any other tag changes nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const CFxVariant list = Get(p.get(), c.row);
    ASSERT_EQ(list.GetCollection().GetCount(), 2);
    EXPECT_EQ(list.GetCollection().GetElements()[0].GetValue().GetString(), QLatin1String(c.on));
    EXPECT_EQ(list.GetCollection().GetElements()[1].GetValue().GetString(), QLatin1String(c.off));
    EXPECT_EQ(Set(p.get(), c.row, Choose(1)), kFxSetApplied);
    EXPECT_TRUE((p.get()->*c.flag)());
    EXPECT_EQ(Set(p.get(), c.row, Choose(5)), kFxSetApplied) << "another tag changes nothing";
    EXPECT_TRUE((p.get()->*c.flag)());
    EXPECT_EQ(Set(p.get(), c.row, Choose(0)), kFxSetApplied);
    EXPECT_FALSE((p.get()->*c.flag)());
  }
}

// Curves and polyface meshes hand the General changes on to their vertices;
// a polygon mesh is neither and keeps its vertices as they are.
TEST_F(PolylineMeshTest, ColourReachesTheVerticesOfCurvesAndPolyfaceMeshesOnly) {
  struct Case {
    const char* what;
    OdDbEntityPtr entity;
    bool reachesVertices;
  };
  const Case cases[] = {
      {"polyface mesh", AddPolyFace(), true},
      {"2D polyline", Add2d({{0, 0, 0}, {1, 0, 0}}), true},
      {"polygon mesh", AddGrid(), false},
  };
  const OdCmColor red = OdCmColor::fromIndex(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Set(c.entity.get(), "LineColor", CFxVariant(red)), kFxSetApplied);
    EXPECT_EQ(c.entity->color(), red);
    std::vector<OdDbEntityPtr> subs;
    // Only the cast that matches the entity fills the list of its sub-entities.
    if (OdDbPolyFaceMeshPtr m = OdDbPolyFaceMesh::cast(c.entity.get())) subs = Subentities<OdDbEntity>(*m);
    if (OdDb2dPolylinePtr m = OdDb2dPolyline::cast(c.entity.get())) subs = Subentities<OdDbEntity>(*m);
    if (OdDbPolygonMeshPtr m = OdDbPolygonMesh::cast(c.entity.get())) subs = Subentities<OdDbEntity>(*m);
    ASSERT_FALSE(subs.empty());
    for (const OdDbEntityPtr& sub : subs) EXPECT_EQ(sub->color() == red, c.reachesVertices) << sub->isA()->name().toUtf8();
  }
}

// A grid set to a Bezier surface offers the tags 0, 5, 6 and 8, with 8 current.
TEST_F(PolylineMeshTest, PolygonMeshSurfaceTypeAndDensities) {
  OdDbPolygonMeshPtr mesh = AddGrid();
  mesh->setPolyMeshType(OdDb::kBezierSurfaceMesh);
  const CFxVariant fit = Get(mesh.get(), "Fit/Smooth");
  EXPECT_EQ(Tags(fit), (std::vector<long>{0, 5, 6, 8}));
  EXPECT_EQ(CurrentTag(fit), 8);
  // GetCurrent is a position in the element list, not a tag, so it finds the element labelled
  // Bezier.
  EXPECT_EQ(fit.GetCollection().GetElements()[size_t(fit.GetCollection().GetCurrent())].GetValue().GetString(),
            QLatin1String("Bezier"));
  // Choosing tag 6 sets a cubic surface.
  EXPECT_EQ(Set(mesh.get(), "Fit/Smooth", Choose(6)), kFxSetApplied);
  EXPECT_EQ(mesh->polyMeshType(), OdDb::kCubicSurfaceMesh);

  EXPECT_EQ(Set(mesh.get(), "N density", CFxVariant(12L)), kFxSetApplied);
  EXPECT_EQ(Get(mesh.get(), "N density").GetInt32(), 12);
  EXPECT_EQ(Get(mesh.get(), "M vertex count").GetInt32(), 2);
  EXPECT_EQ(Get(mesh.get(), "N vertex count").GetInt32(), 3);
  // Closing N leaves M open.
  EXPECT_EQ(Set(mesh.get(), "N closed", Choose(1)), kFxSetApplied);
  EXPECT_TRUE(mesh->isNClosed());
  EXPECT_FALSE(mesh->isMClosed());
}

// A mesh with no vertices shows no vertex list at all.
TEST_F(PolylineMeshTest, SubdivisionMeshShowsItsVerticesReadOnly) {
  OdDbSubDMeshPtr mesh = Add(OdDbSubDMesh::createObject());
  EXPECT_EQ(Get(mesh.get(), "Vertex").GetType(), CFxVariant::kAuto) << "no vertices: no list at all";
  // Five points and two faces. Each face in the list starts with its vertex count: a quad 0,1,2,3
  // and a triangle 0,1,4.
  ASSERT_EQ(mesh->setSubDMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}}, {4, 0, 1, 2, 3, 3, 0, 1, 4}, 0),
            eOk);
  // The five vertices are numbered 1 to 5. At(4) is the point (0,0,1) and At(5) reaches no vertex.
  EXPECT_EQ(Tags(Get(mesh.get(), "Vertex")), (std::vector<long>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Double(mesh.get(), "Vertex Z", At(4)), 1.0);
  EXPECT_EQ(Get(mesh.get(), "Vertex Z", At(5)).GetType(), CFxVariant::kAuto);
  for (const char* row : {"Vertex X", "Vertex Y", "Vertex Z", "M vertex count", "N vertex count"})
    EXPECT_TRUE(IsReadOnly(mesh.get(), row)) << row;
  EXPECT_EQ(Get(mesh.get(), "M vertex count").GetInt32(), 2) << "the faces";
  EXPECT_EQ(Get(mesh.get(), "N vertex count").GetInt32(), 5) << "the vertices";
}

TEST_F(PolylineMeshTest, PolyfaceCountsNameVerticesAndFaces) {
  OdDbPolyFaceMeshPtr mesh = AddPolyFace();
  // Four vertices and two faces. Only the vertex records are numbered.
  EXPECT_EQ(Get(mesh.get(), "Number of vertices").GetInt32(), 4);
  EXPECT_EQ(Get(mesh.get(), "Number of faces").GetInt32(), 2);
  EXPECT_EQ(Tags(Get(mesh.get(), "Vertex")), (std::vector<long>{1, 2, 3, 4})) << "face records are not numbered";
}

}  // namespace

// The global environment is registered before RUN_ALL_TESTS, and gtest owns it from then on.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
