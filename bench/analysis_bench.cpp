// Timing of the frame-analysis stage on the largest bent the input allows:
// 8 columns, both cantilevers, 36 load values, 25 live load cases, 5 group II
// and 5 group III wind cases.  The report is discarded.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "frame/analysis.hpp"
#include "frame/solve.hpp"
#include "frame/toolkit.hpp"
#include "properties/properties.hpp"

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

namespace {

std::unique_ptr<bent::Store> largest_bent() {
  using namespace bent;
  auto sp = std::make_unique<Store>();
  Store& s = *sp;
  s.NCOL = 8;
  s.NCAN = 2;
  s.NSP = 9;
  s.EC = 3122.0f;
  s.N = 9.0f;
  s.CLEAR = 1.5f;
  s.KLCOEF = 2.0f;
  s.METHOD = 'L';
  s.BD1 = 1.0f;
  s.BD2 = 0.9f;
  for (int i = 1; i <= 9; ++i) {
    s.cap.C[i] = 'C';
    s.cap.DE[i] = 3.5f;
    s.cap.BC[i] = 3.0f;
    s.cap.BE[i] = 3.0f;
  }
  s.cap.C[5] = 'P';
  s.cap.A[5] = 1.5f;
  s.cap.DH[5] = 1.5f;
  for (int c = 1; c <= 8; ++c) {
    s.col.I[c] = 'C';
    s.col.T[c] = 'T';
    s.col.DT[c] = s.col.BT[c] = s.col.DB[c] = s.col.BB[c] = 3.0f;
    s.col.DL[c] = 1.75f;
    for (int g = 1; g <= 4; ++g) {
      s.col.ND[c][g] = 3;
      s.col.NB[c][g] = 5;
      s.col.SZ[c][g] = 9;
    }
  }
  s.COLOPT = 'D';
  s.FTGOPT = 'D';
  s.NLLC = kMaxLive;
  for (int i = 1; i <= 9; ++i) {
    s.cap.L[i] = (i == 1 || i == 9) ? 8.0f : 18.0f + static_cast<float>(i);
    s.cap.NLP[i] = 4;
    for (int j = 1; j <= 4; ++j) s.cap.XB[i][j] = 2.0f + static_cast<float>(j);
    if (i == 1 || i == 9)  // cantilevers: left from the tip inwards, right outwards
      for (int j = 1; j <= 4; ++j) s.cap.XB[i][j] = j == 1 ? (i == 1 ? 7.0f : 1.0f) : 1.5f;
  }
  for (int c = 1; c <= 8; ++c) {
    s.col.HT[c] = 18.0f + static_cast<float>(c % 3);
    s.col.FLEX[c] = (c % 4 == 0) ? 1.0f : 0.0f;
    s.ftg.SET[c] = 0.005f * static_cast<float>(c % 2);
  }
  s.col.SLOPE[1] = -0.1f;
  s.col.SLOPE[8] = 0.1f;
  s.NPT = 36;  // 4 points on each of the 9 spans
  for (int m = 0; m <= kMaxLive; ++m) {
    for (int k = 1; k <= s.NPT; ++k) s.PLIST[m][k] = 10.0f + static_cast<float>((k * 7 + m * 3) % 40);
    if (m > 0) s.NL[m] = 1 + m % 4;
    if (m > 0) s.LLID[m][0] = 'L';
  }
  s.SKS = std::sin(0.2f);
  s.SKC = std::cos(0.2f);
  s.EXP = 0.0003f;
  s.SHR = 0.0002f;
  s.PTS = 3.0f;
  s.PLS = 4.0f;
  s.FT = 5.0f;
  s.FL = 6.0f;
  s.APTM = 6.0f;
  s.APLM = 6.0f;
  s.PT = 2.0f;
  s.PL = 1.0f;
  s.AT = 2000.0f;
  s.AL = 500.0f;
  s.APT = 5.0f;
  s.APL = 5.0f;
  s.LLT = 150.0f;
  s.LLL = 150.0f;
  s.APTL = 8.0f;
  s.APLL = 8.0f;
  s.NW2 = kMaxWind;
  s.NW3 = kMaxWind;
  for (int n = 1; n <= kMaxWind; ++n) {
    s.FT2[n] = 0.05f - 0.005f * static_cast<float>(n);
    s.FL2[n] = 0.006f * static_cast<float>(n);
    s.FT3[n] = 0.3f * s.FT2[n];
    s.FL3[n] = 0.3f * s.FL2[n];
    s.FTL[n] = 0.1f;
    s.FLL[n] = 0.04f;
  }
  Report rep(nullptr);
  if (!member_properties(s, rep)) std::abort();
  return sp;
}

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
