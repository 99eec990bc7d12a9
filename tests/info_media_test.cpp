// Listings of hatches, tables, OLE frames, underlays, block references and
// viewports, and the printers the host finds for them.
#include "support/RecordingContext.h"

#include "FxDynBlocks.h"


#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace fxtest;

namespace {

typedef CFxModuleDynBlocks Dyn;

// Shared fixture for the listing tests: each helper adds its object to the fixture's database
// through Add, so every entity is database-resident before it is listed.
class InfoMediaTest : public DrawingTest {
protected:
  // The block of that name, made when missing.
  OdDbObjectId AddBlock(const wchar_t* name, const wchar_t* xrefPath = L"") {
    // The name is looked up first, so repeated calls with the same name return one shared record,
    // and a second call's xrefPath is ignored.
    OdDbObjectPtr table = db->getBlockTableId().openObject();
    OdDbObjectId existing = OdDbSymbolTable::cast(table.get())->getAt(name);
    // Drop the read-opened table before odAddRecord adds a record to the same table id.
    table = nullptr;
    if (!existing.isNull()) return existing;
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
    block->setName(name);
    // An empty path keeps this a plain block. A non-empty one makes references to it list with the
    // "Reference" header instead of "Block".
    block->setPathName(xrefPath);
    return odAddRecord(db->getBlockTableId(), block.get());
  }

  OdDbBlockReferencePtr AddReference(const OdDbObjectId& blockId) {
    OdDbBlockReferencePtr reference = OdDbBlockReference::createObject();
    reference->setBlockTableRecord(blockId);
    return Add(reference);
  }

  // A revision cloud: a reference carrying "PE_CLOUD" data.
  OdDbBlockReferencePtr AddCloud(const wchar_t* shape, double radius) {
    // Every cloud shares the single "*U2" record, because AddBlock returns the existing one after
    // the first call.
    OdDbBlockReferencePtr cloud = AddReference(AddBlock(L"*U2"));
    // The application name has to be in the registered-application table before setXData accepts
    // data filed under it.
    db->newRegApp(L"PE_CLOUD");
    OdResBufArray data;
    // The xdata is laid out as the application name, then the shape string, a point and the
    // radius. The tests read the shape back as "Cloud Shape" and the radius as "Cloud Radius".
    data.append(OdResBuf(kDxfRegAppName, OdString(L"PE_CLOUD")));
    data.append(OdResBuf(kDxfXdAsciiString, OdString(shape)));
    data.append(OdResBuf(kDxfXdWorldXCoord, OdGePoint3d(1, 1, 0)));
    data.append(OdResBuf(kDxfXdDist, radius));
    EXPECT_EQ(cloud->setXData(data), eOk);
    return cloud;
  }

  // A DGN underlay whose definition is filed as "site-Default", which is the text its "Underlay
  // Name" line shows. It is placed at (50, 20), scaled by 2 and turned by 90 degrees. For example,
  // clip point (5, 0) becomes (10, 0), then (0, 10), then (50, 30) in the world.
  OdDbDgnReferencePtr AddDgn(const OdGePoint2dArray& clip) {
    OdDbDgnDefinitionPtr definition = OdDbDgnDefinition::createObject();
    OdDbDgnReferencePtr underlay = OdDbDgnReference::createObject();
    underlay->setDefinitionId(odSetNamedObject(db.get(), L"ACAD_DGNDEFINITIONS", L"site-Default", definition.get()));
    underlay->setPosition({50, 20, 0});
    underlay->setScaleFactors(OdGeScale3d(2.0));
    underlay->setRotation(OdaPI / 2);
    // An empty clip array leaves the underlay unclipped, and its listing then has no "Corner
    // Point" lines.
    underlay->setIsClipped(!clip.isEmpty());
    underlay->setClipBoundary(clip);
    return Add(underlay);
  }

  // A frame 4 wide and 3 high whose lower-left corner is at (40, 0, 0), turned by `degrees`. The
  // rectangle is given as top-left, top-right, bottom-left, bottom-right.
  OdDbOle2FramePtr AddOle(OdDbOle2Frame::Type type, OdUInt8 quality, double degrees = 0) {
    OdDbOle2FramePtr frame = OdDbOle2Frame::createObject();
    frame->setType(type);
    frame->setUserType(L"Paintbrush Picture");
    const double a = degrees * OdaPI / 180;
    const OdGePoint3d corner(40, 0, 0);
    // `up` is `along` turned a quarter turn counterclockwise. At 30 degrees, along is about
    // (0.866, 0.5) and up is about (-0.5, 0.866).
    const OdGeVector3d along(std::cos(a), std::sin(a), 0), up(-along.y, along.x, 0);
    frame->setPosition({corner + up * 3, corner + along * 4 + up * 3, corner, corner + along * 4});
    frame->setOutputQuality(quality);
    return Add(frame);
  }

  // Each loop pairs its type flags with its vertices. Bulges are matched to loops by index, and a
  // loop without an entry gets an empty array, which means straight edges.
  OdDbHatchPtr AddHatch(const std::vector<std::pair<OdInt32, OdGePoint2dArray>>& loops,
                        const std::vector<OdGeDoubleArray>& bulges = {}) {
    OdDbHatchPtr hatch = OdDbHatch::createObject();
    for (size_t i = 0; i < loops.size(); ++i)
      hatch->appendLoop(loops[i].first, loops[i].second, i < bulges.size() ? bulges[i] : OdGeDoubleArray());
    return Add(hatch);
  }

  // A table of 3 rows by 4 columns. Without a style nothing is assigned, and the listing then has
  // no "TableStyle" line.
  OdDbTablePtr AddTable(bool withStyle) {
    OdDbTablePtr table = OdDbTable::createObject();
    table->setNumRows(3);
    table->setNumColumns(4);
    if (withStyle) {
      OdDbTableStylePtr style = OdDbTableStyle::createObject();
      style->setName(L"Schedule");
      table->setTableStyle(odSetNamedObject(db.get(), L"ACAD_TABLESTYLE", L"Schedule", style.get()));
    }
    return Add(table);
  }

  // A reference to an anonymous definition representing the dynamic block
  // "Door", carrying the given properties.
  OdDbBlockReferencePtr AddDynamicReference(const Dyn::PropertyArray& properties) {
    // "*U1" is opened for write so that it can record that it represents "Door". Block-reference
    // listings then name "Door" rather than "*U1".
    OdDbObjectId door = AddBlock(L"Door"), anonymous = AddBlock(L"*U1");
    OdDbObjectPtr open = anonymous.openObject(OdDb::kForWrite);
    EXPECT_EQ(Dyn::SetRepresentedBlock(OdDbBlockTableRecord::cast(open.get()).get(), door), eOk);
    OdDbBlockReferencePtr reference = AddReference(anonymous);
    // The property values are stored on the reference through the dynamic-reference wrapper; each
    // kind gets its own line prefix when listed.
    EXPECT_EQ(Dyn::DbDynBlockReference_wrapper(reference.get()).setBlockProperties(reference.get(), properties), eOk);
    return reference;
  }

  // A fresh context on each call, so lines from earlier listings never pile up in the result.
  RecordingContext Listed(const OdDbObject* object) {
    RecordingContext context(db.get());
    List(object, context);
    return context;
  }
};

// One dynamic-block property of each kind, both flip states among them.
Dyn::PropertyArray EveryKindOfProperty() {
  // Expected prefixes when listed: a distance gives D, an angle A, a flip S (reading "Flipped" for
  // 1 and "Not flipped" for 0), a string S, an integer I, a point P, a real Sc and an area Ar.
  return {{L"Width", Dyn::kDistance, 1.2},
          {L"Swing", Dyn::kAngle, 1.5},
          {L"Hinge side", Dyn::kFlip, OdInt32(1)},
          {L"Other side", Dyn::kFlip, OdInt32(0)},
          {L"Visibility", Dyn::kString, OdString(L"Double leaf")},
          {L"Panels", Dyn::kInteger, OdInt32(3)},
          {L"Handle position", Dyn::kPoint, OdGePoint3d(1, 2, 0)},
          {L"Glass ratio", Dyn::kReal, 0.25},
          {L"Opening", Dyn::kArea, 2.5}};
}

// The placement lines that block references and DGN underlays list after their name line. Each
// entry is a kind prefix followed by the label.
const std::vector<std::string> kPlacement = {"P Position", "Sc X scale", "Sc Y scale", "Sc Z scale",
                                             "A Rotation angle"};

// Concatenates the parts in order. For example, Joined({{"S Block"}, kPlacement}) gives six
// strings, with "S Block" first.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Each case builds one entity and compares the lines its printer wrote against the expected
// kind-and-label strings, order included.
TEST_F(InfoMediaTest, EachPrinterListsItsLinesInOrder) {
  const struct {
    const char* what;
    std::function<OdDbEntityPtr()> make;
    std::vector<std::string> lines;
  } cases[] = {
      {"hatch",
       [&] { return AddHatch({}); },
       {"S Hatch pattern", "Sc Hatch scale", "A Hatch angle", "Ar Area", "S Related", "P Origin", "S Annotative"}},
      {"table",
       [&] { return AddTable(true); },
       {"P Position", "V Normal", "V Horizontal Dir", "I Number of columns", "I Number of rows", "S TableStyle"}},
      {"table whose style does not open",
       [&] { return AddTable(false); },
       {"P Position", "V Normal", "V Horizontal Dir", "I Number of columns", "I Number of rows"}},
      {"OLE frame",
       [&] { return AddOle(OdDbOle2Frame::kLink, 1); },
       {"S Type", "S Source Application", "P Position", "D Width", "D Height", "A Rotation:", "S Print Quality"}},
      {"DGN underlay, not clipped",
       [&] { return AddDgn({}); },
       Joined({{"S Underlay Name"},
               kPlacement,
               {"I Fade", "I Contrast", "B Monochrome", "B Underlay Visibility", "B Underlay Clipping"}})},
      {"DGN underlay clipped by a triangle",
       [&] { return AddDgn({{0, 0}, {5, 0}, {5, 3}}); },
       Joined({{"S Underlay Name"},
               kPlacement,
               {"I Fade", "I Contrast", "B Monochrome", "B Underlay Visibility", "B Underlay Clipping"},
               {"P Corner Point 1", "P Corner Point 2", "P Corner Point 3"}})},
      {"PDF underlay", [&] { return Add(OdDbPdfReference::createObject()); }, {}},
      {"block reference", [&] { return AddReference(AddBlock(L"Door")); }, Joined({{"S Block"}, kPlacement})},
      {"dynamic block reference",
       [&] { return AddDynamicReference(EveryKindOfProperty()); },
       Joined({{"S Block"},
               kPlacement,
               {"L Custom Properties", "D Width", "A Swing", "S Hinge side", "S Other side", "S Visibility", "I Panels",
                "P Handle position", "Sc Glass ratio", "Ar Opening"}})},
      {"revision cloud",
       [&] { return AddCloud(L"Freehand", 0.5); },
       Joined({{"S Block"}, kPlacement, {"S Cloud Shape", "D Cloud Radius"}})},
      {"viewport", [&] { return Add(OdDbViewport::createObject()); }, {"S Annotative Scale"}},
  };
  // The PDF underlay is expected to write no lines of its own, and a viewport only the
  // annotative-scale line.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbEntityPtr entity = c.make();
    EXPECT_EQ(Listed(entity.get()).OwnLines(), c.lines);
  }
}

// Printers come from the nearest class that has one, and so do providers:
// classes without a provider of their own keep the General provider.
TEST_F(InfoMediaTest, ClassesFindTheirPrinterAndTheirProvider) {
  // MInsertBlock shares the block-reference printer but has a provider of its own. The underlay
  // base, raster image and wipeout fall back to the base printer, and the wipeout takes the
  // raster-image provider.
  const struct {
    OdRxClass* cls;
    const char* printer;
    const char* provider;
  } cases[] = {
      {OdDbHatch::desc(), "CFxHatchInfo", "CFxHatchPE"},
      {OdDbTable::desc(), "CFxTableInfo", "CFxTablePE"},
      {OdDbOle2Frame::desc(), "CFxOle2FrameInfo", "CFxOle2FramePE"},
      {OdDbPdfReference::desc(), "CFxPdfReferenceInfo", "CFxPdfReferencePE"},
      {OdDbDgnReference::desc(), "CFxDgnReferenceInfo", "CFxDgnReferencePE"},
      {OdDbBlockReference::desc(), "CFxBlockReferenceInfo", "CFxBlockReferencePE"},
      {OdDbMInsertBlock::desc(), "CFxBlockReferenceInfo", "CFxMInsertBlockPE"},
      {OdDbViewport::desc(), "CFxViewportInfo", "CFxViewportPE"},
      {OdDbUnderlayReference::desc(), "CFxPrintObjectInfoPE", "CFxEntityPE"},
      {OdDbRasterImage::desc(), "CFxPrintObjectInfoPE", "CFxRasterImagePE"},
      {OdDbWipeout::desc(), "CFxPrintObjectInfoPE", "CFxRasterImagePE"},
      {OdDbLight::desc(), "CFxLightInfo", "CFxLightPE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cls->name().toUtf8());
    CFxPrintObjectInfoPE* printer = PrinterOf(c.cls);
    ASSERT_NE(printer, nullptr);
    // Printers are held in OdStaticRxObject wrappers, so the dynamic type is the wrapper with the
    // printer class as its template argument.
    EXPECT_EQ(CppClassName(typeid(*printer), true), std::string("OdStaticRxObject<") + c.printer + ">");
    CFxPropertyPEImpl* provider = ProviderOf(c.cls);
    ASSERT_NE(provider, nullptr);
    // Providers are told apart by the name of their runtime class.
    EXPECT_EQ(provider->isA()->name().toUtf8(), c.provider);
  }
}

TEST_F(InfoMediaTest, HatchAreaCountsBoundariesAndCutsHoles) {
  const OdGePoint2dArray square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const OdGePoint2dArray squareClockwise = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  const OdGePoint2dArray smallSquare = {{2, 2}, {4, 2}, {4, 4}, {2, 4}};
  const OdGePoint2dArray diameter = {{5, 5}, {7, 5}};  // two half circles of radius 1
  // Only the outer loop carries kExternal. A loop flagged just as a polyline is treated as a hole,
  // and its area is subtracted.
  const OdInt32 outer = OdDbHatch::kExternal | OdDbHatch::kPolyline, hole = OdDbHatch::kPolyline;
  // A bulge of 1 makes a half circle, so the two-point "diameter" with bulges 1, 1 closes into a
  // circle of radius 1 and area pi. Its direction does not matter: -1, -1 cuts the same hole. The
  // third edge, from (10, 10) to (0, 10), bulges upward into a half circle of radius 5, adding
  // 12.5 pi.
  const struct {
    const char* what;
    std::vector<std::pair<OdInt32, OdGePoint2dArray>> loops;
    std::vector<OdGeDoubleArray> bulges;
    double area;
  } cases[] = {
      {"no boundary", {}, {}, 0.0},
      {"square", {{outer, square}}, {}, 100.0},
      {"square drawn clockwise", {{outer, squareClockwise}}, {}, 100.0},
      {"square with a square hole", {{outer, square}, {hole, smallSquare}}, {}, 96.0},
      {"square with a round hole", {{outer, square}, {hole, diameter}}, {{}, {1.0, 1.0}}, 100.0 - OdaPI},
      {"round hole drawn clockwise", {{outer, square}, {hole, diameter}}, {{}, {-1.0, -1.0}}, 100.0 - OdaPI},
      {"square with a half circle bulging out of its top",
       {{OdDbHatch::kOutermost, square}},
       {{0, 0, 1.0, 0}},
       100.0 + OdaPI * 25 / 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbHatchPtr hatch = AddHatch(c.loops, c.bulges);
    // A hatch with no loops is expected to list an area of 0. A clockwise square still gives 100,
    // so the area is counted without sign.
    EXPECT_NEAR(Listed(hatch.get()).numbers["Area"], c.area, 1e-9);
  }
}

// The pattern is set once and only associativity changes between the two passes. The origin is set
// in 2D and listed as a 3D point with z of 0.
TEST_F(InfoMediaTest, HatchValues) {
  OdDbHatchPtr hatch = AddHatch({});
  hatch->setPattern(OdDbHatch::kPreDefined, L"ANSI31");
  hatch->setPatternScale(2.0);
  hatch->setPatternAngle(OdaPI / 4);
  hatch->setOriginPoint(OdGePoint2d(3, 4));
  for (bool associative : {true, false}) {
    hatch->setAssociative(associative);
    RecordingContext context = Listed(hatch.get());
    EXPECT_EQ(context.Text("Hatch pattern"), "ANSI31");
    EXPECT_EQ(context.numbers["Hatch scale"], 2.0);
    EXPECT_EQ(context.numbers["Hatch angle"], OdaPI / 4);
    EXPECT_EQ(context.Text("Related"), associative ? "Yes" : "No");
    EXPECT_EQ(context.points["Origin"], OdGePoint3d(3, 4, 0));
    EXPECT_EQ(context.Text("Annotative"), "No");
  }
}

TEST_F(InfoMediaTest, OleFrameTypeQualityAndSize) {
  const struct {
    OdDbOle2Frame::Type type;
    OdUInt8 quality;
    const char *typeText, *qualityText;
  } cases[] = {
      {OdDbOle2Frame::kLink, 0, "Link", "Monochrome"},
      {OdDbOle2Frame::kEmbedded, 1, "Embedded", "Low Graphics"},
      {OdDbOle2Frame::kStatic, 2, "Static", "High Graphics"},
      {OdDbOle2Frame::kUnknown, 3, "Unknown", "High Graphics"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typeText);
    // Turned by 30 degrees, so the listed rotation is pi / 6.
    OdDbOle2FramePtr frame = AddOle(c.type, c.quality, 30);
    RecordingContext context = Listed(frame.get());
    EXPECT_EQ(context.Text("Type"), c.typeText);
    EXPECT_EQ(context.Text("Print Quality"), c.qualityText);
    EXPECT_EQ(context.Text("Source Application"), "Paintbrush Picture");
    // A turned frame keeps its own width and height.
    EXPECT_NEAR(context.numbers["Width"], 4.0, 1e-12);
    EXPECT_NEAR(context.numbers["Height"], 3.0, 1e-12);
    EXPECT_NEAR(context.numbers["Rotation:"], OdaPI / 6, 1e-12);
  }
}

// The first listed line is expected to be the header with the value "Table".
TEST_F(InfoMediaTest, TableValues) {
  OdDbTablePtr table = AddTable(true);
  table->setPosition({1, 2, 3});
  table->setDirection(OdGeVector3d::kYAxis);
  RecordingContext context = Listed(table.get());
  EXPECT_EQ(context.Lines().front().value, QStringLiteral("Table"));
  EXPECT_EQ(context.points["Position"], OdGePoint3d(1, 2, 3));
  EXPECT_EQ(context.vectors["Horizontal Dir"], OdGeVector3d::kYAxis);
  EXPECT_EQ(context.numbers["Number of columns"], 4);
  EXPECT_EQ(context.numbers["Number of rows"], 3);
  EXPECT_EQ(context.Text("TableStyle"), "Schedule");
}

// Fade and contrast are listed as plain numbers, and the two flags as 1 or 0.
TEST_F(InfoMediaTest, DgnUnderlayNameAdjustmentAndWorldCorners) {
  OdDbDgnReferencePtr underlay = AddDgn({{0, 0}, {5, 0}, {5, 3}, {0, 3}});
  underlay->setFade(25);
  underlay->setContrast(60);
  underlay->setIsMonochrome(true);
  underlay->setIsOn(false);
  RecordingContext context = Listed(underlay.get());
  EXPECT_EQ(context.Text("Underlay Name"), "site-Default");
  EXPECT_EQ(context.numbers["Fade"], 25);
  EXPECT_EQ(context.numbers["Contrast"], 60);
  EXPECT_EQ(context.numbers["Monochrome"], 1);
  EXPECT_EQ(context.numbers["Underlay Visibility"], 0);
  // Scaled by 2 and turned by 90 degrees about the position (50, 20).
  const OdGePoint3d corners[] = {{50, 20, 0}, {50, 30, 0}, {44, 30, 0}, {44, 20, 0}};
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(context.points["Corner Point " + std::to_string(i + 1)].isEqualTo(corners[i])) << i;
}

// A first listing with no limit gives the total line count; the four corners are its last four
// lines. If the total were 14, a limit of 11 would keep only "Corner Point 1". A limit of 0 sets
// no limit, so all four corners appear and the listing does not report that it stopped.
TEST_F(InfoMediaTest, DgnCornerPointsStopAtOnceWhenTheListingStops) {
  OdDbDgnReferencePtr underlay = AddDgn({{0, 0}, {5, 0}, {5, 3}, {0, 3}});
  const int linesBeforeCorners = int(Listed(underlay.get()).Lines().size()) - 4;
  const struct {
    int limit;
    size_t corners;
  } cases[] = {{linesBeforeCorners + 1, 1}, {linesBeforeCorners + 3, 3}, {0, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    RecordingContext context(db.get());
    context.SetLineLimit(c.limit);
    List(underlay.get(), context);
    const std::vector<std::string> lines = context.OwnLines();
    ASSERT_GE(lines.size(), c.corners);
    // The last kept line must be exactly the corner the limit allows, so the corner loop ends at
    // the limit rather than running on.
    EXPECT_EQ(lines.back(), "P Corner Point " + std::to_string(c.corners));
    EXPECT_EQ(context.Stopped(), c.limit != 0);
  }
}

// The header depends on the kind of reference: "Block", "Reference" for an external file, or
// "Cloud" for a revision cloud. The "Block" line names the represented block when there is one,
// and otherwise the record itself, anonymous names included.
TEST_F(InfoMediaTest, BlockReferenceNamesItsBlockAndItsKind) {
  const struct {
    const char* what;
    std::function<OdDbBlockReferencePtr()> make;
    const char *header, *block;
  } cases[] = {
      {"block", [&] { return AddReference(AddBlock(L"Door")); }, "Block", "Door"},
      {"external reference", [&] { return AddReference(AddBlock(L"Site", L"C:/site.dwg")); }, "Reference", "Site"},
      {"anonymous representation of a dynamic block",
       [&] { return AddDynamicReference({{L"Width", Dyn::kDistance, 1.2}}); },
       "Block",
       "Door"},
      {"anonymous block of its own", [&] { return AddReference(AddBlock(L"*U7")); }, "Block", "*U7"},
      {"revision cloud", [&] { return AddCloud(L"Freehand", 0.5); }, "Cloud", "*U2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbBlockReferencePtr reference = c.make();
    RecordingContext context = Listed(reference.get());
    EXPECT_EQ(context.Lines().front().value.toStdString(), c.header);
    EXPECT_EQ(context.Text("Block"), c.block);
  }
}

// The placement values set here are expected back unchanged. Each custom property is listed under
// its own name with its stored value.
TEST_F(InfoMediaTest, BlockReferencePlacementAndCustomPropertyValues) {
  OdDbBlockReferencePtr reference = AddDynamicReference(EveryKindOfProperty());
  reference->setPosition({7, 8, 9});
  reference->setScaleFactors(OdGeScale3d(2, 3, 4));
  reference->setRotation(0.5);
  RecordingContext context = Listed(reference.get());
  EXPECT_EQ(context.points["Position"], OdGePoint3d(7, 8, 9));
  EXPECT_EQ(context.numbers["X scale"], 2);
  EXPECT_EQ(context.numbers["Y scale"], 3);
  EXPECT_EQ(context.numbers["Z scale"], 4);
  EXPECT_EQ(context.numbers["Rotation angle"], 0.5);
  EXPECT_EQ(context.numbers["Width"], 1.2);
  EXPECT_EQ(context.numbers["Swing"], 1.5);
  EXPECT_EQ(context.Text("Hinge side"), "Flipped");
  EXPECT_EQ(context.Text("Other side"), "Not flipped");
  EXPECT_EQ(context.Text("Visibility"), "Double leaf");
  EXPECT_EQ(context.numbers["Panels"], 3);
  EXPECT_EQ(context.points["Handle position"], OdGePoint3d(1, 2, 0));
  EXPECT_EQ(context.numbers["Glass ratio"], 0.25);
  EXPECT_EQ(context.numbers["Opening"], 2.5);
}

// The expected shape text has a capital first letter and the rest in lower case, whatever the
// stored case. The radius is passed through untouched.
TEST_F(InfoMediaTest, CloudShapeReadsInTheUsersWordsAndRadiusAsStored) {
  const struct {
    const wchar_t* stored;
    const char* shown;
  } cases[] = {{L"RECTANGULAR", "Rectangular"}, {L"elliptical", "Elliptical"}, {L"Freehand", "Freehand"},
               {L"Zigzag", "Zigzag"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    RecordingContext context = Listed(AddCloud(c.stored, 0.75).get());
    EXPECT_EQ(context.Text("Cloud Shape"), c.shown);
    EXPECT_EQ(context.numbers["Cloud Radius"], 0.75);
  }
}

// The line is present but empty until a scale is set. It then shows the scale's name, not its
// units.
TEST_F(InfoMediaTest, ViewportListsItsAnnotationScale) {
  OdDbViewportPtr viewport = Add(OdDbViewport::createObject());
  EXPECT_EQ(Listed(viewport.get()).Text("Annotative Scale"), "");
  OdDbAnnotationScalePtr scale = OdDbAnnotationScale::createObject();
  scale->setName(L"1:50");
  scale->setUnits(1, 50);
  viewport->setAnnotationScale(scale.get());
  EXPECT_EQ(Listed(viewport.get()).Text("Annotative Scale"), "1:50");
}

// With the UCS turned and moved, the sink still gets world points and
// vectors; only values derived from coordinates follow the working plane.
TEST_F(InfoMediaTest, PrintingInUcsHandsWorldPointsToTheSink) {
  // The UCS origin is at (5, 5), its X axis is world Y and its Y axis is world -X, so it is turned
  // by 90 degrees and moved.
  db->setUCS(OdGePoint3d(5, 5, 0), OdGeVector3d::kYAxis, -OdGeVector3d::kXAxis);
  OdDbOle2FramePtr frame = AddOle(OdDbOle2Frame::kEmbedded, 1, 30);
  OdDbTablePtr table = AddTable(true);
  table->setPosition({1, 2, 3});
  OdDbBlockReferencePtr block = AddReference(AddBlock(L"Door"));
  block->setPosition({7, 8, 9});
  OdDbDgnReferencePtr underlay = AddDgn({{0, 0}, {5, 0}, {5, 3}});
  OdDbHatchPtr hatch = AddHatch({});
  hatch->setOriginPoint({3, 4});
  const struct {
    const char* what;
    const OdDbEntity* entity;
    const char* label;
    OdGePoint3d world;
  } cases[] = {
      {"OLE frame", frame.get(), "Position", {40, 0, 0}},
      {"table", table.get(), "Position", {1, 2, 3}},
      {"block reference", block.get(), "Position", {7, 8, 9}},
      {"DGN underlay", underlay.get(), "Position", {50, 20, 0}},
      {"DGN clip corner", underlay.get(), "Corner Point 2", {50, 30, 0}},
      {"hatch origin", hatch.get(), "Origin", {3, 4, 0}},
  };
  // Only the context is told to print in the UCS; the entities stay as they were built.
  auto listedInUcs = [&](const OdDbEntity* entity) {
    RecordingContext context(db.get());
    context.SetPrintInUCS(true);
    List(entity, context);
    return context;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(listedInUcs(c.entity).points[c.label].isEqualTo(c.world));
  }
  // Table vectors are also expected in world terms: Z for the normal and X for the direction,
  // although the UCS is turned.
  RecordingContext tableListing = listedInUcs(table.get());
  EXPECT_EQ(tableListing.vectors["Normal"], OdGeVector3d::kZAxis);
  EXPECT_EQ(tableListing.vectors["Horizontal Dir"], OdGeVector3d::kXAxis);
  // Turned by 30 degrees in the world: 300 against a UCS turned by 90.
  EXPECT_NEAR(listedInUcs(frame.get()).numbers["Rotation:"], 5 * OdaPI / 3, 1e-12);
}

// Runs last: unloading leaves alone what another module attached to a class
// that has no provider of ours (the General provider serves it).
TEST_F(InfoMediaTest, UnloadingKeepsAnotherModulesProviderOfAClassWithoutOurs) {
  // Static storage in an OdStaticRxObject, so attaching and detaching it through the class never
  // frees it.
  static OdStaticRxObject<CFxPrintObjectInfoPE> foreign;
  // Providers are attached to classes as protocol extensions under this key.
  const OdRxClass* key = CFxPropertyBase::desc();
  // MLeader has no provider of the module's own, so the foreign object sits where the module does
  // not register anything.
  OdDbMLeader::desc()->addX(key, &foreign);
  OdRxModule* module = LoadedModule()->module();
  // Unloading the module must not remove the foreign extension.
  module->uninitApp();
  const std::vector<OdRxObject*> left = OdDbMLeader::desc()->extensions();
  EXPECT_NE(std::find(left.begin(), left.end(), &foreign), left.end());
  // The foreign object is removed before reloading, so initApp sees the class as it was before the
  // test. Afterwards MLeader is expected to fall back to CFxEntityPE again.
  OdDbMLeader::desc()->delX(key);
  module->initApp();
  EXPECT_EQ(ProviderOf(OdDbMLeader::desc())->isA()->name().toUtf8(), "CFxEntityPE");
}

}  // namespace

// The global environment gives every test in this binary the loaded module; gtest takes ownership
// of the environment object.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
