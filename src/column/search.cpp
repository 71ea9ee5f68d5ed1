#include "column/search.hpp"

#include <cmath>

#include "column/capacity.hpp"
#include "column/layout.hpp"
#include "store/bars.hpp"

namespace bent::column {

bool check_trial(Section& s) {
  const float phiP0 = s.bars.phiP0;
  if (!std::isfinite(phiP0)) return false;
  // A row at or above the pure axial capacity fails whatever the moment.
  for (int k = 1; k <= s.nrows; ++k)
    if (s.rows[k].P >= phiP0) return false;
  s.searchLimit = false;
  points_for_case(s, s.bend);
  if (s.searchLimit) return false;
  for (int k = 1; k <= s.nrows; ++k) {
    const LoadRow& r = s.rows[k];
    const float M = root_sum_square(r.MT, r.ML);
    if (!(M > 0.0f)) continue;
    const Moments mu = moment_capacity(s, r.P, r.MT, r.ML);
    const float Mu = root_sum_square(mu.MT, mu.ML);
    // Written so that a capacity or ratio that is not a number rejects.
    if (!(std::isfinite(Mu) && r.AOS * Mu / M >= 0.99f)) return false;
  }
  if (s.searchLimit) return false;
  Trial& t = s.kept;
  t.total = s.total;
  t.size = s.size;
  t.NB = s.NB;
  t.ND = s.ND;
  t.bars = s.bars;
  for (int a = 1; a <= 3; ++a)
    for (int p = 1; p <= 3; ++p) t.pts[a][p] = s.pts[a][p];
  s.best = s.bars.As;
  return true;
}

// The steel areas of the trials grow with the bar size (indices 5 to 13)
// and with the number of bars, and a trial is admitted only when lighter
// than the best one: once the area reaches the best, every later trial of
// the same loop is heavier and is skipped without being laid out.
void design_round(Section& s) {
  const int nmin = s.nbars[1], nmax = s.nbars[2];
  const int smin = s.sizes[1], smax = s.sizes[2];
  for (int n = nmin; n <= nmax; ++n) {
    if (n > kMaxDesignBars || static_cast<float>(n) * bar_area(smin) >= s.best) break;
    for (int sz = smin; sz <= smax; ++sz) {
      if (static_cast<float>(n) * bar_area(sz) >= s.best) break;
      if (lay_out_circle(s, n, sz) > 0.0f) check_trial(s);
    }
  }
}

void design_tied(Section& s) {
  const int smin = s.sizes[1], smax = s.sizes[2];
  auto sizes = [&](int NB, int ND) {
    for (int sz = smin; sz <= smax; ++sz) {
      if (static_cast<float>(2 * (NB + ND)) * bar_area(sz) >= s.best) break;
      if (lay_out_tied(s, NB, ND, sz) > 0.0f) check_trial(s);
    }
  };
  auto too_heavy = [&](int NB, int ND) {
    const int total = 2 * (NB + ND);
    return total > kMaxDesignBars || static_cast<float>(total) * bar_area(smin) >= s.best;
  };
  if (s.mode != 2) {
    for (int NB = s.nbars[1]; NB <= s.nbars[2]; ++NB) {
      if (NB - 2 >= 0 && too_heavy(NB, NB - 2)) break;
      sizes(NB, NB - 2);
    }
    return;
  }
  for (int ND = s.nbars[3]; ND <= s.nbars[4]; ++ND) {
    if (ND >= 0 && too_heavy(s.nbars[1] < 2 ? 2 : s.nbars[1], ND)) break;
    for (int NB = s.nbars[1]; NB <= s.nbars[2]; ++NB) {
      if (NB >= 2 && ND >= 0 && too_heavy(NB, ND)) break;
      sizes(NB, ND);
    }
  }
}

void rate_rows(Section& s) {
  for (int k = 1; k <= s.nrows; ++k) {
    LoadRow& r = s.rows[k];
    Capacity cap;
    if (s.bend == 1)
      cap = uniaxial_capacity(s, kAxisT, r.P, r.MT);
    else if (s.bend == 2)
      cap = uniaxial_capacity(s, kAxisL, r.P, r.ML);
    else
      cap = biaxial_capacity(s, r.P, r.MT, r.ML);
    r.Pu = cap.Pu;
    r.MTu = cap.MTu;
    r.MLu = cap.MLu;
    r.ratio = cap.ratio;
  }
}

void restore_and_rate(Section& s) {
  const Trial& t = s.kept;
  s.total = t.total;
  s.size = t.size;
  s.NB = t.NB;
  s.ND = t.ND;
  s.bars = t.bars;
  for (int a = 1; a <= 3; ++a)
    for (int p = 1; p <= 3; ++p) s.pts[a][p] = t.pts[a][p];
  s.searchLimit = false;
  rate_rows(s);
}

bool rows_finite(const Section& s) {
  if (!std::isfinite(s.bars.phiP0)) return false;
  for (int k = 1; k <= s.nrows; ++k) {
    const LoadRow& r = s.rows[k];
    if (!std::isfinite(r.Pu) || !std::isfinite(r.MTu) || !std::isfinite(r.MLu) || !std::isfinite(r.ratio)) return false;
  }
  return true;
}

void investigate(Section& s) {
  s.searchLimit = false;
  points_for_case(s, s.bend);
  rate_rows(s);
}

int governing_row(const Section& s) {
  float least = 999.9f;
  int gov = 0;
  for (int k = 1; k <= s.nrows; ++k) {
    const float prod = s.rows[k].AOS * s.rows[k].ratio;
    if (prod < least) {
      least = prod;
      gov = k;
    }
  }
  if (gov == 0 && s.nrows > 0) gov = 1;
  return gov;
}

}  // namespace bent::column
