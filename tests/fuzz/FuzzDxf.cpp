// libFuzzer target: each input is a DXF file, read and shown whole. Built by
// `./build.sh fuzz-dxf` with clang; a broken rule aborts, so the fuzzer
// keeps the input that broke it.
#include "fuzz/DxfFuzz.h"
#include "fuzz/FuzzSteps.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int loaded = (fxfuzz::LoadModuleOrAbort(), 0);
  (void)loaded;
  std::string failure;
  if (!fxfuzz::ReadDxf(std::string(reinterpret_cast<const char*>(data), size), failure)) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
