/*
 * Builds the parameter list for per-object sample tests and the fixtures that run them.
 * SampleCases() builds the sample drawing once, between its own host initialize and uninitialize
 * calls, and records each object's label, class name and hex handle. SampleObjectTest rebuilds the
 * drawing per test, or reads the case's DXF file through the installed reader. It makes that
 * drawing the active document, finds the object by handle and, for a table, selects every cell.
 * SampleDrawingTest does the same set-up without looking up an object.
 */
#include "support/SampleCases.h"

#include "FxTableSelection.h"

namespace fxtest {

const std::vector<SampleCase>& SampleCases() {
  static const std::vector<SampleCase> cases = [] {
    std::vector<SampleCase> out;
    FxHostInitialize();
    {
      std::vector<FxSampleObject> objects;
      CFxDatabasePtr db = FxCreateSampleDrawing(objects);
      for (const FxSampleObject& o : objects) {
        OdDbObjectPtr object = db->getOdDbObjectId(o.handle).openObject();
        // An object whose handle does not open is listed with the class name "Missing".
        out.push_back({o.label, object.get() ? object->isA()->name().toUtf8() : std::string("Missing"),
                       o.handle.ascii().toUtf8(), std::string()});
      }
    }
    FxHostUninitialize();
    return out;
  }();
  return cases;
}

namespace {
// Stays null until SetDxfDrawingReader is called; a case that names a file then fails its
// assertion.
DxfDrawingReader g_readDxf = nullptr;
}  // namespace

void SetDxfDrawingReader(DxfDrawingReader reader) { g_readDxf = reader; }

std::string SampleCaseName(const ::testing::TestParamInfo<SampleCase>& info) {
  return info.param.className + "_" + info.param.handle;
}

void SelectAllCells(const OdDbObjectId& id) {
  OdDbObjectPtr object = id.openObject();
  OdDbTablePtr table = OdDbTable::cast(object.get());
  if (table.get())
    CFxTableSelection::instance()->Select(id, {0, 0, long(table->numRows()), long(table->numColumns())});
}

void SampleObjectTest::SetUp() {
  if (GetParam().drawing.empty()) {
    sample = FxCreateSampleDrawing();
  } else {
    ASSERT_NE(g_readDxf, nullptr) << "no DXF reader installed";
    sample = g_readDxf(GetParam().drawing);
    ASSERT_FALSE(sample.isNull()) << GetParam().drawing;
  }
  doc = std::make_unique<CFxDocument>(sample.get());
  SetActiveDocument(doc.get());
  GetFxSystemServices()->TakeRecorded();
  // Handles are parsed as hexadecimal, so the case handle "20" opens handle 0x20.
  id = sample->getOdDbObjectId(OdDbHandle(std::stoull(GetParam().handle, nullptr, 16)));
  // Only a DXF case is skipped for a missing object; a missing object in the sample drawing fails
  // the next assertion.
  if (id.isNull() && !GetParam().drawing.empty()) GTEST_SKIP() << "the reader makes no object of " << GetParam();
  ASSERT_FALSE(id.isNull()) << GetParam();
  SelectAllCells(id);
}

void SampleObjectTest::TearDown() {
  // The selection is cleared first, since the selection instance outlives the drawing whose cells
  // it names.
  CFxTableSelection::instance()->Clear();
  ReleaseRows();
  SetActiveDocument(nullptr);
  doc.reset();
  sample = nullptr;
}

void SampleDrawingTest::SetUp() {
  sample = FxCreateSampleDrawing(objects);
  doc = std::make_unique<CFxDocument>(sample.get());
  SetActiveDocument(doc.get());
  TakeMessages();
}

void SampleDrawingTest::TearDown() {
  TakeMessages();
  ReleaseRows();
  SetActiveDocument(nullptr);
  doc.reset();
  sample = nullptr;
}

OdDbObjectPtr SampleObjectTest::Open(OdDb::OpenMode mode) const { return id.openObject(mode); }

std::ostream& operator<<(std::ostream& os, const SampleCase& c) {
  return os << c.className << ' ' << c.handle << " (" << c.label << ')';
}

}  // namespace fxtest
