// Timing of the footing design stage on the largest bent
// (bench/largest_bent.dat): eight footings, spread on the odd columns and
// pile on the even ones, designed by load factor design from 25
// combinations each.  The report is discarded.
#include <benchmark/benchmark.h>

#include "footing/footing.hpp"
#include "largest_bent.hpp"

namespace {

void BM_FootingDesign(benchmark::State& state) {
  auto s = bent::bench::largest_bent_with_decks();
  bent::Report rep(nullptr);
  int spread = 0;
  for (int c = 1; c <= s->NCOL; ++c) spread += s->ftg.FTYPE[c] == 'S' && s->ftg.FSAME[c] == 0 ? 1 : 0;
  for (auto _ : state) {
    bent::design_footings(*s, rep);
    benchmark::DoNotOptimize(s->footing.ftg[1].B);
  }
  if (s->footing.errorEnded || s->footing.outOfOrder) state.SkipWithError("the footing stage did not complete");
  // Time per footing (all eight) and per spread footing designed.
  state.counters["footings"] = s->NCOL;
  state.counters["spread"] = spread;
  state.counters["per_footing"] =
      benchmark::Counter(static_cast<double>(s->NCOL), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
  state.counters["per_spread_footing"] = benchmark::Counter(
      static_cast<double>(spread), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FootingDesign);

}  // namespace
