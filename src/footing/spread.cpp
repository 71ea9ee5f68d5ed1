#include "footing/spread.hpp"

#include <algorithm>
#include <initializer_list>

#include "footing/soil_pressure.hpp"
#include "footing/thickness.hpp"

namespace bent {

namespace {

constexpr int kMaxGrowthSteps = 100;  // growth steps of one enlargement episode
constexpr int kMaxEpisodes = 1000;    // enlargement episodes of one combination

enum class Growth { Grown, Trouble, SideRatios };

// One enlargement episode: the plan grows in the direction of the larger
// pressure, then the plan ratios are restored (the growth that broke a
// ratio is taken back once, and the other side grows instead).
Growth enlarge_plan(FootingWork& f) {
  int steps = 0;
  bool tookBackB = false, tookBackD = false;
  const float* v = f.st.v;
  if (v[kP4] < v[kP2]) {
    // The transverse moment governs: grow D.
    if (f.DELD > 0.0f) {
      f.D = f.D + f.DELD;
    } else {
      f.B = f.B + f.DELB;
    }
  } else {
    if (f.DELB > 0.0f) {
      f.B = f.B + f.DELB;
    } else {
      f.D = f.D + f.DELD;
    }
  }
  ++steps;
  if (steps > kMaxGrowthSteps) return Growth::Trouble;
  while (true) {
    // A plan side taken back to nothing cannot be sized.
    if (!(f.B > 0.0f) || !(f.D > 0.0f)) return Growth::Trouble;
    if (f.B / f.D > f.RBD) {
      if (f.DELD <= 0.0f) return Growth::SideRatios;
      if (!tookBackD) {
        f.B = f.B - f.DELB;
        tookBackB = true;
      }
      f.D = f.D + f.DELD;
    } else if (f.D / f.B > f.RDB) {
      if (f.DELB <= 0.0f) return Growth::SideRatios;
      if (!tookBackB) {
        f.D = f.D - f.DELD;
        tookBackD = true;
      }
      f.B = f.B + f.DELB;
    } else {
      return Growth::Grown;
    }
    if (++steps > kMaxGrowthSteps) return Growth::Trouble;
  }
}

// Recomputes the kept slots at the current footing size with the weights
// last computed.  A slot that holds the same combination as the one
// re-evaluated just before it takes that state.  Returns false when the
// soil pressure of a slot fails.
bool reevaluate_slots(FootingWork& f, const FootingConstants& k, std::initializer_list<int> slots) {
  const FootingLoadState current = f.st;
  int previous = 0;
  for (int s : slots) {
    FootingCriticalSlot& slot = f.out.slot[s];
    if (previous != 0 && slot.combo == f.out.slot[previous].combo) {
      slot.state = f.out.slot[previous].state;
    } else {
      f.st = slot.state;
      const int status = soil_pressure(f, k);
      if (status != kSoilFound) {
        f.st = current;
        return false;
      }
      spread_sections(f);
      slot.state = f.st;
    }
    previous = s;
  }
  f.st = current;
  return true;
}

}  // namespace

bool size_spread_footing(FootingWork& f, const FootingConstants& k) {
  const float DELBD = f.DELB + f.DELD;
  f.thicknessSteps = 0;
  for (int c = 1; c <= f.ncombo; ++c) {
    f.current = c;
    f.st.v[kColumn] = f.combo[c].column;
    const float GF = group_factor(f.combo[c].group);
    f.st.v[kGF] = GF;
    const float ASPG = k.ALLSP * GF;  // allowable soil pressure of the combination
    bool grown = false;
    int episodes = 0;
    bool fromA = true;

    while (true) {
      if (fromA) {
        // [A] the service loads.
        take_loads(f, false);
        f.st.v[kGF] = GF;
      }
      // [B] soil pressure at the current size; enlarge while it fails.
      while (true) {
        plan_geometry(f, k);
        footing_weight(f, 1.0f);
        const int status = soil_pressure(f, k);
        if (status == kSoilUnstable || status == kSoilNoConvergence) return trouble(f);
        const bool enlarge = status == kSoilEnlarge || (f.st.v[kP1] > ASPG && DELBD > 0.0f && k.design);
        if (!enlarge) break;
        if (++episodes > kMaxEpisodes) return trouble(f);
        const Growth g = enlarge_plan(f);
        if (g == Growth::Trouble) return trouble(f);
        if (g == Growth::SideRatios) {
          note(f, FootingMsgKind::SideRatios);
          note_loads(f);
          return false;
        }
        grown = true;
      }
      spread_sections(f);
      if (grown && c > 1 && !reevaluate_slots(f, k, {1, 7})) return trouble(f);
      track_slot(f, kP1, 1);
      track_slot(f, kP3, 7);

      if (k.loadFactor) {
        // The factored loads on the factored weights must find a pressure too.
        take_loads(f, true);
        footing_weight(f, 1.3f);
        f.sx.VPC = 0.85f * k.RTF * std::min(4.0f, 2.0f + 4.0f / f.BETAC);
        f.st.v[kGF] = 1.0f;
        if (soil_pressure(f, k) != kSoilFound) return trouble(f);
        spread_sections(f);
      }

      if (k.design && f.DELT > 0.0f) {
        const ThicknessResult t = design_thickness(f, k, plan_geometry);
        if (t == ThicknessResult::Trouble) return trouble(f);
        if (t == ThicknessResult::Thickened) {
          // Start the combination again at the new thickness.
          grown = true;
          fromA = k.loadFactor;
          continue;
        }
      }
      break;
    }

    if (grown && c > 1 && !reevaluate_slots(f, k, {2, 3, 4, 5, 6})) return trouble(f);
    for (int s = 2; s <= 6; ++s) track_slot(f, tracked_value(s), s);
  }
  return true;
}

}  // namespace bent
