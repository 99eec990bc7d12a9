// A first pass over a text DXF file before dxflib reads it: the file must be
// well-formed pairs of group code and value lines, its sections closed, and
// no count in it larger than what the file holds. The pass also lists the
// records of the ENTITIES section, so that every one is accounted for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FxDxfRecord {
  std::string name;    // "LINE", "MLINE", ...
  std::string handle;  // group 5, upper case; "" when the file has none
  bool paperSpace = false;
};

struct FxDxfScan {
  std::string error;                  // what is wrong with the file; "" when it can be read
  std::vector<FxDxfRecord> entities;  // ENTITIES: every record but VERTEX and SEQEND
  std::uint64_t handleSeed = 1;       // above every handle of the file
  bool ok() const { return error.empty(); }
};

// The longest line a value may have (what dxflib reads in one piece).
constexpr std::size_t kFxDxfMaxLine = 1024;

FxDxfScan FxScanDxf(const std::string& bytes);
// The handle text as a number; 0 when it is no hexadecimal handle.
std::uint64_t FxDxfHandleValue(const std::string& text);
