// Timing of the cap design stage on the largest bent (bench/largest_bent.dat,
// load factor design, 44 design points), from its design decks; the report
// is discarded.
#include <benchmark/benchmark.h>

#include "cap/cap.hpp"
#include "largest_bent.hpp"

namespace {

void BM_CapDesign(benchmark::State& state) {
  auto s = bent::bench::largest_bent_with_decks();
  bent::Report rep(nullptr);
  long points = 0;
  for (auto _ : state) {
    bent::design_cap(*s, rep);
    benchmark::DoNotOptimize(s->capd.pt[1].As[0]);
    points += s->capd.npoints;
  }
  state.counters["points"] = static_cast<double>(s->capd.npoints);
  state.counters["time_per_point"] =
      benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CapDesign);

}  // namespace
