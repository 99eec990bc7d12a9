// A fixed-seed run of broken DXF files: each drawing given on the command
// line read whole, then `--runs` broken copies of them. A copy that breaks
// a rule is written next to the working folder for the fuzzer's corpus.
#include "fuzz/DxfFuzz.h"
#include "fuzz/FuzzSteps.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Reads each DXF file named on the command line whole and checks it through ReadDxf, then checks
// `--runs` broken copies, where each run's seed both breaks the copy and picks which file to
// break. The first failing input is written to the working folder, sets the exit status to 1 and
// ends the runs. A missing file list or a module that does not load returns 2. Totals print only
// when nothing failed.
int main(int argc, char** argv) {
  long runs = 200;
  uint64_t seed = 1;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::atol(argv[++i]);
    else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
    else paths.push_back(argv[i]);
  }
  std::string error;
  // With no files given, the module is never loaded and the error text stays empty.
  if (paths.empty() || !fxfuzz::LoadModule(fxfuzz::ModulePath(), error)) {
    std::fprintf(stderr, "usage: dxf_campaign [--runs N] [--seed S] FILE.dxf...  %s\n", error.c_str());
    return 2;
  }
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files.push_back(bytes.str());
  }
  int status = 0;
  auto check = [&](const std::string& bytes, const std::string& what) {
    std::string failure;
    if (fxfuzz::ReadDxf(bytes, failure)) return true;
    // The name carries the seed current at the failure, so a failing copy can be made again from
    // that seed with MutateDxf.
    const std::string keep = "dxf-failure-" + std::to_string(seed) + ".dxf";
    std::ofstream(keep, std::ios::binary) << bytes;
    std::fprintf(stderr, "%s: %s (kept as %s)\n", what.c_str(), failure.c_str(), keep.c_str());
    status = 1;
    return false;
  };
  for (size_t f = 0; f < files.size(); ++f) check(files[f], paths[f]);
  // Stops after the first failure, including one among the unbroken files, since status is then 1.
  for (long run = 0; run < runs && status == 0; ++run, ++seed) {
    // The seed picks the file: with three files, seed 7 breaks file 1. Paths, and so files, are
    // never empty here.
    const size_t f = size_t(seed % files.size());
    check(fxfuzz::MutateDxf(files[f], seed), paths[f] + " broken with seed " + std::to_string(seed));
  }
  const fxfuzz::DxfCounts& totals = fxfuzz::DxfTotals();
  if (status == 0)
    std::printf("%zu drawings and %ld broken copies: %ld taken (%ld objects shown), %ld refused\n", files.size(),
                runs, totals.taken, totals.objects, totals.refused);
  fxfuzz::UnloadModule();
  return status;
}
