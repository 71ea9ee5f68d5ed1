#include "footing/footing.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "designloads/deck.hpp"
#include "footing/footing_report.hpp"
#include "footing/footing_work.hpp"
#include "footing/pile.hpp"
#include "footing/reinforcement.hpp"
#include "footing/spread.hpp"

namespace bent {

namespace {

// A record that is missing, or whose type digit is not the one expected
// (a faulty field stops its reading; the type digit still decides).
bool missing(const Deck& deck, int r, int type, int expected) {
  return deck_record(deck, r) == nullptr || type != expected;
}

bool finite_state(const FootingLoadState& st) {
  for (float x : st.v) {
    if (!std::isfinite(x)) return false;
  }
  return true;
}

bool finite_row(const FootingBarRow& b) {
  return std::isfinite(b.AS) && std::isfinite(b.spacing) && std::isfinite(b.MT) && std::isfinite(b.VB) &&
         std::isfinite(b.VP) && std::isfinite(b.DS) && std::isfinite(b.FC);
}

bool finite_slots(const FootingResult& r) {
  for (int s = 1; s <= kFootingSlots; ++s) {
    if (!finite_state(r.slot[s].state)) return false;
  }
  if (r.FTYPE == 'P') {
    const PileFootingResult& p = r.pile;
    if (!p.laidOut || !std::isfinite(p.BP) || !std::isfinite(p.DP)) return false;
    for (int i = 0; i < p.NP; ++i) {
      if (!std::isfinite(p.load[i])) return false;
    }
  }
  return std::isfinite(r.B) && std::isfinite(r.D) && std::isfinite(r.T);
}

// The tables of a footing whose size is final: the design loads, the
// bottom bars and the results with the allowable of its kind.  Returns false
// (the footing failed) when the bars cannot be designed or a result is not
// a finite number; the messages are printed either way.  A bar layer whose
// bars do not leave the minimum clear distance is printed as designed and
// followed by its line: the footing stands as failed in the messages, and
// the stage goes on.
bool report_sized_footing(Report& rep, FootingWork& f, const FootingConstants& k, float allowable, int& printed,
                          ProblemMessages& msgs) {
  f.out.B = f.B;
  f.out.D = f.D;
  f.out.T = f.T;
  if (!finite_slots(f.out)) {
    trouble(f);
    printed = print_messages(rep, f.out, printed, msgs);
    return false;
  }
  f.out.slotsFilled = true;
  print_design_loads(rep, f.number, f.out);
  bool ok = design_reinforcement(f, k);
  f.out.P1PA = pressure_ratio(f.out.slot[1].state, allowable);
  if (ok && !(finite_row(f.out.top) && finite_row(f.out.bot) && std::isfinite(f.out.P1PA))) ok = trouble(f);
  printed = print_messages(rep, f.out, printed, msgs);
  if (!ok) return false;
  f.out.barsFilled = true;
  print_results(rep, f.number, f.out);
  if (!f.out.top.fits) note(f, FootingMsgKind::BarsDoNotFit, "TOP ");
  if (!f.out.bot.fits) note(f, FootingMsgKind::BarsDoNotFit, "BOT.");
  printed = print_messages(rep, f.out, printed, msgs);
  // --strict: the short-direction layer of a rectangular footing (the one
  // spread over the long side: TRAN bars over B when B is the longer side,
  // LONG bars over D otherwise) is banded, said in one line.
  if (k.strict) {
    const bool transverseLong = f.B > f.D;
    const FootingBarRow& top = f.out.top;
    const bool topIsShort = (std::string_view(top.label, 4) == "TRAN") == transverseLong;
    const FootingBarRow& row = topIsShort ? f.out.top : f.out.bot;
    BandSteel band = band_steel(f.B, f.D, row.count);
    band.top = topIsShort;
    f.out.band = band;
    if (band.banded)
      rep.put("('0','FOOTING',I2,1X,A,1X,A4,' SHORT-DIRECTION BARS, BETA',F6.3,':',I4,' IN THE',F7.3,"
              "' FT BAND @',F7.3,' IN,',I4,' EACH SIDE @',F7.3,' IN (--STRICT)')",
              {f.number, band.top ? "TOP" : "BOT.", std::string_view(row.label, 4), band.beta, band.inBand,
               band.bandWidth, band.bandSpacing, band.perSide, band.sideSpacing});
  }
  // A layer without flexural steel (its row prints 0 # 0) leaves the
  // minimum steel to the designer: said on the page and in the data file.
  for (const FootingBarRow* row : {&f.out.top, &f.out.bot}) {
    if (!row->noSteel) continue;
    msgs.add_footing(MessageKind::Warning, f.number,
                     format_record("('FOOTING',I2,1X,A,1X,A4,' BARS: NO FLEXURAL STEEL REQUIRED IN THIS DIRECTION,',"
                                   "' MINIMUM STEEL IS THE DESIGNER''S TO PROVIDE')",
                                   {f.number, row == &f.out.top ? "TOP" : "BOT.", std::string_view(row->label, 4)}),
                     false);
  }
  return true;
}

void out_of_order(Report& rep, FootingData& out, int number, ProblemMessages& msgs) {
  out.outOfOrder = true;
  out.outOfOrderFooting = number;
  if (number >= 1 && number <= kMaxCol) out.ftg[number].status = FootingStatus::OutOfOrder;
  msgs.add_footing(MessageKind::Failure, number, print_out_of_order(rep, number));
}

// The footing as designed, under the own combinations of footing `number`
// (its record gives the column, soil and turn): investigated at the final
// plan, thickness and pile group, nothing printed.
OwnLoadsCheck investigate_own_loads(const Store& s, FootingConstants k, FootingRec rec, int number,
                                    const FootingResult& shared) {
  OwnLoadsCheck chk;
  k.design = false;
  rec.FTYPE = shared.FTYPE;
  rec.FSAME = 0;
  rec.B = shared.B;
  rec.D = shared.D;
  rec.T = shared.T;
  if (shared.FTYPE == 'P') {
    rec.NP = shared.pile.NP;
    rec.BP = shared.pile.BP;
    rec.DP = shared.pile.DP;
  }
  auto f = std::make_unique<FootingWork>(start_footing(rec, number, k));
  const int n = std::clamp(s.decks.ownLoads, 0, kFootingCombos);
  for (int c = 1; c <= n; ++c) {
    FootingLoad l;
    if (!read_footing_load(s.decks.footingOwn, (number - 1) * n + c, l)) return chk;
    f->combo[c] = combo_from_record(l, f->SYM);
  }
  f->ncombo = n;
  reset_slots(*f);
  chk.done = true;
  chk.ok = shared.FTYPE == 'S' ? size_spread_footing(*f, k) : design_pile_footing(*f, k);
  if (!chk.ok) return chk;
  const FootingLoadState& st1 = f->out.slot[1].state;
  chk.P1PA = pressure_ratio(st1, shared.FTYPE == 'S' ? k.ALLSP : k.PILCAP);
  if (!std::isfinite(chk.P1PA)) chk.ok = false;
  if (shared.FTYPE == 'P') {
    const FootingLoadState& st7 = f->out.slot[kFootingSlots].state;
    chk.upliftOk = st7.v[kP3] >= k.PILUPL * st7.v[kGF];
  }
  return chk;
}

// Every footing designed once for others: the copies take its size and
// results, and each footing of the group is investigated under its own
// combinations; one that does not pass is a failure the page and the data
// file show (the report prints the shared design only).
void check_shared_designs(Store& s, const FootingConstants& k, const FootingRec recs[]) {
  FootingData& out = s.footing;
  if (s.decks.ownLoads <= 0) return;
  for (int c = 1; c <= out.nftg; ++c) {
    const FootingResult& shared = out.ftg[c];
    if (shared.status != FootingStatus::Designed) continue;
    auto covered = [&](int j) { return out.ftg[j].status == FootingStatus::SameAs && out.ftg[j].FSAME == c; };
    bool any = false;
    for (int j = c + 1; j <= out.nftg; ++j) any = any || covered(j);
    if (!any) continue;
    for (int j = c; j <= out.nftg; ++j) {
      if (j != c && !covered(j)) continue;
      FootingResult& r = out.ftg[j];
      if (j != c) {
        const FootingResult copy = shared;
        r = copy;
        r.status = FootingStatus::SameAs;
        r.FSAME = c;
        r.nmsg = 0;
        r.droppedMsgs = 0;
      }
      r.own = investigate_own_loads(s, k, recs[j], j, shared);
      if (r.own.passes()) continue;
      std::string words = j == c ? format_record("('FOOTING',I2)", {j})
                                 : format_record("('FOOTING',I2,', DESIGNED AS FOOTING',I2)", {j, c});
      if (!r.own.ok)
        words += ": CANNOT BE INVESTIGATED UNDER ITS OWN LOADS";
      else if (r.own.P1PA > 1.0f)
        words += format_record("(': P1/PA =',F6.3,' UNDER ITS OWN LOADS')", {r.own.P1PA});
      else
        words += ": PILE UPLIFT ABOVE THE ALLOWABLE UNDER ITS OWN LOADS";
      s.msgs.add_footing(MessageKind::Failure, j, words, false);
    }
  }
}

}  // namespace

void design_footings(Store& s, Report& rep) {
  FootingData& out = s.footing;
  out = FootingData{};
  const Deck& deck = s.decks.footing;

  int r = 1;
  FootingHeader h;
  read_footing_header(deck, r, h);
  // The header also says how many footings follow; more than the bent can
  // have means the deck is not this stage's.
  if (missing(deck, r, h.type, 1) || h.nftg < 0 || h.nftg > kMaxCol) {
    out_of_order(rep, out, 0, s.msgs);
    return;
  }
  FootingConstants k = footing_constants(h, s.METHOD, s.FTGOPT);
  k.strict = s.strict;
  out.nftg = h.nftg;

  // Footing by footing in deck order; a footing that fails, or a deck out
  // of order, ends the stage.
  FootingRec recs[kMaxCol + 1];
  auto each_footing = [&]() {
    for (int number = 1; number <= h.nftg; ++number) {
      FootingRec rec;
      read_footing(deck, ++r, rec);
      recs[number] = rec;
      if (missing(deck, r, rec.type, 2) || rec.nloads < 0 || rec.nloads > kFootingCombos) {
        out_of_order(rep, out, number, s.msgs);
        return;
      }
      FootingResult& result = out.ftg[number];
      if (rec.FSAME != 0) {
        // Its combinations were merged into those of the footing it repeats.
        result.status = FootingStatus::SameAs;
        result.FTYPE = rec.FTYPE;
        result.FSAME = rec.FSAME;
        print_same_as(rep, number, rec.FSAME);
        continue;
      }

      FootingWork f = start_footing(rec, number, k);
      f.ncombo = rec.nloads;
      for (int c = 1; c <= rec.nloads; ++c) {
        FootingLoad l;
        read_footing_load(deck, ++r, l);
        if (missing(deck, r, l.type, 3)) {
          out_of_order(rep, out, number, s.msgs);
          return;
        }
        f.combo[c] = combo_from_record(l, f.SYM);
      }
      f.out.ncombo = f.ncombo;
      reset_slots(f);

      int printed = 0;
      bool ok = true;
      if (f.FTYPE == 'S') {
        ok = size_spread_footing(f, k);
        printed = print_messages(rep, f.out, printed, s.msgs);
        ok = ok && report_sized_footing(rep, f, k, k.ALLSP, printed, s.msgs);
        if (ok && f.SYM == 2) s.msgs.add_footing(MessageKind::Warning, number, print_rotation_note(rep));
      } else if (f.FTYPE == 'P') {
        ok = design_pile_footing(f, k);
        printed = print_messages(rep, f.out, printed, s.msgs);
        ok = ok && report_sized_footing(rep, f, k, k.PILCAP, printed, s.msgs);
        if (ok) {
          print_pile_count(rep, f.out.pile);
          if (f.SYM == 2) s.msgs.add_footing(MessageKind::Warning, number, print_rotation_note(rep));
        }
      } else {
        // Any other footing type is not designed.
        result = f.out;
        continue;
      }

      f.out.B = f.B;
      f.out.D = f.D;
      f.out.T = f.T;
      f.out.status = ok ? FootingStatus::Designed : FootingStatus::Failed;
      result = f.out;
      if (!ok) {
        out.errorEnded = true;
        s.msgs.add_footing(MessageKind::Failure, number, print_cannot_continue(rep));
        return;
      }
    }
  };
  each_footing();
  check_shared_designs(s, k, recs);
}

}  // namespace bent
