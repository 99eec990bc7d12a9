// The palette over a selection: merging a mixed selection of every class of
// the sample drawing, how that grows with the selection, and one edit sent
// to 10,000 lines against setting the same value directly.
#include "BenchModule.h"
#include "FxSelectionPalette.h"
#include "SampleDrawing.h"

#include "DbClasses.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// Copies of the sample drawing, each its own database, so that a selection
// of any size holds distinct objects of every class the sample has.
// `general` keeps only the objects whose palette shows the General rows
// (lights have rows of their own), so that those rows stay common to the
// whole selection and every object's values are read and compared.
struct Samples {
  bool general = false;
  std::vector<CFxDatabasePtr> drawings;
  std::vector<OdDbObjectId> objects;
  void Grow(size_t count) {
    while (objects.size() < count) {
      drawings.push_back(FxCreateSampleDrawing());
      for (const OdDbObjectId& id : FxModelSpaceIds(drawings.back().get()))
        if (!general || CFxSelectionPalette({id}).Find(QStringLiteral("LineColor"), QStringLiteral("General")) >= 0)
          objects.push_back(id);
    }
  }
  std::vector<OdDbObjectId> First(size_t count) {
    Grow(count);
    return std::vector<OdDbObjectId>(objects.begin(), objects.begin() + long(count));
  }
};

Samples& TheSamples(bool general) {
  static Samples all, withGeneral;
  withGeneral.general = true;
  return general ? withGeneral : all;
}

void Merge(benchmark::State& state, bool general) {
  const std::vector<OdDbObjectId> selection = TheSamples(general).First(size_t(state.range(0)));
  size_t rows = 0;
  for (auto _ : state) {
    CFxSelectionPalette palette(selection);
    rows = palette.Rows().size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = double(rows);
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every class of the sample: the lights share no row with the others, so
// from the first light on only the row lists are read.
void MergeMixedSelection(benchmark::State& state) { Merge(state, false); }
// Every class that shows the General rows: their values are read to the end.
void MergeGeneralRowsSelection(benchmark::State& state) { Merge(state, true); }
BENCHMARK(MergeMixedSelection)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(MergeGeneralRowsSelection)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

constexpr int kLines = 10000;

struct Lines : fxbench::LineDrawing {
  Lines() : LineDrawing(kLines) {}
};

Lines& TheLines() {
  static Lines l;
  return l;
}

// The palette's edit: every line's own setter, each line opened for write
// and closed (reading the palette again afterwards is not measured here).
void BulkEditStartX(benchmark::State& state) {
  Lines& lines = TheLines();
  CFxSelectionPalette palette(lines.lines);
  const int row = palette.Find(QStringLiteral("Start X"));
  if (row < 0) {
    state.SkipWithError("no Start X row");
    return;
  }
  double x = 0;
  for (auto _ : state) {
    const CFxBulkEditResult result = palette.Set(row, CFxVariant(x += 1.0, true));
    benchmark::DoNotOptimize(result.applied);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BulkEditStartX)->Unit(benchmark::kMillisecond);

// The same value set directly: each line opened for write, its start point
// converted to the UCS and back once.
void DirectSetStartX(benchmark::State& state) {
  Lines& lines = TheLines();
  CFxDrawingUnitService* units = lines.db->GetDrawingUnitService();
  double x = 0;
  for (auto _ : state) {
    x += 1.0;
    for (const OdDbObjectId& id : lines.lines) {
      OdDbObjectPtr object = id.openObject(OdDb::kForWrite);
      OdDbLine* line = static_cast<OdDbLine*>(object.get());
      OdGePoint3d start = line->startPoint();
      units->WCS2UCS(start);
      start.x = x;
      units->UCS2WCS(start);
      line->setStartPoint(start);
    }
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(DirectSetStartX)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return fxbench::RunBenchmarks(argc, argv, nullptr, [] {
    TheSamples(false) = Samples();
    TheSamples(true) = Samples();
    TheLines().db = nullptr;
  });
}
