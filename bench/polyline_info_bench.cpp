// Listing a lightweight polyline of 1,000 to 100,000 vertices into a sink
// that drops every line: the time should grow with the vertex count alone.
#include "BenchModule.h"
#include "FxDatabase.h"
#include "FxPrintInfo.h"

#include "DbClasses.h"

#include <benchmark/benchmark.h>

namespace {

// A zigzag with an arc segment at every third vertex, in model space.
OdDbPolylinePtr Zigzag(CFxDatabase* db, unsigned vertices) {
  OdDbPolylinePtr polyline = OdDbPolyline::createObject();
  polyline->setDatabaseDefaults(db);
  for (unsigned i = 0; i < vertices; ++i)
    polyline->addVertexAt(i, OdGePoint2d(i, i % 2), i % 3 == 0 ? 0.5 : 0.0);
  OdDbObjectPtr space = db->getModelSpaceId().openObject(OdDb::kForWrite);
  OdDbBlockTableRecord::cast(space.get())->appendOdDbEntity(polyline.get());
  return polyline;
}

void PolylineListing(benchmark::State& state) {
  auto* printer =
      static_cast<CFxPrintObjectInfoPE*>(OdDbPolyline::desc()->findX(CFxPrintObjectInfoPE::desc()));
  if (!printer) {
    state.SkipWithError("module not loaded");
    return;
  }
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  OdDbPolylinePtr polyline = Zigzag(db.get(), unsigned(state.range(0)));
  CFxPrintInfoContext context(db.get());
  context.SetSink([](const CFxInfoLine&) {});
  for (auto _ : state) printer->PrintObjectInfo(polyline.get(), context);
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(PolylineListing)
    ->RangeMultiplier(4)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return fxbench::RunBenchmarks(argc, argv); }
