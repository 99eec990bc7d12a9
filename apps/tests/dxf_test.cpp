// DXF files read into the drawing and shown by the module: the public
// drawings and the generated fixtures of tests/data (tools/make_dxf_fixtures.py).
// Values are checked against the numbers of the file itself, read here by a
// parser of its own.
#include "Commands.h"
#include "DxfScan.h"
#include "HostRun.h"
#include "HostSession.h"
#include "Report.h"

#include "DbClasses.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Root of the test data; every file name below is joined onto it.
const QString kData = QStringLiteral(KESTRELON_TEST_DATA);

// Joins a name under the data root with '/'; for example "drawings/netdxf-sample.dxf" becomes
// kData + "/drawings/netdxf-sample.dxf".
QString dataFile(const char* name) { return kData + QLatin1Char('/') + QLatin1String(name); }

// Reads a whole file. A file that cannot be opened adds a failure that does not stop the test, and
// the caller gets an empty array back.
QByteArray bytesOf(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// One record of a DXF file: its name and groups.
struct Record {
  // The record's kind, the value of the group 0 that opened it, such as "LINE" or "DIMENSION".
  std::string name;
  // Each group as (code, value) in file order, with repeated codes kept, so a polyline's many 10s
  // stay in sequence.
  std::vector<std::pair<int, std::string>> groups;
  // Returns the value of the first group with this code. A missing group gives an empty string, so
  // it cannot be told apart from a group written with an empty value.
  std::string text(int code) const {
    for (const auto& g : groups)
      if (g.first == code) return g.second;
    return std::string();
  }
  // Reads the first group with this code as a number, or returns `otherwise` when the record lacks
  // it. real(41, 1), for example, gives an insert's x scale as 1 when the file leaves it out. A
  // value that is no number makes std::stod throw.
  double real(int code, double otherwise = 0) const {
    const std::string t = text(code);
    return t.empty() ? otherwise : std::stod(t);
  }
  // Counts the groups with this code; a light polyline has one 10 per vertex, so count(10) is its
  // vertex count.
  int count(int code) const {
    int n = 0;
    for (const auto& g : groups) n += g.first == code;
    return n;
  }
  // Every value of this code as a number, in file order. std::stod throws on one that is not a
  // number.
  std::vector<double> all(int code) const {
    std::vector<double> out;
    for (const auto& g : groups)
      if (g.first == code) out.push_back(std::stod(g.second));
    return out;
  }
};

// The records of the ENTITIES section, VERTEX and SEQEND left with theirs.
std::vector<Record> entitiesOf(const QString& path) {
  // Splits on '\n' only; trimmed() removes the '\r' of CRLF files and the blanks around codes such
  // as "  0".
  const QList<QByteArray> lines = bytesOf(path).split('\n');
  std::vector<Record> out;
  // inEntities: between the group 2 ENTITIES of a SECTION and its ENDSEC. expectName: the group
  // just read was 0 SECTION. own: the groups read now belong to the last record pushed.
  bool inEntities = false, expectName = false, own = false;
  // Reads code and value lines in pairs. An odd last line, a code with no value, is left unread.
  for (int i = 0; i + 1 < lines.size(); i += 2) {
    const int code = lines[i].trimmed().toInt();
    const std::string value = lines[i + 1].trimmed().toStdString();
    // A group 0 ends the record before it. SECTION arms expectName, and ENDSEC clears inEntities
    // before `own` is worked out, so ENDSEC never becomes a record.
    if (code == 0) {
      expectName = value == "SECTION";
      if (value == "ENDSEC") inEntities = false;
      // VERTEX and SEQEND open no record, and `own` stays false until the next group 0, so their
      // groups are added to nothing. A POLYLINE record therefore holds its header groups alone. An
      // ATTRIB is a record of its own.
      own = inEntities && value != "VERTEX" && value != "SEQEND";
      if (own) out.push_back({value, {}});
      continue;
    }
    // Only the group right after 0 SECTION names the section; any group at all clears expectName.
    if (expectName && code == 2) inEntities = value == "ENTITIES";
    expectName = false;
    if (own) out.back().groups.emplace_back(code, value);
  }
  return out;
}

// The unsigned angle between two vectors, from 0 to pi. The cosine is clamped into [-1, 1] so that
// rounding, such as 1.0000000000000002 for parallel vectors, cannot make acos return NaN.
double angle(const OdGeVector3d& a, const OdGeVector3d& b) {
  return std::acos(std::max(-1.0, std::min(1.0, a.dotProduct(b) / (a.length() * b.length()))));
}

// Fixture that loads the module and one DXF file into its own session, then finds objects by the
// handles the file gives them.
class DxfDrawing : public ::testing::Test {
 protected:
  // Reads the file; false when it does not load.
  bool open(const QString& path) {
    // Loads the default module first, because the drawing's classes must be registered before the
    // file is read. Each failure adds a test failure naming the cause.
    QString error;
    if (!m_session.LoadModule(FxDefaultModulePath(), &error)) {
      ADD_FAILURE() << error.toStdString();
      return false;
    }
    if (!m_session.OpenDxfDrawing(path, &error)) {
      ADD_FAILURE() << path.toStdString() << ": " << error.toStdString();
      return false;
    }
    return true;
  }
  // The reader's account of the last file opened: the entities made, the kinds skipped and the
  // data dropped.
  const FxDxfReport& report() const { return m_session.DxfReport(); }
  // Looks an object up by the hex handle text of its record's group 5 and opens it for reading.
  OdDbObjectPtr byHandle(const std::string& handle) const {
    const OdDbObjectId id = m_session.FindObject(QString::fromStdString(handle));
    return id.openObject();
  }
  // The object made from the first record of this kind in the file.
  template <class T>
  OdSmartPtr<T> first(const std::vector<Record>& records, const std::string& name, Record* record,
                      int skip = 0) const {
    for (const Record& r : records)
      if (r.name == name && skip-- == 0) {
        *record = r;
        // The object is found by the record's group 5, so a record without a handle is looked up
        // by an empty handle text.
        OdDbObjectPtr object = byHandle(r.text(5));
        return OdSmartPtr<T>(T::cast(object.get()));
      }
    // No record of that kind is left: a failure is added and an empty pointer returned. The
    // polyface loop below uses that empty pointer to stop.
    ADD_FAILURE() << "no " << name;
    return OdSmartPtr<T>();
  }
  // The number of skipped records over all kinds.
  int skippedTotal() const {
    int n = 0;
    for (const auto& s : report().skipped) n += s.second;
    return n;
  }

  // One session per test, loaded by open().
  FxHostSession m_session;
};

// Every object shows its palette rows and its listing, with no error.
void expectShown(FxHostSession& session) {
  // Default report options: the palette rows and the listing that a plain run of fxhost would
  // show.
  FxObjectReportOptions options;
  // The objects the session offers for showing, each given by handle.
  for (const FxSampleObject& s : session.SampleObjects()) {
    const OdDbObjectId id = session.Database()->getOdDbObjectId(s.handle);
    // The empty string is the third argument FxObjectJson takes; the same call is used everywhere
    // in this file.
    const QJsonObject object = FxObjectJson(id, session.Database(), QString(), options);
    SCOPED_TRACE(object.value("handle").toString().toStdString() + " " + object.value("class").toString().toStdString());
    EXPECT_FALSE(object.contains("error")) << object.value("error").toString().toStdString();
    EXPECT_FALSE(object.contains("listingError")) << object.value("listingError").toString().toStdString();
    // Every object, table record or entity, must have at least one palette row.
    EXPECT_FALSE(object.value("properties").toArray().isEmpty());
    // Table records list nothing of their own.
    OdDbObjectPtr opened = id.openObject();
    // Only entities must list something; a record that is no entity skips this check.
    if (!OdDbEntity::cast(opened.get()).isNull()) {
      EXPECT_FALSE(object.value("listing").toArray().isEmpty());
    }
  }
}

}  // namespace

// The public drawings read whole; what is shown and what is skipped make up
// every record of ENTITIES, and every object shows a palette and a listing.
TEST(DxfFiles, PublicDrawingsReadAndAccountForEveryEntity) {
  // Public sample drawings and the two generated fixtures, each read in full below.
  const char* const kDrawings[] = {
      "drawings/dxfparser-blocks.dxf",        "drawings/dxfparser-polylines.dxf",
      "drawings/dxfparser-splines.dxf",       "drawings/ezdxf-dimension_in_block.dxf",
      "drawings/ezdxf-hatches_1.dxf",         "drawings/ezdxf-multi_insert_with_attribs.dxf",
      "drawings/ezdxf-table_simple.dxf",      "drawings/ezdxf-text_alignments.dxf",
      "drawings/netdxf-sample.dxf",           "dxf_kinds_mm.dxf",
      "dxf_inch_architectural.dxf",
  };
  // A new session for each drawing, so that no objects or handles carry over from one file to the
  // next.
  for (const char* name : kDrawings) {
    SCOPED_TRACE(name);
    FxHostSession session;
    QString error;
    ASSERT_TRUE(session.LoadModule(FxDefaultModulePath(), &error)) << error.toStdString();
    ASSERT_TRUE(session.OpenDxfDrawing(dataFile(name), &error)) << error.toStdString();
    const FxDxfReport& report = session.DxfReport();
    // An empty `stopped` means reading went on to the end of the file.
    EXPECT_EQ(report.stopped, "");
    int skipped = 0;
    for (const auto& s : report.skipped) skipped += s.second;
    const std::vector<Record> records = entitiesOf(dataFile(name));
    // Records of ENTITIES, with VERTEX and SEQEND not counted by entitiesOf, must equal the
    // objects made plus the records skipped. A record that is neither made nor counted fails here.
    EXPECT_EQ(report.entities.size() + std::size_t(skipped), records.size());
    // The objects keep the handles of the file (when it has them).
    std::vector<std::string> handles;
    // The handle texts of the file's ENTITIES records, in file order.
    for (const Record& r : records)
      if (!r.text(5).empty()) handles.push_back(r.text(5));
    // A file with no handles at all checks nothing here. Otherwise each object's hex handle must
    // be the text of one of the records, compared as strings.
    for (const OdDbObjectId& id : handles.empty() ? std::vector<OdDbObjectId>() : report.entities) {
      const std::string handle = QString::fromStdWString(id.getHandle().ascii().str()).toStdString();
      EXPECT_NE(std::find(handles.begin(), handles.end(), handle), handles.end()) << handle;
    }
    expectShown(session);
  }
}

// The fixture with every kind: the classes made, the kinds skipped.
TEST_F(DxfDrawing, EveryKindMapsToItsClass) {
  ASSERT_TRUE(open(dataFile("dxf_kinds_mm.dxf")));
  std::map<std::string, int> classes;
  for (const OdDbObjectId& id : report().entities) {
    OdDbObjectPtr object = id.openObject();
    // Counts the objects by runtime class name, such as "OdDbLine".
    ++classes[QString::fromStdWString(object->isA()->name().str()).toStdString()];
  }
  const std::map<std::string, int> kExpected{
      {"OdDbLine", 7},  // six in model space, one in paper space
      {"OdDbPoint", 1},
      {"OdDbRay", 1},
      {"OdDbXline", 1},
      {"OdDbCircle", 2},
      {"OdDbArc", 2},
      {"OdDbEllipse", 1},
      {"OdDbPolyline", 2},
      {"OdDb2dPolyline", 2},
      {"OdDb3dPolyline", 1},
      {"OdDbPolyFaceMesh", 1},
      {"OdDbPolygonMesh", 1},
      {"OdDbSpline", 3},
      {"OdDbSolid", 1},
      {"OdDbTrace", 1},
      {"OdDbFace", 1},
      {"OdDbText", 2},
      {"OdDbMText", 1},
      {"OdDbBlockReference", 1},
      {"OdDbMInsertBlock", 1},
      {"OdDbAttribute", 2},
      {"OdDbRotatedDimension", 3},  // the aligned one is written as rotated
      {"OdDbRadialDimension", 1},
      {"OdDbDiametricDimension", 1},
      {"OdDb2LineAngularDimension", 1},
      {"OdDb3PointAngularDimension", 1},
      {"OdDbOrdinateDimension", 1},
      {"OdDbLeader", 1},
      {"OdDbHatch", 2},
      {"OdDbRasterImage", 1},
      {"OdDbViewport", 1},
      {"OdDbSubDMesh", 1},
      {"OdDbMline", 1},
  };
  // The whole map must match, so any class made that is not listed, or any count that differs,
  // fails.
  EXPECT_EQ(classes, kExpected);
  // The kinds fixture has nothing the reader skips.
  EXPECT_EQ(report().skipped, (std::map<std::string, int>()));
}

// A few values of each kind against the file's own numbers.
TEST_F(DxfDrawing, ValuesAreTheFilesOwn) {
  const QString path = dataFile("dxf_kinds_mm.dxf");
  ASSERT_TRUE(open(path));
  const std::vector<Record> records = entitiesOf(path);
  Record r;

  // First CIRCLE record: the radius is group 40 as written.
  OdDbCirclePtr circle = first<OdDbCircle>(records, "CIRCLE", &r);
  ASSERT_FALSE(circle.isNull());
  EXPECT_DOUBLE_EQ(circle->radius(), r.real(40));
  // The second circle lies in a plane seen from below: its centre is in
  // object coordinates there, x mirrored.
  OdDbCirclePtr turned = first<OdDbCircle>(records, "CIRCLE", &r, 1);
  // For the normal (0, 0, -1), the arbitrary axis rule of DXF gives the object x axis Wy x N =
  // (-1, 0, 0) and the y axis N x Ax = (0, 1, 0). The file's 10 therefore shows mirrored in world
  // x, while 20 stays as it is.
  ASSERT_FALSE(turned.isNull());
  EXPECT_NEAR(turned->center().x, -r.real(10), 1e-9);
  EXPECT_NEAR(turned->center().y, r.real(20), 1e-9);
  EXPECT_TRUE(turned->normal().isEqualTo(OdGeVector3d(0, 0, -1)));

  // The first light polyline: one group 10 per vertex, bulges in 42, elevation in 38.
  OdDbPolylinePtr light = first<OdDbPolyline>(records, "LWPOLYLINE", &r);
  ASSERT_FALSE(light.isNull());
  EXPECT_EQ(int(light->numVerts()), r.count(10));
  double bulge = 0;
  light->getBulgeAt(0, bulge);
  // The first 42 of the record is taken as the bulge of vertex 0.
  EXPECT_DOUBLE_EQ(bulge, r.all(42).at(0));
  EXPECT_DOUBLE_EQ(light->elevation(), r.real(38));

  // A polyface mesh: its header counts its vertices (71) and faces (72).
  for (int i = 0;; ++i) {
    OdDbObjectPtr object;
    if (first<OdDbEntity>(records, "POLYLINE", &r, i).isNull()) break;
    if ((std::stoi(r.text(70)) & 64) == 0) continue;
    // Opened again by handle, because first<OdDbEntity> gave only the base class.
    object = byHandle(r.text(5));
    OdDbPolyFaceMeshPtr mesh = OdDbPolyFaceMesh::cast(object.get());
    ASSERT_FALSE(mesh.isNull());
    EXPECT_EQ(mesh->numVertices(), std::stoi(r.text(71)));
    EXPECT_EQ(mesh->numFaces(), std::stoi(r.text(72)));
    break;
  }

  // One group 10 per control point; group 71 is the degree.
  OdDbSplinePtr spline = first<OdDbSpline>(records, "SPLINE", &r);
  ASSERT_FALSE(spline.isNull());
  EXPECT_EQ(spline->numControlPoints(), r.count(10));
  EXPECT_EQ(spline->degree(), std::stoi(r.text(71)));

  // The first INSERT is the plain block reference; the second, with rows and columns, is the
  // multiple insert taken further down.
  OdDbBlockReferencePtr reference = first<OdDbBlockReference>(records, "INSERT", &r);
  ASSERT_FALSE(reference.isNull());
  EXPECT_TRUE(reference->position().isEqualTo(OdGePoint3d(r.real(10), r.real(20), r.real(30))));
  // Group 41 defaults to 1 because a DXF file may leave out a scale of 1.
  EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, r.real(41, 1));
  // The file gives degrees and the object holds radians; for example 90 in group 50 is pi/2.
  EXPECT_NEAR(reference->rotation(), r.real(50) * OdaPI / 180, 1e-12);
  OdDbObjectPtr block = reference->blockTableRecord().openObject();
  EXPECT_EQ(OdDbBlockTableRecord::cast(block.get())->getName(), OdString(L"DOOR"));
  // The block keeps its attribute definitions.
  std::vector<OdString> tags;
  // Walks the block's entities in order and keeps only the attribute definitions, so `tags` gives
  // the order in which the block holds them.
  for (const OdDbObjectId& id : OdDbBlockTableRecord::cast(block.get())->entityIds()) {
    OdDbObjectPtr entity = id.openObject();
    OdDbAttributeDefinitionPtr definition = OdDbAttributeDefinition::cast(entity.get());
    if (definition.isNull()) continue;
    tags.push_back(definition->tag());
    if (definition->tag() == OdString(L"NUMBER")) {
      EXPECT_EQ(definition->prompt(), OdString(L"Door number"));
    }
    if (definition->tag() == OdString(L"MAKER")) {
      EXPECT_TRUE(definition->isInvisible());
    }
  }
  EXPECT_EQ(tags, (std::vector<OdString>{L"NUMBER", L"MAKER"}));
  // The reference holds the ATTRIB records that follow it, in file order.
  std::vector<std::pair<OdString, OdString>> values;
  // The iterator gives the attributes the reference owns; the expected pairs are the ATTRIB
  // records' values in file order.
  for (OdDbObjectIteratorPtr it = reference->attributeIterator(); !it->done(); it->step()) {
    OdDbObjectPtr object = it->objectId().openObject();
    OdDbAttributePtr attribute = OdDbAttribute::cast(object.get());
    ASSERT_FALSE(attribute.isNull());
    values.emplace_back(attribute->tag(), attribute->textString());
  }
  EXPECT_EQ(values, (std::vector<std::pair<OdString, OdString>>{{L"NUMBER", L"D-101"}, {L"MAKER", L"Acme"}}));

  // Rows and columns make a multiple insert with the file's spacing.
  OdDbMInsertBlockPtr array = first<OdDbMInsertBlock>(records, "INSERT", &r, 1);
  ASSERT_FALSE(array.isNull());
  EXPECT_EQ(array->columns(), std::stoi(r.text(70)));
  EXPECT_EQ(array->rows(), std::stoi(r.text(71)));
  EXPECT_DOUBLE_EQ(array->columnSpacing(), r.real(44));
  EXPECT_DOUBLE_EQ(array->rowSpacing(), r.real(45));

  // Each dimension measures what the file's definition points say (and its
  // group 42, the measurement the writer saw, when there is one).
  const long dimensions =
      std::count_if(records.begin(), records.end(), [](const Record& d) { return d.name == "DIMENSION"; });
  EXPECT_EQ(dimensions, 8);
  for (int i = 0; i < dimensions; ++i) {
    // The i-th DIMENSION record and its object, found by the record's handle.
    OdDbDimensionPtr dimension = first<OdDbDimension>(records, "DIMENSION", &r, i);
    ASSERT_FALSE(dimension.isNull());
    SCOPED_TRACE(r.text(5));
    // The definition points: 10, 13, 14 and 15, each with its y and z in the groups 10 higher and
    // 20 higher. A missing group reads as 0.
    const OdGePoint3d p10(r.real(10), r.real(20), r.real(30)), p13(r.real(13), r.real(23), r.real(33)),
        p14(r.real(14), r.real(24), r.real(34)), p15(r.real(15), r.real(25), r.real(35));
    // Group 50, the rotation of a linear dimension, from degrees to radians.
    const double a = r.real(50) * OdaPI / 180;
    double expected = 0;
    // The low three bits of group 70 give the dimension's type; the higher bits, such as 32 and
    // 64, are flags and are masked off.
    switch (std::stoi(r.text(70)) & 7) {
      // Rotated: 13 to 14 projected onto the direction at angle a. For example 13 = (0, 0), 14 =
      // (10, 5) and a = 0 give 10.
      case 0: expected = std::fabs((p14 - p13).dotProduct(OdGeVector3d(std::cos(a), std::sin(a), 0))); break;
      // Aligned: the straight distance from 13 to 14.
      case 1: expected = p13.distanceTo(p14); break;
      // Angular by two lines: the angle between the direction 13 to 14 and the direction 15 to 10,
      // taken as written and between 0 and pi.
      case 2: expected = angle(p14 - p13, p10 - p15); break;
      case 3:
      // Diameter (3) and radius (4): the distance between points 15 and 10.
      case 4: expected = p15.distanceTo(p10); break;
      // Angular by three points: the angle at the vertex 15 between the rays to 13 and to 14.
      case 5: expected = angle(p13 - p15, p14 - p15); break;
      // Ordinate: bit 64 set measures x from the origin 10 to the feature point 13, and bit 64
      // clear measures y.
      case 6: expected = std::stoi(r.text(70)) & 64 ? std::fabs(p13.x - p10.x) : std::fabs(p13.y - p10.y); break;
    }
    EXPECT_NEAR(dimension->getMeasurement(), expected, 1e-9);
    // Group 42 is checked only when the record has it, and with a looser tolerance than the
    // points.
    if (!r.text(42).empty()) {
      EXPECT_NEAR(dimension->getMeasurement(), r.real(42), 1e-6);
    }
  }

  // skip = 4: the fifth LINE record, which carries extended data under the application PE_URL.
  OdDbLinePtr linked = first<OdDbLine>(records, "LINE", &r, 4);
  ASSERT_FALSE(linked.isNull());
  EXPECT_FALSE(linked->xData(L"PE_URL").isEmpty());
  // The second LINE: colour index 1, line weight 25 and linetype scale 2.
  OdDbLinePtr red = first<OdDbLine>(records, "LINE", &r, 1);
  EXPECT_EQ(red->color().colorIndex(), 1);
  EXPECT_EQ(int(red->lineWeight()), 25);
  EXPECT_DOUBLE_EQ(red->linetypeScale(), 2.0);
  // The third LINE has a true colour, so its colour is by RGB and not by index.
  OdDbLinePtr orange = first<OdDbLine>(records, "LINE", &r, 2);
  EXPECT_TRUE(orange->color().isByColor());
  EXPECT_EQ(orange->color().green(), 128);
  // The fourth LINE has thickness 2.5 and the extrusion (0, 1, 0).
  OdDbLinePtr thick = first<OdDbLine>(records, "LINE", &r, 3);
  EXPECT_DOUBLE_EQ(thick->thickness(), 2.5);
  EXPECT_TRUE(thick->normal().isEqualTo(OdGeVector3d(0, 1, 0)));

  OdDbHatchPtr hatch = first<OdDbHatch>(records, "HATCH", &r);
  ASSERT_FALSE(hatch.isNull());
  // Group 91 of the first HATCH is its loop count.
  EXPECT_EQ(hatch->numLoops(), std::stoi(r.text(91)));

  OdDbTextPtr text = first<OdDbText>(records, "TEXT", &r);
  ASSERT_FALSE(text.isNull());
  // Group 1 is read from UTF-8 into the wide string the object holds.
  EXPECT_EQ(text->textString(), OdString(QString::fromStdString(r.text(1)).toStdWString()));
  EXPECT_DOUBLE_EQ(text->height(), r.real(40));
  EXPECT_NEAR(text->rotation(), r.real(50) * OdaPI / 180, 1e-12);

  // The image finds its definition, which comes after the entities.
  OdDbRasterImagePtr image = first<OdDbRasterImage>(records, "IMAGE", &r);
  ASSERT_FALSE(image.isNull());
  // The definition is found through the image's reference, after the OBJECTS section has been
  // read.
  OdDbObjectPtr definition = image->imageDefId().openObject();
  ASSERT_FALSE(OdDbRasterImageDef::cast(definition.get()).isNull());
  EXPECT_EQ(OdDbRasterImageDef::cast(definition.get())->sourceFileName(), OdString(L"plan.png"));

  // The drawing's database, for the tables and header variables.
  CFxDatabase* db = m_session.Database();
  // Layers in their states.
  OdDbObjectPtr layerTable = db->getLayerTableId().openObject();
  // Opens the layer of that name for reading. A name the table lacks gives an empty pointer, which
  // the ASSERT on Walls guards for that layer.
  auto layerNamed = [&](const wchar_t* name) {
    OdDbObjectPtr object = OdDbSymbolTable::cast(layerTable.get())->getAt(name).openObject();
    return OdDbLayerTableRecordPtr(OdDbLayerTableRecord::cast(object.get()));
  };
  ASSERT_FALSE(layerNamed(L"Walls").isNull());
  EXPECT_EQ(layerNamed(L"Walls")->color().colorIndex(), 1);
  EXPECT_EQ(int(layerNamed(L"Walls")->lineWeight()), 50);
  // The Walls layer refers to its linetype by id; the record opened through that id must be
  // DASHED.
  OdDbObjectPtr dashed = layerNamed(L"Walls")->linetypeObjectId().openObject();
  EXPECT_EQ(OdDbSymbolTableRecord::cast(dashed.get())->getName(), OdString(L"DASHED"));
  EXPECT_TRUE(layerNamed(L"Frozen")->isFrozen());
  EXPECT_TRUE(layerNamed(L"Locked")->isLocked());
  EXPECT_TRUE(layerNamed(L"Off")->isOff());
  EXPECT_FALSE(layerNamed(L"NoPlot")->isPlottable());
  // Walls shows none of the states the other layers stand for.
  EXPECT_FALSE(layerNamed(L"Walls")->isOff() || layerNamed(L"Walls")->isFrozen() || layerNamed(L"Walls")->isLocked());

  // Header variables as the file sets them: LTSCALE 2.5, ANGBASE a quarter turn, ANGDIR true.
  EXPECT_DOUBLE_EQ(db->getLTSCALE(), 2.5);
  EXPECT_NEAR(db->getANGBASE(), OdaPI / 2, 1e-12);
  EXPECT_TRUE(db->getANGDIR());
  // CLAYER is an id; opening it must give the layer record Walls.
  OdDbObjectPtr current = db->getCLAYER().openObject();
  EXPECT_EQ(OdDbLayerTableRecord::cast(current.get())->getName(), OdString(L"Walls"));
}

// Kinds made from their own groups: a table with its rows, columns, sizes,
// cell texts and its style by name; an arc-length dimension; a wipeout; a
// viewport of the sheet (the sheet's overall viewport is no object to
// pick); a multiline with the file's style; a mesh; a PDF underlay with its
// definition; a shape.
TEST_F(DxfDrawing, KindsMadeFromTheirGroupsKeepTheFilesValues) {
  // The netdxf sample holds the kinds this test covers.
  const QString path = dataFile("drawings/netdxf-sample.dxf");
  ASSERT_TRUE(open(path));
  const std::vector<Record> records = entitiesOf(path);
  // Only the sheet's overall VIEWPORT is skipped; every other kind below is made.
  const std::map<std::string, int> kSkipped{{"VIEWPORT", 1}};
  EXPECT_EQ(report().skipped, kSkipped);
  Record r;

  // The table's insertion point is 10/20/30 and its direction vector 11/21/31.
  OdDbTablePtr table = first<OdDbTable>(records, "ACAD_TABLE", &r);
  ASSERT_FALSE(table.isNull());
  EXPECT_TRUE(table->position().isEqualTo(OdGePoint3d(r.real(10), r.real(20), r.real(30))));
  EXPECT_TRUE(table->direction().isEqualTo(OdGeVector3d(r.real(11), r.real(21), r.real(31))));
  ASSERT_EQ(table->numRows(), 7u);
  ASSERT_EQ(table->numColumns(), 3u);
  // Group 141 appears once for each row height and 142 once for each column width, in order.
  const std::vector<double> heights = r.all(141), widths = r.all(142);
  ASSERT_EQ(heights.size(), 7u);
  ASSERT_EQ(widths.size(), 3u);
  for (OdUInt32 i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(table->rowHeight(i), heights[i]);
  for (OdUInt32 i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(table->columnWidth(i), widths[i]);
  // Cell (0, 0) holds the title, (0, 1) no text and (1, 2) "Text".
  EXPECT_EQ(table->textString(0, 0), OdString(L"Table sample"));
  EXPECT_EQ(table->textString(0, 1), OdString());
  EXPECT_EQ(table->textString(1, 2), OdString(L"Text"));
  // The table style is found from the record and must be the file's Standard style.
  OdDbObjectPtr style = table->tableStyle().openObject();
  ASSERT_FALSE(OdDbTableStyle::cast(style.get()).isNull());
  EXPECT_EQ(OdDbTableStyle::cast(style.get())->name(), OdString(L"Standard"));

  OdDbArcDimensionPtr arc = first<OdDbArcDimension>(records, "ARC_DIMENSION", &r);
  ASSERT_FALSE(arc.isNull());
  // The arc-length dimension's centre is its group 15.
  EXPECT_TRUE(arc->centerPoint().isEqualTo(OdGePoint3d(r.real(15), r.real(25), r.real(35))));
  // The file's own measurement (42).
  EXPECT_NEAR(arc->getMeasurement(), r.real(42), 1e-9);

  OdDbWipeoutPtr wipeout = first<OdDbWipeout>(records, "WIPEOUT", &r);
  ASSERT_FALSE(wipeout.isNull());
  OdGePoint3d origin;
  OdGeVector3d u, v;
  // Fills the origin and the two edge vectors of the wipeout's frame.
  wipeout->getOrientation(origin, u, v);
  EXPECT_TRUE(origin.isEqualTo(OdGePoint3d(r.real(10), r.real(20), r.real(30))));
  // Group 11 is the vector of one pixel along u, and group 13 the width in pixels; their product
  // is the frame's whole u edge. Group 12 with 23 gives the v edge in the same way.
  EXPECT_TRUE(u.isEqualTo(OdGeVector3d(r.real(11), r.real(21), r.real(31)) * r.real(13)));
  EXPECT_TRUE(v.isEqualTo(OdGeVector3d(r.real(12), r.real(22), r.real(32)) * r.real(23)));

  // skip = 1: the first VIEWPORT record is the sheet's overall one, which is skipped; the second
  // is the one that is made.
  OdDbViewportPtr viewport = first<OdDbViewport>(records, "VIEWPORT", &r, 1);
  ASSERT_FALSE(viewport.isNull());
  EXPECT_TRUE(viewport->centerPoint().isEqualTo(OdGePoint3d(r.real(10), r.real(20), r.real(30))));
  EXPECT_DOUBLE_EQ(viewport->width(), r.real(40));
  EXPECT_DOUBLE_EQ(viewport->height(), r.real(41));
  EXPECT_TRUE(viewport->viewCenter().isEqualTo(OdGePoint2d(r.real(12), r.real(22))));
  EXPECT_TRUE(viewport->viewTarget().isEqualTo(OdGePoint3d(r.real(17), r.real(27), r.real(37))));
  // Custom scale: paper height (41) over view height in the model (45). For example 41 = 100 and
  // 45 = 200 give 0.5.
  EXPECT_DOUBLE_EQ(viewport->customScale(), r.real(41) / r.real(45));
  EXPECT_EQ(viewport->number(), 2);
  EXPECT_TRUE(viewport->isOn());
  EXPECT_FALSE(viewport->isLocked());
  // It lies on the sheet, and its listing says so.
  const QJsonObject shown =
      FxObjectJson(viewport->objectId(), m_session.Database(), QString(), FxObjectReportOptions());
  bool paper = false;
  // A listing line labelled "Space" with the value "Paper space" shows that the viewport lies on
  // the sheet.
  for (const QJsonValue& line : shown.value("listing").toArray())
    paper |= line.toObject().value("label") == "Space" && line.toObject().value("value") == "Paper space";
  EXPECT_TRUE(paper);

  OdDbMlinePtr mline = first<OdDbMline>(records, "MLINE", &r);
  ASSERT_FALSE(mline.isNull());
  // Group 40 of the MLINE record is its scale.
  EXPECT_DOUBLE_EQ(mline->scale(), r.real(40));
  ASSERT_EQ(mline->numVertices(), 2);
  // The second vertex, in world coordinates.
  EXPECT_TRUE(mline->vertexAt(1).isEqualTo(OdGePoint3d(110, -10, 0)));
  // The style is found through the multiline, so it must resolve to the file's own MLINESTYLE.
  OdDbObjectPtr mlineStyle = mline->style().openObject();
  ASSERT_FALSE(OdDbMlineStyle::cast(mlineStyle.get()).isNull());
  // The file's STANDARD style: elements at 0.5 and -0.5.
  EXPECT_EQ(OdDbMlineStyle::cast(mlineStyle.get())->numElements(), 2);
  EXPECT_DOUBLE_EQ(OdDbMlineStyle::cast(mlineStyle.get())->elementOffset(1), -0.5);

  OdDbSubDMeshPtr mesh = first<OdDbSubDMesh>(records, "MESH", &r);
  ASSERT_FALSE(mesh.isNull());
  // Group 92 is the vertex count and group 91 the smoothing level, both read as numbers and
  // truncated to int.
  EXPECT_EQ(mesh->numOfVertices(), int(r.real(92)));
  EXPECT_EQ(mesh->smoothLevel(), int(r.real(91)));

  OdDbPdfReferencePtr pdf = first<OdDbPdfReference>(records, "PDFUNDERLAY", &r);
  ASSERT_FALSE(pdf.isNull());
  EXPECT_TRUE(pdf->position().isEqualTo(OdGePoint3d(r.real(10), r.real(20), r.real(30))));
  // Group 41 is the x scale and 281 the contrast.
  EXPECT_DOUBLE_EQ(pdf->scaleFactors().sx, r.real(41));
  EXPECT_EQ(int(pdf->contrast()), int(r.real(281)));
  // The underlay's definition sits among the objects; it names the source file and the item within
  // it.
  OdDbObjectPtr definition = pdf->definitionId().openObject();
  ASSERT_FALSE(OdDbPdfDefinition::cast(definition.get()).isNull());
  EXPECT_EQ(OdDbPdfDefinition::cast(definition.get())->getSourceFileName(), OdString(L".\\sample.pdf"));
  EXPECT_EQ(OdDbPdfDefinition::cast(definition.get())->getItemName(), OdString(L"1"));

  OdDbShapePtr shape = first<OdDbShape>(records, "SHAPE", &r);
  ASSERT_FALSE(shape.isNull());
  // The shape is named MYSHAPE and its size is group 40.
  EXPECT_EQ(shape->name(), OdString(L"MYSHAPE"));
  EXPECT_DOUBLE_EQ(shape->size(), r.real(40));
}

// A table whose record holds fewer cells than its rows and columns call for,
// or rows and columns that are no count, is not made (counted as skipped);
// the rest of the drawing reads.
TEST(DxfFiles, ATableWithoutAllItsCellsIsSkipped) {
  // Reads bytes straight into a database; the session here only loads the module, so the drawing's
  // classes exist.
  FxHostSession session;
  QString error;
  ASSERT_TRUE(session.LoadModule(FxDefaultModulePath(), &error));
  // The source bytes, into which the row and column counts of the table record are replaced one
  // case at a time.
  const QByteArray original = bytesOf(dataFile("drawings/ezdxf-table_simple.dxf"));
  // 3 rows of 3 cells, as the record says.
  const QByteArray counts = " 91\n        3\n 92\n        3";
  // The text occurs just once, so each replace below changes this table and nothing else.
  ASSERT_EQ(original.count(counts), 1);
  // Counts the cells do not fill: too many rows, too many columns, zero, negative and not a
  // number. Each must leave only the table unmade.
  const char* const kCounts[] = {
      " 91\n      300\n 92\n        3",  // more rows than cells
      " 91\n        3\n 92\n    40000",  // more columns than a table holds
      " 91\n        0\n 92\n        3",  // no rows
      " 91\n       -3\n 92\n        3",
      " 91\n    three\n 92\n        3",
  };
  for (const char* replacement : kCounts) {
    SCOPED_TRACE(replacement);
    QByteArray bytes = original;
    // A fresh copy for each case, so that no earlier case's change carries over.
    bytes.replace(counts, replacement);
    CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
    const FxDxfReport report = FxReadDxfBytes(bytes.toStdString(), db.get());
    // The file still reads without error and to its end; only the ACAD_TABLE is counted as
    // skipped, with its reason dropped once.
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(report.stopped, "");
    const std::map<std::string, int> kSkipped{{"ACAD_TABLE", 1}};
    EXPECT_EQ(report.skipped, kSkipped);
    EXPECT_EQ(report.dropped.count("ACAD_TABLE without all its cells"), 1u);
  }
}

// A millimetre drawing in decimal units, an inch drawing in architectural units.
TEST(DxfFiles, UnitsAreTheDrawings) {
  // INSUNITS and LUNITS as the file sets them, and the text of the first circle's Radius row.
  const struct {
    const char* file;
    int insunits, lunits;
    const char* radius;
  } kCases[] = {
      {"dxf_kinds_mm.dxf", 4, 2, "2.500"},
      {"dxf_inch_architectural.dxf", 1, 4, "1'-6\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    FxHostSession session;
    QString error;
    ASSERT_TRUE(session.LoadModule(FxDefaultModulePath(), &error));
    ASSERT_TRUE(session.OpenDxfDrawing(dataFile(c.file), &error)) << error.toStdString();
    EXPECT_EQ(session.Database()->getINSUNITS(), c.insunits);
    EXPECT_EQ(session.Database()->getLUNITS(), c.lunits);
    QString shown;
    // Takes the Radius row of the first circle only, since later circles are passed over once
    // `shown` is set.
    for (const OdDbObjectId& id : session.DxfReport().entities) {
      OdDbObjectPtr object = id.openObject();
      if (!OdDbCircle::cast(object.get()).isNull() && shown.isEmpty())
        for (const QJsonValue& row :
             FxObjectJson(id, session.Database(), QString(), FxObjectReportOptions()).value("properties").toArray())
          if (row.toObject().value("name").toString() == QLatin1String("Radius"))
            shown = row.toObject().value("text").toString();
    }
    EXPECT_EQ(shown.toStdString(), c.radius);
  }
}

// A file's handles win over those the drawing gave its own objects: the
// line takes handle 1 and the layer table that had it moves, still found.
TEST(DxfFiles, FileHandlesTakePrecedence) {
  FxHostSession session;
  QString error;
  ASSERT_TRUE(session.LoadModule(FxDefaultModulePath(), &error));
  // Two records claim handle 1: a LINE on layer Floor, which no table defines, and a CIRCLE after
  // it.
  const std::string file =
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n1\n8\nFloor\n10\n0\n20\n0\n30\n0\n11\n4\n21\n3\n31\n0\n"
      "0\nCIRCLE\n5\n1\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2\n0\nENDSEC\n0\nEOF\n";
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  const FxDxfReport report = FxReadDxfBytes(file, db.get());
  ASSERT_EQ(report.error, "");
  // Both objects are made; the clash does not drop the circle.
  ASSERT_EQ(report.entities.size(), 2u);
  // The first record to claim the handle keeps it.
  EXPECT_EQ(OdUInt64(report.entities[0].getHandle()), 1u);
  OdDbObjectPtr line = db->getOdDbObjectId(OdDbHandle(1)).openObject();
  ASSERT_FALSE(OdDbLine::cast(line.get()).isNull());
  // The line's end point is its 11/21/31, that is (4, 3, 0).
  EXPECT_TRUE(OdDbLine::cast(line.get())->endPoint().isEqualTo(OdGePoint3d(4, 3, 0)));
  // The second object with the same handle gets a new one.
  EXPECT_NE(OdUInt64(report.entities[1].getHandle()), 1u);
  // The renumbering is reported once under its own reason.
  EXPECT_EQ(report.dropped.at("duplicate handle (given a new one)"), 1);
  OdDbObjectPtr layers = db->getLayerTableId().openObject();
  ASSERT_FALSE(OdDbSymbolTable::cast(layers.get()).isNull());
  // The layer named by the line's group 8 exists after reading.
  EXPECT_FALSE(OdDbSymbolTable::cast(layers.get())->getAt(L"Floor").isNull());
  // The layer table may have held handle 1 before the file was read; whatever handle it holds now,
  // looking that handle up must give the table again.
  EXPECT_EQ(db->getOdDbObjectId(db->getLayerTableId().getHandle()), db->getLayerTableId());
}

// A drawing written here: its sections (each "0\nSECTION\n2\nNAME\n...0\nENDSEC\n"), then EOF.
struct InlineDrawing {
  // Declared first so that the module is loaded before `db` is made and the bytes are read.
  FxHostSession session;  // the module loaded: the drawing's classes registered
  CFxDatabasePtr db;
  FxDxfReport report;
  // `sections` must be whole sections, each ending in a newline; EOF is appended here.
  explicit InlineDrawing(const std::string& sections) {
    QString error;
    EXPECT_TRUE(session.LoadModule(FxDefaultModulePath(), &error)) << error.toStdString();
    db = CFxDatabasePtr(new CFxDatabase, kOdRxObjAttach);
    // Reads from memory, with no file on disk.
    report = FxReadDxfBytes(sections + "0\nEOF\n", db.get());
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(report.stopped, "");
  }
  // Opens the object at a handle and casts it to T. A missing object or one of another class adds
  // a failure with the handle in hex and returns an empty pointer.
  template <class T>
  OdSmartPtr<T> at(OdUInt64 handle) const {
    OdDbObjectPtr object = db->getOdDbObjectId(OdDbHandle(handle)).openObject();
    EXPECT_FALSE(T::cast(object.get()).isNull()) << std::hex << handle;
    return OdSmartPtr<T>(T::cast(object.get()));
  }
};

// Wraps a body in SECTION and ENDSEC; for example section("ENTITIES", "0\nLINE\n...\n") gives
// "0\nSECTION\n2\nENTITIES\n0\nLINE\n...\n0\nENDSEC\n". The body must end with a newline.
std::string section(const char* name, const std::string& body) {
  return std::string("0\nSECTION\n2\n") + name + "\n" + body + "0\nENDSEC\n";
}

// The text of one row of the object's palette.
std::string rowText(FxHostSession& session, const OdDbObjectId& id, const char* name) {
  for (const QJsonValue& row : FxObjectJson(id, session.Database(), QString(), FxObjectReportOptions()).value("properties").toArray())
    if (row.toObject().value("name").toString() == QLatin1String(name)) return row.toObject().value("text").toString().toStdString();
  ADD_FAILURE() << "no row " << name;
  return std::string();
}

// A DIMSTYLE record gives every variable by its group code, its text style,
// arrow blocks and linetype by their records' handles; a dimension's DSTYLE
// extended data overrides some of them on that dimension alone.
TEST(DxfDimensionStyles, RecordsKeepEveryVariableAndDimensionsTheirOverrides) {
  using Style = OdDbDimStyleTableRecord;
  // One dimension variable: its DIMSTYLE group code, the text written for it, the value expected
  // and the accessor on the style record that reads it back.
  const struct {
    int code;
    const char* value;
    double expected;
    double (*read)(const Style*);
  } kVariables[] = {
      {40, "2.0", 2.0, [](const Style* s) { return s->dimscale(); }},
      {41, "2.5", 2.5, [](const Style* s) { return s->dimasz(); }},
      {42, "0.625", 0.625, [](const Style* s) { return s->dimexo(); }},
      {43, "3.75", 3.75, [](const Style* s) { return s->dimdli(); }},
      {44, "1.25", 1.25, [](const Style* s) { return s->dimexe(); }},
      {45, "0.5", 0.5, [](const Style* s) { return s->dimrnd(); }},
      {46, "0.3", 0.3, [](const Style* s) { return s->dimdle(); }},
      {47, "0.01", 0.01, [](const Style* s) { return s->dimtp(); }},
      {48, "0.02", 0.02, [](const Style* s) { return s->dimtm(); }},
      {49, "1.5", 1.5, [](const Style* s) { return s->dimfxl(); }},
      {50, "30.0", OdaPI / 6, [](const Style* s) { return s->dimjogang(); }},  // degrees in the file
      {69, "2", 2, [](const Style* s) { return double(s->dimtfill()); }},
      {70, "5", 5, [](const Style* s) { return double(s->dimtfillclr().colorIndex()); }},  // after the flags
      {71, "1", 1, [](const Style* s) { return double(s->dimtol()); }},
      {72, "1", 1, [](const Style* s) { return double(s->dimlim()); }},
      {73, "0", 0, [](const Style* s) { return double(s->dimtih()); }},
      {74, "0", 0, [](const Style* s) { return double(s->dimtoh()); }},
      {75, "1", 1, [](const Style* s) { return double(s->dimse1()); }},
      {76, "1", 1, [](const Style* s) { return double(s->dimse2()); }},
      {77, "1", 1, [](const Style* s) { return double(s->dimtad()); }},
      {78, "8", 8, [](const Style* s) { return double(s->dimzin()); }},
      {79, "3", 3, [](const Style* s) { return double(s->dimazin()); }},
      {90, "1", 1, [](const Style* s) { return double(s->dimarcsym()); }},
      {140, "3.5", 3.5, [](const Style* s) { return s->dimtxt(); }},
      {141, "2.6", 2.6, [](const Style* s) { return s->dimcen(); }},
      {142, "0.7", 0.7, [](const Style* s) { return s->dimtsz(); }},
      {143, "0.0394", 0.0394, [](const Style* s) { return s->dimaltf(); }},
      {144, "2.0", 2.0, [](const Style* s) { return s->dimlfac(); }},
      {145, "0.4", 0.4, [](const Style* s) { return s->dimtvp(); }},
      {146, "0.8", 0.8, [](const Style* s) { return s->dimtfac(); }},
      {147, "0.6", 0.6, [](const Style* s) { return s->dimgap(); }},
      {148, "0.1", 0.1, [](const Style* s) { return s->dimaltrnd(); }},
      {170, "1", 1, [](const Style* s) { return double(s->dimalt()); }},
      {171, "3", 3, [](const Style* s) { return double(s->dimaltd()); }},
      {172, "1", 1, [](const Style* s) { return double(s->dimtofl()); }},
      {173, "1", 1, [](const Style* s) { return double(s->dimsah()); }},
      {174, "1", 1, [](const Style* s) { return double(s->dimtix()); }},
      {175, "1", 1, [](const Style* s) { return double(s->dimsoxd()); }},
      {176, "1", 1, [](const Style* s) { return double(s->dimclrd().colorIndex()); }},
      {177, "2", 2, [](const Style* s) { return double(s->dimclre().colorIndex()); }},
      {178, "3", 3, [](const Style* s) { return double(s->dimclrt().colorIndex()); }},
      {179, "2", 2, [](const Style* s) { return double(s->dimadec()); }},
      {271, "2", 2, [](const Style* s) { return double(s->dimdec()); }},
      {272, "3", 3, [](const Style* s) { return double(s->dimtdec()); }},
      {273, "4", 4, [](const Style* s) { return double(s->dimaltu()); }},
      {274, "5", 5, [](const Style* s) { return double(s->dimalttd()); }},
      {275, "1", 1, [](const Style* s) { return double(s->dimaunit()); }},
      {276, "2", 2, [](const Style* s) { return double(s->dimfrac()); }},
      {277, "4", 4, [](const Style* s) { return double(s->dimlunit()); }},
      {278, "44", 44, [](const Style* s) { return double(s->dimdsep()); }},
      {279, "2", 2, [](const Style* s) { return double(s->dimtmove()); }},
      {280, "3", 3, [](const Style* s) { return double(s->dimjust()); }},
      {281, "1", 1, [](const Style* s) { return double(s->dimsd1()); }},
      {282, "1", 1, [](const Style* s) { return double(s->dimsd2()); }},
      {283, "0", 0, [](const Style* s) { return double(s->dimtolj()); }},
      {284, "8", 8, [](const Style* s) { return double(s->dimtzin()); }},
      {285, "4", 4, [](const Style* s) { return double(s->dimaltz()); }},
      {286, "4", 4, [](const Style* s) { return double(s->dimalttz()); }},
      {288, "1", 1, [](const Style* s) { return double(s->dimupt()); }},
      {289, "2", 2, [](const Style* s) { return double(s->dimatfit()); }},
      {290, "1", 1, [](const Style* s) { return double(s->dimfxlon()); }},
      {371, "30", 30, [](const Style* s) { return double(s->dimlwd()); }},
      {372, "50", 50, [](const Style* s) { return double(s->dimlwe()); }},
  };
  // Handle 30 in group 105, the handle group of DIMSTYLE records. Group 3 is dimpost and 4
  // dimapost. Groups 340 to 345 name the text style (11), the leader arrow (1F), the arrow (20),
  // the first (1F) and second (20) arrows and the linetype (14), each by a handle the tables below
  // define.
  std::string record = "0\nDIMSTYLE\n105\n30\n100\nAcDbSymbolTableRecord\n100\nAcDbDimStyleTableRecord\n2\nNarrow\n70\n0\n"
                       "3\n<> mm\n4\n[]\n340\n11\n341\n1F\n342\n20\n343\n1F\n344\n20\n345\n14\n";
  // Appends every variable after the record's own flags group 70, so a second 70, the fill colour,
  // comes after the first.
  for (const auto& v : kVariables) record += std::to_string(v.code) + "\n" + v.value + "\n";
  // Defines what the handles point at: DASHED (14), the text style Notes (11) and the block
  // records TickA (1F) and TickB (20). The style Fixed holds its extension linetype (381 = handle
  // 14), whether the fixed length is on (383 = 1) and that length (378 = 0.75) in extended data.
  const std::string tables = section(
      "TABLES",
      "0\nTABLE\n2\nLTYPE\n0\nLTYPE\n5\n14\n2\nDASHED\n70\n0\n3\nDashes\n72\n65\n73\n0\n40\n0\n0\nENDTAB\n"
      "0\nTABLE\n2\nSTYLE\n0\nSTYLE\n5\n11\n2\nNotes\n70\n0\n40\n0\n41\n1\n50\n0\n71\n0\n42\n1\n3\narial.ttf\n4\n\n0\nENDTAB\n"
      "0\nTABLE\n2\nDIMSTYLE\n" + record +
      // AutoCAD keeps the linetypes and fixed extension lines in applications of their own.
      "0\nDIMSTYLE\n105\n31\n2\nFixed\n70\n0\n1001\nACAD_DSTYLE_DIM_EXT1_LINETYPE\n1070\n381\n1005\n14\n"
      "1001\nACAD_DSTYLE_DIMEXT_ENABLED\n1070\n383\n1070\n1\n1001\nACAD_DSTYLE_DIMEXT_LENGTH\n1070\n378\n1040\n0.75\n"
      "0\nENDTAB\n"
      "0\nTABLE\n2\nBLOCK_RECORD\n0\nBLOCK_RECORD\n5\n1F\n2\nTickA\n0\nBLOCK_RECORD\n5\n20\n2\nTickB\n0\nENDTAB\n");
  // The two arrow blocks the block records name; both are empty.
  const std::string blocks = section("BLOCKS",
                                     "0\nBLOCK\n8\n0\n2\nTickA\n70\n0\n10\n0\n20\n0\n30\n0\n3\nTickA\n0\nENDBLK\n"
                                     "0\nBLOCK\n8\n0\n2\nTickB\n70\n0\n10\n0\n20\n0\n30\n0\n3\nTickB\n0\nENDBLK\n");
  // An aligned dimension of the style, its arrow size, colour, first arrow
  // and suffix overridden.
  const std::string entities = section(
      "ENTITIES",
      "0\nDIMENSION\n5\n40\n8\n0\n2\n*D1\n10\n0\n20\n5\n30\n0\n11\n5\n21\n5\n31\n0\n70\n1\n3\nNarrow\n"
      "13\n0\n23\n0\n33\n0\n14\n10\n24\n0\n34\n0\n"
      "1001\nACAD\n1000\nDSTYLE\n1002\n{\n1070\n41\n1040\n0.5\n1070\n176\n1070\n6\n1070\n343\n1005\n20\n"
      "1070\n3\n1000\n<> cm\n1002\n}\n");
  // An aligned dimension (70 = 1) with handle 40 of style Narrow. Its DSTYLE extended data
  // overrides 41 (arrow size 0.5), 176 (line colour 6), 343 (first arrow: handle 20, TickB) and 3
  // (suffix "<> cm").
  const InlineDrawing d(tables + blocks + entities);
  // The message after << is built only when the check fails, so begin() is used only when the map
  // has an entry.
  EXPECT_TRUE(d.report.dropped.empty()) << d.report.dropped.begin()->first;

  // The table is opened in a scope of its own, and its pointer is let go before the style is
  // opened.
  OdDbObjectId styleId;
  {
    OdDbObjectPtr table = d.db->getDimStyleTableId().openObject();
    styleId = OdDbSymbolTable::cast(table.get())->getAt(L"Narrow");
  }
  OdDbObjectPtr opened = styleId.openObject();
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::cast(opened.get());
  ASSERT_FALSE(style.isNull());
  // Each variable read back within 1e-12; group 50's 30 degrees must come back as pi/6 radians.
  for (const auto& v : kVariables) EXPECT_NEAR(v.read(style.get()), v.expected, 1e-12) << "group " << v.code;
  EXPECT_EQ(style->dimpost(), OdString(L"<> mm"));
  EXPECT_EQ(style->dimapost(), OdString(L"[]"));
  // The name of the record an id opens, or an empty name when nothing opens.
  const auto nameOf = [](const OdDbObjectId& id) {
    OdDbObjectPtr record = id.openObject();
    return record.get() ? OdDbSymbolTableRecord::cast(record.get())->getName() : OdString();
  };
  EXPECT_EQ(nameOf(style->dimtxsty()), OdString(L"Notes"));
  EXPECT_EQ(nameOf(style->dimldrblk()), OdString(L"TickA"));
  EXPECT_EQ(nameOf(style->dimblk()), OdString(L"TickB"));
  EXPECT_EQ(nameOf(style->dimblk1()), OdString(L"TickA"));
  EXPECT_EQ(nameOf(style->dimblk2()), OdString(L"TickB"));
  EXPECT_EQ(nameOf(style->dimltype()), OdString(L"DASHED"));

  {
    OdDbObjectPtr table = d.db->getDimStyleTableId().openObject();
    // Fixed has no variable groups; its values come from its extended data alone.
    OdDbObjectPtr fixedRecord = OdDbSymbolTable::cast(table.get())->getAt(L"Fixed").openObject();
    OdDbDimStyleTableRecordPtr fixed = OdDbDimStyleTableRecord::cast(fixedRecord.get());
    ASSERT_FALSE(fixed.isNull());
    EXPECT_EQ(nameOf(fixed->dimltex1()), OdString(L"DASHED"));
    EXPECT_TRUE(fixed->dimfxlon());
    EXPECT_DOUBLE_EQ(fixed->dimfxl(), 0.75);
  }

  // The dimension with handle 0x40, whose record gave its handle as "40".
  OdDbDimensionPtr dimension = d.at<OdDbDimension>(0x40);
  ASSERT_FALSE(dimension.isNull());
  EXPECT_EQ(dimension->dimensionStyle(), styleId);
  EXPECT_DOUBLE_EQ(dimension->dimasz(), 0.5);
  EXPECT_EQ(dimension->dimclrd().colorIndex(), 6);
  // The override's handle 20 replaces the style's 1F for the first arrow.
  EXPECT_EQ(nameOf(dimension->dimblk1()), OdString(L"TickB"));
  EXPECT_EQ(dimension->dimpost(), OdString(L"<> cm"));
  // What the overrides leave is the style's.
  EXPECT_DOUBLE_EQ(dimension->dimtxt(), 3.5);
  EXPECT_EQ(nameOf(dimension->dimblk2()), OdString(L"TickB"));
}

// A dimension of the sample shows its style's arrow size and text height
// (ISO-25: 41 and 140 are 2.5), not the built-in 0.18.
TEST_F(DxfDrawing, DimensionsShowTheirStylesValues) {
  ASSERT_TRUE(open(dataFile("drawings/netdxf-sample.dxf")));
  // A dimension of the sample whose style is ISO-25.
  OdDbObjectPtr object = byHandle("9E6");
  OdDbDimensionPtr dimension = OdDbDimension::cast(object.get());
  ASSERT_FALSE(dimension.isNull());
  EXPECT_DOUBLE_EQ(dimension->dimasz(), 2.5);
  EXPECT_DOUBLE_EQ(dimension->dimtxt(), 2.5);
  EXPECT_DOUBLE_EQ(dimension->dimexo(), 0.625);
  // The palette row's text must read back as the same number.
  EXPECT_EQ(std::stod(rowText(m_session, dimension->objectId(), "Arrow size")), 2.5);
  EXPECT_EQ(std::stod(rowText(m_session, dimension->objectId(), "Text height")), 2.5);
}

// A dimension by two lines measures the angle between the two rays from
// their intersection that bound the sector of its arc point (16), as the
// file's measurement (42) says, whichever way the lines run.
TEST(DxfDimensionStyles, TwoLineAngularDimensionsMeasureTheSectorOfTheirArcPoint) {
  // The first line runs along x from 13 = (0, 0) to 14 = (10, 0); 11 = (3, 3) is the text point
  // and 70 = 2 makes a two-line angular dimension.
  const struct {
    const char* line2;  // 15 and 10, from the intersection or towards it
    const char* arc;    // 16
    const char* measurement;  // 42, in radians
  } kCases[] = {
      {"15\n0\n25\n0\n10\n10\n20\n10\n", "16\n5\n26\n2\n", "0.7853981633974483"},
      {"15\n0\n25\n0\n10\n10\n20\n10\n", "16\n-2\n26\n5\n", "2.356194490192345"},
      {"15\n0\n25\n0\n10\n10\n20\n10\n", "16\n-5\n26\n-2\n", "0.7853981633974483"},
      {"15\n0\n25\n0\n10\n10\n20\n10\n", "16\n2\n26\n-5\n", "2.356194490192345"},
      {"15\n10\n25\n10\n10\n5\n20\n5\n", "16\n-2\n26\n5\n", "2.356194490192345"},
      {"15\n10\n25\n10\n10\n5\n20\n5\n", "16\n5\n26\n2\n", "0.7853981633974483"},
  };
  std::string entities;
  // Handles 0x50 to 0x55, one for each case in order.
  int handle = 0x50;
  for (const auto& c : kCases) {
    char hex[8];
    // Upper-case hex without leading zeros, so 0x50 is written as "50".
    std::snprintf(hex, sizeof hex, "%X", handle++);
    // Group 42 is written as the file's measurement, and the object must report the sector angle
    // that agrees with it.
    entities += std::string("0\nDIMENSION\n5\n") + hex + "\n8\n0\n2\n*D2\n" + c.line2 + "11\n3\n21\n3\n70\n2\n42\n" +
                c.measurement + "\n13\n0\n23\n0\n14\n10\n24\n0\n" + c.arc;
  }
  const InlineDrawing d(section("ENTITIES", entities));
  for (int i = 0; i < int(std::size(kCases)); ++i) {
    SCOPED_TRACE(i);
    // The i-th case is found at 0x50 + i.
    OdDb2LineAngularDimensionPtr dimension = d.at<OdDb2LineAngularDimension>(OdUInt64(0x50 + i));
    ASSERT_FALSE(dimension.isNull());
    EXPECT_NEAR(dimension->getMeasurement(), std::stod(kCases[i].measurement), 1e-12);
  }
}

// A multiline text with an embedded object keeps its own height,
// attachment, rotation and width (the sample's text 273: 7.5, top left, 0,
// 80), not the embedded object's.
TEST_F(DxfDrawing, MultilineTextsKeepTheirOwnGroups) {
  ASSERT_TRUE(open(dataFile("drawings/netdxf-sample.dxf")));
  // A multiline text of the sample that embeds an object.
  OdDbObjectPtr object = byHandle("273");
  OdDbMTextPtr text = OdDbMText::cast(object.get());
  ASSERT_FALSE(text.isNull());
  EXPECT_DOUBLE_EQ(text->textHeight(), 7.5);
  // Height 7.5, top-left attachment, rotation 0 and width 80.
  EXPECT_EQ(text->attachment(), OdDbMText::kTopLeft);
  EXPECT_DOUBLE_EQ(text->rotation(), 0.0);
  EXPECT_DOUBLE_EQ(text->width(), 80.0);
}

// A multiline text's rotation is 50 in degrees, or its direction (11)
// where it has one.
TEST(DxfTexts, MultilineTextRotationIsInDegreesOrByItsDirection) {
  // The extra groups of each MTEXT, and its rotation in degrees as expected.
  const struct {
    const char* groups;
    double degrees;
  } kCases[] = {
      {"50\n30\n", 30},
      {"50\n-90\n", 270},
      {"50\n30\n11\n0\n21\n1\n31\n0\n", 90},
      {"11\n-1\n21\n-1\n31\n0\n", 225},
  };
  std::string entities;
  // std::to_string(60 + i) writes decimal digits such as "60", which the file reads as hex, so the
  // objects lie at 0x60 + i. Height 2 and attachment 1 (top left) are the same for each case.
  for (std::size_t i = 0; i < std::size(kCases); ++i)
    entities += "0\nMTEXT\n5\n" + std::to_string(60 + i) + "\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2\n71\n1\n1\nText\n" +
                kCases[i].groups;
  const InlineDrawing d(section("ENTITIES", entities));
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    SCOPED_TRACE(kCases[i].groups);
    // The handle written as "60" is 0x60, hence 0x60 + i.
    OdDbMTextPtr t = d.at<OdDbMText>(0x60 + i);
    ASSERT_FALSE(t.isNull());
    EXPECT_NEAR(t->rotation(), kCases[i].degrees * OdaPI / 180, 1e-12);
  }
}

// An elliptic arc's 41 and 42 are parameters: its points are centre +
// major cos(t) + minor sin(t), the minor axis the normal x major scaled by
// the ratio (40). A ratio above 1 gives the same points, the axes swapped.
TEST(DxfGeometry, EllipseArcsTakeTheirParameters) {
  // Major axis (mx, my) from the centre (1, 2), axis ratio, and start and end parameters.
  const struct {
    double mx, my, ratio, start, end;
  } kCases[] = {
      {10, 0, 0.5, 0.0, OdaPI / 2},
      {10, 0, 0.25, 1.0, 4.0},
      {0, 8, 0.5, 5.0, 1.0},
      {10, 0, 2.0, 0.0, OdaPI / 2},
      {6, 6, 3.0, 1.0, 2.5},
      {10, 0, 0.5, 0.0, 2 * OdaPI},
  };
  std::string entities;
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const auto& c = kCases[i];
    // Handles "70" to "75", read as hex 0x70 onwards. std::to_string writes six decimals, so 0.25
    // becomes "0.250000" and pi/2 becomes "1.570796".
    entities += "0\nELLIPSE\n5\n" + std::to_string(70 + i) + "\n8\n0\n10\n1\n20\n2\n30\n0\n11\n" + std::to_string(c.mx) +
                "\n21\n" + std::to_string(c.my) + "\n31\n0\n40\n" + std::to_string(c.ratio) + "\n41\n" +
                std::to_string(c.start) + "\n42\n" + std::to_string(c.end) + "\n";
  }
  const InlineDrawing d(section("ENTITIES", entities));
  // The swap is reported once for each ellipse whose ratio is above 1, that is twice.
  EXPECT_EQ(d.report.dropped.at("ELLIPSE axes as written (axis ratio above 1: swapped)"), 2);
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const auto& c = kCases[i];
    SCOPED_TRACE(i);
    OdDbEllipsePtr e = d.at<OdDbEllipse>(0x70 + i);
    ASSERT_FALSE(e.isNull());
    // The values as the file writes them (six digits).
    const double mx = std::stod(std::to_string(c.mx)), my = std::stod(std::to_string(c.my));
    const double ratio = std::stod(std::to_string(c.ratio));
    const double start = std::stod(std::to_string(c.start)), end = std::stod(std::to_string(c.end));
    // A point at parameter t: centre (1, 2), plus the major axis times cos t, plus the minor axis
    // times sin t. The minor axis is z x (mx, my) = (-my, mx) scaled by the ratio. For case 0 at
    // pi/2 this gives about (1, 7).
    const auto at = [&](double t) {
      return OdGePoint3d(1 + mx * std::cos(t) - ratio * my * std::sin(t), 2 + my * std::cos(t) + ratio * mx * std::sin(t), 0);
    };
    OdGePoint3d p;
    e->getStartPoint(p);
    EXPECT_TRUE(p.isEqualTo(at(start), OdGeTol(1e-9))) << p.x << " " << p.y;
    e->getEndPoint(p);
    EXPECT_TRUE(p.isEqualTo(at(end), OdGeTol(1e-9))) << p.x << " " << p.y;
    // After a swap the longer axis becomes the major one: for mx = 10 and ratio 2 its length is 10
    // * 2 = 20.
    EXPECT_NEAR(e->majorAxis().length(), std::hypot(mx, my) * std::max(1.0, ratio), 1e-9);
    // After the swap the ratio is at most 1 and both angles lie within one turn.
    EXPECT_LE(e->radiusRatio(), 1.0);
    EXPECT_GE(e->startAngle(), 0.0);
    EXPECT_LE(e->endAngle(), 2 * OdaPI);
  }
}

// Heavy polylines: an open 2D one's area closes with a straight chord, as
// the light polyline with the same vertices and bulges does; a curve- or
// spline-fitted one keeps the file's vertices, their kinds and handles.
TEST(DxfGeometry, HeavyPolylinesKeepTheFilesVertices) {
  // Vertices (0, 0), (10, 0) with bulge 1, and (10, 10) with bulge 1. The last bulge would shape
  // only a closing segment, which an open polyline lacks.
  const std::string vertices[] = {"10\n0\n20\n0\n", "10\n10\n20\n0\n42\n1\n", "10\n10\n20\n10\n42\n1\n"};
  // A light polyline with 3 vertices (90) and open (70 = 0), at handle 0x80.
  std::string entities = "0\nLWPOLYLINE\n5\n80\n8\n0\n90\n3\n70\n0\n";
  for (const std::string& v : vertices) entities += v;
  // The same vertices as a heavy 2D polyline at 0x81. Group 66 = 1 says vertices follow, and they
  // end at SEQEND.
  entities += "0\nPOLYLINE\n5\n81\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n70\n0\n";
  for (const std::string& v : vertices) entities += "0\nVERTEX\n8\n0\n" + v;
  entities += "0\nSEQEND\n8\n0\n";
  // Fitted polylines with the vertices their writer made: a cubic spline fit
  // (frame 16, fit vertices 8), a curve fit (fit vertices 1), a 3D
  // quadratic spline fit (32 with 16 or 8).
  struct Vertex {
    // Handle, group 70 flags and position of each VERTEX record.
    OdUInt64 handle;
    int flags;
    double x, y;
  };
  const struct {
    OdUInt64 handle;
    const char* groups;
    int type;
    std::vector<Vertex> vertices;
  } kFitted[] = {
      {0x90, "70\n4\n75\n6\n", OdDb::k2dCubicSplinePoly,
       {{0x91, 8, 0, 0}, {0x92, 8, 2.5, 1.8}, {0x93, 8, 5, 2.1}, {0x94, 8, 8, 0.4}, {0x95, 16, 0, 0}, {0x96, 16, 4, 4},
        {0x97, 16, 8, 0}}},
      {0xA0, "70\n2\n", OdDb::k2dFitCurvePoly, {{0xA1, 0, 0, 0}, {0xA2, 1, 1, 1.5}, {0xA3, 0, 3, 2}}},
      {0xB0, "70\n12\n75\n5\n", OdDb::k3dQuadSplinePoly,
       {{0xB1, 40, 0, 0}, {0xB2, 40, 2, 1.5}, {0xB3, 40, 4, 0}, {0xB4, 48, 0, 0}, {0xB5, 48, 2, 3}, {0xB6, 48, 4, 0}}},
  };
  // Upper-case hex without leading zeros; for example 0xA0 gives "A0".
  const auto hex = [](OdUInt64 handle) {
    char text[20];
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(handle));
    return std::string(text);
  };
  for (const auto& f : kFitted) {
    // Each fitted polyline starts at the origin and has its vertices follow (66 = 1), then takes
    // its own 70 and 75.
    entities += "0\nPOLYLINE\n5\n" + hex(f.handle) + "\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n" + f.groups;
    for (const Vertex& v : f.vertices)
      entities += "0\nVERTEX\n5\n" + hex(v.handle) + "\n8\n0\n10\n" + std::to_string(v.x) + "\n20\n" +
                  std::to_string(v.y) + "\n30\n0\n70\n" + std::to_string(v.flags) + "\n";
    entities += "0\nSEQEND\n8\n0\n";
  }
  const InlineDrawing d(section("ENTITIES", entities));

  // The bulge from (10, 0) to (10, 10) turns counter-clockwise about (10, 5), so it swings through
  // (15, 5), outside the triangle.
  double light = 0, heavy = 0;
  d.at<OdDbPolyline>(0x80)->getArea(light);
  d.at<OdDb2dPolyline>(0x81)->getArea(heavy);
  EXPECT_NEAR(light, 50 + 12.5 * OdaPI, 1e-9);  // the triangle and the half disc on its bulged side
  // The heavy polyline must close its open end with the same straight chord and so give the same
  // area.
  EXPECT_NEAR(heavy, light, 1e-9);

  for (const auto& f : kFitted) {
    SCOPED_TRACE(hex(f.handle));
    // A 2D or a 3D polyline, depending on the 70 flags; exactly one of the casts succeeds.
    OdDbObjectPtr object = d.db->getOdDbObjectId(OdDbHandle(f.handle)).openObject();
    OdDb2dPolylinePtr flat = OdDb2dPolyline::cast(object.get());
    OdDb3dPolylinePtr spatial = OdDb3dPolyline::cast(object.get());
    ASSERT_TRUE(flat.get() || spatial.get());
    EXPECT_EQ(flat.get() ? int(flat->polyType()) : int(spatial->polyType()), f.type);
    std::size_t i = 0;
    // Walks the vertices in order, fit vertices included. `i` indexes the expected list, so no
    // vertex may be dropped, added or reordered.
    for (OdDbObjectIteratorPtr it = flat.get() ? flat->vertexIterator() : spatial->vertexIterator(); !it->done();
         it->step(), ++i) {
      ASSERT_LT(i, f.vertices.size());
      const Vertex& expected = f.vertices[i];
      // Each vertex keeps the handle of its own VERTEX record.
      EXPECT_EQ(OdUInt64(it->objectId().getHandle()), expected.handle);
      OdDbObjectPtr opened = it->objectId().openObject();
      if (OdDb2dVertex* v = OdDb2dVertex::cast(opened.get()).get()) {
        EXPECT_TRUE(v->position().isEqualTo(OdGePoint3d(expected.x, expected.y, 0)));
        // Flags are checked from the highest bit down: 16 gives a control vertex, then 8 a spline
        // fit vertex, then 1 a curve fit vertex, and otherwise a plain vertex. For example 8 gives
        // k2dSplineFitVertex.
        EXPECT_EQ(v->vertexType(), expected.flags & 16  ? OdDb::k2dSplineCtlVertex
                                   : expected.flags & 8 ? OdDb::k2dSplineFitVertex
                                   : expected.flags & 1 ? OdDb::k2dCurveFitVertex
                                                        : OdDb::k2dVertex);
      } else {
        OdDb3dPolylineVertex* w = OdDb3dPolylineVertex::cast(opened.get()).get();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->position().isEqualTo(OdGePoint3d(expected.x, expected.y, 0)));
        // 48 includes 16 and gives a control vertex; 40 gives a fit vertex.
        EXPECT_EQ(w->vertexType(), expected.flags & 16 ? OdDb::k3dControlVertex : OdDb::k3dFitVertex);
      }
    }
    // The walk must have reached the end of the list, so no listed vertex is missing.
    EXPECT_EQ(i, f.vertices.size());
  }
}

// An insert's rotation is kept within a turn.
TEST(DxfGeometry, InsertRotationIsWithinATurn) {
  // Rotation as written and as expected within [0, 360): 400 becomes 40, -30 becomes 330 and 720
  // becomes 0.
  const struct {
    const char* rotation;
    double degrees;
  } kCases[] = {{"400", 40}, {"-30", 330}, {"720", 0}, {"359.5", 359.5}};
  std::string entities;
  // Handles "100" to "103" in decimal text, read as hex 0x100 onwards.
  for (std::size_t i = 0; i < std::size(kCases); ++i)
    entities += "0\nINSERT\n5\n" + std::to_string(100 + i) + "\n8\n0\n2\nMark\n10\n0\n20\n0\n30\n0\n50\n" +
                kCases[i].rotation + "\n";
  // The block Mark must exist, since every insert refers to it by name.
  const InlineDrawing d(section("BLOCKS", "0\nBLOCK\n8\n0\n2\nMark\n70\n0\n10\n0\n20\n0\n30\n0\n0\nENDBLK\n") +
                        section("ENTITIES", entities));
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    SCOPED_TRACE(kCases[i].rotation);
    EXPECT_NEAR(d.at<OdDbBlockReference>(0x100 + i)->rotation(), kCases[i].degrees * OdaPI / 180, 1e-12);
  }
}

// A text longer than a line dxflib reads, outside what the reader maps (a
// field's value among the objects) or inside it, is cut and counted; the
// file reads whole. A name or number that long is no DXF at all.
TEST(DxfFiles, LongTextsAreCutAndCounted) {
  // 5000 characters, far past the 1021 one value may have.
  const std::string longText(5000, 'F');
  // A LINE before and after a long TEXT, and among the objects a FIELD with two long values. The
  // reader must stay in step with the groups past each long value.
  const InlineDrawing d(section("ENTITIES", "0\nLINE\n5\n20\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"
                                            "0\nTEXT\n5\n21\n8\n0\n10\n0\n20\n0\n40\n1\n1\n" + longText + "\n"
                                            "0\nLINE\n5\n22\n8\n0\n10\n0\n20\n0\n11\n2\n21\n2\n") +
                        section("OBJECTS", "0\nFIELD\n5\n30\n100\nAcDbField\n1\n" + longText + "\n2\n" + longText +
                                               "\n0\nDICTIONARY\n5\n31\n"));
  // All three entities are made.
  EXPECT_EQ(d.report.entities.size(), 3u);
  // The FIELD's 1 and 2 are each cut, which counts 2; the TEXT's 1 counts 1.
  EXPECT_EQ(d.report.dropped.at("FIELD text longer than 1021 characters (cut)"), 2);
  EXPECT_EQ(d.report.dropped.at("TEXT text longer than 1021 characters (cut)"), 1);
  // The text keeps the first 1021 characters.
  EXPECT_EQ(d.at<OdDbText>(0x21)->textString(), OdString(std::wstring(1021, L'F').c_str()));
  // The LINE after the long text reads its own end point (2, 2), so no part of the cut value was
  // taken as groups.
  EXPECT_TRUE(d.at<OdDbLine>(0x22)->endPoint().isEqualTo(OdGePoint3d(2, 2, 0)));
  // Right at the limit, with either line end, the value reads whole.
  for (const char* end : {"\n", "\r\n"}) {
    std::string file = "0\nSECTION\n2\nENTITIES\n0\nTEXT\n5\n21\n8\n0\n10\n0\n20\n0\n40\n1\n1\n" + std::string(1021, 'x') +
                       "\n0\nLINE\n5\n22\n8\n0\n10\n0\n20\n0\n11\n2\n21\n2\n0\nENDSEC\n0\nEOF\n";
    // After each replacement the next search starts past the end just written, so an inserted
    // "\r\n" is not found again and replaced twice.
    for (std::size_t at = file.find('\n'); at != std::string::npos; at = file.find('\n', at + std::strlen(end)))
      file.replace(at, 1, end);
    CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
    const FxDxfReport report = FxReadDxfBytes(file, db.get());
    EXPECT_EQ(report.stopped, "");
    // Both objects are made and nothing is dropped or cut.
    EXPECT_EQ(report.entities.size(), 2u) << std::strlen(end);
    EXPECT_TRUE(report.dropped.empty());
  }
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  // The value of a number group (10) that is too long is no text to cut; the read fails with an
  // error that names its length.
  EXPECT_NE(FxReadDxfBytes("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n" + std::string(1100, '1') + "\n0\nENDSEC\n0\nEOF\n",
                           db.get()).error.find("value of 1100 characters"), std::string::npos);
}

// Every check of a broken file names the first fault, with its line, as it
// did when the file was checked in passes of its own: binary data anywhere
// first, then the groups, then the sections and counts.
TEST(DxfFiles, EachFaultIsNamedWithItsLine) {
  // A number value of 1100 characters, past the limit.
  const std::string longNumber(1100, '1');
  const struct {
    std::string file;
    const char* error;  // "" when the file reads
  } kCases[] = {
      {"0\nSECTION\n2\nENTITIES\nten\nLINE\n8\n0\n1\nA\x01" "B\n0\nENDSEC\n0\nEOF\n", "binary data at line 10, not a text DXF file"},
      {"\x01" "0\nSECTION\n", "binary data at line 1, not a text DXF file"},
      {"0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n" + longNumber + "\n1\n\x02\n0\nENDSEC\n0\nEOF\n",
       "binary data at line 10, not a text DXF file"},
      {"0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n" + longNumber + "\n0\nENDSEC\n0\nEOF\n",
       "value of 1100 characters at line 8 (at most 1021)"},
      {"0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n4\n10\n0\n0\nENDSEC\n0\nEOF\n", ""},
      {"0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n5\n10\n0\n0\nENDSEC\n0\nEOF\n",
       "group 90 of LWPOLYLINE at line 7 counts 5 items, more than the file holds"},
      {"0\nSECTION\n2\nBLOCKS\n0\nHATCH\n91\n1x\n0\nENDSEC\n0\nEOF\n", "group 91 of HATCH at line 7 is not a number"},
      {"0\nSECTION\n0\nENDSEC\n0\nEOF\n", "section without a name at line 1"},
      {"0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nLINE\n0\nEOF\n", "\"LINE\" outside a section at line 7"},
      {"0\nSECTION\n2\nENTITIES\n0\nLINE\n0\nSECTION\n2\nX\n0\nENDSEC\n0\nEOF\n",
       "truncated: the ENTITIES section is not closed before \"SECTION\" at line 7"},
      {"0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n", "truncated inside the ENTITIES section (after line 8)"},
      {"0\nSECTION\n2\nENTITIES\n0\nENDSEC\n", "truncated: no EOF after the last section"},
      {"0\nSECTION\n2\nENTITIES\n0\nLINE\n8", "truncated: group code 8 at line 7 has no value"},
      {"0\nSECTION\n2\nENTITIES\n1072\nx\n0\nENDSEC\n0\nEOF\n", "group code 1072 does not exist at line 5"},
      {"999\ncomment\n2\nHEADER\n", "not a DXF file (it does not begin with a SECTION)"},
      {"  0  \r\nSECTION\r\n  2\r\nENTITIES\r\n  1O\r\nx\r\n", "group code \"  1O\" is not a number at line 5"},
      {"0\r\nSECTION\r\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n5\r\n 2A \r\n8\r\n0\r\n10\r\n1\r\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n", ""},
  };
  // Registers the drawing's classes once for every case.
  FxHostSession session;  // the drawing's classes registered
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file.substr(0, 80));
    CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
    // The error must be exactly the text given, and empty for a file that reads.
    EXPECT_EQ(FxReadDxfBytes(c.file, db.get()).error, c.error);
  }
}

// The groups the one split of a file hands to dxflib and to the reader are
// those dxflib reads from the file itself: the same codes and the same
// values, line ends, blanks and all.
TEST(DxfFiles, GroupsAreThoseDxflibReadsFromTheFile) {
  // Records every code and value that dxflib passes on, in order.
  struct Recorder : DL_CreationAdapter {
    std::vector<std::pair<int, std::string>> groups;
    void processCodeValuePair(unsigned int code, const std::string& value) override {
      groups.emplace_back(int(code), value);
    }
  };
  std::vector<QString> files;
  // Every DXF of the data and its drawings folder, apart from the binary one, which is no text
  // file to split.
  for (const QString& dir : {kData, kData + QStringLiteral("/drawings")})
    for (const QString& name : QDir(dir).entryList({QStringLiteral("*.dxf")}, QDir::Files))
      if (name != QLatin1String("dxf_binary.dxf")) files.push_back(dir + '/' + name);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Edge files: blanks and tabs around codes and values, "\r\r" ends, a comment code 999 with an
  // empty value line, no newline at the end, and a UTF-8 text with a \U+ escape.
  const char* const kEdges[] = {
      "  0 \r\nSECTION\r\n  2\r\n ENTITIES \r\n0\n  LINE \r\r\n8\n  lay er\t \r\n10\n 1.5 \n11\n\t2.5x\r\n 999 \n\n"
      "0\nENDSEC\n0\nEOF",
      "0\nSECTION\n2\nENTITIES\n0\nTEXT\n1\n\xC3\xA9t\xC3\xA9 \\U+00E9\r\n0\nENDSEC\n0\nEOF\n",
  };
  for (std::size_t i = 0; i < std::size(kEdges); ++i) {
    // Written into the temporary folder and checked like the other files.
    files.push_back(dir.filePath(QStringLiteral("edge%1.dxf").arg(i)));
    QFile edge(files.back());
    ASSERT_TRUE(edge.open(QIODevice::WriteOnly));
    edge.write(kEdges[i]);
  }
  for (const QString& path : files) {
    SCOPED_TRACE(path.toStdString());
    Recorder dxflib;
    // dxflib reads the file by path; encodeName gives the name in the encoding of the local file
    // system.
    ASSERT_TRUE(DL_Dxf().in(QFile::encodeName(path).toStdString(), &dxflib));
    const QByteArray bytes = bytesOf(path);
    // The reader's own split of the same bytes.
    const FxDxfScan scan = FxScanDxf(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    ASSERT_EQ(scan.error, "");
    // A text longer than a line dxflib reads goes on in its next line when
    // dxflib reads the file; the split cuts it (LongTextsAreCutAndCounted).
    if (!scan.cut.empty()) continue;
    // Same number of groups, then the same code and value at each position, blanks and line-end
    // bytes included.
    ASSERT_EQ(scan.groups.size(), dxflib.groups.size());
    for (std::size_t g = 0; g < scan.groups.size(); ++g) {
      ASSERT_EQ(scan.groups[g].code, dxflib.groups[g].first) << g;
      ASSERT_EQ(scan.groups[g].value(), dxflib.groups[g].second) << g;
    }
  }
}

// --progress says on stderr how far reading and showing have come; what is
// shown does not change.
TEST(FxhostDrawing, ProgressGoesToStandardError) {
  const QString file = dataFile("dxf_kinds_mm.dxf");
  // Both in JSON and in the plain listing with a limit of 0.
  for (const char* format : {"--json", "--limit=0"}) {
    SCOPED_TRACE(format);
    const fxtest::HostRun plain = fxtest::fxhost({"--drawing", file, format});
    const fxtest::HostRun told = fxtest::fxhost({"--drawing", file, format, "--progress"});
    ASSERT_EQ(told.exitCode, 0) << told.err.toStdString();
    // Standard output must match byte for byte with and without --progress.
    EXPECT_EQ(told.out, plain.out);
    // The progress lines come after whatever stderr says without them.
    EXPECT_TRUE(told.err.startsWith(plain.err)) << told.err.toStdString();
    const QString said = QString::fromUtf8(told.err.mid(plain.err.size()));
    // For example "fxhost: reading /path/dxf_kinds_mm.dxf 100% (0.3 s)"; MultilineOption lets ^
    // and $ match on each line of stderr.
    EXPECT_TRUE(said.contains(QRegularExpression("^fxhost: reading .*dxf_kinds_mm.dxf 100% \\(\\d+\\.\\d s\\)$",
                                                 QRegularExpression::MultilineOption)))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QRegularExpression("^fxhost: showing \\d+ objects 100% \\(\\d+\\.\\d s\\)$",
                                                 QRegularExpression::MultilineOption)))
        << said.toStdString();
  }
}

// Multileaders are objects with their General properties; their content is
// counted as not kept. (The drawing keeps them in its *Paper_Space and
// *Model_Space blocks: 7878 on layer FG-Dtl-Dim, colour by layer.)
TEST_F(DxfDrawing, MultileadersAreObjectsWithTheirGeneralProperties) {
  ASSERT_TRUE(open(dataFile("drawings/dxfparser-blocks.dxf")));
  // Multileaders inside blocks are made, not counted as skipped.
  EXPECT_EQ(report().skippedInBlocks.count("MULTILEADER"), 0u);
  // The content of each of the four multileaders is counted as dropped.
  EXPECT_EQ(report().dropped.at("MULTILEADER content (text or block, leaders, arrows)"), 4);
  OdDbObjectPtr object = byHandle("7878");
  OdDbMLeaderPtr leader = OdDbMLeader::cast(object.get());
  ASSERT_FALSE(leader.isNull());
  OdDbObjectPtr layer = leader->layerId().openObject();
  EXPECT_EQ(OdDbSymbolTableRecord::cast(layer.get())->getName(), OdString(L"FG-Dtl-Dim"));
  EXPECT_TRUE(leader->color().isByLayer());
  // The palette's Layer row shows the same layer name the object holds.
  EXPECT_EQ(rowText(m_session, leader->objectId(), "Layer"), "FG-Dtl-Dim");
  const QJsonObject shown = FxObjectJson(leader->objectId(), m_session.Database(), QString(), FxObjectReportOptions());
  EXPECT_FALSE(shown.contains("error"));
  EXPECT_FALSE(shown.value("listing").toArray().isEmpty());
}

// fxhost reads the file for every command; the skipped kinds go to stderr
// and into the JSON.
using fxtest::fxhost;
using fxtest::HostRun;

TEST(FxhostDrawing, EveryCommandWorksOnADxfFile) {
  const QString file = dataFile("dxf_kinds_mm.dxf");
  const std::vector<Record> records = entitiesOf(file);
  // The handle of the first CIRCLE record, which each command below acts on.
  std::string circle;
  for (const Record& r : records)
    if (r.name == "CIRCLE" && circle.empty()) circle = r.text(5);
  const QString handle = QString::fromStdString(circle);

  const HostRun shown = fxhost({"--drawing", file, "--json"});
  ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
  const QJsonObject report = QJsonDocument::fromJson(shown.out).object();
  // The kinds fixture skips nothing, so neither the JSON nor stderr mentions anything skipped.
  EXPECT_TRUE(report.value("skipped").toObject().isEmpty());
  EXPECT_FALSE(shown.err.contains("skipped")) << shown.err.toStdString();
  // A sheet's overall viewport is no object to pick: counted as skipped.
  const HostRun sample = fxhost({"--drawing", dataFile("drawings/netdxf-sample.dxf"), "list", "--json"});
  ASSERT_EQ(sample.exitCode, 0) << sample.err.toStdString();
  EXPECT_EQ(QJsonDocument::fromJson(sample.out).object().value("skipped").toObject().value("VIEWPORT").toInt(), 1);
  EXPECT_TRUE(sample.err.contains("skipped: 1 VIEWPORT\n")) << sample.err.toStdString();
  bool found = false;
  // The circle must be among the objects shown.
  for (const QJsonValue& o : report.value("objects").toArray()) found |= o.toObject().value("handle").toString() == handle;
  EXPECT_TRUE(found);

  // Each command's arguments after --drawing, and a text that its stdout must contain.
  const struct {
    QStringList args;
    const char* expected;  // in stdout
  } kCases[] = {
      {{"list", "--limit", "3"}, "Handle"},
      {{"show", handle}, "Radius"},
      {{"set", handle, "Radius", "4"}, "Radius"},
      {{"classes"}, "OdDbCircle"},
      {{"--select", "OdDbCircle"}, "Radius"},
      {{"--select", "all", "--json"}, "\"skipped\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    // Each run reads the file anew and must exit with 0.
    const HostRun run = fxhost(QStringList{"--drawing", file} + c.args);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(c.expected)) << run.out.left(2000).toStdString();
  }
}

// Broken files: one line naming the file and what is wrong, exit code 4.
TEST(FxhostDrawing, BrokenFilesAreRefusedWithExitCodeFour) {
  // A valid inch file from which the broken cases are made.
  const QByteArray good = bytesOf(dataFile("dxf_inch_architectural.dxf"));
  std::vector<std::pair<std::string, QByteArray>> cases{
      {"empty", QByteArray()},
      {"not DXF", QByteArray("\x89PNG\r\n\x1a\n not a drawing at all")},
      {"plain text", QByteArray("hello\nworld\n")},
      {"binary DXF", bytesOf(dataFile("dxf_binary.dxf"))},
      {"no EOF", good.left(good.lastIndexOf("EOF"))},
      {"code not a number", QByteArray(good).replace("\n 10\n", "\nten\n")},
      {"value too long", QByteArray(good).replace("\nLINE\n", "\nLINE\n  5\n" + QByteArray(5000, 'A') + "\n")},
      {"huge count", QByteArray(good).replace(
                         "\n  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS",
                         "\n  0\nLWPOLYLINE\n  5\nFFFF\n 90\n2147483648\n 10\n0\n 20\n0\n  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS")},
      {"negative count", QByteArray(good).replace(
                             "\n  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS",
                             "\n  0\nSPLINE\n  5\nFFFF\n 73\n-5\n  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS")},
      {"a code without its value", good.left(good.indexOf("\nLINE\n")) + "\n  0\nLINE\n  8"},
  };
  // Cut inside every section and right after each one.
  for (int at = good.indexOf("SECTION"); at >= 0; at = good.indexOf("SECTION", at + 1)) {
    cases.push_back({"cut after " + std::to_string(at), good.left(at + 40)});
    const int end = good.indexOf("ENDSEC", at);
    // Only an ENDSEC after this SECTION gives a second cut.
    if (end > 0) cases.push_back({"cut at the end of a section at " + std::to_string(end), good.left(end + 6)});
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    // Each case overwrites the same file; Truncate drops the bytes of the longer case before it.
    const QString path = dir.filePath(QStringLiteral("broken.dxf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.second);
    file.close();
    const HostRun run = fxhost({"--drawing", path, "list"});
    // Exit code 4 for every broken file.
    EXPECT_EQ(run.exitCode, 4) << run.out.left(500).toStdString() << run.err.toStdString();
    // The single error line starts with "fxhost: " and the file's path.
    EXPECT_TRUE(run.err.startsWith("fxhost: " + path.toUtf8() + ": ")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    // Nothing is written to stdout once the file is refused.
    EXPECT_TRUE(run.out.isEmpty());
  }
  // A file that is not there is the same.
  const HostRun missing = fxhost({"--drawing", dir.filePath(QStringLiteral("none.dwg"))});
  // A missing file also exits with 4, and its line says so.
  EXPECT_EQ(missing.exitCode, 4);
  EXPECT_TRUE(missing.err.contains("none.dwg: no such file")) << missing.err.toStdString();
}

int main(int argc, char** argv) {
  // The Qt application object exists before any test runs.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has taken its own flags out of argc and argv; RUN_ALL_TESTS returns 0 only if
  // every test passed.
  return RUN_ALL_TESTS();
}
