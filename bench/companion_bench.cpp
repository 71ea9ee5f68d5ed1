// Timing of the companions on the largest bent (bench/largest_bent.dat): the
// problem turned into its data and its page section once every stage has
// run, and both files' text written out, against the analysis of the same
// bent (BM_FrameAnalysis).
#include <benchmark/benchmark.h>

#include "cap/cap.hpp"
#include "column/column.hpp"
#include "companion/companions.hpp"
#include "footing/footing.hpp"
#include "largest_bent.hpp"

namespace {

// state.range(0): 1 the page, 2 the data file, 3 both.
void BM_Companions(benchmark::State& state) {
  const bool page = (state.range(0) & 1) != 0, data = (state.range(0) & 2) != 0;
  auto s = bent::bench::largest_bent_with_decks();
  bent::Report rep(nullptr);
  s->reached = bent::Store::Reached::DesignLoads;
  bent::design_cap(*s, rep);
  bent::design_columns(*s, rep);
  bent::design_footings(*s, rep);
  s->reached = bent::Store::Reached::Designs;
  size_t bytes = 0;
  for (auto _ : state) {
    bent::Companions c(*s, page, data, "largest_bent.dat", "01-JAN-99", "12:00:00");
    c.record(" 01-JAN-99   KELMORA DEPARTMENT OF TRANSPORTATION   PROB. NO.  999");
    c.problem_read(*s);
    c.problem_done(*s);
    bytes = (page ? c.page_text().size() : 0) + (data ? c.data_text().size() : 0);
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Companions)->Arg(1)->Arg(2)->Arg(3);

}  // namespace
