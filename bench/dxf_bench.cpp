// Reading a DXF drawing of mixed entities and showing every palette row and
// listing line of it, as text and as JSON, from 1,000 to 1,000,000
// entities: both should grow linearly (the time per entity at 1,000,000
// within 1.5 times that at 10,000). Reading is held against the least work
// over the same bytes, splitting them into groups, and against dxflib's
// own parsing of them; showing against reading.
#include "BenchModule.h"
#include "FxDxfDrawing.h"
#include "Report.h"
#include "TextRender.h"

#include <benchmark/benchmark.h>

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <istream>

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

// What the heap holds now, large blocks mapped on their own included.
// mallinfo2 walks every free chunk: it is asked before and after, never
// inside a measurement.
double heapBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return double(heap.uordblks + heap.hblkhd);
}

// The process's resident memory in bytes: "VmRSS" now, "VmHWM" its peak
// since resetPeak().
double resident(const char* field) {
  std::ifstream status("/proc/self/status");
  const std::string key = std::string(field) + ":";
  for (std::string line; std::getline(status, line);)
    if (line.compare(0, key.size(), key) == 0) return std::atof(line.c_str() + key.size()) * 1024;
  return 0;
}
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The most the process held above `before` since resetPeak().
double peakAbove(double before) { return std::max(0.0, resident("VmHWM") - before); }

// The least work over the same bytes that a reader must do: split the file
// into its pairs of code and value lines, and nothing else.
std::size_t SplitGroups(const std::string& text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  std::size_t groups = 0, codes = 0;
  while (p < end) {
    const char* codeEnd = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
    if (!codeEnd) break;
    const char* valueEnd = static_cast<const char*>(std::memchr(codeEnd + 1, '\n', std::size_t(end - codeEnd - 1)));
    if (!valueEnd) valueEnd = end;
    codes += std::size_t(*p);
    ++groups;
    p = valueEnd + 1;
  }
  benchmark::DoNotOptimize(codes);
  return groups;
}

// The bytes as a stream, without a copy.
struct BytesBuffer : std::streambuf {
  explicit BytesBuffer(const std::string& text) {
    char* p = const_cast<char*>(text.data());  // only read
    setg(p, p, p + text.size());
  }
};

// dxflib's own parsing of the same bytes, its callbacks empty.
void DxflibParse(const std::string& text) {
  BytesBuffer bytes(text);
  std::istream stream(&bytes);
  DL_CreationAdapter nothing;
  DL_Dxf().in(stream, &nothing);
}

// Seconds per entity by benchmark and size, and the read's parts, for the
// summary printed after the runs.
struct Measured {
  double read = 0, split = 0, dxflib = 0;  // seconds per iteration
};
std::map<int, Measured>& readings() {
  static std::map<int, Measured> m;
  return m;
}
std::map<std::string, std::map<int, double>>& perEntity() {
  static std::map<std::string, std::map<int, double>> m;
  return m;
}

template <class F>
double seconds(F f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reading the drawing; in the same run the baseline (the split alone) and
// dxflib's parsing alone, each timed once per iteration: "x split" is the
// read's time over the baseline's, "dxflib x split" what dxflib alone takes
// of it. bytes/entity: what the read drawing holds on the heap; peak
// bytes/entity: the most the process held in memory above its start while
// reading (the file's bytes were there before).
void ReadDrawing(benchmark::State& state) {
  const std::string& text = Drawing(int(state.range(0)));
  const double n = double(state.range(0));
  double held = 0, peak = 0, read = 0, split = 0, dxflib = 0;
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);  // what the runs before freed goes back: the peak is this run's
    state.ResumeTiming();
    const double before = heapBytes();
    resetPeak();
    const double residentBefore = resident("VmRSS");
    CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
    FxDxfReport report;
    read += seconds([&] { report = FxReadDxfBytes(text, db.get()); });
    peak = std::max(peak, peakAbove(residentBefore));
    held = heapBytes() - before;
    if (!report.error.empty() || int(report.entities.size()) != state.range(0)) {
      state.SkipWithError(report.error.empty() ? "entities missing" : report.error.c_str());
      return;
    }
    state.PauseTiming();
    db = nullptr;
    split += seconds([&] { benchmark::DoNotOptimize(SplitGroups(text)); });
    dxflib += seconds([&] { DxflibParse(text); });
    state.ResumeTiming();
  }
  const double iterations = double(state.iterations());
  readings()[int(state.range(0))] = {read / iterations, split / iterations, dxflib / iterations};
  perEntity()["read"][int(state.range(0))] = read / iterations / n;
  state.counters["bytes/entity"] = held / n;
  state.counters["peak bytes/entity"] = peak / n;
  state.counters["x split"] = read / split;
  state.counters["dxflib x split"] = dxflib / split;
  state.counters["file bytes/entity"] = double(text.size()) / n;
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadDrawing)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The baseline alone, for its time per entity.
void SplitBaseline(benchmark::State& state) {
  const std::string& text = Drawing(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(SplitGroups(text));
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SplitBaseline)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

// dxflib's parsing alone: the part of reading that is dxflib's own.
void DxflibAlone(benchmark::State& state) {
  const std::string& text = Drawing(int(state.range(0)));
  for (auto _ : state) DxflibParse(text);
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DxflibAlone)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

// Every palette row and every listing line of every entity, written as
// fxhost writes them (arg 1: 0 text, 1 JSON) into an output that takes each
// object and drops it. "x read": the time over reading the same drawing in
// the same run; peak bytes/entity: the most the process held in memory
// above the read drawing while showing.
void ShowDrawing(benchmark::State& state) {
  const bool json = state.range(1) == 1;
  const std::string& text = Drawing(int(state.range(0)));
  const double n = double(state.range(0));
  malloc_trim(0);  // what the runs before freed goes back: the peak is this run's
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  FxDxfReport report;
  const double read = seconds([&] { report = FxReadDxfBytes(text, db.get()); });
  CFxDocument document(db.get());
  SetActiveDocument(&document);
  FxObjectReportOptions options;
  double shown = 0, peak = 0, written = 0;
  std::size_t lines = 0;
  for (auto _ : state) {
    resetPeak();
    const double residentBefore = resident("VmRSS");
    lines = 0;
    written = 0;
    std::string out;
    FxJsonWriter writer(&out);
    shown += seconds([&] {
      if (json) writer.beginObject(), writer.key("objects").beginArray();
      for (const OdDbObjectId& id : report.entities) {
        const FxObjectReport object = FxReadObject(id, db.get(), QString(), options);
        if (json) {
          FxWriteObjectJson(writer, object, db.get());
        } else {
          FxWriteObjectText(&out, object);
        }
        lines += object.rows.size() + object.listing.lines.size();
        written += double(out.size());
        benchmark::DoNotOptimize(out.data());
        out.clear();
      }
      if (json) writer.endArray(), writer.endObject();
    });
    peak = std::max(peak, peakAbove(residentBefore));
  }
  SetActiveDocument(nullptr);
  state.counters["rows+lines"] = double(lines);
  state.counters["output bytes/entity"] = written / n;
  state.counters["peak bytes/entity"] = peak / n;
  state.counters["x read"] = shown / double(state.iterations()) / read;
  perEntity()[json ? "show JSON" : "show text"][int(state.range(0))] = shown / double(state.iterations()) / n;
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ShowDrawing)
    ->ArgNames({"entities", "json"})
    ->ArgsProduct({{1000, 10000, 100000, 1000000}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// What the runs say against the aims: linear growth (the time per entity
// at the largest size over that at 10,000), reading against the split of
// the same bytes, and how much of that is dxflib's own parsing.
void PrintSummary() {
  if (perEntity().empty()) return;
  std::printf("\nsummary\n");
  for (const auto& b : perEntity()) {
    const auto& sizes = b.second;
    if (!sizes.count(10000) || sizes.rbegin()->first <= 10000) continue;
    std::printf("  %-10s %7.2f us/entity at 10,000, %7.2f at %d: %.2fx\n", b.first.c_str(), sizes.at(10000) * 1e6,
                sizes.rbegin()->second * 1e6, sizes.rbegin()->first, sizes.rbegin()->second / sizes.at(10000));
  }
  for (const auto& r : readings()) {
    const Measured& m = r.second;
    std::printf("  read %d: %.1fx the split of the same bytes; dxflib's parsing alone %.1fx%s\n", r.first,
                m.read / m.split, m.dxflib / m.split,
                m.dxflib / m.split > 3 ? " (dxflib alone is above 3x: kept, its parsing is the most of reading)" : "");
  }
  const auto& json = perEntity()["show JSON"];
  if (json.count(100000) && readings().count(100000))
    std::printf("  show JSON 100,000: %.2fx the read\n", json.at(100000) * 100000 / readings().at(100000).read);
}

}  // namespace

int main(int argc, char** argv) { return fxbench::RunBenchmarks(argc, argv, nullptr, PrintSummary); }
