// Timing of the companions on the largest bent (bench/largest_bent.dat): the
// problem written to the page and the data file once every stage has run,
// against the analysis of the same bent (BM_FrameAnalysis).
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
  bent::Companions c(*s, nullptr, nullptr, "largest_bent.dat", {"01-JAN-99", "12:00:00", "1999-01-01T12:00:00+00:00"},
                     page, data);
  size_t bytes = 0;
  for (auto _ : state) {
    c.record(" 01-JAN-99   KELMORA DEPARTMENT OF TRANSPORTATION   PROB. NO.  999");
    c.problem_read(*s);
    c.problem_done(*s);
    bytes = c.page_text().size() + c.data_text().size();
    c.page_text().clear();
    c.data_text().clear();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Companions)->Arg(1)->Arg(2)->Arg(3);

}  // namespace
