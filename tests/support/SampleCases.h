// The sample drawing's objects as test parameters: a test suite
// instantiated over SampleCases() runs once per object, named after its
// class and handle ("OdDbLine_20").
#pragma once

#include "support/ModuleHost.h"

#include "SampleDrawing.h"

#include <memory>
#include <string>
#include <vector>

namespace fxtest {

struct SampleCase {
  std::string label;      // "plain line"
  std::string className;  // "OdDbLine"
  std::string handle;     // "20"
  std::string drawing;    // a DXF file the object comes from; empty: the sample
};

// Every object of the sample drawing in drawing order, read from a drawing
// made once (before the module is loaded: the classes are the host's).
const std::vector<SampleCase>& SampleCases();

// Reads a DXF file into a new drawing, null when it cannot; a test program
// that links the reader installs one, and its cases may then name files.
typedef CFxDatabasePtr (*DxfDrawingReader)(const std::string& path);
void SetDxfDrawingReader(DxfDrawingReader reader);

// "OdDbLine_20": the test name of a case.
std::string SampleCaseName(const ::testing::TestParamInfo<SampleCase>& info);

// A table as the palette shows it with every cell selected (and a row and a
// column beyond, which the provider cuts off): its cell rows are there too.
// Other objects are left as they are.
void SelectAllCells(const OdDbObjectId& id);

// A fresh sample drawing (or the case's DXF file read again), active as the
// document, per test; the object of the case is opened through Open(); a
// table has all its cells selected. A DXF record the reader makes no object
// of skips the test.
class SampleObjectTest : public ::testing::TestWithParam<SampleCase> {
protected:
  void SetUp() override;
  void TearDown() override;

  OdDbObjectPtr Open(OdDb::OpenMode mode = OdDb::kForRead) const;

  CFxDatabasePtr sample;
  std::unique_ptr<CFxDocument> doc;
  OdDbObjectId id;
};

// A fresh sample drawing per test, active as the document, with the
// sample's own list of its objects.
class SampleDrawingTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  std::vector<FxSampleObject> objects;
  CFxDatabasePtr sample;
  std::unique_ptr<CFxDocument> doc;
};

std::ostream& operator<<(std::ostream& os, const SampleCase& c);

}  // namespace fxtest
