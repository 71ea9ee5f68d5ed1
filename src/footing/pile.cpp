#include "footing/pile.hpp"

#include <algorithm>
#include <cmath>

#include "footing/pile_pattern.hpp"
#include "footing/thickness.hpp"

namespace bent {

namespace {

// Growth steps of the pile group in one pass.  The steps are finite by
// themselves (the spacings grow to their maxima, then the count to 25);
// with the largest spacings a footing card can give that is some 20 000
// steps, so this bound only stops a layout that no longer grows.
constexpr int kMaxGrowthSteps = 100000;

bool finite_loads(const FootingLoadState& st) {
  for (int j = kP; j <= kMaxVL; ++j) {
    if (!std::isfinite(st.v[j])) return false;
  }
  return true;
}

bool fails(const FootingLoadState& st, float CAPG, float UPLG) { return st.v[kP1] > CAPG || st.v[kP3] < UPLG; }

// Minimum spacings of the current count, squared for SYM. 3, and the cap
// laid out for them.
void minimum_layout(FootingWork& f, const FootingConstants& k) {
  PileCapWork& p = f.pile;
  const SpacingLimits lim = spacing_limits(p.count, k);
  p.BP = lim.minB;
  p.DP = lim.minD;
  if (f.SYM == 3) square_pile_group(p);
  lay_out_pile_cap(f, k);
}

// Grows the pile group while the current combination fails.
bool grow_while_failing(FootingWork& f, const FootingConstants& k, float CAPG, float UPLG, bool& grown) {
  while (fails(f.st, CAPG, UPLG)) {
    if (!grow_pile_group(f, k, CAPG, UPLG)) return false;
    grown = true;
  }
  return true;
}

// A kept slot at the current layout with the weights computed last; a slot
// whose pile loads are now beyond its allowables clears allPass.
void reevaluate_slot(FootingWork& f, const FootingConstants& k, int s, bool& allPass) {
  FootingCriticalSlot& slot = f.out.slot[s];
  f.st = slot.state;
  pile_loads(f);
  pile_cap_sections(f);
  const float GF = f.st.v[kGF];
  if (fails(f.st, GF * k.PILCAP, GF * k.PILUPL)) allPass = false;
  slot.state = f.st;
}

// After each thickening: the cap, its weights (factored in load factor
// design) and the current combination's pile loads and section forces.
void after_thickening(FootingWork& f, const FootingConstants& k) {
  lay_out_pile_cap(f, k);
  footing_weight(f, k.loadFactor ? 1.3f : 1.0f);
  pile_loads(f);
  pile_cap_sections(f);
}

// One combination of a pass.  Returns false after noting the failure.
bool design_combination(FootingWork& f, const FootingConstants& k, int c) {
  f.current = c;
  const FootingCombo& combo = f.combo[c];
  f.st.v[kColumn] = combo.column;
  const float GF = group_factor(combo.group);
  f.st.v[kGF] = GF;
  const float CAPG = k.PILCAP * GF;  // allowable pile load of the combination
  const float UPLG = k.PILUPL * GF;  // smallest pile load allowed
  bool grown = false;
  bool fromA = true;

  while (true) {
    if (fromA) {
      // [A] the service loads on the service weights.
      take_loads(f, false);
      f.st.v[kGF] = GF;
      footing_weight(f, 1.0f);
    }
    // [B] pile loads; the group grows while they fail.
    pile_loads(f);
    if (!finite_loads(f.st)) return trouble(f);
    if (k.design && !grow_while_failing(f, k, CAPG, UPLG, grown)) return false;

    // [C] the combinations kept so far must still pass at the new layout;
    // if one does not, the group grows again.
    while (true) {
      pile_cap_sections(f);
      if (!finite_loads(f.st)) return trouble(f);
      if (!grown || !slot_filled(f, kFootingSlots)) break;
      const FootingLoadState current = f.st;
      bool allPass = true;
      reevaluate_slot(f, k, 1, allPass);
      reevaluate_slot(f, k, kFootingSlots, allPass);
      f.st = current;
      if (allPass) break;
      if (!grow_pile_group(f, k, CAPG, UPLG)) return false;
      if (!grow_while_failing(f, k, CAPG, UPLG, grown)) return false;
    }
    track_slot(f, kP1, 1);
    track_slot(f, kP3, kFootingSlots);

    if (k.loadFactor) {
      // The cap sections under the factored loads on the factored weights.
      take_loads(f, true);
      f.sx.VPC = 0.85f * k.RTF * std::min(4.0f, 2.0f + 4.0f / f.BETAC);
      f.st.v[kGF] = 1.0f;
      footing_weight(f, 1.3f);
      pile_loads(f);
      pile_cap_sections(f);
      if (!finite_loads(f.st)) return trouble(f);
    }

    if (k.design && f.DELT > 0.0f) {
      const ThicknessResult t = design_thickness(f, k, after_thickening);
      if (t == ThicknessResult::Trouble) return trouble(f);
      if (!finite_loads(f.st)) return trouble(f);
      if (t == ThicknessResult::Thickened) {
        // Start the combination again at the new thickness: from its pile
        // loads (service-load method) or from its service loads.
        grown = true;
        fromA = k.loadFactor;
        continue;
      }
    }
    break;
  }

  if (grown && c > 1) {
    const FootingLoadState current = f.st;
    bool ignored = true;
    for (int s = 2; s <= 6; ++s) reevaluate_slot(f, k, s, ignored);
    f.st = current;
  }
  for (int s = 2; s <= 6; ++s) track_slot(f, tracked_value(s), s);
  return true;
}

// The final pile group into the store: the layout, the pile centres and
// each pile's load under the combination of slot 1, spread linearly from
// its corner pile loads.
void record_pile_group(FootingWork& f, const FootingConstants& k, bool complete) {
  const PileCapWork& p = f.pile;
  PileFootingResult& r = f.out.pile;
  const PilePattern& pat = pile_pattern(p.count);
  r.NP = p.count;
  r.BP = p.BP;
  r.DP = p.DP;
  r.XB = pat.XB;
  r.XD = pat.XD;
  r.XB2 = pat.XB2;
  r.XD2 = pat.XD2;
  r.PILCAP = k.PILCAP;
  r.PILUPL = k.PILUPL;
  if (!complete) return;
  const int n = pile_positions(p.count, p.BP, p.DP, r.x, r.y);
  const float* v = f.out.slot[1].state.v;
  const float q = (v[kP2] + v[kP4]) / 2.0f;
  const float mB = (v[kP1] - v[kP2]) / 2.0f;
  const float mD = (v[kP1] - v[kP4]) / 2.0f;
  const float xc = pat.XB * p.BP, yc = pat.XD * p.DP;  // the corner pile
  for (int i = 0; i < n; ++i) {
    const float sx = xc != 0.0f ? r.x[i] / xc : 0.0f;
    const float sy = yc != 0.0f ? r.y[i] / yc : 0.0f;
    r.load[i] = q + mB * sx + mD * sy;
    if (!std::isfinite(r.load[i]) || !std::isfinite(r.x[i]) || !std::isfinite(r.y[i])) return;
  }
  r.laidOut = true;
}

}  // namespace

SpacingLimits spacing_limits(int piles, const FootingConstants& k) {
  const PilePattern& pat = pile_pattern(piles);
  SpacingLimits lim;
  lim.minB = k.MINPSP * pat.TB;
  lim.maxB = k.MAXPSP * pat.TB;
  lim.minD = k.MINPSP * pat.TD;
  lim.maxD = k.MAXPSP * pat.TD;
  return lim;
}

void pile_cap_geometry(FootingWork& f, const FootingConstants& k) {
  PileCapWork& p = f.pile;
  const PilePattern& pat = pile_pattern(p.count);
  f.A = f.B * f.D;
  f.B2 = f.B / 2.0f;
  f.D2 = f.D / 2.0f;
  // Depth above the pile tops; the bars lie the cover above it.
  const float above = 12.0f * (f.T - k.PDEPTH);
  f.T2 = above * above;
  f.TEFF = above - k.RBCLR;
  f.d = f.TEFF - 0.375f;
  f.dft = f.d / 12.0f;
  p.hd = f.dft / 2.0f;
  f.BCR = std::min(f.CB + f.dft, f.B);
  f.DCR = std::min(f.CD + f.dft, f.D);
  f.BETAC = std::max(f.BCR, f.DCR) / std::min(f.BCR, f.DCR);
  p.LB = (f.B - f.CB) / 2.0f;
  p.LD = (f.D - f.CD) / 2.0f;
  p.LBs = p.LB - std::min(f.dft, p.LB);
  p.LDs = p.LD - std::min(f.dft, p.LD);
  p.eB1 = std::max(0.0f, p.BP * pat.XB - f.CB2);
  p.eD1 = std::max(0.0f, p.DP * pat.XD - f.CD2);
  p.eB2 = std::max(0.0f, p.BP * pat.XB2 - f.CB2);
  p.eD2 = std::max(0.0f, p.DP * pat.XD2 - f.CD2);
  p.SB1 = p.BP * pat.sB1;
  p.SB2 = p.BP * pat.sB2;
  p.SD1 = p.DP * pat.sD1;
  p.SD2 = p.DP * pat.sD2;
  p.fpB1 = pile_fraction(p.eB1, p.hd);
  p.fpD1 = pile_fraction(p.eD1, p.hd);
  p.fpB2 = pile_fraction(p.eB2, p.hd);
  p.fpD2 = pile_fraction(p.eD2, p.hd);
  p.fvB1 = pile_fraction(p.eB1, f.dft);
  p.fvD1 = pile_fraction(p.eD1, f.dft);
  p.fvB2 = pile_fraction(p.eB2, f.dft);
  p.fvD2 = pile_fraction(p.eD2, f.dft);
}

void lay_out_pile_cap(FootingWork& f, const FootingConstants& k) {
  const PilePattern& pat = pile_pattern(f.pile.count);
  f.B = std::max(2.0f * (k.EDGE + f.pile.BP * pat.XB), f.B0);
  f.D = std::max(2.0f * (k.EDGE + f.pile.DP * pat.XD), f.D0);
  pile_cap_geometry(f, k);
}

void square_pile_group(PileCapWork& p) {
  const int n = p.count;
  if (n >= 10 && n <= 12) {
    // Outer rows at 3 BP and DP.
    p.DP = std::max(p.DP, 3.0f * p.BP);
    if (p.DP / 3.0f > p.BP) p.BP = p.DP / 3.0f;
  } else if (n == 15) {
    // At 2 BP and DP.
    p.DP = std::max(p.DP, 2.0f * p.BP);
    if (p.DP / 2.0f > p.BP) p.BP = p.DP / 2.0f;
  } else if (n >= 18 && n <= 20) {
    // At 3 BP and 2 DP.
    if (2.0f * p.DP < 3.0f * p.BP) p.DP = 1.5f * p.BP;
    if (2.0f * p.DP > 3.0f * p.BP) p.BP = 2.0f * p.DP / 3.0f;
  } else {
    const float m = std::max(p.BP, p.DP);
    p.BP = m;
    p.DP = m;
  }
}

void pile_loads(FootingWork& f) {
  PileCapWork& p = f.pile;
  float* v = f.st.v;
  p.MLt = std::fabs(v[kML] + f.T * v[kVL]);
  p.MTt = std::fabs(v[kMT] + f.T * v[kVT]);
  p.mB = p.MLt / p.SB1;
  p.mD = p.MTt / p.SD1;
  p.q = (v[kP] + f.W) / static_cast<float>(p.count);
  v[kP1] = p.q + p.mB + p.mD;
  v[kP2] = p.q + p.mD - p.mB;
  v[kP3] = p.q - p.mB - p.mD;
  v[kP4] = p.q + p.mB - p.mD;
}

void pile_cap_sections(FootingWork& f) {
  const PileCapWork& p = f.pile;
  const PilePattern& pat = pile_pattern(p.count);
  float* v = f.st.v;

  // Bars along B: the pile rows beyond the column face across B.
  const float RB1 = static_cast<float>(pat.N1) * (p.q + p.mB);
  const float RB2 = static_cast<float>(pat.N2) * (p.q + p.MLt / p.SB2);
  v[kMaxML] = (RB1 * p.eB1 + RB2 * p.eB2) / f.D - f.WU * p.LB * p.LB / 2.0f;
  v[kMaxVL] = (RB1 * p.fvB1 + RB2 * p.fvB2) / f.D - f.WU * p.LBs;

  // Punching: the piles outside the critical perimeter, the rows of the
  // direction that reaches farther out counting the corner piles.
  const int c = p.eD1 < p.eB1 ? 0 : (p.eD1 > p.eB1 ? 2 : 1);
  if (f.BCR >= f.B || f.DCR >= f.D) {
    v[kMaxVP] = 0.0f;
  } else {
    const float piles = p.fpB1 * static_cast<float>(pat.Q1[c]) + p.fpB2 * static_cast<float>(pat.Q2[c]) +
                        p.fpD1 * static_cast<float>(pat.Q3[c]) + p.fpD2 * static_cast<float>(pat.Q4[c]);
    const float half = f.BCR + f.DCR;  // half the critical perimeter
    v[kMaxVP] = p.q * piles / half - f.WU * (f.A - f.BCR * f.DCR) / (2.0f * half);
  }

  // Bars along D.
  const float RD1 = static_cast<float>(pat.N3) * (p.q + p.mD);
  const float RD2 = static_cast<float>(pat.N4) * (p.q + p.MTt / p.SD2);
  v[kMaxMT] = (RD1 * p.eD1 + RD2 * p.eD2) / f.B - f.WU * p.LD * p.LD / 2.0f;
  v[kMaxVT] = (RD1 * p.fvD1 + RD2 * p.fvD2) / f.B - f.WU * p.LDs;
}

bool grow_pile_group(FootingWork& f, const FootingConstants& k, float CAPG, float UPLG) {
  PileCapWork& p = f.pile;
  if (++p.growthSteps > kMaxGrowthSteps) return trouble(f);
  const float* v = f.st.v;
  const PilePattern& pat = pile_pattern(p.count);
  const SpacingLimits lim = spacing_limits(p.count, k);
  bool addPile = true;
  if (p.BP < lim.maxB || p.DP < lim.maxD) {
    if (f.SYM == 1) {
      p.BP = p.BP + pat.incB;
      p.DP = p.DP + pat.incD;
    } else if (v[kP2] > v[kP4]) {
      // The transverse moment governs: widen across D first.
      if (p.DP >= lim.maxD) {
        p.BP = p.BP + pat.incB;
      } else {
        p.DP = p.DP + pat.incD;
      }
    } else {
      if (p.BP >= lim.maxB) {
        p.DP = p.DP + pat.incD;
      } else {
        p.BP = p.BP + pat.incB;
      }
    }
    addPile = p.BP > lim.maxB || p.DP > lim.maxD;
  }
  if (addPile) {
    if (v[kP1] < CAPG && v[kP3] < UPLG) {
      // Information only: the smallest pile load, not the largest, asks
      // for another pile.
      if (FootingMessage* m = note(f, FootingMsgKind::Uplift)) {
        m->value = v[kP3];
        m->piles = p.count;
      }
    }
    if (p.count >= kMaxPatternPiles) {
      note(f, FootingMsgKind::MaxPiles);
      note_loads(f);
      return false;
    }
    p.count = p.count + 1;
    const SpacingLimits next = spacing_limits(p.count, k);
    p.BP = next.minB;
    p.DP = next.minD;
  }
  if (f.SYM == 3) square_pile_group(p);
  lay_out_pile_cap(f, k);
  footing_weight(f, 1.0f);
  pile_loads(f);
  return true;
}

bool design_pile_footing(FootingWork& f, const FootingConstants& k) {
  PileCapWork& p = f.pile;
  PileFootingResult& r = f.out.pile;
  r.NPrecord = f.NP;
  int NP0 = std::max(f.NP, kMinPatternPiles);
  const float T0 = f.T;
  p.count = std::min(NP0, kMaxPatternPiles);
  p.BP = f.BP;
  p.DP = f.DP;
  if (NP0 > kMaxPatternPiles) {
    // A record asking for more piles than the largest pattern has.
    f.current = f.ncombo >= 1 ? 1 : 0;
    note(f, FootingMsgKind::MaxPiles);
    note_loads(f);
    record_pile_group(f, k, false);
    return false;
  }

  bool ok = true;
  for (int pass = 1;; ++pass) {
    if (pass > kPilePasses) {
      // Cannot be reached: every restart starts from more piles than the
      // pass before, and there are at most 25.
      ok = trouble(f);
      break;
    }
    r.passes = pass;
    r.passFrom[pass] = p.count;
    f.thicknessSteps = 0;
    p.growthSteps = 0;
    if (k.design) {
      minimum_layout(f, k);
    } else {
      pile_cap_geometry(f, k);
    }
    for (int c = 1; ok && c <= f.ncombo; ++c) ok = design_combination(f, k, c);
    if (!ok || p.count == NP0 || f.T == T0) break;
    // Both the pile count and the thickness rose during the pass, so the
    // pass may have ended with more piles or a thicker cap than needed: run
    // every combination again from one pile fewer than it reached (from the
    // count it reached after a rise by one) on the thickness of the record.
    const int g = p.count - NP0;
    NP0 = g > 1 ? p.count - 1 : p.count;
    p.count = NP0;
    f.T = T0;
    reset_slots(f);
  }
  record_pile_group(f, k, ok);
  return ok;
}

}  // namespace bent
