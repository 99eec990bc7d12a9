// Points, rays and construction lines, faces, solids and traces, shapes,
// regions, solids without rows, surfaces and multilines.
#include "support/OwnRows.h"
#include "support/ModuleHost.h"

#include "testing/OdTestHooks.h"

#include <cmath>

using namespace fxtest;

namespace {

class SimpleEntitiesTest : public DrawingTest {
protected:
  // Builds a ray or construction line: T must offer createObject, setBasePoint and setUnitDir, and
  // only OdDbRay and OdDbXline are passed here. The callers always give a unit direction, so the
  // second-point rows start exactly one unit from the base.
  template <class T>
  OdSmartPtr<T> AddLineLike(const OdGePoint3d& base, const OdGeVector3d& dir) {
    OdSmartPtr<T> line = Add(T::createObject());
    line->setBasePoint(base);
    line->setUnitDir(dir);
    return line;
  }
  OdDbRegionPtr AddRegion(const OdGePoint3dArray& corners) {
    OdDbRegionPtr region = Add(OdDbRegion::createObject());
    // setLoop's result is only checked with EXPECT_EQ, so a loop it refuses records a failure
    // while the region is still returned and the test goes on.
    EXPECT_EQ(region->setLoop(corners), eOk);
    return region;
  }
};

// Each case pairs an entity with the class name the listing shows and the rows expected after the
// general ones, in that order. An empty list means the class shows the general rows only. The
// plain and the planar surface both expect the name "Surface (Planar)".
TEST_F(SimpleEntitiesTest, EachProviderShowsItsRowsAfterTheGeneralOnes) {
  struct Case {
    OdDbEntityPtr entity;
    const char* className;
    std::vector<const char*> rows;
  };
  // Rays and construction lines list the same nine rows.
  const std::vector<const char*> lineRows = {
      "Base point X",   "Base point Y",   "Base point Z",       "Second point X",     "Second point Y",
      "Second point Z", "Direction vector X", "Direction vector Y", "Direction vector Z"};
  // Solids and traces share the corner rows. Faces have no thickness but add four edge rows
  // instead.
  const std::vector<const char*> cornerRows = {"Thickness", "Vertex", "Vertex X", "Vertex Y", "Vertex Z"};
  const std::vector<const char*> isolines = {"U isolines", "V isolines"};
  // Takes the list by value and puts the two isoline rows in front, so every surface class lists
  // them first: surface({"Surface type"}) gives {"U isolines", "V isolines", "Surface type"}.
  auto surface = [&isolines](std::vector<const char*> own) {
    own.insert(own.begin(), isolines.begin(), isolines.end());
    return own;
  };
  const Case cases[] = {
      {Add(OdDbPoint::createObject()), "Point", {"Thickness", "Position X", "Position Y", "Position Z"}},
      {Add(OdDbRay::createObject()), "Ray", lineRows},
      {Add(OdDbXline::createObject()), "ILine", lineRows},
      {Add(OdDbFace::createObject()), "Face",
       {"Vertex", "Vertex X", "Vertex Y", "Vertex Z", "Edge 1", "Edge 2", "Edge 3", "Edge 4"}},
      {Add(OdDbSolid::createObject()), "Solid", cornerRows},
      {Add(OdDbTrace::createObject()), "Trace", cornerRows},
      {Add(OdDbShape::createObject()), "Shape",
       {"Thickness", "Position X", "Position Y", "Position Z", "Name", "Size", "Rotation", "Width factor",
        "Obliquing"}},
      {Add(OdDbRegion::createObject()), "Region", {"Area", "Perimeter"}},
      {Add(OdDb3dSolid::createObject()), "3D Solid", {}},
      {Add(OdDbBody::createObject()), "Body", {}},
      {Add(OdDbProxyEntity::createObject()), "ProxyEntity", {}},
      {Add(OdDbSurface::createObject()), "Surface (Planar)", isolines},
      {Add(OdDbPlaneSurface::createObject()), "Surface (Planar)", surface({"Surface type"})},
      {Add(OdDbExtrudedSurface::createObject()), "Surface (Extrusion)",
       surface({"Surface type", "Height", "Taper angle", "Direction x", "Direction y", "Direction z"})},
      {Add(OdDbLoftedSurface::createObject()), "Surface (Loft)",
       surface({"Surface Type", "Number of Cross sections", "Number of Guide curves", "Surface normals", "Closed"})},
      {Add(OdDbRevolvedSurface::createObject()), "Surface (Revolve)",
       surface({"Surface type", "Angle of revolution", "Axis position X", "Axis position Y", "Axis position Z",
                "Axis direction X", "Axis direction Y", "Axis direction Z"})},
      {Add(OdDbSweptSurface::createObject()), "Surface (Sweep)",
       surface({"Surface type", "Profile rotation", "Scale along path", "Twist along path", "Bank"})},
      {Add(OdDbMline::createObject()), "RichLine", {"RLineStyle", "RLine justification", "RLine scale"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    // The SCOPED_TRACE above tags any failure with the class name, since all cases share one
    // assertion.
    ExpectGeneralThenOwnRows(c.entity.get(), c.className, c.rows);
  }
}

// The second point is the base point plus the unit direction: it follows the
// base point and, when moved itself, only turns the line.
TEST_F(SimpleEntitiesTest, ASecondPointStaysOneUnitFromTheBasePoint) {
  struct Case {
    const char* what;
    double ucsDegrees;
    const char* row;
    double value;
    // This is compared with unitDir(), which is in world coordinates even when the UCS is turned.
    OdGeVector3d direction;  // world, after the change
  };
  // Each component of a unit vector at 45 degrees. With base (0,0,0) and direction (0,1,0), the
  // second point is (0,1,0). Setting its X to 1 gives (1,1,0), which normalises to (h,h,0).
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {"second point X to 1", 0, "Second point X", 1, {h, h, 0}},
      {"second point Z to 1", 0, "Second point Z", 1, {0, h, h}},
      {"far along the line", 0, "Second point Y", 50, {0, 1, 0}},
      {"UCS turned 90: UCS X is world Y", 90, "Second point X", -3, {0, -1, 0}},
  };
  // Every case runs on a ray and on a construction line, each built fresh at the origin pointing
  // along world Y.
  for (bool xline : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(xline ? "xline, " : "ray, ") + c.what);
      // The UCS is set before the row is written, since the row value is read in UCS coordinates.
      // In the last case UCS X is world Y, so second point X = -3 means world (0,-3,0), direction
      // (0,-1,0).
      RotateUcs(c.ucsDegrees);
      OdDbUnboundedLinePtr line = xline ? OdDbUnboundedLinePtr(AddLineLike<OdDbXline>({0, 0, 0}, {0, 1, 0}))
                                        : OdDbUnboundedLinePtr(AddLineLike<OdDbRay>({0, 0, 0}, {0, 1, 0}));
      EXPECT_EQ(Set(line.get(), c.row, CFxVariant(c.value, true)), kFxSetApplied);
      EXPECT_TRUE(line->unitDir().isEqualTo(c.direction)) << line->unitDir().x << " " << line->unitDir().y;
      // Moving the second point only turns the line: the base point stays at the origin.
      EXPECT_EQ(line->basePoint(), OdGePoint3d());
      // Read back through the rows, the second point always ends one unit from the base. This
      // holds even after asking for Y = 50, which only gives the direction (0,1,0).
      OdGePoint3d second(Double(line.get(), "Second point X"), Double(line.get(), "Second point Y"),
                         Double(line.get(), "Second point Z"));
      EXPECT_NEAR(second.distanceTo(OdGePoint3d(Double(line.get(), "Base point X"), Double(line.get(), "Base point Y"),
                                                Double(line.get(), "Base point Z"))),
                  1.0, 1e-12);
    }
  }
  // The case loop leaves the UCS turned by 90 degrees, so it is reset before the world-coordinate
  // checks that follow.
  RotateUcs(0);
  OdDbRayPtr ray = AddLineLike<OdDbRay>({2, 0, 0}, {1, 0, 0});
  // Base (2,0,0) and direction (1,0,0) put the second point at (3,0,0). Moving the base to Y = 4
  // gives (2,4,0), and the second point follows to (3,4,0).
  EXPECT_EQ(Set(ray.get(), "Base point Y", CFxVariant(4.0, true)), kFxSetApplied);
  EXPECT_EQ(Double(ray.get(), "Second point Y"), 4.0) << "the second point moves with the base point";
  ray->setUnitDir({0, 1, 0});  // second point (2, 5, 0)
  const std::string before = odFieldsSnapshot(*ray);
  // The second point is already at X = 2, so the set reports applied while changing nothing.
  EXPECT_EQ(Set(ray.get(), "Second point X", CFxVariant(2.0, true)), kFxSetApplied) << "already 2: nothing to do";
  // Y = 4 would put the second point on the base point (2,4,0), leaving no direction. The snapshot
  // check below shows that neither set changed the ray.
  EXPECT_EQ(Set(ray.get(), "Second point Y", CFxVariant(4.0, true)), kFxSetRefused) << "on the base point: no direction";
  EXPECT_EQ(odFieldsSnapshot(*ray), before);
}

// Directions turn with the UCS but do not move with its origin.
TEST_F(SimpleEntitiesTest, DirectionsAreTurnedIntoTheUcsNotShifted) {
  // The UCS is turned 90 degrees about Z, with its origin moved to (100,200,300). UCS X is world
  // Y, and UCS Y is world -X.
  RotateUcs(90, OdGePoint3d(100, 200, 300));
  OdDbXlinePtr xline = AddLineLike<OdDbXline>({0, 0, 0}, {0, 1, 0});
  // The world direction (0,1,0) reads as UCS (1,0,0): it is turned, but the origin is not
  // subtracted.
  EXPECT_NEAR(Double(xline.get(), "Direction vector X"), 1, 1e-12);
  EXPECT_NEAR(Double(xline.get(), "Direction vector Y"), 0, 1e-12);
  EXPECT_NEAR(Double(xline.get(), "Direction vector Z"), 0, 1e-12);
  // The base point's offset from the UCS origin is (-100,-200,-300). Its UCS X is the world Y
  // part, -200.
  EXPECT_NEAR(Double(xline.get(), "Base point X"), -200, 1e-12) << "points do move with the origin";

  OdDbRevolvedSurfacePtr revolved = Add(OdDbRevolvedSurface::createObject());
  revolved->setAxisVec({1, 0, 0});
  // The world axis (1,0,0) against UCS Y, which is world (-1,0,0), gives -1.
  EXPECT_NEAR(Double(revolved.get(), "Axis direction Y"), -1, 1e-12);
  OdDbExtrudedSurfacePtr extruded = Add(OdDbExtrudedSurface::createObject());
  extruded->setSweepVec({0, 0, 3});
  EXPECT_NEAR(Double(extruded.get(), "Direction z"), 3, 1e-12);
  // A sweep vector along Z keeps its Z under this turn, and Height reads the same 3.
  EXPECT_NEAR(Double(extruded.get(), "Height"), 3, 1e-12);
}

// Face, solid and trace each expose four corners through one vertex collection, picked by the
// index passed as the extra argument.
TEST_F(SimpleEntitiesTest, FourCorneredEntitiesWalkTheirCorners) {
  OdDbFacePtr face = Add(OdDbFace::createObject());
  OdDbSolidPtr solid = Add(OdDbSolid::createObject());
  OdDbTracePtr trace = Add(OdDbTrace::createObject());
  for (const OdDbEntityPtr& e : {OdDbEntityPtr(face), OdDbEntityPtr(solid), OdDbEntityPtr(trace)}) {
    SCOPED_TRACE(e->isA()->name().toUtf8());
    EXPECT_EQ(Get(e.get(), "Vertex").GetCollection().GetCount(), 4);
    // Index 3 is the fourth corner: getPointAt(3) below reads the same (0,7,0).
    EXPECT_EQ(Set(e.get(), "Vertex Y", CFxVariant(7.0, true), CFxVariant(3L)), kFxSetApplied);
    EXPECT_EQ(Double(e.get(), "Vertex Y", CFxVariant(3L)), 7.0);
    EXPECT_EQ(Double(e.get(), "Vertex Y", CFxVariant(2L)), 0.0);
    // Indices run 0 to 3. Index 4 reads as kAuto, and writing it is refused without touching the
    // entity.
    EXPECT_EQ(Get(e.get(), "Vertex X", CFxVariant(4L)).GetType(), CFxVariant::kAuto) << "an index above 3";
    const std::string before = odFieldsSnapshot(*e);
    EXPECT_EQ(Set(e.get(), "Vertex X", CFxVariant(1.0, true), CFxVariant(4L)), kFxSetRefused);
    EXPECT_EQ(odFieldsSnapshot(*e), before);
  }
  OdGePoint3d corner;
  solid->getPointAt(3, corner);
  EXPECT_EQ(corner, OdGePoint3d(0, 7, 0));
}

TEST_F(SimpleEntitiesTest, FaceEdgesShowAndTakeTheirVisibility) {
  OdDbFacePtr face = Add(OdDbFace::createObject());
  // Edge rows count from 1, so "Edge 3" is the edge isEdgeVisibleAt(2) reports. Tag 0 hides it.
  EXPECT_EQ(Set(face.get(), "Edge 3", Choose(0)), kFxSetApplied);
  bool visible = true;
  face->isEdgeVisibleAt(2, visible);
  EXPECT_FALSE(visible);
  EXPECT_EQ(CurrentLabel(Get(face.get(), "Edge 3")), QLatin1String("Hidden"));
  EXPECT_EQ(CurrentLabel(Get(face.get(), "Edge 2")), QLatin1String("Visible"));
  // Tag 2 is not one of the edge's choices: the set reports applied and the edge stays hidden.
  EXPECT_EQ(Set(face.get(), "Edge 3", Choose(2)), kFxSetApplied) << "another tag changes nothing";
  EXPECT_EQ(CurrentTag(Get(face.get(), "Edge 3")), 0);
  EXPECT_EQ(Set(face.get(), "Edge 3", Choose(1)), kFxSetApplied);
  EXPECT_EQ(CurrentTag(Get(face.get(), "Edge 3")), 1);
}

// The name is only shown, and is set here through the entity itself. Size carries units, but the
// width factor does not.
TEST_F(SimpleEntitiesTest, ShapeSettings) {
  OdDbShapePtr shape = Add(OdDbShape::createObject());
  shape->setName(L"ROUND");
  EXPECT_EQ(Get(shape.get(), "Name").GetString(), QLatin1String("ROUND"));
  EXPECT_TRUE(IsReadOnly(shape.get(), "Name"));
  EXPECT_FALSE(Get(shape.get(), "Width factor").HasUnits()) << "a factor, not a length";
  EXPECT_TRUE(Get(shape.get(), "Size").HasUnits());
  struct Case {
    const char* row;
    double value;
    long result;
  };
  // The cases run in order on one shape, so each snapshot already holds the values applied before
  // it. 1.5 radians is about 85.9 degrees.
  const Case cases[] = {
      {"Size", 2.5, kFxSetApplied},         {"Size", 0.0, kFxSetRefused},
      {"Width factor", 0.5, kFxSetApplied}, {"Width factor", -1.0, kFxSetRefused},
      {"Obliquing", 0.5, kFxSetApplied},    {"Obliquing", 1.5, kFxSetRefused},  // beyond 85 degrees
      {"Rotation", 7.0, kFxSetApplied},
  };
  for (const Case& c : cases) {
    const std::string before = odFieldsSnapshot(*shape);
    EXPECT_EQ(Set(shape.get(), c.row, CFxVariant(c.value, true)), c.result) << c.row << " " << c.value;
    // An applied value reads back exactly. A refused one leaves every field of the shape as it
    // was.
    if (c.result == kFxSetApplied) {
      EXPECT_EQ(Double(shape.get(), c.row), c.value) << c.row;
    } else {
      EXPECT_EQ(odFieldsSnapshot(*shape), before) << c.row;
    }
  }
}

TEST_F(SimpleEntitiesTest, RegionAreaIsShownAsAreasAreAndPerimeterPlain) {
  // An L of area 6 and perimeter 14, tilted out of the XY plane.
  OdGePoint3dArray corners;
  // The sides are 4, 1, 3, 2, 1 and 3, so the perimeter is 14. The area is 4×1 plus 1×2, which is
  // 6. Rotating by 0.5 radians about X keeps both values and takes the loop out of the XY plane.
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0), OdGePoint3d(4, 1, 0), OdGePoint3d(1, 1, 0),
                               OdGePoint3d(1, 3, 0), OdGePoint3d(0, 3, 0)})
    corners.append(OdGeMatrix3d::rotation(0.5, OdGeVector3d(1, 0, 0)) * p);
  OdDbRegionPtr region = AddRegion(corners);
  EXPECT_NEAR(Double(region.get(), "Perimeter"), 14, 1e-12);
  // With this extra argument, the area row gives a plain number instead of formatted text.
  EXPECT_NEAR(Get(region.get(), "Area", CFxVariant(1111.0, false)).GetDouble(), 6, 1e-12);
  struct Case {
    int units;
    const char* text;
  };
  // The area text follows LUNITS. Under 4 it adds square feet: 6 / 144 = 0.0417.
  const Case cases[] = {{2, "6.0000"}, {4, "6.0000 sq. in. (0.0417 sq. ft.)"}};
  for (const Case& c : cases) {
    db->setLUNITS(c.units);
    EXPECT_EQ(Get(region.get(), "Area").GetString(), QString::fromUtf8(c.text)) << c.units;
  }
  OdGePoint3dArray bent = corners;
  // Raising one corner by 1 makes the loop non-planar, so setLoop on a new region refuses it.
  bent[2].z += 1;
  EXPECT_NE(OdDbRegion::createObject()->setLoop(bent), eOk) << "a region lies in one plane";
}

// Surface isolines and polygon mesh densities are 16-bit settings with
// ranges of their own.
TEST_F(SimpleEntitiesTest, WholeNumberSettingsRefuseWhatTheyCannotHold) {
  OdDbLoftedSurfacePtr surface = Add(OdDbLoftedSurface::createObject());
  OdDbPolygonMeshPtr mesh = Add(OdDbPolygonMesh::createObject());
  struct Case {
    OdDbEntity* entity;
    const char* row;
    CFxVariant value;
    long result;
    long shown;
  };
  // The cases share two entities and run in order, so "shown" is the last value that was taken.
  // 65548 is 65536 + 12, so in 16 bits it would read as 12. The isolines take 0 but refuse 3000,
  // -1 and the double 5.0. The densities refuse 201, 70000 and -3.
  const Case cases[] = {
      {surface.get(), "V isolines", CFxVariant(12L), kFxSetApplied, 12},
      {surface.get(), "V isolines", CFxVariant(65548L), kFxSetRefused, 12},  // would wrap to 12 in 16 bits
      {surface.get(), "V isolines", CFxVariant(3000L), kFxSetRefused, 12},
      {surface.get(), "V isolines", CFxVariant(-1L), kFxSetRefused, 12},
      {surface.get(), "V isolines", CFxVariant(0L), kFxSetApplied, 0},
      {surface.get(), "V isolines", CFxVariant(5.0, false), kFxSetRefused, 0},
      {mesh.get(), "M density", CFxVariant(12L), kFxSetApplied, 12},
      {mesh.get(), "M density", CFxVariant(70000L), kFxSetRefused, 12},
      {mesh.get(), "M density", CFxVariant(201L), kFxSetRefused, 12},
      {mesh.get(), "M density", CFxVariant(-3L), kFxSetRefused, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.row << " " << c.value);
    EXPECT_EQ(Set(c.entity, c.row, c.value), c.result);
    const CFxVariant shown = Get(c.entity, c.row);
    // Whatever was sent, the row always reads back as a 32-bit integer.
    EXPECT_EQ(shown.GetType(), CFxVariant::kInt32);
    EXPECT_EQ(shown.GetInt32(), c.shown);
  }
}

TEST_F(SimpleEntitiesTest, LoftedSurfaceNormals) {
  OdDbLoftedSurfacePtr surface = Add(OdDbLoftedSurface::createObject());
  OdDbLoftOptions options;
  options.setNormal(OdDbLoftOptions::kFirstNormal);
  surface->setLoftOptions(options);
  EXPECT_EQ(CurrentLabel(Get(surface.get(), "Surface normals")), QLatin1String("First normal"));
  EXPECT_EQ(Get(surface.get(), "Surface normals").GetCollection().GetCount(), 7);
  struct Case {
    long tag;
    long result;
    bool ruled;
    OdDbLoftOptions::NormalOption normal;
  };
  // The cases run in order on one surface. Tag 0 turns ruled on and keeps the normal option, and
  // tag 4 turns ruled off again. Tags 7 and -1 are not among the seven choices, so they report
  // applied and leave ruled and the normal as they were.
  const Case cases[] = {
      {0, kFxSetApplied, true, OdDbLoftOptions::kFirstNormal},   // ruled keeps the normal option
      {4, kFxSetApplied, false, OdDbLoftOptions::kEndsNormal},
      {7, kFxSetApplied, false, OdDbLoftOptions::kEndsNormal},  // no such choice: nothing to do
      {-1, kFxSetApplied, false, OdDbLoftOptions::kEndsNormal},
      {6, kFxSetApplied, false, OdDbLoftOptions::kUseDraftAngles},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(Set(surface.get(), "Surface normals", Choose(c.tag)), c.result);
    // The options are read again after each set, because the row writes them into the surface.
    surface->getLoftOptions(options);
    EXPECT_EQ(options.ruled(), c.ruled);
    EXPECT_EQ(options.normal(), c.normal);
  }
  EXPECT_EQ(Get(surface.get(), "Closed").GetString(), QLatin1String("No"));
  EXPECT_EQ(Get(surface.get(), "Surface Type").GetString(), QLatin1String("Loft with guide curves"));
}

TEST_F(SimpleEntitiesTest, SweepOptionRowsChangeOneOptionEach) {
  OdDbSweptSurfacePtr swept = Add(OdDbSweptSurface::createObject());
  struct Case {
    const char* row;
    double value;
    long result;
    double (OdDbSweepOptions::*option)() const;
  };
  const Case cases[] = {
      {"Profile rotation", 1.0, kFxSetApplied, &OdDbSweepOptions::alignAngle},
      {"Scale along path", 2.0, kFxSetApplied, &OdDbSweepOptions::scaleFactor},
      {"Scale along path", 0.0, kFxSetRefused, &OdDbSweepOptions::scaleFactor},
      {"Twist along path", 3.0, kFxSetApplied, &OdDbSweepOptions::twistAngle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const std::string before = odFieldsSnapshot(*swept);
    // The scale of 0 is refused and leaves the surface unchanged. That is why the scale still
    // reads 2 after the loop.
    EXPECT_EQ(Set(swept.get(), c.row, CFxVariant(c.value, true)), c.result);
    if (c.result == kFxSetRefused) {
      EXPECT_EQ(odFieldsSnapshot(*swept), before);
    }
  }
  OdDbSweepOptions options;
  swept->getSweepOptions(options);
  EXPECT_EQ(options.alignAngle(), 1.0);
  EXPECT_EQ(options.scaleFactor(), 2.0);
  EXPECT_EQ(options.twistAngle(), 3.0);
  EXPECT_FALSE(Get(swept.get(), "Scale along path").HasUnits());
  EXPECT_EQ(Get(swept.get(), "Bank").GetString(), QLatin1String("No"));
  EXPECT_EQ(Get(swept.get(), "Surface type").GetString(), QLatin1String("Sweep"));

  OdDbExtrudedSurfacePtr extruded = Add(OdDbExtrudedSurface::createObject());
  EXPECT_EQ(Set(extruded.get(), "Taper angle", CFxVariant(0.3, true)), kFxSetApplied);
  // A taper of a right angle is refused, so the draft angle stays at the 0.3 set just before.
  EXPECT_EQ(Set(extruded.get(), "Taper angle", CFxVariant(OdaPI / 2, true)), kFxSetRefused) << "a right angle";
  extruded->getSweepOptions(options);
  EXPECT_EQ(options.draftAngle(), 0.3);
  // A negative height is taken and points the sweep vector down Z: (0,0,-2).
  EXPECT_EQ(Set(extruded.get(), "Height", CFxVariant(-2.0, true)), kFxSetApplied);
  EXPECT_TRUE(extruded->getSweepVec().isEqualTo(OdGeVector3d(0, 0, -2)));
}

TEST_F(SimpleEntitiesTest, MultilineChangesRebuildTheElementLines) {
  OdDbMlineStylePtr style = OdDbMlineStyle::createObject();
  style->setName(L"WALL");
  style->addElement(1.0);
  style->addElement(-1.0);
  // The style is stored in the drawing's ACAD_MLINESTYLE dictionary under "WALL", and its id is
  // what the multiline is given.
  const OdDbObjectId styleId = odSetNamedObject(db.get(), L"ACAD_MLINESTYLE", L"WALL", style.get());
  style = nullptr;

  OdDbMlinePtr mline = Add(OdDbMline::createObject());
  ASSERT_EQ(mline->setStyle(styleId), eOk);
  // Two vertices along X, so each element runs at a constant Y.
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0)}) mline->appendSeg(p);
  EXPECT_EQ(Get(mline.get(), "RLineStyle").GetString(), QLatin1String("WALL"));

  // Elements at +1 and -1 about the justification line, which runs through the vertices.
  struct Case {
    const char* row;
    CFxVariant value;
    double top, bottom;  // Y of the two elements at the first vertex
  };
  // With elements at +1 and -1, bottom justification puts the lower element on the vertices,
  // giving Y 2 and 0, while zero gives 1 and -1. The scale of 3 carries into the last case: top
  // puts the upper element on the vertices, giving 0 and -6.
  const Case cases[] = {
      {"RLine justification", Choose(Mline::kBottom), 2, 0},
      {"RLine justification", Choose(Mline::kZero), 1, -1},
      {"RLine scale", CFxVariant(3.0, false), 3, -3},
      {"RLine justification", Choose(Mline::kTop), 0, -6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Set(mline.get(), c.row, c.value), kFxSetApplied);
    // One point per element at vertex 0: points[0] is the element at +1, points[1] the one at -1.
    const OdGePoint3dArray points = mline->elementPointsAt(0);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].y, c.top, 1e-12);
    EXPECT_NEAR(points[1].y, c.bottom, 1e-12);
  }
  EXPECT_EQ(CurrentLabel(Get(mline.get(), "RLine justification")), QLatin1String("Top"));
  EXPECT_FALSE(Get(mline.get(), "RLine scale").HasUnits());
  const std::string before = odFieldsSnapshot(*mline);
  // Tag 3 is not a justification choice: the set reports applied and the snapshot shows nothing
  // changed.
  EXPECT_EQ(Set(mline.get(), "RLine justification", Choose(3)), kFxSetApplied) << "no such choice: nothing to do";
  EXPECT_EQ(odFieldsSnapshot(*mline), before);
}

TEST_F(SimpleEntitiesTest, PointPositionFollowsTheUcs) {
  OdDbPointPtr point = Add(OdDbPoint::createObject());
  point->setPosition({1, 2, 3});
  // The UCS is turned 90 degrees about Z. World (1,2,3) then reads UCS X = world Y = 2.
  RotateUcs(90);
  EXPECT_NEAR(Double(point.get(), "Position X"), 2, 1e-12);
  EXPECT_EQ(Set(point.get(), "Position Y", CFxVariant(5.0, true)), kFxSetApplied);
  // UCS Y is world -X, so UCS Y = 5 puts the point at world X = -5. World Y and Z stay 2 and 3.
  EXPECT_TRUE(point->position().isEqualTo(OdGePoint3d(-5, 2, 3)));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
