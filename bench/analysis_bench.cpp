// Timing of the frame-analysis stage on the largest bent the input allows
// (bench/largest_bent.dat).  The report is discarded.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "frame/analysis.hpp"
#include "frame/solve.hpp"
#include "frame/toolkit.hpp"
#include "largest_bent.hpp"

// Every allocation of the bench program is counted, to show that solving a
// load case allocates nothing.
static std::atomic<long> g_allocations{0};

void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
// The replacement pair allocates with malloc and releases with free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

long allocation_count() { return g_allocations.load(); }

namespace {

using bent::bench::largest_bent;

void BM_FrameAnalysis(benchmark::State& state) {
  auto s = largest_bent();
  bent::Report rep(nullptr);
  for (auto _ : state) {
    bent::frame_analysis(*s, rep);
    benchmark::DoNotOptimize(s->fr.st.r[bent::MT][1]);
  }
}
BENCHMARK(BM_FrameAnalysis);

// One live load case as the combinations solve it: load, balance, sway,
// cap completion.  Reports the allocations per case (expected 0).
void BM_LiveLoadCaseSolution(benchmark::State& state) {
  auto sp = largest_bent();
  bent::Store& s = *sp;
  bent::Report rep(nullptr);
  bent::frame_analysis(s, rep);  // the unit case and the dead load first
  int m = 1;
  const long before = g_allocations.load();
  long cases = 0;
  for (auto _ : state) {
    bent::clear_state(s);
    bent::apply_cap_loads(s, s.PLIST[m], 0.9f);
    bent::solve_no_sway(s);
    bent::correct_sway(s);
    bent::complete_cap(s);
    bent::envelope_group1(s);
    benchmark::DoNotOptimize(s.fr.st.r[bent::MT][1]);
    m = m % bent::kMaxLive + 1;
    ++cases;
  }
  state.counters["allocs_per_case"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(cases > 0 ? cases : 1);
}
BENCHMARK(BM_LiveLoadCaseSolution);

}  // namespace

BENCHMARK_MAIN();
