// Reading a DXF drawing of mixed entities and showing every palette row and
// listing line of it, from 1,000 to 100,000 entities: both should grow
// linearly. "bytes/entity" is what the read drawing holds per entity.
#include "BenchModule.h"
#include "FxDxfDrawing.h"
#include "Report.h"

#include <QJsonArray>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <map>
#include <sstream>
#include <string>

namespace {

// A text DXF of `count` entities of twelve kinds in turn, each with its handle.
std::string MixedDrawing(int count) {
  std::ostringstream f;
  auto g = [&f](int code, const auto& value) { f << code << '\n' << value << '\n'; };
  g(0, "SECTION"), g(2, "HEADER"), g(9, "$INSUNITS"), g(70, 4), g(0, "ENDSEC");
  g(0, "SECTION"), g(2, "TABLES"), g(0, "TABLE"), g(2, "LAYER");
  for (const char* layer : {"Walls", "Doors"}) g(0, "LAYER"), g(2, layer), g(70, 0), g(62, 3), g(6, "Continuous");
  g(0, "ENDTAB"), g(0, "ENDSEC");
  g(0, "SECTION"), g(2, "BLOCKS"), g(0, "BLOCK"), g(8, "0"), g(2, "B"), g(70, 0), g(10, 0), g(20, 0), g(30, 0);
  g(0, "LINE"), g(8, "0"), g(10, 0), g(20, 0), g(30, 0), g(11, 1), g(21, 1), g(31, 0), g(0, "ENDBLK"), g(0, "ENDSEC");
  g(0, "SECTION"), g(2, "ENTITIES");
  for (int i = 0; i < count; ++i) {
    const double x = i % 1000, y = i / 1000;
    auto head = [&](const char* name) {
      g(0, name);
      std::ostringstream h;
      h << std::hex << std::uppercase << (0x100 + i);
      g(5, h.str());
      g(8, i % 3 ? "Walls" : "Doors");
      if (i % 7 == 0) g(62, 1 + i % 200);
    };
    switch (i % 12) {
      case 0: head("LINE"), g(10, x), g(20, y), g(30, 0), g(11, x + 1), g(21, y + 1), g(31, 0); break;
      case 1: head("CIRCLE"), g(10, x), g(20, y), g(30, 0), g(40, 0.4); break;
      case 2: head("ARC"), g(10, x), g(20, y), g(30, 0), g(40, 0.4), g(50, 10), g(51, 200); break;
      case 3:
        head("LWPOLYLINE"), g(90, 4), g(70, 1);
        for (int k = 0; k < 4; ++k) g(10, x + (k & 1)), g(20, y + (k >> 1)), g(42, k == 0 ? 0.5 : 0.0);
        break;
      case 4: head("TEXT"), g(10, x), g(20, y), g(30, 0), g(40, 0.2), g(1, "Room 101"); break;
      case 5: head("MTEXT"), g(10, x), g(20, y), g(30, 0), g(40, 0.2), g(41, 3), g(71, 1), g(1, "Two\\Plines"); break;
      case 6: head("INSERT"), g(2, "B"), g(10, x), g(20, y), g(30, 0), g(41, 2), g(42, 2), g(50, 30); break;
      case 7: head("POINT"), g(10, x), g(20, y), g(30, 0); break;
      case 8: head("ELLIPSE"), g(10, x), g(20, y), g(30, 0), g(11, 0.5), g(21, 0), g(31, 0), g(40, 0.5), g(41, 0), g(42, 6.283185307179586); break;
      case 9:
        head("SPLINE"), g(70, 8), g(71, 3), g(72, 8), g(73, 4), g(74, 0);
        for (double k : {0, 0, 0, 0, 1, 1, 1, 1}) g(40, k);
        for (int k = 0; k < 4; ++k) g(10, x + k * 0.3), g(20, y + (k & 1) * 0.5), g(30, 0);
        break;
      case 10:
        head("HATCH"), g(10, 0), g(20, 0), g(30, 0), g(2, "SOLID"), g(70, 1), g(71, 0), g(91, 1), g(92, 2), g(72, 0),
            g(73, 1), g(93, 4);
        for (int k = 0; k < 4; ++k) g(10, x + (k == 1 || k == 2)), g(20, y + (k >= 2));
        g(97, 0), g(75, 0), g(76, 1), g(98, 0);
        break;
      default:
        head("DIMENSION"), g(2, "*D"), g(10, x), g(20, y + 1), g(30, 0), g(11, x + 0.5), g(21, y + 1), g(31, 0),
            g(70, 32), g(3, "Standard"), g(13, x), g(23, y), g(33, 0), g(14, x + 1), g(24, y), g(34, 0), g(50, 0);
        break;
    }
  }
  g(0, "ENDSEC"), g(0, "EOF");
  return f.str();
}

const std::string& Drawing(int count) {
  static std::map<int, std::string> drawings;
  std::string& text = drawings[count];
  if (text.empty()) text = MixedDrawing(count);
  return text;
}

void ReadDrawing(benchmark::State& state) {
  const std::string& text = Drawing(int(state.range(0)));
  double bytesPerEntity = 0;
  for (auto _ : state) {
    const size_t before = mallinfo2().uordblks;
    CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
    const FxDxfReport report = FxReadDxfBytes(text, db.get());
    bytesPerEntity = double(mallinfo2().uordblks - before) / double(state.range(0));
    if (!report.error.empty() || int(report.entities.size()) != state.range(0)) {
      state.SkipWithError(report.error.empty() ? "entities missing" : report.error.c_str());
      return;
    }
  }
  state.counters["bytes/entity"] = bytesPerEntity;
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadDrawing)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Every palette row and every listing line of every entity, as fxhost
// shows them.
void ShowDrawing(benchmark::State& state) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  const FxDxfReport report = FxReadDxfBytes(Drawing(int(state.range(0))), db.get());
  CFxDocument document(db.get());
  SetActiveDocument(&document);
  FxObjectReportOptions options;
  size_t lines = 0;
  for (auto _ : state) {
    lines = 0;
    for (const OdDbObjectId& id : report.entities) {
      const QJsonObject object = FxObjectJson(id, db.get(), QString(), options);
      lines += size_t(object.value(QStringLiteral("properties")).toArray().size() +
                      object.value(QStringLiteral("listing")).toArray().size());
    }
    benchmark::DoNotOptimize(lines);
  }
  SetActiveDocument(nullptr);
  state.counters["rows+lines"] = double(lines);
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ShowDrawing)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) { return fxbench::RunBenchmarks(argc, argv); }
