// DXF files read into the drawing and shown by the module: the public
// drawings and the generated fixtures of tests/data (tools/make_dxf_fixtures.py).
// Values are checked against the numbers of the file itself, read here by a
// parser of its own.
#include "Commands.h"
#include "HostRun.h"
#include "HostSession.h"
#include "Report.h"

#include "DbClasses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

const QString kData = QStringLiteral(KESTRELON_TEST_DATA);

QString dataFile(const char* name) { return kData + QLatin1Char('/') + QLatin1String(name); }

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// One record of a DXF file: its name and groups.
struct Record {
  std::string name;
  std::vector<std::pair<int, std::string>> groups;
  std::string text(int code) const {
    for (const auto& g : groups)
      if (g.first == code) return g.second;
    return std::string();
  }
  double real(int code, double otherwise = 0) const {
    const std::string t = text(code);
    return t.empty() ? otherwise : std::stod(t);
  }
  int count(int code) const {
    int n = 0;
    for (const auto& g : groups) n += g.first == code;
    return n;
  }
  std::vector<double> all(int code) const {
    std::vector<double> out;
    for (const auto& g : groups)
      if (g.first == code) out.push_back(std::stod(g.second));
    return out;
  }
};

// The records of the ENTITIES section, VERTEX and SEQEND left with theirs.
std::vector<Record> entitiesOf(const QString& path) {
  const QList<QByteArray> lines = bytesOf(path).split('\n');
  std::vector<Record> out;
  bool inEntities = false, expectName = false, own = false;
  for (int i = 0; i + 1 < lines.size(); i += 2) {
    const int code = lines[i].trimmed().toInt();
    const std::string value = lines[i + 1].trimmed().toStdString();
    if (code == 0) {
      expectName = value == "SECTION";
      if (value == "ENDSEC") inEntities = false;
      own = inEntities && value != "VERTEX" && value != "SEQEND";
      if (own) out.push_back({value, {}});
      continue;
    }
    if (expectName && code == 2) inEntities = value == "ENTITIES";
    expectName = false;
    if (own) out.back().groups.emplace_back(code, value);
  }
  return out;
}

double angle(const OdGeVector3d& a, const OdGeVector3d& b) {
  return std::acos(std::max(-1.0, std::min(1.0, a.dotProduct(b) / (a.length() * b.length()))));
}

class DxfDrawing : public ::testing::Test {
 protected:
  // Reads the file; false when it does not load.
  bool open(const QString& path) {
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
  const FxDxfReport& report() const { return m_session.DxfReport(); }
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
        OdDbObjectPtr object = byHandle(r.text(5));
        return OdSmartPtr<T>(T::cast(object.get()));
      }
    ADD_FAILURE() << "no " << name;
    return OdSmartPtr<T>();
  }
  int skippedTotal() const {
    int n = 0;
    for (const auto& s : report().skipped) n += s.second;
    return n;
  }

  FxHostSession m_session;
};

// Every object shows its palette rows and its listing, with no error.
void expectShown(FxHostSession& session) {
  FxObjectReportOptions options;
  for (const FxSampleObject& s : session.SampleObjects()) {
    const OdDbObjectId id = session.Database()->getOdDbObjectId(s.handle);
    const QJsonObject object = FxObjectJson(id, session.Database(), QString(), options);
    SCOPED_TRACE(object.value("handle").toString().toStdString() + " " + object.value("class").toString().toStdString());
    EXPECT_FALSE(object.contains("error")) << object.value("error").toString().toStdString();
    EXPECT_FALSE(object.contains("listingError")) << object.value("listingError").toString().toStdString();
    EXPECT_FALSE(object.value("properties").toArray().isEmpty());
    // Table records list nothing of their own.
    OdDbObjectPtr opened = id.openObject();
    if (!OdDbEntity::cast(opened.get()).isNull()) {
      EXPECT_FALSE(object.value("listing").toArray().isEmpty());
    }
  }
}

}  // namespace

// The public drawings read whole; what is shown and what is skipped make up
// every record of ENTITIES, and every object shows a palette and a listing.
TEST(DxfFiles, PublicDrawingsReadAndAccountForEveryEntity) {
  const char* const kDrawings[] = {
      "drawings/dxfparser-blocks.dxf",        "drawings/dxfparser-polylines.dxf",
      "drawings/dxfparser-splines.dxf",       "drawings/ezdxf-dimension_in_block.dxf",
      "drawings/ezdxf-hatches_1.dxf",         "drawings/ezdxf-multi_insert_with_attribs.dxf",
      "drawings/ezdxf-table_simple.dxf",      "drawings/ezdxf-text_alignments.dxf",
      "drawings/netdxf-sample.dxf",           "dxf_kinds_mm.dxf",
      "dxf_inch_architectural.dxf",
  };
  for (const char* name : kDrawings) {
    SCOPED_TRACE(name);
    FxHostSession session;
    QString error;
    ASSERT_TRUE(session.LoadModule(FxDefaultModulePath(), &error)) << error.toStdString();
    ASSERT_TRUE(session.OpenDxfDrawing(dataFile(name), &error)) << error.toStdString();
    const FxDxfReport& report = session.DxfReport();
    EXPECT_EQ(report.stopped, "");
    int skipped = 0;
    for (const auto& s : report.skipped) skipped += s.second;
    const std::vector<Record> records = entitiesOf(dataFile(name));
    EXPECT_EQ(report.entities.size() + std::size_t(skipped), records.size());
    // The objects keep the handles of the file (when it has them).
    std::vector<std::string> handles;
    for (const Record& r : records)
      if (!r.text(5).empty()) handles.push_back(r.text(5));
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
  EXPECT_EQ(classes, kExpected);
  EXPECT_EQ(report().skipped, (std::map<std::string, int>()));
}

// A few values of each kind against the file's own numbers.
TEST_F(DxfDrawing, ValuesAreTheFilesOwn) {
  const QString path = dataFile("dxf_kinds_mm.dxf");
  ASSERT_TRUE(open(path));
  const std::vector<Record> records = entitiesOf(path);
  Record r;

  OdDbCirclePtr circle = first<OdDbCircle>(records, "CIRCLE", &r);
  ASSERT_FALSE(circle.isNull());
  EXPECT_DOUBLE_EQ(circle->radius(), r.real(40));
  // The second circle lies in a plane seen from below: its centre is in
  // object coordinates there, x mirrored.
  OdDbCirclePtr turned = first<OdDbCircle>(records, "CIRCLE", &r, 1);
  ASSERT_FALSE(turned.isNull());
  EXPECT_NEAR(turned->center().x, -r.real(10), 1e-9);
  EXPECT_NEAR(turned->center().y, r.real(20), 1e-9);
  EXPECT_TRUE(turned->normal().isEqualTo(OdGeVector3d(0, 0, -1)));

  OdDbPolylinePtr light = first<OdDbPolyline>(records, "LWPOLYLINE", &r);
  ASSERT_FALSE(light.isNull());
  EXPECT_EQ(int(light->numVerts()), r.count(10));
  double bulge = 0;
  light->getBulgeAt(0, bulge);
  EXPECT_DOUBLE_EQ(bulge, r.all(42).at(0));
  EXPECT_DOUBLE_EQ(light->elevation(), r.real(38));

  // A polyface mesh: its header counts its vertices (71) and faces (72).
  for (int i = 0;; ++i) {
    OdDbObjectPtr object;
    if (first<OdDbEntity>(records, "POLYLINE", &r, i).isNull()) break;
    if ((std::stoi(r.text(70)) & 64) == 0) continue;
    object = byHandle(r.text(5));
    OdDbPolyFaceMeshPtr mesh = OdDbPolyFaceMesh::cast(object.get());
    ASSERT_FALSE(mesh.isNull());
    EXPECT_EQ(mesh->numVertices(), std::stoi(r.text(71)));
    EXPECT_EQ(mesh->numFaces(), std::stoi(r.text(72)));
    break;
  }

  OdDbSplinePtr spline = first<OdDbSpline>(records, "SPLINE", &r);
  ASSERT_FALSE(spline.isNull());
  EXPECT_EQ(spline->numControlPoints(), r.count(10));
  EXPECT_EQ(spline->degree(), std::stoi(r.text(71)));

  OdDbBlockReferencePtr reference = first<OdDbBlockReference>(records, "INSERT", &r);
  ASSERT_FALSE(reference.isNull());
  EXPECT_TRUE(reference->position().isEqualTo(OdGePoint3d(r.real(10), r.real(20), r.real(30))));
  EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, r.real(41, 1));
  EXPECT_NEAR(reference->rotation(), r.real(50) * OdaPI / 180, 1e-12);
  OdDbObjectPtr block = reference->blockTableRecord().openObject();
  EXPECT_EQ(OdDbBlockTableRecord::cast(block.get())->getName(), OdString(L"DOOR"));
  // The block keeps its attribute definitions.
  std::vector<OdString> tags;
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
    OdDbDimensionPtr dimension = first<OdDbDimension>(records, "DIMENSION", &r, i);
    ASSERT_FALSE(dimension.isNull());
    SCOPED_TRACE(r.text(5));
    const OdGePoint3d p10(r.real(10), r.real(20), r.real(30)), p13(r.real(13), r.real(23), r.real(33)),
        p14(r.real(14), r.real(24), r.real(34)), p15(r.real(15), r.real(25), r.real(35));
    const double a = r.real(50) * OdaPI / 180;
    double expected = 0;
    switch (std::stoi(r.text(70)) & 7) {
      case 0: expected = std::fabs((p14 - p13).dotProduct(OdGeVector3d(std::cos(a), std::sin(a), 0))); break;
      case 1: expected = p13.distanceTo(p14); break;
      case 2: expected = angle(p14 - p13, p10 - p15); break;
      case 3:
      case 4: expected = p15.distanceTo(p10); break;
      case 5: expected = angle(p13 - p15, p14 - p15); break;
      case 6: expected = std::stoi(r.text(70)) & 64 ? std::fabs(p13.x - p10.x) : std::fabs(p13.y - p10.y); break;
    }
    EXPECT_NEAR(dimension->getMeasurement(), expected, 1e-9);
    if (!r.text(42).empty()) {
      EXPECT_NEAR(dimension->getMeasurement(), r.real(42), 1e-6);
    }
  }

  OdDbLinePtr linked = first<OdDbLine>(records, "LINE", &r, 4);
  ASSERT_FALSE(linked.isNull());
  EXPECT_FALSE(linked->xData(L"PE_URL").isEmpty());
  OdDbLinePtr red = first<OdDbLine>(records, "LINE", &r, 1);
  EXPECT_EQ(red->color().colorIndex(), 1);
  EXPECT_EQ(int(red->lineWeight()), 25);
  EXPECT_DOUBLE_EQ(red->linetypeScale(), 2.0);
  OdDbLinePtr orange = first<OdDbLine>(records, "LINE", &r, 2);
  EXPECT_TRUE(orange->color().isByColor());
  EXPECT_EQ(orange->color().green(), 128);
  OdDbLinePtr thick = first<OdDbLine>(records, "LINE", &r, 3);
  EXPECT_DOUBLE_EQ(thick->thickness(), 2.5);
  EXPECT_TRUE(thick->normal().isEqualTo(OdGeVector3d(0, 1, 0)));

  OdDbHatchPtr hatch = first<OdDbHatch>(records, "HATCH", &r);
  ASSERT_FALSE(hatch.isNull());
  EXPECT_EQ(hatch->numLoops(), std::stoi(r.text(91)));

  OdDbTextPtr text = first<OdDbText>(records, "TEXT", &r);
  ASSERT_FALSE(text.isNull());
  EXPECT_EQ(text->textString(), OdString(QString::fromStdString(r.text(1)).toStdWString()));
  EXPECT_DOUBLE_EQ(text->height(), r.real(40));
  EXPECT_NEAR(text->rotation(), r.real(50) * OdaPI / 180, 1e-12);

  // The image finds its definition, which comes after the entities.
  OdDbRasterImagePtr image = first<OdDbRasterImage>(records, "IMAGE", &r);
  ASSERT_FALSE(image.isNull());
  OdDbObjectPtr definition = image->imageDefId().openObject();
  ASSERT_FALSE(OdDbRasterImageDef::cast(definition.get()).isNull());
  EXPECT_EQ(OdDbRasterImageDef::cast(definition.get())->sourceFileName(), OdString(L"plan.png"));

  CFxDatabase* db = m_session.Database();
  // Layers in their states.
  OdDbObjectPtr layerTable = db->getLayerTableId().openObject();
  auto layerNamed = [&](const wchar_t* name) {
    OdDbObjectPtr object = OdDbSymbolTable::cast(layerTable.get())->getAt(name).openObject();
    return OdDbLayerTableRecordPtr(OdDbLayerTableRecord::cast(object.get()));
  };
  ASSERT_FALSE(layerNamed(L"Walls").isNull());
  EXPECT_EQ(layerNamed(L"Walls")->color().colorIndex(), 1);
  EXPECT_EQ(int(layerNamed(L"Walls")->lineWeight()), 50);
  OdDbObjectPtr dashed = layerNamed(L"Walls")->linetypeObjectId().openObject();
  EXPECT_EQ(OdDbSymbolTableRecord::cast(dashed.get())->getName(), OdString(L"DASHED"));
  EXPECT_TRUE(layerNamed(L"Frozen")->isFrozen());
  EXPECT_TRUE(layerNamed(L"Locked")->isLocked());
  EXPECT_TRUE(layerNamed(L"Off")->isOff());
  EXPECT_FALSE(layerNamed(L"NoPlot")->isPlottable());
  EXPECT_FALSE(layerNamed(L"Walls")->isOff() || layerNamed(L"Walls")->isFrozen() || layerNamed(L"Walls")->isLocked());

  EXPECT_DOUBLE_EQ(db->getLTSCALE(), 2.5);
  EXPECT_NEAR(db->getANGBASE(), OdaPI / 2, 1e-12);
  EXPECT_TRUE(db->getANGDIR());
  OdDbObjectPtr current = db->getCLAYER().openObject();
  EXPECT_EQ(OdDbLayerTableRecord::cast(current.get())->getName(), OdString(L"Walls"));
}

// Kinds made from their own groups: a table with its rows, columns, sizes,
// cell texts and its style by name; an arc-length dimension; a wipeout; a
// viewport of the sheet (the sheet's overall viewport is no object to
// pick); a multiline with the file's style; a mesh; a PDF underlay with its
// definition; a shape.
TEST_F(DxfDrawing, KindsMadeFromTheirGroupsKeepTheFilesValues) {
  const QString path = dataFile("drawings/netdxf-sample.dxf");
  ASSERT_TRUE(open(path));
  const std::vector<Record> records = entitiesOf(path);
  const std::map<std::string, int> kSkipped{{"VIEWPORT", 1}};
  EXPECT_EQ(report().skipped, kSkipped);
  Record r;

  OdDbTablePtr table = first<OdDbTable>(records, "ACAD_TABLE", &r);
  ASSERT_FALSE(table.isNull());
  EXPECT_TRUE(table->position().isEqualTo(OdGePoint3d(r.real(10), r.real(20), r.real(30))));
  EXPECT_TRUE(table->direction().isEqualTo(OdGeVector3d(r.real(11), r.real(21), r.real(31))));
  ASSERT_EQ(table->numRows(), 7u);
  ASSERT_EQ(table->numColumns(), 3u);
  const std::vector<double> heights = r.all(141), widths = r.all(142);
  ASSERT_EQ(heights.size(), 7u);
  ASSERT_EQ(widths.size(), 3u);
  for (OdUInt32 i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(table->rowHeight(i), heights[i]);
  for (OdUInt32 i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(table->columnWidth(i), widths[i]);
  EXPECT_EQ(table->textString(0, 0), OdString(L"Table sample"));
  EXPECT_EQ(table->textString(0, 1), OdString());
  EXPECT_EQ(table->textString(1, 2), OdString(L"Text"));
  OdDbObjectPtr style = table->tableStyle().openObject();
  ASSERT_FALSE(OdDbTableStyle::cast(style.get()).isNull());
  EXPECT_EQ(OdDbTableStyle::cast(style.get())->name(), OdString(L"Standard"));

  OdDbArcDimensionPtr arc = first<OdDbArcDimension>(records, "ARC_DIMENSION", &r);
  ASSERT_FALSE(arc.isNull());
  EXPECT_TRUE(arc->centerPoint().isEqualTo(OdGePoint3d(r.real(15), r.real(25), r.real(35))));
  // The file's own measurement (42).
  EXPECT_NEAR(arc->getMeasurement(), r.real(42), 1e-9);

  OdDbWipeoutPtr wipeout = first<OdDbWipeout>(records, "WIPEOUT", &r);
  ASSERT_FALSE(wipeout.isNull());
  OdGePoint3d origin;
  OdGeVector3d u, v;
  wipeout->getOrientation(origin, u, v);
  EXPECT_TRUE(origin.isEqualTo(OdGePoint3d(r.real(10), r.real(20), r.real(30))));
  EXPECT_TRUE(u.isEqualTo(OdGeVector3d(r.real(11), r.real(21), r.real(31)) * r.real(13)));
  EXPECT_TRUE(v.isEqualTo(OdGeVector3d(r.real(12), r.real(22), r.real(32)) * r.real(23)));

  OdDbViewportPtr viewport = first<OdDbViewport>(records, "VIEWPORT", &r, 1);
  ASSERT_FALSE(viewport.isNull());
  EXPECT_TRUE(viewport->centerPoint().isEqualTo(OdGePoint3d(r.real(10), r.real(20), r.real(30))));
  EXPECT_DOUBLE_EQ(viewport->width(), r.real(40));
  EXPECT_DOUBLE_EQ(viewport->height(), r.real(41));
  EXPECT_TRUE(viewport->viewCenter().isEqualTo(OdGePoint2d(r.real(12), r.real(22))));
  EXPECT_TRUE(viewport->viewTarget().isEqualTo(OdGePoint3d(r.real(17), r.real(27), r.real(37))));
  EXPECT_DOUBLE_EQ(viewport->customScale(), r.real(41) / r.real(45));
  EXPECT_EQ(viewport->number(), 2);
  EXPECT_TRUE(viewport->isOn());
  EXPECT_FALSE(viewport->isLocked());
  // It lies on the sheet, and its listing says so.
  const QJsonObject shown =
      FxObjectJson(viewport->objectId(), m_session.Database(), QString(), FxObjectReportOptions());
  bool paper = false;
  for (const QJsonValue& line : shown.value("listing").toArray())
    paper |= line.toObject().value("label") == "Space" && line.toObject().value("value") == "Paper space";
  EXPECT_TRUE(paper);

  OdDbMlinePtr mline = first<OdDbMline>(records, "MLINE", &r);
  ASSERT_FALSE(mline.isNull());
  EXPECT_DOUBLE_EQ(mline->scale(), r.real(40));
  ASSERT_EQ(mline->numVertices(), 2);
  EXPECT_TRUE(mline->vertexAt(1).isEqualTo(OdGePoint3d(110, -10, 0)));
  OdDbObjectPtr mlineStyle = mline->style().openObject();
  ASSERT_FALSE(OdDbMlineStyle::cast(mlineStyle.get()).isNull());
  // The file's STANDARD style: elements at 0.5 and -0.5.
  EXPECT_EQ(OdDbMlineStyle::cast(mlineStyle.get())->numElements(), 2);
  EXPECT_DOUBLE_EQ(OdDbMlineStyle::cast(mlineStyle.get())->elementOffset(1), -0.5);

  OdDbSubDMeshPtr mesh = first<OdDbSubDMesh>(records, "MESH", &r);
  ASSERT_FALSE(mesh.isNull());
  EXPECT_EQ(mesh->numOfVertices(), int(r.real(92)));
  EXPECT_EQ(mesh->smoothLevel(), int(r.real(91)));

  OdDbPdfReferencePtr pdf = first<OdDbPdfReference>(records, "PDFUNDERLAY", &r);
  ASSERT_FALSE(pdf.isNull());
  EXPECT_TRUE(pdf->position().isEqualTo(OdGePoint3d(r.real(10), r.real(20), r.real(30))));
  EXPECT_DOUBLE_EQ(pdf->scaleFactors().sx, r.real(41));
  EXPECT_EQ(int(pdf->contrast()), int(r.real(281)));
  OdDbObjectPtr definition = pdf->definitionId().openObject();
  ASSERT_FALSE(OdDbPdfDefinition::cast(definition.get()).isNull());
  EXPECT_EQ(OdDbPdfDefinition::cast(definition.get())->getSourceFileName(), OdString(L".\\sample.pdf"));
  EXPECT_EQ(OdDbPdfDefinition::cast(definition.get())->getItemName(), OdString(L"1"));

  OdDbShapePtr shape = first<OdDbShape>(records, "SHAPE", &r);
  ASSERT_FALSE(shape.isNull());
  EXPECT_EQ(shape->name(), OdString(L"MYSHAPE"));
  EXPECT_DOUBLE_EQ(shape->size(), r.real(40));
}

// A table whose record holds fewer cells than its rows and columns call for,
// or rows and columns that are no count, is not made (counted as skipped);
// the rest of the drawing reads.
TEST(DxfFiles, ATableWithoutAllItsCellsIsSkipped) {
  FxHostSession session;
  QString error;
  ASSERT_TRUE(session.LoadModule(FxDefaultModulePath(), &error));
  const QByteArray original = bytesOf(dataFile("drawings/ezdxf-table_simple.dxf"));
  // 3 rows of 3 cells, as the record says.
  const QByteArray counts = " 91\n        3\n 92\n        3";
  ASSERT_EQ(original.count(counts), 1);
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
    bytes.replace(counts, replacement);
    CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
    const FxDxfReport report = FxReadDxfBytes(bytes.toStdString(), db.get());
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(report.stopped, "");
    const std::map<std::string, int> kSkipped{{"ACAD_TABLE", 1}};
    EXPECT_EQ(report.skipped, kSkipped);
    EXPECT_EQ(report.dropped.count("ACAD_TABLE without all its cells"), 1u);
  }
}

// A millimetre drawing in decimal units, an inch drawing in architectural units.
TEST(DxfFiles, UnitsAreTheDrawings) {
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
  const std::string file =
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n1\n8\nFloor\n10\n0\n20\n0\n30\n0\n11\n4\n21\n3\n31\n0\n"
      "0\nCIRCLE\n5\n1\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2\n0\nENDSEC\n0\nEOF\n";
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  const FxDxfReport report = FxReadDxfBytes(file, db.get());
  ASSERT_EQ(report.error, "");
  ASSERT_EQ(report.entities.size(), 2u);
  EXPECT_EQ(OdUInt64(report.entities[0].getHandle()), 1u);
  OdDbObjectPtr line = db->getOdDbObjectId(OdDbHandle(1)).openObject();
  ASSERT_FALSE(OdDbLine::cast(line.get()).isNull());
  EXPECT_TRUE(OdDbLine::cast(line.get())->endPoint().isEqualTo(OdGePoint3d(4, 3, 0)));
  // The second object with the same handle gets a new one.
  EXPECT_NE(OdUInt64(report.entities[1].getHandle()), 1u);
  EXPECT_EQ(report.dropped.at("duplicate handle (given a new one)"), 1);
  OdDbObjectPtr layers = db->getLayerTableId().openObject();
  ASSERT_FALSE(OdDbSymbolTable::cast(layers.get()).isNull());
  EXPECT_FALSE(OdDbSymbolTable::cast(layers.get())->getAt(L"Floor").isNull());
  EXPECT_EQ(db->getOdDbObjectId(db->getLayerTableId().getHandle()), db->getLayerTableId());
}

// fxhost reads the file for every command; the skipped kinds go to stderr
// and into the JSON.
using fxtest::fxhost;
using fxtest::HostRun;

TEST(FxhostDrawing, EveryCommandWorksOnADxfFile) {
  const QString file = dataFile("dxf_kinds_mm.dxf");
  const std::vector<Record> records = entitiesOf(file);
  std::string circle;
  for (const Record& r : records)
    if (r.name == "CIRCLE" && circle.empty()) circle = r.text(5);
  const QString handle = QString::fromStdString(circle);

  const HostRun shown = fxhost({"--drawing", file, "--json"});
  ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
  const QJsonObject report = QJsonDocument::fromJson(shown.out).object();
  EXPECT_TRUE(report.value("skipped").toObject().isEmpty());
  EXPECT_FALSE(shown.err.contains("skipped")) << shown.err.toStdString();
  // A sheet's overall viewport is no object to pick: counted as skipped.
  const HostRun sample = fxhost({"--drawing", dataFile("drawings/netdxf-sample.dxf"), "list", "--json"});
  ASSERT_EQ(sample.exitCode, 0) << sample.err.toStdString();
  EXPECT_EQ(QJsonDocument::fromJson(sample.out).object().value("skipped").toObject().value("VIEWPORT").toInt(), 1);
  EXPECT_TRUE(sample.err.contains("skipped: 1 VIEWPORT\n")) << sample.err.toStdString();
  bool found = false;
  for (const QJsonValue& o : report.value("objects").toArray()) found |= o.toObject().value("handle").toString() == handle;
  EXPECT_TRUE(found);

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
    const HostRun run = fxhost(QStringList{"--drawing", file} + c.args);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(c.expected)) << run.out.left(2000).toStdString();
  }
}

// Broken files: one line naming the file and what is wrong, exit code 4.
TEST(FxhostDrawing, BrokenFilesAreRefusedWithExitCodeFour) {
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
    if (end > 0) cases.push_back({"cut at the end of a section at " + std::to_string(end), good.left(end + 6)});
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const QString path = dir.filePath(QStringLiteral("broken.dxf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.second);
    file.close();
    const HostRun run = fxhost({"--drawing", path, "list"});
    EXPECT_EQ(run.exitCode, 4) << run.out.left(500).toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("fxhost: " + path.toUtf8() + ": ")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
  }
  // A file that is not there is the same.
  const HostRun missing = fxhost({"--drawing", dir.filePath(QStringLiteral("none.dwg"))});
  EXPECT_EQ(missing.exitCode, 4);
  EXPECT_TRUE(missing.err.contains("none.dwg: no such file")) << missing.err.toStdString();
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
