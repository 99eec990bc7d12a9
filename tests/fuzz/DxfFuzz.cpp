/*
 * Reads DXF bytes into a fresh database and shows every object it took in, and makes seeded broken
 * copies of DXF text. ReadDxf counts each file as refused or taken in the totals from DxfTotals. A
 * refusal passes unless its message spans lines. For a taken file, each entity and then each
 * record has its rows read through its provider and is listed twice; the first error stops the
 * showing. The active document is the one over the new database only while its objects are shown.
 */
#include "fuzz/DxfFuzz.h"

#include "FxDxfDrawing.h"
#include "FxPropertyPEImpl.h"
#include "Readout.h"

#include <random>

namespace fxfuzz {

namespace {
// An object that does not open counts as shown. The failure text names the row or the listing that
// threw.
bool ShowObject(const OdDbObjectId& id, CFxDatabase* db, std::string& failure) {
  OdDbObjectPtr object = id.openObject();
  if (object.isNull()) return true;
  if (CFxPropertyPEImpl* provider = FxProviderOf(object->isA())) {
    CKestrelonContainerPtr rows = provider->Describe(object.get());
    for (const FxRow& row : FxReadRows(object.get(), rows.get(), 0)) {
      if (!row.error.isEmpty()) {
        failure = "row \"" + row.desc->GetName().toStdString() + "\" threw: " + row.error.toStdString();
        return false;
      }
    }
  }
  for (int limit : {0, 3}) {
    const FxListing listing = FxListObject(object.get(), db, limit);
    if (!listing.error.isEmpty()) {
      failure = "the listing threw: " + listing.error.toStdString();
      return false;
    }
  }
  return true;
}
}  // namespace

DxfCounts& DxfTotals() {
  static DxfCounts counts;
  return counts;
}

bool ReadDxf(const std::string& bytes, std::string& failure) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  const FxDxfReport report = FxReadDxfBytes(bytes, db.get());
  if (!report.error.empty()) {
    ++DxfTotals().refused;
    // A refusal is accepted as long as its message fits on one line.
    if (report.error.find('\n') != std::string::npos) {
      failure = "the refusal spans lines: " + report.error;
      return false;
    }
    return true;
  }
  ++DxfTotals().taken;
  DxfTotals().objects += long(report.entities.size() + report.records.size());
  CFxDocument document(db.get());
  SetActiveDocument(&document);
  bool ok = true;
  // After the first failure, no further object is shown. The document is still cleared before
  // returning.
  for (const std::vector<OdDbObjectId>* ids : {&report.entities, &report.records})
    for (const OdDbObjectId& id : *ids)
      if (ok && !ShowObject(id, db.get(), failure)) ok = false;
  SetActiveDocument(nullptr);
  return ok;
}

std::string MutateDxf(const std::string& file, uint64_t seed) {
  std::mt19937_64 random(seed);
  // below(0) gives 0 rather than dividing by zero.
  auto below = [&](size_t n) { return n ? size_t(random() % n) : 0; };
  // Work on lines, as a DXF file is a list of code and value lines.
  std::vector<std::string> lines;
  size_t start = 0;
  // A trailing newline adds no empty last line: "0\nEOF\n" gives two lines.
  while (start < file.size()) {
    size_t end = file.find('\n', start);
    if (end == std::string::npos) end = file.size();
    lines.push_back(file.substr(start, end - start));
    start = end + 1;
  }
  static const char* const kValues[] = {"-1", "0", "2147483648", "99999999999999999999", "1e308", "-1e308",
                                        "nan", "inf", "x", "", "0x7fffffff", "-2147483649", "1.#IND",
                                        "\xff\xfe", "SECTION", "EOF", "ENDSEC", "SEQEND", "VERTEX", "POLYLINE"};
  // Between one and six edits.
  const int edits = 1 + int(below(6));
  for (int e = 0; e < edits && !lines.empty(); ++e) {
    size_t at = below(lines.size());
    const size_t kind = below(9);
    // Most edits change a value and keep the file's shape, so that the
    // reader takes the file and makes objects of odd values.
    if (kind >= 4 && kind <= 6 && below(4) != 0 && (at | 1) < lines.size()) at |= 1;
    switch (kind) {
      case 0: lines.resize(at); break;                                        // cut short
      case 1: lines.erase(lines.begin() + long(at)); break;                   // a line dropped
      case 2: lines.insert(lines.begin() + long(at), lines[at]); break;       // a line doubled
      // The second position is drawn anew, and it may be the first one.
      case 3: std::swap(lines[at], lines[below(lines.size())]); break;        // two lines swapped
      case 4: lines[at] = kValues[below(sizeof kValues / sizeof *kValues)]; break;
      case 5: lines[at] = std::string(below(3000), char('0' + below(10))); break;  // too long
      case 6:                                                                 // a byte flipped
        if (!lines[at].empty()) lines[at][below(lines[at].size())] ^= char(1 << below(8));
        break;
      case 7: {                                                               // a record repeated
        // Up to 40 lines from the position, fewer near the end, go in again before themselves.
        const size_t n = 1 + below(40);
        std::vector<std::string> copy(lines.begin() + long(at),
                                      lines.begin() + long(std::min(lines.size(), at + n)));
        lines.insert(lines.begin() + long(at), copy.begin(), copy.end());
        break;
      }
      // A number from -10 to 1089.
      default: lines[at] = std::to_string(int(below(1100)) - 10); break;      // another group code
    }
  }
  std::string out;
  for (const std::string& line : lines) out += line + '\n';
  // One time in four, the text is cut to a random shorter length, which may fall inside a line.
  if (below(4) == 0 && !out.empty()) out.resize(below(out.size()));           // cut inside a line
  return out;
}

}  // namespace fxfuzz
