// A seeded campaign of the fuzzer's steps, for builds without libFuzzer:
//   fuzz_campaign [--steps N] [--seed S] [--session-steps K] [--drawing F.dxf]
// Each session starts from a fresh sample drawing (or the DXF file read
// again) and runs K steps drawn from a generator seeded with S and the
// session's number. A broken rule
// prints the last steps and exits 1; sanitizer builds halt on the first
// report of their own.
#include "fuzz/FuzzSteps.h"

#include "FxDxfDrawing.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

long Option(int argc, char** argv, const char* name, long fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::strtol(argv[i + 1], nullptr, 10);
  return fallback;
}

const char* TextOption(int argc, char** argv, const char* name) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  return nullptr;
}
}  // namespace

int main(int argc, char** argv) {
  const long steps = Option(argc, argv, "--steps", 3000);
  const long seed = Option(argc, argv, "--seed", 20261213);
  const long perSession = Option(argc, argv, "--session-steps", 300);
  const char* drawing = TextOption(argc, argv, "--drawing");
  std::string error;
  if (!fxfuzz::LoadModule(fxfuzz::ModulePath(), error)) {
    std::fprintf(stderr, "fuzz_campaign: the module did not load: %s\n", error.c_str());
    return 2;
  }
  long done = 0;
  for (long session = 0; done < steps; ++session) {
    // Bytes enough for the session's steps, from the session's own seed.
    std::mt19937_64 random(uint64_t(seed) * 1000003u + uint64_t(session));
    std::vector<uint8_t> bytes(size_t(perSession) * 48);
    for (uint8_t& b : bytes) b = uint8_t(random());
    fxfuzz::Draws draws(bytes.data(), bytes.size());
    CFxDatabasePtr db;
    FxDxfReport report;
    if (drawing) {
      db = CFxDatabasePtr(new CFxDatabase, kOdRxObjAttach);
      report = FxReadDxfFile(QString::fromLocal8Bit(drawing), db.get());
      if (!report.error.empty()) {
        std::fprintf(stderr, "fuzz_campaign: %s: %s\n", drawing, report.error.c_str());
        return 2;
      }
    }
    fxfuzz::Session run(db, report.entities);
    for (long i = 0; i < perSession && done < steps; ++i, ++done) {
      std::string failure;
      if (!run.Step(draws, failure)) {
        std::fprintf(stderr, "fuzz_campaign: seed %ld, session %ld, step %ld: %s\nlast steps:\n", seed, session, i,
                     failure.c_str());
        for (const std::string& line : run.Log().lines) std::fprintf(stderr, "  %s\n", line.c_str());
        std::fflush(stderr);
        std::_Exit(1);  // the drawing may be past tearing down
      }
    }
  }
  const fxfuzz::Session::Counts& counts = fxfuzz::Session::Totals();
  std::printf("fuzz_campaign: %ld steps clean (seed %ld): %ld values applied, %ld refused, %ld erasures, "
              "%ld undone, %ld objects read in full, %ld rows written back\n",
              done, seed, counts.applied, counts.refused, counts.erased, counts.unerased, counts.read,
              counts.writtenBack);
  fxfuzz::UnloadModule();
  return 0;
}
