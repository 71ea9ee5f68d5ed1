#include "column/search.hpp"

#include <cmath>

#include "column/capacity.hpp"
#include "column/layout.hpp"
#include "store/bars.hpp"

namespace bent::column {

namespace {

// The characteristic points of the axes of a trial, each computed the first
// time the check needs it (an axis is independent of the others).
struct AxesReady {
  bool done[4] = {};
};

// The points of an axis ready; false when a search reached its limit, which
// rejects the trial.
bool points_ready(Section& s, AxesReady& ready, int axis) {
  if (!ready.done[axis]) {
    characteristic_points(s, axis);
    ready.done[axis] = true;
  }
  return !s.searchLimit;
}

// Necessary condition of a row with both moments, from one axis alone: the
// contour point in the row's direction never exceeds the axis capacity Mo
// (at the row's axial load) relative to the row's moment Mload about that
// axis, so AOS x Mu / M <= AOS x Mo / Mload.  True when the row certainly
// fails: Mo not positive (the contour gives no capacity), or the bound below
// 0.99 by a margin (1e-4) far beyond the rounding of the full check, which
// holds while the moments stay between 1e-6 and 1e15 kip-feet.
bool surely_short(float AOS, float Mo, float Mload, float Mother) {
  if (!(Mo > 0.0f)) return true;
  constexpr float lo = 1e-6f, hi = 1e15f;
  const bool inRange = Mo >= lo && Mo <= hi && Mload >= lo && Mload <= hi && Mother >= lo && Mother <= hi &&
                       AOS > 0.0f && AOS <= 10.0f;
  return inRange && AOS * Mo < 0.9899f * Mload;
}

// Whether the trial carries row k: AOS x Mu / M of at least 0.99, Mu being
// the moment capacity at the row's axial load in its direction (the row is
// below phi P0).  Keeps Mu's components for the rating.  A row with both
// moments is first held against the single-axis capacity that rejected the
// last trial, then the other, and only then completed with the diagonal.
bool carries_row(Section& s, AxesReady& ready, int k) {
  const LoadRow& r = s.rows[k];
  const float M = root_sum_square(r.MT, r.ML);
  if (!(M > 0.0f)) return true;
  Moments mu;
  if (r.MT > 0.0f && r.ML > 0.0f) {
    Point X, Y;
    const int first = s.rejectAxis == kAxisL ? kAxisL : kAxisT;
    for (int pass = 0; pass < 2; ++pass) {
      const int axis = pass == 0 ? first : (first == kAxisT ? kAxisL : kAxisT);
      if (!points_ready(s, ready, axis)) return false;
      bool shortOnAxis;
      if (axis == kAxisT) {
        X = point_at_axial_load(s, kAxisT, r.P);
        shortOnAxis = surely_short(r.AOS, X.MX, r.MT, r.ML);
      } else {
        Y = point_at_axial_load(s, kAxisL, r.P);
        shortOnAxis = surely_short(r.AOS, Y.MY, r.ML, r.MT);
      }
      if (shortOnAxis) {
        s.rejectAxis = axis;
        return false;
      }
    }
    if (!points_ready(s, ready, kAxisDiag)) return false;
    const Point Z = point_at_axial_load(s, kAxisDiag, r.P);
    mu = moments_on_contour(contour_of(X, Y, Z), r.MT, r.ML);
  } else {
    if (!points_ready(s, ready, r.ML > 0.0f ? kAxisL : kAxisT)) return false;
    mu = moment_capacity(s, r.P, r.MT, r.ML);
  }
  s.atLoad[k] = mu;
  s.known[k] = true;
  const float Mu = root_sum_square(mu.MT, mu.ML);
  // Written so that a capacity or ratio that is not a number rejects.
  return std::isfinite(Mu) && r.AOS * Mu / M >= 0.99f;
}

}  // namespace

bool check_trial(Section& s) {
  const float phiP0 = s.bars.phiP0;
  if (!std::isfinite(phiP0)) return false;
  // A row at or above the pure axial capacity (under --strict its plateau)
  // fails whatever the moment.
  const float limit = s.plateau < 1.0f ? s.plateau * phiP0 : phiP0;
  for (int k = 1; k <= s.nrows; ++k)
    if (s.rows[k].P >= limit) return false;
  s.searchLimit = false;
  AxesReady ready;
  for (int k = 1; k <= s.nrows; ++k) s.known[k] = false;
  // Every row, from the one that rejected the last trial on round; any row
  // that fails (or a search at its limit) rejects.
  const int n = s.nrows;
  const int first = s.rejectRow >= 1 && s.rejectRow <= n ? s.rejectRow : 1;
  for (int j = 0; j < n; ++j) {
    const int k = (first - 1 + j) % n + 1;
    if (!carries_row(s, ready, k) || s.searchLimit) {
      s.rejectRow = k;
      return false;
    }
  }
  // The kept trial holds the points of every axis of the bending case.
  const bool needed[4] = {false, s.bend != 2, s.bend != 1, s.bend != 1 && s.bend != 2};
  for (int axis = 1; axis <= 3; ++axis)
    if (needed[axis] && !points_ready(s, ready, axis)) return false;
  Trial& t = s.kept;
  t.total = s.total;
  t.size = s.size;
  t.NB = s.NB;
  t.ND = s.ND;
  t.bars = s.bars;
  for (int a = 1; a <= 3; ++a)
    for (int p = 1; p <= 3; ++p) t.pts[a][p] = s.pts[a][p];
  for (int k = 1; k <= s.nrows; ++k) {
    t.atLoad[k] = s.atLoad[k];
    t.known[k] = s.known[k];
  }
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

namespace {

// Rates every row; kept, when given, is the accepted trial with the moment
// capacities its check found at the rows' own axial levels.
void rate(Section& s, const Trial* kept) {
  for (int k = 1; k <= s.nrows; ++k) {
    LoadRow& r = s.rows[k];
    Capacity cap;
    if (s.bend == 1)
      cap = uniaxial_capacity(s, kAxisT, r.P, r.MT);
    else if (s.bend == 2)
      cap = uniaxial_capacity(s, kAxisL, r.P, r.ML);
    else
      cap = biaxial_capacity(s, r.P, r.MT, r.ML, kept && kept->known[k] ? &kept->atLoad[k] : nullptr);
    // Under --strict the capacity on the load's line stops at the plateau:
    // a point above it is brought down the line to the plateau's load.
    const float limit = s.plateau * s.bars.phiP0;
    if (s.plateau < 1.0f && cap.Pu > limit && cap.Pu > 0.0f) {
      const float cut = limit / cap.Pu;
      cap.Pu = limit;
      cap.MTu = cap.MTu * cut;
      cap.MLu = cap.MLu * cut;
      cap.ratio = cap.ratio * cut;
    }
    r.Pu = cap.Pu;
    r.MTu = cap.MTu;
    r.MLu = cap.MLu;
    r.ratio = cap.ratio;
  }
}

}  // namespace

void rate_rows(Section& s) { rate(s, nullptr); }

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
  rate(s, &t);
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
