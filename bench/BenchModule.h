// What every benchmark does before it measures: the host's classes, a Qt
// application and the module file next to the benchmark, loaded as a host
// loads it.
#pragma once

#include "FxDatabase.h"
#include "RxModule.h"

#include "DbClasses.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace fxbench {

// A drawing of `count` lines, line i from (i, 0, 0) to (i, i + 1, 2).
struct LineDrawing {
  CFxDatabasePtr db;
  std::vector<OdDbObjectId> lines;
  explicit LineDrawing(int count) : db(new CFxDatabase, kOdRxObjAttach) {
    OdDbObjectPtr ms = db->getModelSpaceId().openObject(OdDb::kForWrite);
    for (int i = 0; i < count; ++i) {
      OdDbLinePtr line(new OdDbLine, kOdRxObjAttach);
      line->setDatabaseDefaults(db.get());
      line->setStartPoint(OdGePoint3d(i, 0, 0));
      line->setEndPoint(OdGePoint3d(i, i + 1.0, 2));
      lines.push_back(OdDbBlockTableRecord::cast(ms.get())->appendOdDbEntity(line.get()));
    }
  }
};

inline std::string ModulePath() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  std::string path(buffer, n > 0 ? size_t(n) : 0);
  return path.substr(0, path.find_last_of('/')) + "/Kestrelon.tx";
}

// Null, after saying why, when the module does not load.
inline std::unique_ptr<OdRxLoadedModule> LoadModule() {
  std::string error;
  auto module = OdRxLoadedModule::load(OdString(ModulePath().c_str()), &error);
  if (!module) std::fprintf(stderr, "%s\n", error.c_str());
  return module;
}

// The whole run of a benchmark program: loads the module, runs the
// benchmarks the command line selects (reporting through reporter, or the
// console), calls beforeUnload and unloads the module.
inline int RunBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr,
                         void (*beforeUnload)() = nullptr) {
  FxHostInitialize();
  QCoreApplication app(argc, argv);
  auto module = LoadModule();
  if (!module) {
    FxHostUninitialize();
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (reporter)
    benchmark::RunSpecifiedBenchmarks(reporter);
  else
    benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (beforeUnload) beforeUnload();
  module.reset();
  FxHostUninitialize();
  return 0;
}

}  // namespace fxbench
