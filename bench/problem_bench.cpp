// Timing of whole problems through the run loop (read, every stage, the
// report discarded):
// - the example problem (examples/bent3.dat) 200 times with every design
//   stage, against the same 200 problems with the design options blank, so
//   that the cost of the design stages shows against the analysis alone;
// - the largest bent (bench/largest_bent.dat), read and then its stages;
// - the pathological column deck (bench/pathological_columns.dat): the
//   largest bent with eight tied 20-ft square columns, steel from 0.01 % to
//   99 %, FY 10,000 psi, bars searched face by face from #5 to #18 and a
//   traction force that no arrangement carries, so that every section runs
//   through its whole search (about 11,000 layouts) and fails.
#include <benchmark/benchmark.h>

#include <time.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "cap/cap.hpp"
#include "column/column.hpp"
#include "designloads/designloads.hpp"
#include "footing/footing.hpp"
#include "frame/analysis.hpp"
#include "largest_bent.hpp"
#include "properties/properties.hpp"
#include "run/run_loop.hpp"

namespace {

std::string slurp(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The example deck with its design options (columns 3-5 of card 1) blank
// and, as a deck without footing design has none, without footing cards.
std::string without_design(const std::string& deck) {
  std::istringstream in(deck);
  std::string out, card;
  while (std::getline(in, card)) {
    if (card.size() >= 5 && card.compare(0, 2, " 1") == 0) card.replace(2, 3, "   ");
    if (card.size() >= 2 && card[0] == '3' && card[1] >= '1' && card[1] <= '8') continue;
    out += card + "\n";
  }
  return out;
}

std::string repeated(const std::string& deck, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += deck;
  return out;
}

// Runs every problem of the deck text; false when the input was not read
// to its end.
bool run_deck(bent::Store& s, const std::string& text) {
  bent::Report rep(nullptr);
  bent::CardInput cards(text, "bench.dat");
  std::ostringstream err;
  return bent::run_problems(s, rep, cards, "01-JAN-99", "12:00:00", err) == 0;
}

constexpr int kCopies = 200;

// Processor time of this thread in seconds: the figures below stay
// meaningful while other programs share the machine.
double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The example problem with every design stage against the analysis alone
// (design options blank): both deck texts each iteration, timed apart (in
// processor time of the thread).
void BM_ExampleDesignVsAnalysis(benchmark::State& state) {
  const std::string deck = slurp(BENT_EXAMPLES_DIR "/bent3.dat");
  const std::string full = repeated(deck, kCopies);
  const std::string bare = repeated(without_design(deck), kCopies);
  auto s = std::make_unique<bent::Store>();
  double tFull = 0.0, tBare = 0.0;
  bool ok = true;
  for (auto _ : state) {
    const double t0 = thread_seconds();
    ok = run_deck(*s, bare) && ok;
    const double t1 = thread_seconds();
    ok = run_deck(*s, full) && ok;
    const double t2 = thread_seconds();
    tBare += t1 - t0;
    tFull += t2 - t1;
  }
  if (!ok) state.SkipWithError("a deck was not read to its end");
  const double problems = static_cast<double>(state.iterations()) * kCopies;
  state.counters["analysis_us_per_problem"] = 1e6 * tBare / problems;
  state.counters["full_us_per_problem"] = 1e6 * tFull / problems;
  state.counters["full_over_analysis"] = tBare > 0.0 ? tFull / tBare : 0.0;
}
BENCHMARK(BM_ExampleDesignVsAnalysis)->Unit(benchmark::kMillisecond);

// One problem read and run through every stage.
void BM_Problem(benchmark::State& state, const char* path) {
  const std::string deck = slurp(path);
  auto s = std::make_unique<bent::Store>();
  bool ok = true;
  for (auto _ : state) {
    ok = run_deck(*s, deck) && ok;
    benchmark::DoNotOptimize(s->columns.sec[1][1].AS);
  }
  if (!ok) state.SkipWithError("the deck was not read to its end");
}
BENCHMARK_CAPTURE(BM_Problem, largest_bent, BENT_BENCH_DIR "/largest_bent.dat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Problem, pathological_columns, BENT_BENCH_DIR "/pathological_columns.dat")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The stages of the largest bent once its deck is read: member properties,
// analysis, design loads and the cap, column and footing designs, with the
// processor time of each (the stages change the store, so every iteration
// starts from a copy of the problem as read; the copy is not timed).
void BM_LargestBentStages(benchmark::State& state) {
  const auto read = bent::bench::largest_bent_read();
  auto s = std::make_unique<bent::Store>();
  bent::Report rep(nullptr);
  double t[7] = {};
  bool ok = true;
  for (auto _ : state) {
    state.PauseTiming();
    *s = *read;
    state.ResumeTiming();
    double at[7];
    at[0] = thread_seconds();
    ok = bent::member_properties(*s, rep) && ok;
    at[1] = thread_seconds();
    ok = bent::frame_analysis(*s, rep) && ok;
    at[2] = thread_seconds();
    ok = bent::design_loads(*s, rep) && ok;
    at[3] = thread_seconds();
    bent::design_cap(*s, rep);
    at[4] = thread_seconds();
    bent::design_columns(*s, rep);
    at[5] = thread_seconds();
    bent::design_footings(*s, rep);
    at[6] = thread_seconds();
    for (int k = 1; k <= 6; ++k) t[k] += at[k] - at[k - 1];
    benchmark::DoNotOptimize(s->columns.sec[8][2].AS);
  }
  if (!ok) state.SkipWithError("a stage stopped the problem");
  const char* names[7] = {"", "properties_us", "analysis_us", "design_loads_us", "cap_us", "columns_us", "footings_us"};
  const double n = static_cast<double>(state.iterations());
  for (int k = 1; k <= 6; ++k) state.counters[names[k]] = 1e6 * t[k] / n;
  state.counters["after_analysis_us"] = 1e6 * (t[3] + t[4] + t[5] + t[6]) / n;
}
BENCHMARK(BM_LargestBentStages)->Unit(benchmark::kMillisecond);

}  // namespace
