// A first pass over a text DXF file before dxflib reads it: the file must be
// well-formed pairs of group code and value lines, its sections closed, and
// no count in it larger than what the file holds, no name, handle or number
// longer than a line dxflib reads. The pass also lists the
// records of the ENTITIES section, so that every one is accounted for.
#pragma once

#include <cstdint>
#include <map>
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
  // Texts longer than dxflib reads in one line are cut to that length: the
  // count per record kind, and the file as dxflib is to read it ("" when
  // nothing is cut).
  std::map<std::string, int> cut;
  std::string readable;
  bool ok() const { return error.empty(); }
};

// The longest value dxflib reads in one piece: its line buffer of 1,024
// bytes holds the value, a carriage return, the line feed and a zero.
constexpr std::size_t kFxDxfMaxLine = 1021;

FxDxfScan FxScanDxf(const std::string& bytes);
// The handle text as a number; 0 when it is no hexadecimal handle.
std::uint64_t FxDxfHandleValue(const std::string& text);
