// The palette's read of many lines (rows plus every getter of every row)
// against reading the same values straight from the database.
#include "BenchModule.h"
#include "FxDatabase.h"
#include "FxPropertyPEImpl.h"
#include "RxModule.h"

#include "DbClasses.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 10000;

struct Drawing : fxbench::LineDrawing {
  Drawing() : LineDrawing(kLines) {}
};

Drawing& TheDrawing() {
  static Drawing d;
  return d;
}

CFxVariant Constant(const OdDbObject*, const CFxPropertyDescription*, const CFxVariant&) {
  return CFxVariant(1.0, true);
}

// What the palette does for every line: its rows, then each row's getter and
// read-only test. With `constantGetters` each getter is replaced by one that
// returns a constant, which leaves the host's own share of the read: opening,
// the row list, the calls through the descriptors, the variants and the
// read-only tests.
void ReadPalette(benchmark::State& state, bool constantGetters) {
  Drawing& d = TheDrawing();
  CFxPropertyPEImpl* pe = static_cast<CFxPropertyPEImpl*>(OdDbLine::desc()->findX(CFxPropertyBase::desc()));
  if (!pe) {
    state.SkipWithError("module not loaded");
    return;
  }
  const CFxVariant context;
  // Read through a volatile so the call stays indirect, as the descriptor's is.
  FxGetMethod volatile constant = &Constant;
  for (auto _ : state) {
    for (const OdDbObjectId& id : d.lines) {
      OdDbObjectPtr line = id.openObject();
      CKestrelonContainerPtr rows;
      pe->GetPropertyNames(line.get(), rows, line->isA(), nullptr);
      for (int i = 0; i < rows->GetCount(); ++i) {
        const CFxPropertyDescription* desc = rows->GetAt(i);
        FxGetMethod get = desc->GetGetMethod();
        if (constantGetters) get = constant;
        benchmark::DoNotOptimize(get(line.get(), desc, context));
        benchmark::DoNotOptimize(desc->GetIsReadOnlyMethod()(line.get(), desc));
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

void PaletteRead(benchmark::State& state) { ReadPalette(state, false); }
void PaletteFloor(benchmark::State& state) { ReadPalette(state, true); }

// The least work that gives the same values: each General value read once,
// each point converted to the UCS once, then deltas, length and angle.
void DirectRead(benchmark::State& state) {
  Drawing& d = TheDrawing();
  CFxDrawingUnitService* units = d.db->GetDrawingUnitService();
  for (auto _ : state) {
    for (const OdDbObjectId& id : d.lines) {
      OdDbObjectPtr obj = id.openObject();
      OdDbLine* line = static_cast<OdDbLine*>(obj.get());
      benchmark::DoNotOptimize(line->color());
      benchmark::DoNotOptimize(line->layerId());
      benchmark::DoNotOptimize(line->linetypeId());
      benchmark::DoNotOptimize(line->linetypeScale());
      // The palette shows the plot style as text.
      benchmark::DoNotOptimize(QString::fromStdWString(line->plotStyleName().str()));
      benchmark::DoNotOptimize(line->lineWeight());
      benchmark::DoNotOptimize(line->xData(L"PE_URL"));
      benchmark::DoNotOptimize(line->transparency());
      benchmark::DoNotOptimize(line->thickness());
      // Each point converted to the UCS once.
      OdGePoint3d s = line->startPoint(), e = line->endPoint();
      units->WCS2UCS(s);
      units->WCS2UCS(e);
      benchmark::DoNotOptimize(s);
      benchmark::DoNotOptimize(e);
      benchmark::DoNotOptimize(e - s);
      benchmark::DoNotOptimize(s.distanceTo(e));
      benchmark::DoNotOptimize(OdGeVector2d(e.x - s.x, e.y - s.y).angle());
    }
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(PaletteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(PaletteFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectRead)->Unit(benchmark::kMillisecond);

// Prints the times, the palette's cost relative to the direct read and the
// part of it the getters cannot remove (the floor).
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      const std::string name = r.benchmark_name();
      double& slot = name.find("PaletteRead") == 0 ? m_palette : name.find("PaletteFloor") == 0 ? m_floor : m_direct;
      slot = r.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (m_palette > 0 && m_direct > 0) std::printf("palette read / direct read: %.2f\n", m_palette / m_direct);
    if (m_floor > 0 && m_direct > 0)
      std::printf("palette floor (constant getters) / direct read: %.2f\n", m_floor / m_direct);
  }

private:
  double m_palette = 0, m_floor = 0, m_direct = 0;
};

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  return fxbench::RunBenchmarks(argc, argv, &reporter, [] { TheDrawing().db = nullptr; });
}
