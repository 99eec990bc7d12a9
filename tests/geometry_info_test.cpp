// Listings of polylines, meshes and the other simple entities.
#include "support/RecordingContext.h"
#include "support/VertexOwnerTest.h"

#include <algorithm>
#include <cmath>

using namespace fxtest;

namespace {

// Labels that every listing starts with, in order: an empty label, then Layer, Space and Handle.
// An entity with no lines of its own lists exactly these four.
const std::vector<std::string> kHeader = {"", "Layer", "Space", "Handle"};

// Puts the four header labels in front of an entity's own labels, so each expected list below
// names only what that entity adds. For example, WithHeader({"Position"}) gives "", Layer, Space,
// Handle, Position.
std::vector<std::string> WithHeader(std::vector<std::string> own) {
  own.insert(own.begin(), kHeader.begin(), kHeader.end());
  return own;
}

class GeometryInfoTest : public VertexOwnerTest {
protected:
  // Builds a multiline style named DOUBLE with one element at offset 0.5 and hands it to
  // odSetNamedObject under ACAD_MLINESTYLE and DOUBLE. The new multiline gets the returned id,
  // then one appended vertex per point. The multiline test reads DOUBLE back from its TextStyle
  // row.
  OdDbMlinePtr AddMline(std::initializer_list<OdGePoint3d> points) {
    OdDbMlineStylePtr style = OdDbMlineStyle::createObject();
    style->setName(L"DOUBLE");
    style->addElement(0.5);
    const OdDbObjectId styleId = odSetNamedObject(db.get(), L"ACAD_MLINESTYLE", L"DOUBLE", style.get());
    OdDbMlinePtr mline = Add(OdDbMline::createObject());
    mline->setStyle(styleId);
    for (const OdGePoint3d& p : points) mline->appendSeg(p);
    return mline;
  }
};

TEST_F(GeometryInfoTest, ClosedPolylineListsItsAreaAndAnOpenOneDoesNot) {
  const std::vector<std::string> vertexLines = {"", "Handle", "at point", "starting width", "ending width"};
  // The same 2 by 2 square is listed twice. Closed, it has four sides of 2, a length of 8 and an
  // area of 4. Open, it loses the closing side, so its length is 6 and no Area line is printed.
  for (bool closed : {true, false}) {
    SCOPED_TRACE(closed ? "closed" : "open");
    OdDb2dPolylinePtr p = Add2d({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, closed);
    RecordingContext context(db.get());
    List(p.get(), context);
    // Here starting and ending width appear once for the whole polyline and again in each vertex
    // block. In the next test, where one vertex's width differs, only the per-vertex lines remain.
    std::vector<std::string> expected = WithHeader({"PolyLine Flags", "starting width", "ending width"});
    if (closed) expected.push_back("Area");
    expected.push_back("Length");
    // Each of the four vertices adds a block of five labels, opened by an empty one.
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), vertexLines.begin(), vertexLines.end());
    EXPECT_EQ(context.Labels(), expected);
    EXPECT_EQ(context.Text("PolyLine Flags"), closed ? "Closed" : "Open");
    EXPECT_NEAR(context.numbers["Length"], closed ? 8 : 6, 1e-12);
    if (closed) {
      EXPECT_NEAR(context.numbers["Area"], 4, 1e-12);
    }
  }
}

TEST_F(GeometryInfoTest, PolylineWidthsAndVertexPointsInTheWorld) {
  OdDb2dPolylinePtr p = Add2d({{0, 0, 0}, {3, 0, 0}});
  // With normal (0, -1, 0) the polyline's plane is the world XZ plane, and the elevation of 1.5 is
  // measured along that normal.
  p->setElevation(1.5);
  p->setNormal({0, -1, 0});  // stands in the world XZ plane
  OdDb2dVertexPtr second;
  // The loop leaves in second the last vertex it visits, which for this two-vertex polyline is the
  // second one, opened for write.
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step())
    second = OdDb2dVertex::cast(it->entity(OdDb::kForWrite).get());
  second->setStartWidth(0.5);
  // Releasing the pointer lets go of the vertex opened for write before the listing reads the
  // polyline.
  second = nullptr;
  RecordingContext context(db.get());
  List(p.get(), context);
  const std::vector<std::string> labels = context.Labels();
  // Two vertices give two per-vertex width lines, so a count of 2 means the polyline-wide width
  // line is left out once the widths differ.
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "starting width"), 2) << "per vertex only: the widths differ";
  // points keeps one value per label, and the expectations take it to be the last "at point"
  // recorded, which belongs to the second vertex.
  const OdGePoint3d last = context.points["at point"];
  // The plane point (3, 0) at elevation 1.5, mapped to the world. With normal (0, -1, 0) its y
  // comes out as -1.5, which the next line checks on its own.
  EXPECT_TRUE(last.isEqualTo(OdGeMatrix3d::planeToWorld(p->normal()) * OdGePoint3d(3, 0, 1.5)));
  EXPECT_NEAR(last.y, -1.5, 1e-12) << "the elevation runs along the normal";
}

// A listing the user stops ends at the entry after which the counter said so.
TEST_F(GeometryInfoTest, RepeatedEntriesStopAtOnceWhenTheCounterSaysSo) {
  // Answers false the first time the listing asks whether to go on, and notes how many lines
  // existed at that moment. calls counts how often it was asked.
  class StoppingContext : public RecordingContext {
  public:
    using RecordingContext::RecordingContext;
    bool CheckCounter() override {
      ++calls;
      linesAtStop = int(Lines().size());
      return false;
    }
    int calls = 0, linesAtStop = -1;
  };
  struct Case {
    const char* what;
    OdDbEntityPtr entity;
  };
  // Each entity prints repeated entries (vertices, faces or segments), so a listing that stops
  // after the first one is shorter than a full one.
  const Case cases[] = {
      {"2D polyline", Add2d({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}})},
      {"3D polyline", Add3d({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}})},
      {"polyface mesh", AddPolyFace()},
      {"polygon mesh", AddGrid()},
      {"multiline", AddMline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoppingContext context(db.get());
    List(c.entity.get(), context);
    // Exactly one call shows the listing stops at the first false, and an equal line count shows
    // nothing is added after it.
    EXPECT_EQ(context.calls, 1);
    EXPECT_EQ(int(context.Lines().size()), context.linesAtStop) << "nothing after the stop";
    // A second, uninterrupted listing of the same entity must be longer, or the stop would prove
    // nothing.
    RecordingContext full(db.get());
    List(c.entity.get(), full);
    EXPECT_GT(full.Lines().size(), context.Lines().size()) << "the stop came before the last entry";
  }
}

TEST_F(GeometryInfoTest, ListingsOfTheOtherEntities) {
  struct Case {
    const char* what;
    OdDbEntityPtr entity;
    std::vector<std::string> labels;
  };
  OdDbRegionPtr region = Add(OdDbRegion::createObject());
  // A 3 by 2 rectangle from (1, 1) to (4, 3), giving area 6, perimeter 2 × (3 + 2) = 10 and upper
  // bound (4, 3, 0), all checked after the loop.
  region->setLoop({{1, 1, 0}, {4, 1, 0}, {4, 3, 0}, {1, 3, 0}});
  OdDbPlaneSurfacePtr plane = Add(OdDbPlaneSurface::createObject());
  plane->createFromRegion(region.get());
  OdDb3dSolidPtr solid = Add(OdDb3dSolid::createObject());
  solid->createBox(2, 2, 2);
  OdDbSubDMeshPtr subd = Add(OdDbSubDMesh::createObject());
  // Three vertices and a face list of a count of 3 followed by indices 0, 1, 2 make one triangle.
  // Hence "1" face, and the largest coordinates (1, 1, 2) form the upper corner.
  subd->setSubDMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 2}}, {3, 0, 1, 2}, 0);
  // Only labels are compared here, and their spelling, trailing spaces and empty labels must match
  // exactly. The open two-point 3D polyline still lists an Area line.
  const Case cases[] = {
      {"face", Add(OdDbFace::createObject()), {"first point", "second point", "third point", "forth point"}},
      {"point", Add(OdDbPoint::createObject()), {"Position", "Angle of X Axis"}},
      {"ray", Add(OdDbRay::createObject()), {"Base point", "Unit direction", "Angle in XY Plane"}},
      {"xline", Add(OdDbXline::createObject()), {"base point", "unit direction", "Angle in XY Plane"}},
      {"shape", Add(OdDbShape::createObject()), {"Name", "origin point", "scale", "rotation angle"}},
      {"region", region, {"Area", "Perimeter", "Bounding Box Lower Bound", "Bounding Box Upper Bound"}},
      {"3D solid", solid, {"Position"}},
      {"planar surface", plane, {"U-isolines ", "V-isolines ", "", "Lower Bound", "Upper Bound"}},
      {"subdivision mesh", subd,
       {"", "Number of faces", "Number of vertices", "Bounding Box lower corner", "Bounding Box upper corner"}},
      {"3D polyline", Add3d({{0, 0, 0}, {3, 4, 0}}), {"Area", "Length", "Point 1", "Point 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingContext context(db.get());
    List(c.entity.get(), context);
    // Labels must match in full and in order, header included.
    EXPECT_EQ(context.Labels(), WithHeader(c.labels));
  }
  RecordingContext context(db.get());
  List(region.get(), context);
  EXPECT_NEAR(context.numbers["Area"], 6, 1e-12);
  EXPECT_NEAR(context.numbers["Perimeter"], 10, 1e-12);
  EXPECT_EQ(context.points["Bounding Box Upper Bound"], OdGePoint3d(4, 3, 0));
  RecordingContext solidContext(db.get());
  // Position coming out equal to the translation means the box from createBox was centred on the
  // origin.
  solid->transformBy(OdGeMatrix3d::translation({5, 6, 7}));
  List(solid.get(), solidContext);
  EXPECT_EQ(solidContext.points["Position"], OdGePoint3d(5, 6, 7)) << "the middle of the solid";
  RecordingContext subdContext(db.get());
  List(subd.get(), subdContext);
  EXPECT_EQ(subdContext.Text("Number of faces"), std::string("1"));
  // Coordinates print as X=, Y= and Z= with four decimals, separated by two spaces.
  EXPECT_EQ(subdContext.Text("Bounding Box upper corner"), std::string("X=1.0000  Y=1.0000  Z=2.0000"));
}

// Each of these classes has a printer of its own, distinct from the base entity's, yet its listing
// holds only the four header labels.
TEST_F(GeometryInfoTest, PrintersWithoutLinesOfTheirOwnListTheCommonOnes) {
  const OdDbEntityPtr entities[] = {
      Add(OdDbBody::createObject()),           Add(OdDbProxyEntity::createObject()),
      Add(OdDbSolid::createObject()),          Add(OdDbTrace::createObject()),
      Add(OdDbSurface::createObject()),        Add(OdDbExtrudedSurface::createObject()),
      Add(OdDbLoftedSurface::createObject()),  Add(OdDbRevolvedSurface::createObject()),
      Add(OdDbSweptSurface::createObject()),   Add(OdDbVertexPtr(OdDbPolyFaceMeshVertex::createObject())),
  };
  for (const OdDbEntityPtr& e : entities) {
    SCOPED_TRACE(e->isA()->name().toUtf8());
    RecordingContext context(db.get());
    List(e.get(), context);
    EXPECT_EQ(context.Labels(), kHeader);
    EXPECT_NE(PrinterOf(e->isA()), PrinterOf(OdDbEntity::desc())) << "a printer of its own";
  }
}

// Angles derived from directions are taken in the working plane when the
// listing is printed in UCS; the vectors themselves go out in world terms.
TEST_F(GeometryInfoTest, DirectionAnglesFollowTheWorkingPlane) {
  OdDbRayPtr ray = Add(OdDbRay::createObject());
  ray->setUnitDir({1, 1, 0});
  OdDbXlinePtr xline = Add(OdDbXline::createObject());
  xline->setUnitDir({0, 0, 1});
  OdDbPointPtr point = Add(OdDbPoint::createObject());
  point->setEcsRotation(OdaPI / 6);
  struct Case {
    const char* what;
    OdDbEntityPtr entity;
    const char* label;
    double world, inUcs;  // degrees
  };
  // Worked numbers: the ray's direction (1, 1, 0) lies at 45 degrees, and after the 90-degree turn
  // it reads 45 − 90 = −45, listed as 315. The point's 30 degrees becomes −60, listed as 300. The
  // xline along (0, 0, 1) reads 0 both ways.
  const Case cases[] = {
      {"ray", ray, "Angle in XY Plane", 45, 315},
      {"xline straight up", xline, "Angle in XY Plane", 0, 0},
      {"point", point, "Angle of X Axis", 30, 300},
  };
  // The UCS is turned before either listing. Only the ucs context prints in UCS, so world shows
  // the angles unchanged.
  RotateUcs(90);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingContext world(db.get()), ucs(db.get());
    ucs.SetPrintInUCS(true);
    List(c.entity.get(), world);
    List(c.entity.get(), ucs);
    EXPECT_NEAR(world.numbers[c.label], c.world * OdaPI / 180, 1e-12);
    EXPECT_NEAR(ucs.numbers[c.label], c.inUcs * OdaPI / 180, 1e-12);
  }
  RecordingContext context(db.get());
  List(xline.get(), context);
  // A plain listing's first line carries "ILine" as the xline's value.
  EXPECT_EQ(context.Lines().front().value, QLatin1String("ILine"));
}

TEST_F(GeometryInfoTest, MeshListingsShowFlagsAndFaces) {
  OdDbPolygonMeshPtr grid = AddGrid();
  struct Case {
    bool m, n;
    const char* flags;
  };
  // The cases build on each other on one grid: the second closes M, and the third adds N. The
  // flags text lists N-Closed before M-Closed, each followed by a space.
  const Case cases[] = {{false, false, ""}, {true, false, "M-Closed "}, {true, true, "N-Closed M-Closed "}};
  for (const Case& c : cases) {
    if (c.m) grid->makeMClosed();
    if (c.n) grid->makeNClosed();
    RecordingContext context(db.get());
    List(grid.get(), context);
    EXPECT_EQ(context.Text(" Mesh"), std::string(c.flags));
  }
  RecordingContext context(db.get());
  // The polyface mesh from the base fixture has four vertices, giving four "at point" lines. Index
  // 4 is the first line after the four header lines.
  List(AddPolyFace().get(), context);
  const std::vector<std::string> labels = context.Labels();
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "at point"), 4);
  EXPECT_EQ(context.Lines()[4].value, QLatin1String("Polyface mesh"));
  // Face vertices are given as 1-based indices, and the face line comes after all vertex lines.
  EXPECT_EQ(context.Text("Face vertices"), std::string("1 2 3"));
  EXPECT_EQ(labels.back(), "Face vertices");
}

TEST_F(GeometryInfoTest, MultilineListsJustificationScaleStyleAndVertices) {
  OdDbMlinePtr mline = AddMline({{0, 0, 0}, {4, 0, 0}});
  // With bottom justification and scale 2 set, the labels run header, the three properties, then
  // one Vertex line per point.
  mline->setJustification(Mline::kBottom);
  mline->setScale(2);
  RecordingContext context(db.get());
  List(mline.get(), context);
  EXPECT_EQ(context.Labels(), WithHeader({"Justification", "Scale", "TextStyle", "Vertex 1", "Vertex 2"}));
  EXPECT_EQ(context.Lines().front().value, QLatin1String("RichLine"));
  EXPECT_EQ(context.Text("Justification"), std::string("Bottom"));
  EXPECT_EQ(context.Text("TextStyle"), std::string("DOUBLE"));
  EXPECT_EQ(context.points["Vertex 2"], OdGePoint3d(4, 0, 0));
}

}  // namespace

// Registers the module environment before the tests run; gtest owns the environment object it is
// given.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
