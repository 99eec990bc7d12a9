// Broken and odd DXF files fed to the reader, then every object it made
// shown as the palette and the listing show it: the same check serves the
// seeded campaign of the ordinary tests and the coverage-guided fuzzer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fxfuzz {

// Reads the bytes as a DXF file into a fresh drawing; when the reader
// takes it, reads every row and listing of every object it made. False,
// with the broken rule in `failure`, when a refusal is not one line naming
// what is wrong, or a getter or printer threw.
bool ReadDxf(const std::string& bytes, std::string& failure);
// How many files the reader took and refused, for a campaign's summary.
struct DxfCounts {
  long taken = 0, refused = 0, objects = 0;
};
DxfCounts& DxfTotals();

// A broken copy of `file` drawn from `seed`: cut short, bytes flipped,
// lines dropped, doubled or swapped, values made huge, negative, long or
// not numbers, group codes changed.
std::string MutateDxf(const std::string& file, uint64_t seed);

}  // namespace fxfuzz
