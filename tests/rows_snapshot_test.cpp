// The rows the palette shows for each class of the sample drawing, as
// `fxhost --json` reads them, compared with the reviewed file
// tests/data/rows.snapshot. That file holds the order of every provider's
// rows; a change shows up as a diff to review.
//
// After an intended change, regenerate the file and review its diff:
//   build/bin/rows_snapshot_test --update
#include "support/ModuleHost.h"
#include "support/SampleCases.h"

#include "Readout.h"
#include "SampleDrawing.h"
#include "ValueFormat.h"

#include "FxTableSelection.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace fxtest;

namespace {

// Set by main when any argument is --update; the snapshot test then writes the file instead of
// comparing with it.
bool g_update = false;

// Gives the word written in a row's kind column; a kind not listed here is written as "?", so it
// shows up in the diff rather than being dropped.
const char* KindName(int kind) {
  switch (kind) {
    case CFxVariant::kAuto: return "Auto";
    case CFxVariant::kDouble: return "Double";
    case CFxVariant::kString: return "String";
    case CFxVariant::kInt32: return "Int32";
    case CFxVariant::kColor: return "Color";
    case CFxVariant::kCollection: return "Collection";
    case CFxVariant::kCollectionElement: return "CollectionElement";
    case CFxVariant::kObjectId: return "ObjectId";
    case CFxVariant::kPoint2d: return "Point2d";
    case CFxVariant::kPoint3d: return "Point3d";
    case CFxVariant::kTransparency: return "Transparency";
  }
  return "?";
}

// category | name | kind | custom type | read-only | dynamic, per row.
std::vector<std::string> RowLines(const OdDbObject* object) {
  std::vector<std::string> lines;
  // An object without a provider yields no lines, and CurrentSnapshot still records that empty set
  // as a row set of its class.
  CFxPropertyPEImpl* provider = ProviderOf(object);
  if (!provider) return lines;
  CKestrelonContainerPtr rows = provider->Describe(object);
  // Rows are read with context 0; a row whose read failed gets a sixth column, " | throws " and
  // the error, so a new exception also changes the file.
  for (const FxRow& row : FxReadRows(object, rows.get(), 0)) {
    const CFxPropertyDescription* d = row.desc;
    const QString custom = FxCustomTypeName(d->GetType().GetCustomType());
    lines.push_back(d->GetCategory().toStdString() + " | " + d->GetName().toStdString() + " | " +
                    KindName(d->GetType().GetKind()) + " | " + (custom.isEmpty() ? "-" : custom.toStdString()) +
                    " | " + (row.readOnly ? "read-only" : "writable") + " | " + (d->IsDynamic() ? "dynamic" : "static") +
                    (row.error.isEmpty() ? "" : " | throws " + row.error.toStdString()));
  }
  return lines;
}

// Written ahead of every block, so Diff reports changes to these lines under "the header".
const char kHeader[] =
    "# Palette rows of the sample drawing, one block per class: its first object,\n"
    "# then each object of the class whose rows differ. One line per row:\n"
    "#   category | name | kind | custom type | read-only | dynamic\n"
    "# Checked by rows_snapshot_test; after an intended change regenerate with\n"
    "#   build/bin/rows_snapshot_test --update\n"
    "# and review the diff.\n";

// The snapshot of the sample drawing as it is now.
std::string CurrentSnapshot() {
  std::vector<FxSampleObject> objects;
  CFxDatabasePtr sample = FxCreateSampleDrawing(objects);
  // The sample's document is active while the rows are read, and it is cleared once the walk ends.
  CFxDocument sampleDoc(sample.get());
  SetActiveDocument(&sampleDoc);
  std::ostringstream out;
  out << kHeader;
  // A class's first object always gets a block; a later object gets one only when its row lines
  // differ from every set already shown for that class. Two lines with the same rows give one
  // block.
  std::map<std::string, std::set<std::vector<std::string>>> seen;  // class -> row sets shown
  for (const FxSampleObject& o : objects) {
    OdDbObjectPtr object = sample->getOdDbObjectId(o.handle).openObject();
    // An object whose handle no longer opens is left out of the snapshot.
    if (object.isNull()) continue;
    const std::string cls = object->isA()->name().toUtf8();
    // Every cell of the object is selected before its rows are read, and the selection is cleared
    // right after, so it does not reach the next object's rows.
    SelectAllCells(object->objectId());
    std::vector<std::string> lines = RowLines(object.get());
    CFxTableSelection::instance()->Clear();
    if (!seen[cls].insert(lines).second) continue;
    // Diff finds blocks by this "== " prefix, so the header line must keep it.
    out << "\n== " << cls << ' ' << o.handle.ascii().toUtf8() << " (" << o.label << ")\n";
    for (const std::string& line : lines) out << line << '\n';
  }
  SetActiveDocument(nullptr);
  return out.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops each newline, so a text ending in a newline gives no empty last line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A line diff ("-" only in the file, "+" only now), with the nearest block
// header before each change.
std::string Diff(const std::vector<std::string>& was, const std::vector<std::string>& now) {
  // The common head and tail are cut off first, so the subsequence table only spans the lines that
  // differ.
  size_t head = 0;
  while (head < was.size() && head < now.size() && was[head] == now[head]) ++head;
  size_t tail = 0;
  // Bounding the tail by what the head left keeps the two from overlapping: for was {x} and now
  // {x, x}, head is 1 and tail stays 0.
  while (tail < was.size() - head && tail < now.size() - head &&
         was[was.size() - 1 - tail] == now[now.size() - 1 - tail])
    ++tail;
  const std::vector<std::string> a(was.begin() + long(head), was.end() - long(tail));
  const std::vector<std::string> b(now.begin() + long(head), now.end() - long(tail));
  // Longest common subsequence of the differing middle.
  std::vector<std::vector<int>> lcs(a.size() + 1, std::vector<int>(b.size() + 1, 0));
  // lcs[i][j] is the longest common subsequence of a from i and b from j, filled from the end; the
  // last row and column stay 0.
  for (size_t i = a.size(); i-- > 0;)
    for (size_t j = b.size(); j-- > 0;)
      lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
  std::ostringstream out;
  std::string block;
  // The block starts as the last header inside the common head, so the first change is named under
  // the block it falls in.
  for (size_t k = 0; k < head; ++k)
    if (was[k].compare(0, 3, "== ") == 0) block = was[k];
  std::string shownBlock;
  auto show = [&](char sign, const std::string& line) {
    // The block name is printed only when it differs from the one printed last, so consecutive
    // changes in one block share a heading.
    if (block != shownBlock) out << "in " << (block.empty() ? std::string("the header") : block) << ":\n";
    shownBlock = block;
    out << sign << ' ' << line << '\n';
  };
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    // Equal lines advance both sides and may update the block. Otherwise "+" is chosen only when
    // skipping b[j] keeps strictly more in common; ties print "-" first, so a replaced row reads
    // "-" then "+".
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      if (a[i].compare(0, 3, "== ") == 0) block = a[i];
      ++i, ++j;
    } else if (j < b.size() && (i == a.size() || lcs[i][j + 1] > lcs[i + 1][j])) {
      show('+', b[j++]);
    } else {
      show('-', a[i++]);
    }
  }
  return out.str();
}

std::string ReadFile(const char* path) {
  // A missing file leaves the stream failed and gives an empty string; binary mode compares line
  // endings byte for byte.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class RowsSnapshotTest : public ::testing::Test {
protected:
  // Output the system services recorded before the test is taken away first.
  void SetUp() override { GetFxSystemServices()->TakeRecorded(); }
  void TearDown() override { ReleaseRows(); }
};

TEST_F(RowsSnapshotTest, SampleRowsMatchTheReviewedFile) {
  const std::string now = CurrentSnapshot();
  if (g_update) {
    // With --update the file is overwritten and the test passes without a comparison.
    std::ofstream(KESTRELON_ROWS_SNAPSHOT, std::ios::binary) << now;
    std::printf("wrote %s\n", KESTRELON_ROWS_SNAPSHOT);
    return;
  }
  const std::string was = ReadFile(KESTRELON_ROWS_SNAPSHOT);
  // An empty file counts as missing.
  ASSERT_FALSE(was.empty()) << KESTRELON_ROWS_SNAPSHOT << " is missing; make it with --update";
  EXPECT_TRUE(was == now) << "the rows differ from " << KESTRELON_ROWS_SNAPSHOT
                          << " (- in the file, + now); if intended, run with --update and review:\n"
                          << Diff(SplitLines(was), SplitLines(now));
}

// The diff names the block and both sides of a changed row.
TEST(RowsSnapshotDiff, ShowsChangedRowsUnderTheirBlock) {
  // A worked case: "A | y" becomes "A | v" in the OdDbLine block, and "B | w" is added at the end
  // of the OdDbArc block.
  const std::string diff = Diff({"# h", "== OdDbLine 20", "A | x", "A | y", "== OdDbArc 21", "B | z"},
                                {"# h", "== OdDbLine 20", "A | x", "A | v", "== OdDbArc 21", "B | z", "B | w"});
  EXPECT_EQ(diff, "in == OdDbLine 20:\n- A | y\n+ A | v\nin == OdDbArc 21:\n+ B | w\n") << diff;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Read after InitGoogleTest has removed its own flags; --update is not one of them, so it stays
  // in argv.
  for (int i = 1; i < argc; ++i) g_update = g_update || std::strcmp(argv[i], "--update") == 0;
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
