// Runs the built fxhost as a user or a tool would and reads its JSON.
#include "HostRun.h"
#include "SampleDrawing.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using fxtest::HostRun;
using fxtest::fxhost;

// What the sample drawing holds, made the same way fxhost makes it.
const std::vector<FxSampleObject>& sampleObjects() {
  // The lambda runs once, on the first call, because the vector is a function-local static. It
  // wraps FxCreateSampleDrawing between host initialize and uninitialize so the test process
  // builds the same labelled list fxhost reports. Tests compare fxhost's objects against this
  // vector by index, so its order is the expected report order.
  static const std::vector<FxSampleObject> objects = [] {
    std::vector<FxSampleObject> out;
    FxHostInitialize();
    FxCreateSampleDrawing(out);
    FxHostUninitialize();
    return out;
  }();
  return objects;
}

// Handles of the sample's model-space objects, its entities.
const QStringList& modelSpaceHandles() {
  // Same run-once pattern as sampleObjects. The inner block ends the database pointer's lifetime
  // before FxHostUninitialize is called. Each model-space id's handle is turned into its ASCII
  // text, the form fxhost writes into every "handle" field, so the list can be matched with
  // contains().
  static const QStringList handles = [] {
    QStringList out;
    FxHostInitialize();
    {
      CFxDatabasePtr db = FxCreateSampleDrawing();
      for (const OdDbObjectId& id : FxModelSpaceIds(db.get())) out << QString::fromStdWString(id.getHandle().ascii().str());
    }
    FxHostUninitialize();
    return out;
  }();
  return handles;
}

// Returns the handle text of the first sample object with this label. An unknown label records a
// non-fatal failure and returns an empty string, so the calling test keeps running and its later
// lookups then fail on that empty handle as well.
QString handleOf(const char* label) {
  for (const FxSampleObject& o : sampleObjects())
    if (o.label == label) return QString::fromStdWString(o.handle.ascii().str());
  ADD_FAILURE() << "no sample object " << label;
  return QString();
}

// Linear search of the report's "objects" array; the first entry whose "handle" equals the given
// text wins. A miss records a failure and returns an empty object, on which every later value()
// reads as undefined, so following checks fail rather than crash.
QJsonObject objectWithHandle(const QJsonObject& report, const QString& handle) {
  for (const QJsonValue& v : report.value("objects").toArray())
    if (v.toObject().value("handle").toString() == handle) return v.toObject();
  ADD_FAILURE() << "no object " << handle.toStdString();
  return {};
}

// Returns the first row in "properties" with this name. Rows that share a name, such as attributes
// with one tag, always resolve to the first of them here. A miss records a failure naming both the
// row and the object's handle.
QJsonObject rowNamed(const QJsonObject& object, const QString& name) {
  for (const QJsonValue& v : object.value("properties").toArray())
    if (v.toObject().value("name").toString() == name) return v.toObject();
  ADD_FAILURE() << "no row " << name.toStdString() << " on " << object.value("handle").toString().toStdString();
  return {};
}

// The default report, made once: it does not change between runs.
const QJsonObject& showReport() {
  // Function-local static: fxhost runs with "--json" and no command only once per test process,
  // and every test calling showReport reads that same parsed report.
  static const QJsonObject report = fxhost({"--json"}).json();
  return report;
}

// Keys each reported entry by its "class"; a second entry for the same class would overwrite the
// first, so the count checks below see at most one.
TEST(FxhostClasses, ProvidersAreFoundThroughTheClassTree) {
  const HostRun run = fxhost({"classes", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  std::map<QString, QJsonObject> byClass;
  for (const QJsonValue& v : run.json().value("classes").toArray())
    byClass[v.toObject().value("class").toString()] = v.toObject();

  // Each case names a database class and the provider fxhost must report for it. The last case
  // expects the base entity provider, so a class without its own provider must resolve to an
  // ancestor's.
  const struct {
    const char* dbClass;
    const char* provider;
  } kCases[] = {
      {"OdDbEntity", "CFxEntityPE"},
      {"OdDbLine", "CFxLinePE"},
      {"OdDbCircle", "CFxCirclePE"},
      {"OdDbMLeader", "CFxEntityPE"},  // no provider of its own
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.dbClass);
    // ASSERT rather than EXPECT: operator[] below would silently insert an empty object for a
    // missing class, and the provider check would then report a misleading mismatch.
    ASSERT_EQ(byClass.count(c.dbClass), 1u);
    EXPECT_EQ(byClass[c.dbClass].value("provider").toString(), c.provider);
    EXPECT_FALSE(byClass[c.dbClass].value("printer").toString().isEmpty());
  }
  // count() is used here instead of operator[], so the check does not add a key to the map.
  EXPECT_EQ(byClass.count("OdDbDatabase"), 0u) << "not a database object class";
}

// Pairs the i-th reported object with the i-th sample object. The size is asserted first, so the
// index stays within range for both sides.
TEST(FxhostShow, ReportsEverySampleObjectInModelSpaceOrder) {
  const QJsonArray objects = showReport().value("objects").toArray();
  // Expects the default report to hold exactly as many objects as the sample list, in the same
  // order.
  ASSERT_EQ(size_t(objects.size()), sampleObjects().size());
  for (int i = 0; i < objects.size(); ++i) {
    const QJsonObject o = objects[i].toObject();
    const FxSampleObject& expected = sampleObjects()[size_t(i)];
    EXPECT_EQ(o.value("handle").toString(), QString::fromStdWString(expected.handle.ascii().str()));
    EXPECT_EQ(o.value("sample").toString().toStdString(), expected.label);
    EXPECT_TRUE(o.value("listing").isArray());
  }
}

TEST(FxhostShow, EveryEntityStartsWithTheGeneralRows) {
  // The expected names and order of the first eight rows; each must also be in category "General".
  const QStringList general = {"LineColor",  "Layer",      "LineStyle", "LineScale",
                               "PrintStyle", "LineWeight", "Hyperlink", "Transparency"};
  // Only model-space entities are checked; the handle list built by modelSpaceHandles decides what
  // counts as one.
  for (const QJsonValue& v : showReport().value("objects").toArray()) {
    const QJsonObject o = v.toObject();
    if (!modelSpaceHandles().contains(o.value("handle").toString())) continue;  // records, styles, groups
    if (o.value("class").toString() == "OdDbLight") continue;                   // lights show none
    SCOPED_TRACE(o.value("sample").toString().toStdString());
    const QJsonArray rows = o.value("properties").toArray();
    // Stops this object's checks if it has fewer rows than the general block, so the indexed loop
    // below never reads past the array.
    ASSERT_GE(rows.size(), general.size());
    for (int i = 0; i < general.size(); ++i) {
      EXPECT_EQ(rows[i].toObject().value("category").toString(), "General");
      EXPECT_EQ(rows[i].toObject().value("name").toString(), general[i]);
    }
  }
}

// The sample's states as the palette shows them; a default where the state is elsewhere.
TEST(FxhostShow, ShowsTheSampleStates) {
  // Each case: sample label, row name, and the exact display text expected. An empty expected text
  // means the row exists but shows nothing.
  const struct {
    const char* sample;
    const char* row;
    const char* text;
  } kCases[] = {
      {"plain line", "LineColor", "ByLayer"},
      {"red line", "LineColor", "Red"},
      {"true-colour line", "LineColor", "10,200,30"},
      {"by-block line", "LineColor", "ByBlock"},
      {"plain line", "Layer", "0"},
      {"line on Walls", "Layer", "Walls"},
      {"plain line", "LineStyle", "ByLayer"},
      {"dashed line", "LineStyle", "DASHED"},
      {"by-block line", "LineStyle", "ByBlock"},
      {"plain line", "LineWeight", "ByLayer"},
      {"0.25 mm line", "LineWeight", "0.25 mm"},
      {"by-block line", "LineWeight", "ByBlock"},
      {"plain line", "LineScale", "1"},
      {"linetype scale 2 line", "LineScale", "2"},
      {"plain line", "Transparency", "ByLayer"},
      {"50% transparent line", "Transparency", "50"},
      {"by-block line", "Transparency", "ByBlock"},
      {"plain line", "Hyperlink", ""},
      {"hyperlink line", "Hyperlink", "https://example.com/doors"},
      {"plain line", "Start X", "1.0000"},
      {"plain line", "Length", "5.0000"},
      {"line along Z", "End Z", "5.0000"},
      {"zero-length line", "Length", "0.0000"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.sample) + " / " + c.row);
    // Chains label to handle to report object to row. Any miss along the way yields an empty
    // object, so the text comparison fails with the trace naming the case.
    const QJsonObject row = rowNamed(objectWithHandle(showReport(), handleOf(c.sample)), c.row);
    EXPECT_EQ(row.value("text").toString(), c.text);
    // A row may carry an "error" key next to its text; a case passes only without one, and the
    // error text is printed when it appears.
    EXPECT_FALSE(row.contains("error")) << row.value("error").toString().toStdString();
  }
}

// Checks the typed "value" field rather than the display text: a colour is an object with kind,
// method and index; a layer is an objectId carrying its name; a coordinate is a plain JSON number
// tagged with a custom type.
TEST(FxhostShow, ValuesCarryTheirKindInJson) {
  const QJsonObject line = objectWithHandle(showReport(), handleOf("red line"));
  const QJsonObject color = rowNamed(line, "LineColor").value("value").toObject();
  EXPECT_EQ(color.value("kind").toString(), "color");
  EXPECT_EQ(color.value("method").toString(), "ACI");
  EXPECT_EQ(color.value("index").toInt(), 1);
  const QJsonObject layer = rowNamed(line, "Layer").value("value").toObject();
  EXPECT_EQ(layer.value("kind").toString(), "objectId");
  EXPECT_EQ(layer.value("name").toString(), "0");
  EXPECT_TRUE(rowNamed(line, "Start X").value("value").isDouble());
  EXPECT_EQ(rowNamed(line, "Start X").value("customType").toString(), "kCoordinateXGUID");
}

// One edit case: the row name and new value follow the handle on the command line. exitCode is the
// expected process status. afterText is compared with the text of the report's "after" row.
struct SetCase {
  const char* sample;
  QStringList args;  // after the handle
  int exitCode;
  const char* afterText;  // nullptr: not checked
};

// The exit-1 cases still check "after": a refused edit must leave the row at its previous text,
// for example Layer staying "0" and Length staying "5.0000".
TEST(FxhostSet, EditsRowsAsThePaletteDoes) {
  const SetCase kCases[] = {
      {"plain line", {"Start X", "10"}, 0, "10.0000"},
      {"plain line", {"Start X", "-2.5"}, 0, "-2.5000"},
      {"plain line", {"LineColor", "1"}, 0, "Red"},
      {"plain line", {"LineColor", "10,20,30"}, 0, "10,20,30"},
      {"red line", {"LineColor", "ByLayer"}, 0, "ByLayer"},
      {"plain line", {"Layer", "Walls"}, 0, "Walls"},
      {"plain line", {"Layer", "XREF|Doors"}, 1, "0"},  // xref-dependent layers are refused
      {"plain line", {"Layer", "Hidden"}, 1, "0"},      // and so are hidden ones
      {"plain line", {"LineStyle", "DASHED"}, 0, "DASHED"},
      {"plain line", {"LineWeight", "0.25 mm"}, 0, "0.25 mm"},
      {"plain line", {"Transparency", "30"}, 0, "30"},
      {"50% transparent line", {"Transparency", "ByBlock"}, 0, "ByBlock"},
      {"plain line", {"Hyperlink", "https://example.com/x"}, 0, "https://example.com/x"},
      {"hyperlink line", {"Hyperlink", ""}, 0, ""},
      {"plain line", {"Length", "3"}, 1, "5.0000"},  // read-only
  };
  for (const SetCase& c : kCases) {
    const QString handle = handleOf(c.sample);
    SCOPED_TRACE(std::string(c.sample) + ": " + c.args.join(' ').toStdString());
    // Each case runs its own fxhost process on the freshly built sample. No edit carries over to
    // the next case: the "Hidden" case still expects "0", even though an earlier case moved the
    // same line to "Walls".
    const HostRun run = fxhost(QStringList{"set", handle} + c.args + QStringList{"--json"});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out.toStdString() << run.err.toStdString();
    const QJsonObject report = run.json();
    EXPECT_EQ(report.value("handle").toString(), handle);
    // The report's "result" must be 5100 whenever the case expects exit code 0, and -5001 for
    // every refused case.
    EXPECT_EQ(report.value("result").toInt(), c.exitCode == 0 ? 5100 : -5001);
    if (c.afterText) {
      EXPECT_EQ(report.value("after").toObject().value("text").toString(), c.afterText);
    }
  }
}

// Rows of the same name (attributes sharing a tag) are told apart by their
// place among them; each edit reaches its own attribute only.
TEST(FxhostSet, OccurrenceEditsOneOfRowsSharingAName) {
  const QString handle = handleOf("room tag with attributes");
  // "--occurrence 2" picks the second of the rows named NOTE; the report's "properties" list is
  // read to see both rows after the edit.
  const HostRun run = fxhost({"set", handle, "NOTE", "second", "--occurrence", "2", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  QStringList notes;
  for (const QJsonValue& v : run.json().value("properties").toArray())
    if (v.toObject().value("name").toString() == "NOTE") notes << v.toObject().value("text").toString();
  // Exactly two NOTE rows are expected. Only the second must now read "second"; the first must
  // differ from it, which shows the edit stayed on one attribute.
  ASSERT_EQ(notes.size(), 2);
  EXPECT_NE(notes[0], "second");
  EXPECT_EQ(notes[1], "second");

  // The object has only two NOTE rows, so occurrence 3 is a usage error with exit code 2, and
  // stderr must name the occurrence.
  const HostRun beyond = fxhost({"set", handle, "NOTE", "x", "--occurrence", "3"});
  EXPECT_EQ(beyond.exitCode, 2);
  EXPECT_TRUE(beyond.err.contains("occurrence 3")) << beyond.err.toStdString();
}

// `action` runs a row's group action over the objects and reports what the
// host was asked to show.
TEST(FxhostAction, RunsTheAnnotationScalesActionOfARow) {
  const QString handle = handleOf("annotative block at 1:2");
  // Runs the group action of the "Annotative Scale" row on one object. The report must give the
  // action's description and exactly one message, of kind "dialog".
  const HostRun run = fxhost({"action", "Annotative Scale", handle, "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject report = run.json();
  EXPECT_EQ(report.value("description").toString(), "Edit annotation scales");
  const QJsonArray messages = report.value("messages").toArray();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].toObject().value("kind").toString(), "dialog");

  // A row without a group action is a usage error, exit code 2, with the reason on stderr.
  const HostRun none = fxhost({"action", "LineColor", handle});
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_TRUE(none.err.contains("has no group action")) << none.err.toStdString();
}

// Records are found by name as well as by handle; with nothing selected the
// palette shows the current settings, which `set` edits through the
// current model viewport ("*Active").
TEST(FxhostRecords, ShowByNameAndTheNothingSelectedPalette) {
  // "show" takes a record name instead of a handle. The name is given in lower case, and the test
  // expects it to find the sample layer labelled with Plans.
  const HostRun layer = fxhost({"show", "plans", "--json"});
  ASSERT_EQ(layer.exitCode, 0) << layer.err.toStdString();
  const QJsonArray layers = layer.json().value("objects").toArray();
  ASSERT_EQ(layers.size(), 1);
  EXPECT_EQ(layers[0].toObject().value("handle").toString(), handleOf("layer Plans with viewport overrides"));
  EXPECT_EQ(layers[0].toObject().value("provider").toString(), "CFxLayerPE");
  // The layer's Transparency row carries the plain integer 50 as its value.
  EXPECT_EQ(rowNamed(layers[0].toObject(), "Transparency").value("value").toInt(), 50);

  const HostRun group = fxhost({"show", "Pair", "--json"});
  ASSERT_EQ(group.exitCode, 0) << group.err.toStdString();
  EXPECT_EQ(group.json().value("objects").toArray()[0].toObject().value("provider").toString(), "CFxGroupPE");

  // "none" reports a single object, the active model viewport, and its Layer row shows the current
  // layer, "0" in the sample.
  const HostRun none = fxhost({"none", "--json"});
  ASSERT_EQ(none.exitCode, 0) << none.err.toStdString();
  const QJsonObject palette = none.json().value("objects").toArray()[0].toObject();
  EXPECT_EQ(palette.value("handle").toString(), handleOf("active model viewport"));
  EXPECT_EQ(rowNamed(palette, "Layer").value("text").toString(), "0");

  // A name that matches no object or record is a usage error.
  EXPECT_EQ(fxhost({"show", "no such thing"}).exitCode, 2);
}

TEST(FxhostRecords, CurrentLayerRules) {
  const struct {
    const char* layer;
    int exitCode;
    const char* message;
  } kCases[] = {
      {"Archive", 1, "Specified layer cannot be made active."},  // frozen
      {"Furniture", 0, "The active layer is hidden."},
      {"Walls", 0, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.layer);
    // Sets the current layer through the "*Active" target. Each case starts from a fresh sample,
    // where the current layer is "0".
    const HostRun run = fxhost({"set", "*Active", "Layer", c.layer, "--json"});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out.toStdString() << run.err.toStdString();
    const QJsonObject report = run.json();
    // Accepted cases must report the requested layer; refused ones must leave "0". Messages are
    // matched by prefix only, so trailing text after the expected sentence is allowed.
    EXPECT_EQ(report.value("after").toObject().value("text").toString(), c.exitCode == 0 ? c.layer : "0");
    const QJsonArray messages = report.value("messages").toArray();
    // Exactly one message for the frozen and hidden layers, none for Walls; the ASSERT keeps
    // messages[0] from being read when the array is empty.
    ASSERT_EQ(messages.size(), c.message ? 1 : 0);
    if (c.message) {
      EXPECT_TRUE(messages[0].toObject().value("text").toString().startsWith(c.message));
    }
  }
}

TEST(FxhostSet, StartXTakesANumber) {
  // Checks the typed value rather than the text: after setting Start X to "10", the "after" row
  // holds the number 10.0. Exact equality works because 10 is exactly representable as a double.
  const HostRun run = fxhost({"set", handleOf("plain line"), "Start X", "10", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject report = run.json();
  EXPECT_EQ(report.value("result").toInt(), 5100);
  EXPECT_EQ(report.value("after").toObject().value("value").toDouble(), 10.0);
}

TEST(FxhostSet, TextThatIsNoNumberLeavesTheLineAlone) {
  // Text that does not parse as a number must give a nonzero exit and an "error" key. An "after"
  // row is optional, but if present it must still hold 1.0, the plain line's starting X shown as
  // "1.0000" above.
  const HostRun run = fxhost({"set", handleOf("plain line"), "Start X", "abc", "--json"});
  EXPECT_NE(run.exitCode, 0);
  const QJsonObject report = run.json();
  EXPECT_TRUE(report.contains("error"));
  if (report.contains("after")) {
    EXPECT_EQ(report.value("after").toObject().value("value").toDouble(), 1.0);
  }
}

TEST(FxhostSet, ASetterThatThrowsIsReportedWithExitCodeOne) {
  // The Layer setter throws for an object that is no layer: give it a linetype.
  const QJsonObject dashed = objectWithHandle(showReport(), handleOf("dashed line"));
  // The handle of the DASHED linetype record is taken from the dashed line's LineStyle value. The
  // "#" prefix passes it as an object handle where a layer name is expected.
  const QString linetype = rowNamed(dashed, "LineStyle").value("value").toObject().value("handle").toString();
  ASSERT_FALSE(linetype.isEmpty());
  const HostRun run = fxhost({"set", handleOf("plain line"), "Layer", "#" + linetype, "--json"});
  EXPECT_EQ(run.exitCode, 1);
  const QJsonObject report = run.json();
  // A setter that throws produces no result code, so "result" is JSON null. The error text must
  // name the record class that was passed, and the line keeps layer "0".
  EXPECT_TRUE(report.value("result").isNull());
  EXPECT_TRUE(report.value("error").toString().contains("OdDbLinetypeTableRecord")) << run.out.toStdString();
  EXPECT_EQ(report.value("after").toObject().value("text").toString(), "0");
}

TEST(FxhostSet, UsageErrorsExitWithTwo) {
  // Every case must exit 2 with something on stderr: an unknown handle, an unknown row, Start X
  // limited to category General, colour index 256, a missing layer, transparency 95, set without
  // row and value, an unknown command, an unknown option, and "--drawing" with no value.
  const QStringList kCases[] = {
      {"set", "FFFFF", "Start X", "1"},                     // no such object
      {"set", handleOf("plain line"), "No Such Row", "1"},  // no such row
      {"set", handleOf("plain line"), "Start X", "1", "--category", "General"},
      {"set", handleOf("plain line"), "LineColor", "256"},
      {"set", handleOf("plain line"), "Layer", "Nope"},
      {"set", handleOf("plain line"), "Transparency", "95"},
      {"set", handleOf("plain line")},
      {"frobnicate"},
      {"--no-such-option"},
      {"--drawing"},
  };
  for (const QStringList& args : kCases) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const HostRun run = fxhost(args);
    EXPECT_EQ(run.exitCode, 2) << run.out.toStdString();
    EXPECT_FALSE(run.err.isEmpty());
  }
}

// Two 10 by 10 squares overlapping by a quarter: 175, not 200; an object
// without the row, or none, is a usage error.
TEST(FxhostArea, RunsTheAdditiveAreaOverTheObjectsGiven) {
  // Two 10 by 10 hatches overlapping by 5 by 5 give 100 + 100 − 25 = 175, compared within 1e-7. A
  // single hatch gives 100, checked on the text output's prefix.
  const QString a = handleOf("overlapping hatch A"), b = handleOf("overlapping hatch B");
  const HostRun run = fxhost({"area", a, b, "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject report = run.json();
  EXPECT_NEAR(report.value("result").toDouble(), 175.0, 1e-7);
  EXPECT_EQ(report.value("objects").toArray().size(), 2);
  EXPECT_TRUE(fxhost({"area", a}).out.startsWith("Additive area of 1 objects: 100"));
  // "area" with no objects, or with an object that has no area row (the line), must exit 2, even
  // when a valid hatch follows.
  for (const QStringList& args : {QStringList{"area"}, QStringList{"area", handleOf("plain line"), a}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    EXPECT_EQ(fxhost(args).exitCode, 2);
  }
}

TEST(FxhostUcs, CoordinatesAreShownInTheCurrentUcs) {
  // The plain line runs from (1,1) to (4,5) in world coordinates. With "--ucs 90" each point (x,y)
  // is expected as (y,−x): the start (1,1) becomes (1,−1) and the end (4,5) becomes (5,−4).
  const struct {
    const char* ucs;
    const char* row;
    double value;
  } kCases[] = {
      {"0", "Start X", 1},  {"0", "Start Y", 1},   {"0", "End X", 4},  {"0", "End Y", 5},
      {"90", "Start X", 1}, {"90", "Start Y", -1}, {"90", "End X", 5}, {"90", "End Y", -4},
  };
  std::map<QString, QJsonObject> reports;
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("--ucs ") + c.ucs + " " + c.row);
    // Caches one report per UCS value, so fxhost runs twice for the eight cases instead of eight
    // times.
    if (!reports.count(c.ucs)) reports[c.ucs] = fxhost({"--json", "--ucs", c.ucs}).json();
    const QJsonObject line = objectWithHandle(reports[c.ucs], handleOf("plain line"));
    EXPECT_NEAR(rowNamed(line, c.row).value("value").toDouble(), c.value, 1e-9);
  }
}

// On the sheet a viewport shows its sheet settings; inside viewport 3 the
// locked viewport is the one worked in and shows its view, read-only.
TEST(FxhostSheet, TheDocumentStateChoosesTheViewportRows) {
  const QString locked = handleOf("display-locked viewport at 1:50");
  // "--sheet" shows the viewport as a sheet object: its standard scale is read-only text "1:50",
  // while its centre stays editable.
  const QJsonObject onSheet = objectWithHandle(fxhost({"--json", "show", locked, "--sheet"}).json(), locked);
  EXPECT_EQ(rowNamed(onSheet, "Standard scale").value("text").toString(), "1:50");
  EXPECT_TRUE(rowNamed(onSheet, "Standard scale").value("readOnly").toBool());
  EXPECT_FALSE(rowNamed(onSheet, "Center X").value("readOnly").toBool());

  // "--viewport 3" makes this viewport the one worked in: its Center X turns read-only and the CS
  // icon row shows "Yes".
  const QJsonObject inside = objectWithHandle(fxhost({"--json", "show", locked, "--viewport", "3"}).json(), locked);
  EXPECT_EQ(rowNamed(inside, "CS icon on").value("text").toString(), "Yes");
  EXPECT_TRUE(rowNamed(inside, "Center X").value("readOnly").toBool());

  // A viewport number that the drawing does not have is a usage error.
  EXPECT_EQ(fxhost({"--viewport", "42"}).exitCode, 2);
}

TEST(FxhostList, ListsOnlyTheListings) {
  // "list" reports each sample object with a "listing" array and no "properties" key at all.
  const HostRun run = fxhost({"list", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonArray objects = run.json().value("objects").toArray();
  ASSERT_EQ(size_t(objects.size()), sampleObjects().size());
  for (const QJsonValue& v : objects) {
    EXPECT_FALSE(v.toObject().contains("properties"));
    EXPECT_TRUE(v.toObject().value("listing").isArray());
  }
}

TEST(FxhostList, TheLineLimitStopsThePrinterWhenItCounts) {
  const HostRun full = fxhost({"list", "--json"});
  // Two runs, one without and one with "--limit 1". Objects are paired by index, so both runs must
  // report the same objects in the same order.
  const HostRun limited = fxhost({"list", "--limit", "1", "--json"});
  ASSERT_EQ(limited.exitCode, 0) << limited.err.toStdString();
  const QJsonArray all = full.json().value("objects").toArray(), some = limited.json().value("objects").toArray();
  ASSERT_EQ(all.size(), some.size());
  for (int i = 0; i < all.size(); ++i) {
    const QJsonObject o = some[i].toObject();
    // Each limited object must report "stopped" as a boolean, and its listing may not be longer
    // than the full one. A listing that was not stopped must be exactly as long as the full one.
    EXPECT_TRUE(o.value("stopped").isBool());
    EXPECT_LE(o.value("listing").toArray().size(), all[i].toObject().value("listing").toArray().size());
    if (!o.value("stopped").toBool()) {
      EXPECT_EQ(o.value("listing").toArray().size(), all[i].toObject().value("listing").toArray().size());
    }
  }
}

TEST(FxhostLanguage, TheTranslationIsInPlaceBeforeTheModuleLoads) {
#ifndef FXHOST_TEST_QM
  GTEST_SKIP() << "no lrelease to make the translation with";
#else
  const QJsonObject report = fxhost({"--json", "--lang", FXHOST_TEST_QM}).json();
  const QJsonObject line = objectWithHandle(report, handleOf("plain line"));
  EXPECT_EQ(line.value("displayName").toString(), "Linie");
  EXPECT_EQ(line.value("properties").toArray()[0].toObject().value("name").toString(), "Farbe");
  const QJsonArray listing = line.value("listing").toArray();
  EXPECT_TRUE(std::any_of(listing.begin(), listing.end(),
                          [](const QJsonValue& v) { return v.toObject().value("label").toString() == "Ebene"; }));
  EXPECT_EQ(fxhost({"--lang", "/nonexistent.qm"}).exitCode, 2);
#endif
}

// The built German catalogue, found by the language's name: every object
// keeps its rows in their order and kinds, and shows them in German.
TEST(FxhostLanguage, GermanByNameKeepsEveryRowInItsPlace) {
  // "--lang de" loads the built German catalogue by language name. Objects are paired by index
  // with the default report, and translation must not change their number, any row's kind, or any
  // listing's length.
  const QJsonObject german = fxhost({"--json", "--lang", "de"}).json();
  const QJsonArray plain = showReport().value("objects").toArray(), translated = german.value("objects").toArray();
  ASSERT_EQ(plain.size(), translated.size());
  for (int i = 0; i < plain.size(); ++i) {
    const QJsonArray a = plain[i].toObject().value("properties").toArray();
    const QJsonArray b = translated[i].toObject().value("properties").toArray();
    ASSERT_EQ(a.size(), b.size()) << plain[i].toObject().value("handle").toString().toStdString();
    for (int r = 0; r < a.size(); ++r)
      EXPECT_EQ(a[r].toObject().value("kind"), b[r].toObject().value("kind"))
          << plain[i].toObject().value("handle").toString().toStdString() << " row " << r;
    EXPECT_EQ(plain[i].toObject().value("listing").toArray().size(),
              translated[i].toObject().value("listing").toArray().size());
  }
  const QJsonObject line = objectWithHandle(german, handleOf("plain line"));
  EXPECT_EQ(line.value("displayName").toString(), "Linie");
  // German text must reach the category too: the first row's category reads "Allgemein", and the
  // listing shows the model-space value in German.
  EXPECT_EQ(line.value("properties").toArray()[0].toObject().value("category").toString(), "Allgemein");
  const QJsonArray listing = line.value("listing").toArray();
  EXPECT_TRUE(std::any_of(listing.begin(), listing.end(), [](const QJsonValue& v) {
    return v.toObject().value("label").toString() == "Bereich" && v.toObject().value("value").toString() == "Modellbereich";
  }));
  // An unknown language name is a usage error.
  EXPECT_EQ(fxhost({"--lang", "xx"}).exitCode, 2);
}

// --select: the merged palette and an edit over the selection, as a host's
// palette shows and applies them.
TEST(FxhostSelection, MergesAndEditsTheSelection) {
  // The variable named red holds the zero-length line's handle. The two lines differ in Length (5
  // against 0) but share layer "0", so only Length is expected to vary.
  const QString plain = handleOf("plain line"), red = handleOf("zero-length line");
  const QJsonObject merged = fxhost({"--json", "--select", plain + "," + red}).json();
  EXPECT_EQ(merged.value("selection").toArray().size(), 2);
  EXPECT_TRUE(rowNamed(merged, "Length").value("varies").toBool());
  EXPECT_EQ(rowNamed(merged, "Length").value("text").toString(), "*VARIES*");
  EXPECT_FALSE(rowNamed(merged, "Layer").value("varies").toBool());

  // "--select" may be repeated and may name a class: here the plain line plus every OdDbArc. Only
  // the line takes the edit, so the refusal count is the selection size minus one and the exit
  // code is 1.
  const HostRun edit = fxhost({"--json", "--select", plain, "--select", "OdDbArc", "set", "Start X", "5"});
  EXPECT_EQ(edit.exitCode, 1);  // the arcs refuse
  const QJsonObject report = edit.json();
  const QJsonObject counts = report.value("edit").toObject();
  EXPECT_EQ(counts.value("applied").toInt(), 1);
  EXPECT_EQ(counts.value("refused").toInt(), report.value("selection").toArray().size() - 1);
  EXPECT_EQ(counts.value("firstRefusal").toObject().value("code").toInt(), -5001);

  // A selection that matches nothing is a usage error, and so is naming a handle for "set" while
  // "--select" is given.
  EXPECT_EQ(fxhost({"--select", "NoSuchThing"}).exitCode, 2);
  EXPECT_EQ(fxhost({"--select", plain, "set", plain, "Start X", "5"}).exitCode, 2);
}

// --cells: the table editor's selection on the table shown or edited; its
// cell rows follow, with *VARIES* where the cells differ.
TEST(FxhostCells, SelectsCellsOfTheTableShownOrEdited) {
  const QString table = handleOf("table with differing cells");
  // "--cells" with a colon selects the range from 2,0 to 3,2. The cells in it differ in contents
  // and style, so both rows read "*VARIES*".
  const HostRun shown = fxhost({"--json", "--cells", "2,0:3,2", "show", table});
  ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
  const QJsonObject object = shown.json().value("objects").toArray()[0].toObject();
  EXPECT_EQ(rowNamed(object, "Contents").value("text").toString(), "*VARIES*");
  EXPECT_EQ(rowNamed(object, "Cell style").value("text").toString(), "*VARIES*");

  // A single cell "2,1" is edited through the table's Contents row, and "after" shows the new
  // text.
  const HostRun edit = fxhost({"--json", "--cells", "2,1", "set", table, "Contents", "30"});
  ASSERT_EQ(edit.exitCode, 0) << edit.err.toStdString();
  EXPECT_EQ(edit.json().value("after").toObject().value("text").toString(), "30");

  // Without "--cells" the table shows no row in category "Cell".
  const QJsonObject plain = fxhost({"--json", "show", table}).json().value("objects").toArray()[0].toObject();
  for (const QJsonValue& v : plain.value("properties").toArray())
    EXPECT_NE(v.toObject().value("category").toString(), "Cell") << "cell rows without a selection";

  // Each of these must exit 2: a single number, a negative part, cells on an object that is no
  // table, and cells with no table named.
  for (const QStringList& args : {QStringList{"--cells", "1", "show", table}, QStringList{"--cells", "1,-2", "show", table},
                                  QStringList{"--cells", "0,0", "show", handleOf("plain line")},
                                  QStringList{"--cells", "0,0"}})
    EXPECT_EQ(fxhost(args).exitCode, 2) << args.join(' ').toStdString();
}

// What a host's user switches: the drawing's units, the listing in the UCS;
// and an edit sent in the kind the row shows, with the whole palette after it.
TEST(FxhostSettings, UnitsUcsListingAndEditsAsShown) {
  const QString line = handleOf("plain line"), circle = handleOf("circle");
  const struct {
    QStringList args;
    const char* row;
    const char* text;
  } shown[] = {
      {{"--units", "architectural"}, "Start X", "0'-1\""},
      {{"--units", "scientific", "--precision", "2"}, "Start X", "1.00E+00"},
      {{"--angles", "radians"}, "Angle", "1r"},
  };
  for (const auto& c : shown) {
    const QJsonObject object = objectWithHandle(fxhost(QStringList{"--json", "show", line} + c.args).json(), line);
    EXPECT_EQ(rowNamed(object, c.row).value("text").toString(), c.text) << c.args.join(' ').toStdString();
  }
  EXPECT_EQ(fxhost({"--units", "cubits"}).exitCode, 2);

  auto labels = [](const QJsonObject& object) {
    QStringList out;
    for (const QJsonValue& v : object.value("listing").toArray()) out << v.toObject().value("label").toString();
    return out;
  };
  // The same UCS in both runs; only "--list-ucs" adds the "Length in CCS" entry to the listing.
  const QJsonObject world = objectWithHandle(fxhost({"--json", "--ucs", "90", "show", line}).json(), line);
  const QJsonObject inUcs = objectWithHandle(fxhost({"--json", "--ucs", "90", "--list-ucs", "show", line}).json(), line);
  EXPECT_FALSE(labels(world).contains("Length in CCS"));
  EXPECT_TRUE(labels(inUcs).contains("Length in CCS"));

  // The circle's area is shown as text and edited as text.
  const HostRun area = fxhost({"--json", "set", circle, "Area", "50"});
  EXPECT_EQ(area.exitCode, 0) << area.out.toStdString();
  const QJsonObject report = area.json();
  EXPECT_EQ(report.value("result").toInt(), 5100);
  // The radius moved with it, and the report shows it.
  bool radius = false;
  for (const QJsonValue& v : report.value("properties").toArray())
    if (v.toObject().value("name").toString() == "Radius") {
      radius = true;
      // Setting the area to 50 must move the radius to r = √(A/π) = √(50/π) ≈ 3.9894, checked
      // within 1e-9 in the report's properties.
      EXPECT_NEAR(v.toObject().value("value").toDouble(), std::sqrt(50 / M_PI), 1e-9);
    }
  EXPECT_TRUE(radius);
}

TEST(FxhostModule, AMissingModuleIsReportedClearly) {
  // A module path that does not exist gives exit code 3, distinct from usage errors, and stderr
  // must name the path.
  const HostRun run = fxhost({"--module", "/nonexistent/Kestrelon.tx"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_TRUE(run.err.contains("/nonexistent/Kestrelon.tx")) << run.err.toStdString();
}

TEST(FxhostText, TextOutputShowsRowsAndListing) {
  // With no arguments fxhost prints text instead of JSON. The patterns expect category, row name
  // and value separated by whitespace, with "[read-only]" after the value of a read-only row.
  const HostRun run = fxhost({});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString out = QString::fromUtf8(run.out);
  EXPECT_TRUE(out.contains(QRegularExpression("General\\s+LineColor\\s+Red"))) << out.left(2000).toStdString();
  EXPECT_TRUE(out.contains(QRegularExpression("Geometry\\s+Length\\s+5\\.0000\\s+\\[read-only\\]")));
}

// What fxhost printed, as digests, for the sample and every drawing of
// tests/data before its output was last rewritten
// (tools/fxhost_output_digests.sh wrote them): every command must print the
// same bytes, on both streams, with the same exit code.
struct OutputCase {
  QStringList args;
  QByteArray out, err;  // SHA-256, hex
  int exitCode = -1;
};

// Each digests line holds tab-separated fields. The first field is "out-digest err-digest
// exit-code" separated by spaces, and every later field is one argument. Lines without exactly
// three items there are skipped. An unreadable file gives no cases, which AreThere then reports.
std::vector<OutputCase> outputCases() {
  std::vector<OutputCase> cases;
  QFile file(QStringLiteral(KESTRELON_SOURCE_DIR "/apps/tests/data/fxhost_output.digests"));
  if (!file.open(QIODevice::ReadOnly)) return cases;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.isEmpty()) continue;
    const QList<QByteArray> fields = line.split('\t');
    const QList<QByteArray> digests = fields[0].split(' ');
    if (digests.size() != 3) continue;
    // The stored digests are kept as the hex text from the file, to be compared with toHex() of
    // the new output.
    OutputCase c{{}, digests[0], digests[1], digests[2].toInt()};
    for (int i = 1; i < fields.size(); ++i) c.args << QString::fromUtf8(fields[i]);
    cases.push_back(c);
  }
  return cases;
}

// Found by argument-dependent lookup in the same namespace as OutputCase, so gtest prints a
// failing case as its fxhost command line instead of raw bytes.
void PrintTo(const OutputCase& c, std::ostream* os) { *os << "fxhost " << c.args.join(' ').toStdString(); }

class FxhostOutput : public ::testing::TestWithParam<OutputCase> {};

// Guards the suite below: with a missing or truncated digests file the parameterized tests would
// simply not exist, so this test must see more than 100 cases.
TEST(FxhostOutputDigests, AreThere) { EXPECT_GT(outputCases().size(), 100u); }

TEST_P(FxhostOutput, IsWhatItWas) {
  const OutputCase& c = GetParam();
  // The source directory is passed with the arguments, the same directory the digests file is read
  // from.
  const HostRun run = fxhost(c.args, QStringLiteral(KESTRELON_SOURCE_DIR));
  // SHA-256 in lower-case hex, the form toHex() produces, so the stored digests must be lower case
  // too. The first 400 bytes of output are printed on a mismatch.
  auto digest = [](const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); };
  EXPECT_EQ(run.exitCode, c.exitCode);
  EXPECT_EQ(digest(run.out), c.out) << run.out.left(400).toStdString();
  EXPECT_EQ(digest(run.err), c.err) << run.err.left(400).toStdString();
}

// One test per digests line, each named by index and printed through PrintTo.
INSTANTIATE_TEST_SUITE_P(SampleAndDrawings, FxhostOutput, ::testing::ValuesIn(outputCases()));

}  // namespace

int main(int argc, char** argv) {
  // The QCoreApplication exists for the whole run and is built from the full argv, before
  // InitGoogleTest removes gtest's own flags from it.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
