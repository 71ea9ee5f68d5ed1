// Timing of the footing design stage on the largest bent
// (bench/largest_bent.dat): eight footings, spread on the odd columns and
// pile on the even ones, designed by load factor design from 25
// combinations each.  The report is discarded.  The second benchmark
// times the pile footings alone, from their deck records to their bars.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "designloads/deck.hpp"
#include "footing/footing.hpp"
#include "footing/footing_work.hpp"
#include "footing/pile.hpp"
#include "footing/reinforcement.hpp"
#include "largest_bent.hpp"

namespace {

void BM_FootingDesign(benchmark::State& state) {
  auto s = bent::bench::largest_bent_with_decks();
  bent::Report rep(nullptr);
  for (auto _ : state) {
    bent::design_footings(*s, rep);
    benchmark::DoNotOptimize(s->footing.ftg[1].B);
  }
  if (s->footing.errorEnded || s->footing.outOfOrder) state.SkipWithError("the footing stage did not complete");
  int piles = 0;
  for (int c = 1; c <= s->NCOL; ++c) piles += s->footing.ftg[c].FTYPE == 'P' && s->footing.ftg[c].FSAME == 0 ? 1 : 0;
  // Time per footing, all eight.
  state.counters["footings"] = s->NCOL;
  state.counters["pile_footings"] = piles;
  state.counters["per_footing"] =
      benchmark::Counter(static_cast<double>(s->NCOL), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_FootingDesign);

// The pile footings of the largest bent as the stage prepares them.
struct PileFootings {
  bent::FootingConstants k;
  std::vector<std::unique_ptr<bent::FootingWork>> footings;
};

PileFootings prepare_pile_footings(const bent::Store& s) {
  PileFootings p;
  const bent::Deck& deck = s.decks.footing;
  int r = 1;
  bent::FootingHeader h;
  bent::read_footing_header(deck, r, h);
  p.k = bent::footing_constants(h, s.METHOD, s.FTGOPT);
  for (int number = 1; number <= h.nftg; ++number) {
    bent::FootingRec rec;
    bent::read_footing(deck, ++r, rec);
    if (rec.FSAME != 0) continue;
    auto f = std::make_unique<bent::FootingWork>(bent::start_footing(rec, number, p.k));
    f->ncombo = rec.nloads;
    for (int c = 1; c <= rec.nloads; ++c) {
      bent::FootingLoad l;
      bent::read_footing_load(deck, ++r, l);
      f->combo[c] = bent::combo_from_record(l, f->SYM);
    }
    bent::reset_slots(*f);
    if (rec.FTYPE == 'P') p.footings.push_back(std::move(f));
  }
  return p;
}

void BM_PileFootings(benchmark::State& state) {
  auto s = bent::bench::largest_bent_with_decks();
  const PileFootings prepared = prepare_pile_footings(*s);
  auto f = std::make_unique<bent::FootingWork>();
  bool ok = true;
  for (auto _ : state) {
    for (const auto& start : prepared.footings) {
      *f = *start;
      ok = bent::design_pile_footing(*f, prepared.k) && bent::design_reinforcement(*f, prepared.k) && ok;
      benchmark::DoNotOptimize(f->out.bot.AS);
    }
  }
  if (!ok || prepared.footings.empty()) state.SkipWithError("a pile footing was not designed");
  state.counters["pile_footings"] = static_cast<double>(prepared.footings.size());
  state.counters["per_pile_footing"] = benchmark::Counter(static_cast<double>(prepared.footings.size()),
                                                          benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_PileFootings);

}  // namespace
