// libFuzzer target: each input is one sequence of steps over a fresh sample
// drawing. Built by `./build.sh fuzz` with clang; a broken rule aborts, so
// the fuzzer keeps the input that broke it.
#include "fuzz/FuzzSteps.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int loaded = (fxfuzz::LoadModuleOrAbort(), 0);
  (void)loaded;
  fxfuzz::Draws draws(data, size);
  fxfuzz::Session run;
  for (int step = 0; step < 200 && !draws.Done(); ++step) {
    std::string failure;
    if (!run.Step(draws, failure)) {
      std::fprintf(stderr, "%s\nlast steps:\n", failure.c_str());
      for (const std::string& line : run.Log().lines) std::fprintf(stderr, "  %s\n", line.c_str());
      std::abort();
    }
  }
  return 0;
}
