// Timing of the column design stage on the largest bent the input allows
// (bench/largest_bent.dat: eight tied columns designed in reinforcement
// mode 2, 25 critical combinations per section): one design point and one
// biaxial capacity of a tied and of a round section, one section design
// (and one round section of the example problem), one trial, and the
// whole stage.  The report is discarded.  Each benchmark reports the allocations
// per iteration (the bench program counts every operator new).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "column/capacity.hpp"
#include "column/column.hpp"
#include "column/layout.hpp"
#include "column/search.hpp"
#include "column/section.hpp"
#include "column/section_design.hpp"
#include "largest_bent.hpp"

namespace {

using bent::bench::largest_bent_with_decks;
namespace column = bent::column;

// A section with 4 ksi concrete and 60 ksi bars.
std::unique_ptr<column::Section> section(int type, float B, float D) {
  auto s = std::make_unique<column::Section>();
  s->type = type;
  s->B = B;
  s->D = D;
  s->FPC = 4.0f;
  s->FY = 60.0f;
  s->FPPC = 3.4f;
  s->EC = 3644.0f;
  s->ES = 29000.0f;
  s->ecu = 0.003f;
  s->phic = type == column::kTied ? 0.70f : 0.75f;
  s->phif = 0.90f;
  column::set_section_properties(*s);
  s->Asmax = s->Ag;
  s->best = s->Ag;
  s->clsp = 1.5f;
  s->Bc = type == column::kTied ? B - 5.0f : D - 5.0f;
  s->Dc = D - 5.0f;
  return s;
}

void report_allocations(benchmark::State& state, long before, long iterations) {
  state.counters["allocs_per_iter"] =
      static_cast<double>(allocation_count() - before) / static_cast<double>(iterations > 0 ? iterations : 1);
}

// One biaxial capacity on a load's line, characteristic points already in
// hand (as the rows of a section are rated).
void BM_BiaxialCapacityTied(benchmark::State& state) {
  auto s = section(column::kTied, 36.0f, 36.0f);
  column::lay_out_tied(*s, 5, 3, 9);
  column::points_for_case(*s, 3);
  const long before = allocation_count();
  long n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(column::biaxial_capacity(*s, 600.0f, 500.0f, 300.0f));
    ++n;
  }
  report_allocations(state, before, n);
}
BENCHMARK(BM_BiaxialCapacityTied);

void BM_BiaxialCapacityRound(benchmark::State& state) {
  auto s = section(column::kCircular, 42.0f, 42.0f);
  column::lay_out_circle(*s, 14, 9);
  column::points_for_case(*s, 3);
  const long before = allocation_count();
  long n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(column::biaxial_capacity(*s, 800.0f, 900.0f, 400.0f));
    ++n;
  }
  report_allocations(state, before, n);
}
BENCHMARK(BM_BiaxialCapacityRound);

// One design point at a neutral-axis depth about each axis in turn: the
// evaluation every capacity search repeats.
void BM_PointAtDepth(benchmark::State& state) {
  const int type = static_cast<int>(state.range(0));
  auto s = type == column::kTied ? section(column::kTied, 36.0f, 36.0f) : section(column::kCircular, 42.0f, 42.0f);
  if (type == column::kTied)
    column::lay_out_tied(*s, 5, 3, 9);
  else
    column::lay_out_circle(*s, 14, 9);
  float c = 4.0f;
  int axis = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(column::point_at_depth(*s, axis, c, s->phif));
    axis = axis % 3 + 1;
    c = c < 40.0f ? c + 1.0f : 4.0f;
  }
}
BENCHMARK(BM_PointAtDepth)->Arg(column::kTied)->Arg(column::kCircular);

// The characteristic points of all three axes: what every design trial
// computes before its rows are checked.
void BM_CharacteristicPointsTied(benchmark::State& state) {
  auto s = section(column::kTied, 36.0f, 36.0f);
  column::lay_out_tied(*s, 5, 3, 9);
  const long before = allocation_count();
  long n = 0;
  for (auto _ : state) {
    column::points_for_case(*s, 3);
    benchmark::DoNotOptimize(s->pts[3][3].M);
    ++n;
  }
  report_allocations(state, before, n);
}
BENCHMARK(BM_CharacteristicPointsTied);

// One section design from its deck records: the first column's top.
void BM_SectionDesign(benchmark::State& state) {
  auto s = largest_bent_with_decks();
  auto sec = std::make_unique<column::Section>();
  auto out = std::make_unique<bent::ColumnSectionData>();
  for (auto _ : state) {
    int rec = 1;
    column::design_section(*s, rec, 1, 1, *sec, *out);
    benchmark::DoNotOptimize(out->AS);
  }
}
BENCHMARK(BM_SectionDesign)->Unit(benchmark::kMicrosecond);

// One round section design of the example problem (examples/bent3.dat,
// column 1 top: bars on a circle, 25 rows).
void BM_SectionDesignRound(benchmark::State& state) {
  std::ifstream in(BENT_EXAMPLES_DIR "/bent3.dat", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto st = std::make_unique<bent::Store>();
  bent::Report rep(nullptr);
  bent::CardInput cards(text, "bent3.dat");
  int end = 1;
  bent::read_problem(*st, rep, cards, "01-JAN-99", "12:00:00", end);
  if (end != 0 || !bent::member_properties(*st, rep) || !bent::frame_analysis(*st, rep) ||
      !bent::design_loads(*st, rep))
    std::abort();
  auto sec = std::make_unique<column::Section>();
  auto out = std::make_unique<bent::ColumnSectionData>();
  for (auto _ : state) {
    int rec = 1;
    column::design_section(*st, rec, 1, 1, *sec, *out);
    benchmark::DoNotOptimize(out->AS);
  }
  state.counters["rows"] = sec->nrows;
}
BENCHMARK(BM_SectionDesignRound)->Unit(benchmark::kMicrosecond);

// One design trial of that section: laid out and checked against its 25
// rows (the section's own search has left its rows in the state).
void BM_DesignTrial(benchmark::State& state) {
  auto s = largest_bent_with_decks();
  auto sec = std::make_unique<column::Section>();
  auto out = std::make_unique<bent::ColumnSectionData>();
  int rec = 1;
  column::design_section(*s, rec, 1, 1, *sec, *out);
  const column::Trial kept = sec->kept;
  const long before = allocation_count();
  long n = 0;
  for (auto _ : state) {
    sec->best = sec->Asmax + 0.01f;
    column::lay_out_tied(*sec, kept.NB, kept.ND, kept.size);
    benchmark::DoNotOptimize(column::check_trial(*sec));
    ++n;
  }
  report_allocations(state, before, n);
  state.counters["rows"] = sec->nrows;
}
BENCHMARK(BM_DesignTrial)->Unit(benchmark::kMicrosecond);

// The whole stage: 16 sections designed and both tables printed.
void BM_ColumnStage(benchmark::State& state) {
  auto s = largest_bent_with_decks();
  bent::Report rep(nullptr);
  for (auto _ : state) {
    bent::design_columns(*s, rep);
    benchmark::DoNotOptimize(s->columns.sec[8][2].AS);
  }
}
BENCHMARK(BM_ColumnStage)->Unit(benchmark::kMillisecond);

}  // namespace
