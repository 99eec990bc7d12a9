// The additive area of many hatches with arcs, through the row's group
// action as the palette runs it, and how its time grows with the count
// (about 0.35 ms a hatch of a rounded corner and a round hole, linear).
#include "BenchModule.h"
#include "FxDatabase.h"
#include "FxPropertyPEImpl.h"

#include "DbClasses.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kMostHatches = 4000;

// Rounded squares in rows, each overlapping its right neighbour, with a
// round hole: every loop has arcs and every pair of neighbours a union.
struct Drawing {
  CFxDatabasePtr db;
  OdArray<OdDbObjectId> hatches;
  Drawing() : db(new CFxDatabase, kOdRxObjAttach) {
    OdDbObjectPtr ms = db->getModelSpaceId().openObject(OdDb::kForWrite);
    for (int i = 0; i < kMostHatches; ++i) {
      const double x = (i % 100) * 8.0, y = (i / 100) * 12.0;
      OdDbHatchPtr hatch(new OdDbHatch, kOdRxObjAttach);
      hatch->setDatabaseDefaults(db.get());
      hatch->appendLoop(OdDbHatch::kExternal, OdDbHatchEdgeArray{
                                                  OdDbHatchEdge::line({x, y}, {x + 8, y}),
                                                  OdDbHatchEdge::arc({x + 8, y + 2}, 2, -OdaPI / 2, 0, true),
                                                  OdDbHatchEdge::line({x + 10, y + 2}, {x + 10, y + 10}),
                                                  OdDbHatchEdge::line({x + 10, y + 10}, {x, y + 10}),
                                                  OdDbHatchEdge::line({x, y + 10}, {x, y}),
                                              });
      hatch->appendLoop(OdDbHatch::kPolyline, {{x + 4, y + 5}, {x + 6, y + 5}}, {1.0, 1.0});
      hatches.push_back(OdDbBlockTableRecord::cast(ms.get())->appendOdDbEntity(hatch.get()));
    }
  }
};

Drawing& TheDrawing() {
  static Drawing d;
  return d;
}

void AdditiveArea(benchmark::State& state) {
  Drawing& d = TheDrawing();
  CFxPropertyPEImpl* pe = static_cast<CFxPropertyPEImpl*>(OdDbHatch::desc()->findX(CFxPropertyBase::desc()));
  if (!pe) {
    state.SkipWithError("module not loaded");
    return;
  }
  OdArray<OdDbObjectId> ids;
  for (int i = 0; i < state.range(0); ++i) ids.push_back(d.hatches[i]);
  OdDbObjectPtr first = ids[0].openObject();
  CKestrelonContainerPtr rows = pe->Describe(first.get());
  const CFxPropertyDescription* row = nullptr;
  for (int i = 0; i < rows->GetCount(); ++i)
    if (rows->GetAt(i)->GetGroupActionMethod() && rows->GetAt(i)->GetName() == QLatin1String("Additive area"))
      row = rows->GetAt(i);
  if (!row) {
    state.SkipWithError("no additive area row");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(row->GetGroupActionMethod()(ids, row));
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The baseline: each hatch's own area read straight from the database and
// summed, overlaps counted twice.
void SumOfAreas(benchmark::State& state) {
  Drawing& d = TheDrawing();
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i < state.range(0); ++i) {
      OdDbObjectPtr object = d.hatches[i].openObject();
      double area = 0.0;
      static_cast<OdDbHatch*>(object.get())->getArea(area);
      sum += area;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(AdditiveArea)
    ->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(kMostHatches)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(SumOfAreas)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return fxbench::RunBenchmarks(argc, argv, nullptr, [] { TheDrawing().db = nullptr; });
}
