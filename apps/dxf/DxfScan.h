// The one pass over a text DXF file: it splits the file into its groups,
// which dxflib and the reader then take in turn, and checks them before
// either does: the file must be well-formed pairs of group code and value
// lines, its sections closed, and no count in it larger than what the file
// holds, no name, handle or number longer than a line dxflib reads. The pass
// also lists the records of the ENTITIES section, so that every one is
// accounted for.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct FxDxfRecord {
  std::string name;    // "LINE", "MLINE", ...
  std::string handle;  // group 5, upper case; "" when the file has none
  bool paperSpace = false;
};

// One group of the file: its code and its value as dxflib reads it (the
// value line without its line end), a view into the file's bytes.
struct FxDxfGroup {
  const char* data;
  std::uint32_t size;
  std::int16_t code;
  bool cut;  // a text longer than dxflib reads, cut to what it reads
  std::string_view value() const { return {data, size}; }
};

struct FxDxfScan {
  std::string error;                  // what is wrong with the file; "" when it can be read
  std::vector<FxDxfRecord> entities;  // ENTITIES: every record but VERTEX and SEQEND
  std::uint64_t handleSeed = 1;       // above every handle of the file
  // Texts longer than dxflib reads in one line are cut to that length (their
  // groups hold the part it reads): the count per record kind.
  std::map<std::string, int> cut;
  // Every group of the file, in file order; they point into the bytes scanned.
  std::vector<FxDxfGroup> groups;
  bool ok() const { return error.empty(); }
};

// The longest value dxflib reads in one piece: its line buffer of 1,024
// bytes holds the value, a carriage return, the line feed and a zero.
constexpr std::size_t kFxDxfMaxLine = 1021;

// `bytes` must outlive the groups of the scan.
FxDxfScan FxScanDxf(std::string_view bytes);
// The handle text as a number; 0 when it is no hexadecimal handle.
std::uint64_t FxDxfHandleValue(std::string_view text);
