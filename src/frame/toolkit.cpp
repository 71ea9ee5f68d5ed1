/*
 * Row-wise arithmetic on the frame state and on the cap's joint shears, point shears and point
 * moments, from which the load groups build combinations and envelopes. Tables are 1-based: rows
 * by name, columns 1..NCOL, spans 1..NSP with NLP points each, so only the part in use is touched.
 * Wind cases go to W[n][m] and come back either as stored or negated. The envelope routines only
 * widen their max/min tables and never reset them, so those tables must already hold starting
 * values before the first call.
 */
#include "frame/toolkit.hpp"

#include <cmath>

namespace bent {

namespace {

// The last of n rows starting at first; for example, first = V and n = 6 ends at V + 5. When n is
// 0, the calling loops run no rows.
inline int last_row(int first, int n) { return first + n - 1; }

// Only pushes the bounds outward: a value already between mn and mx changes nothing.
inline void widen(float v, float& mx, float& mn) {
  if (v > mx) mx = v;
  if (v < mn) mn = v;
}

// The wind part w can act in either sense, so it raises the maximum and lowers the minimum. For
// example, v = 10 and w = 3 tests 13 against mx and 7 against mn.
inline void widen_wind(float v, float w, float& mx, float& mn) {
  float hi = v + w;
  float lo = v - w;
  if (hi > mx) mx = hi;
  if (lo < mn) mn = lo;
}

}  // namespace

// Zeroes every row and the joint shears VJL/VJR of the columns in use. It does not touch SE or the
// point shears and moments; clear_points zeroes those.
void clear_state(Store& s) {
  FrameState& st = s.fr.st;
  for (int row = 1; row <= kRows; ++row)
    for (int c = 1; c <= s.NCOL; ++c) st.r[row][c] = 0.0f;
  for (int c = 1; c <= s.NCOL; ++c) {
    st.VJL[c] = 0.0f;
    st.VJR[c] = 0.0f;
  }
}

void copy_rows(const Store& s, const RowTable& src, RowTable& dst, int first, int n) {
  for (int row = first; row <= last_row(first, n); ++row)
    for (int c = 1; c <= s.NCOL; ++c) dst[row][c] = src[row][c];
}

void add_rows(const Store& s, const RowTable& src, RowTable& dst, int first, int n) {
  for (int row = first; row <= last_row(first, n); ++row)
    for (int c = 1; c <= s.NCOL; ++c) dst[row][c] = dst[row][c] + src[row][c];
}

void subtract_rows(const Store& s, const RowTable& src, RowTable& dst, int first, int n) {
  for (int row = first; row <= last_row(first, n); ++row)
    for (int c = 1; c <= s.NCOL; ++c) dst[row][c] = dst[row][c] - src[row][c];
}

void scale_rows(const Store& s, const RowTable& src, RowTable& dst, int first, int n, float factor) {
  for (int row = first; row <= last_row(first, n); ++row)
    for (int c = 1; c <= s.NCOL; ++c) dst[row][c] = src[row][c] * factor;
}

// Saves 10 rows of the current state, starting at V, as wind case n in direction m; load_wind
// copies the same rows back.
void store_wind(Store& s, int n, int m) { copy_rows(s, s.fr.st.r, s.fr.W[n][m].r, V, 10); }

void load_wind(Store& s, int n, int m) { copy_rows(s, s.fr.W[n][m].r, s.fr.st.r, V, 10); }

// Overwrites rows V..VL with the negated stored case rather than subtracting it from what the
// state holds.
void load_reversed_wind(Store& s, int n, int m) {
  const RowTable& w = s.fr.W[n][m].r;
  RowTable& st = s.fr.st.r;
  for (int row = V; row <= VL; ++row)
    for (int c = 1; c <= s.NCOL; ++c) st[row][c] = -w[row][c];
}

// Direction 1 adds the four substructure wind rows from MTL on, and direction 2 subtracts them,
// matching the sign change between the two wind directions.
void add_substructure_wind(Store& s, int m) {
  if (m == 1)
    add_rows(s, s.fr.WINDSUB.r, s.fr.st.r, MTL, 4);
  else
    subtract_rows(s, s.fr.WINDSUB.r, s.fr.st.r, MTL, 4);
}

void clear_points(Store& s) {
  FrameState& st = s.fr.st;
  for (int sp = 1; sp <= s.NSP; ++sp)
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      st.VPL[sp][j] = 0.0f;
      st.VPR[sp][j] = 0.0f;
      st.MP[sp][j] = 0.0f;
    }
}

// Snapshot over all spans 1..NSP, so the cantilever points are included.
void save_shears(Store& s, CapShears& set) {
  const FrameState& st = s.fr.st;
  for (int c = 1; c <= s.NCOL; ++c) {
    set.VJL[c] = st.VJL[c];
    set.VJR[c] = st.VJR[c];
  }
  for (int sp = 1; sp <= s.NSP; ++sp)
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      set.VPL[sp][j] = st.VPL[sp][j];
      set.VPR[sp][j] = st.VPR[sp][j];
    }
}

void load_shears_scaled(Store& s, const CapShears& set, float factor) {
  FrameState& st = s.fr.st;
  for (int c = 1; c <= s.NCOL; ++c) {
    st.VJL[c] = set.VJL[c] * factor;
    st.VJR[c] = set.VJR[c] * factor;
  }
  for (int sp = 1; sp <= s.NSP; ++sp)
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      st.VPL[sp][j] = set.VPL[sp][j] * factor;
      st.VPR[sp][j] = set.VPR[sp][j] * factor;
    }
}

void add_shears(Store& s, const CapShears& set) {
  FrameState& st = s.fr.st;
  for (int c = 1; c <= s.NCOL; ++c) {
    st.VJL[c] = st.VJL[c] + set.VJL[c];
    st.VJR[c] = st.VJR[c] + set.VJR[c];
  }
  for (int sp = 1; sp <= s.NSP; ++sp)
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      st.VPL[sp][j] = st.VPL[sp][j] + set.VPL[sp][j];
      st.VPR[sp][j] = st.VPR[sp][j] + set.VPR[sp][j];
    }
}

// Only interior spans 2..NCOL. The cantilever spans and the outer joint shears VJL[1] and
// VJR[NCOL] receive nothing, so a factor applied to interior loads leaves the cantilevers as they
// are.
void add_shears_scaled_interior(Store& s, const CapShears& set, float factor) {
  FrameState& st = s.fr.st;
  for (int sp = 2; sp <= s.NCOL; ++sp) {
    st.VJR[sp - 1] = st.VJR[sp - 1] + factor * set.VJR[sp - 1];
    st.VJL[sp] = st.VJL[sp] + factor * set.VJL[sp];
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      st.VPL[sp][j] = st.VPL[sp][j] + factor * set.VPL[sp][j];
      st.VPR[sp][j] = st.VPR[sp][j] + factor * set.VPR[sp][j];
    }
  }
}

void save_moments(Store& s, CapMoments& set) {
  const FrameState& st = s.fr.st;
  for (int c = 1; c <= s.NCOL; ++c) {
    set.ML[c] = st.r[ML][c];
    set.MR[c] = st.r[MR][c];
  }
  for (int sp = 1; sp <= s.NSP; ++sp)
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) set.MP[sp][j] = st.MP[sp][j];
}

void add_moments(Store& s, const CapMoments& set) {
  FrameState& st = s.fr.st;
  for (int c = 1; c <= s.NCOL; ++c) {
    st.r[ML][c] = st.r[ML][c] + set.ML[c];
    st.r[MR][c] = st.r[MR][c] + set.MR[c];
  }
  for (int sp = 1; sp <= s.NSP; ++sp)
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) st.MP[sp][j] = st.MP[sp][j] + set.MP[sp][j];
}

// Replaces the state's cap moments rather than adding to them; each value is the saved one times
// factor.
void load_moments_scaled(Store& s, const CapMoments& set, float factor) {
  FrameState& st = s.fr.st;
  for (int c = 1; c <= s.NCOL; ++c) {
    st.r[ML][c] = set.ML[c] * factor;
    st.r[MR][c] = set.MR[c] * factor;
  }
  for (int sp = 1; sp <= s.NSP; ++sp)
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) st.MP[sp][j] = set.MP[sp][j] * factor;
}

void add_moments_scaled_interior(Store& s, const CapMoments& set, float factor) {
  FrameState& st = s.fr.st;
  for (int sp = 2; sp <= s.NCOL; ++sp) {
    st.r[MR][sp - 1] = st.r[MR][sp - 1] + factor * set.MR[sp - 1];
    st.r[ML][sp] = st.r[ML][sp] + factor * set.ML[sp];
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) st.MP[sp][j] = st.MP[sp][j] + factor * set.MP[sp][j];
  }
}

// Widens the moment envelope G1M and the shear envelope G1V together from the same state.
void envelope_group1(Store& s) {
  const FrameState& st = s.fr.st;
  MomentEnvelope& m = s.fr.G1M;
  ShearEnvelope& v = s.fr.G1V;
  for (int c = 1; c <= s.NCOL; ++c) {
    widen(st.r[ML][c], m.max.ML[c], m.min.ML[c]);
    widen(st.r[MR][c], m.max.MR[c], m.min.MR[c]);
    widen(st.VJL[c], v.max.VJL[c], v.min.VJL[c]);
    widen(st.VJR[c], v.max.VJR[c], v.min.VJR[c]);
  }
  for (int sp = 1; sp <= s.NSP; ++sp)
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      widen(st.MP[sp][j], m.max.MP[sp][j], m.min.MP[sp][j]);
      widen(st.VPL[sp][j], v.max.VPL[sp][j], v.min.VPL[sp][j]);
      widen(st.VPR[sp][j], v.max.VPR[sp][j], v.min.VPR[sp][j]);
    }
}

// Moments only: U keeps no shear envelope.
void envelope_dead_live(Store& s) {
  const FrameState& st = s.fr.st;
  MomentEnvelope& u = s.fr.U;
  for (int c = 1; c <= s.NCOL; ++c) {
    widen(st.r[ML][c], u.max.ML[c], u.min.ML[c]);
    widen(st.r[MR][c], u.max.MR[c], u.min.MR[c]);
  }
  for (int sp = 1; sp <= s.NSP; ++sp)
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) widen(st.MP[sp][j], u.max.MP[sp][j], u.min.MP[sp][j]);
}

// The state's H times the unit wind moments gives the wind part, taken as a magnitude. For
// example, uw.MR = -0.5 and H = 4 give w = 2. Only interior spans are widened.
void envelope_wind(Store& s, MomentEnvelope& env) {
  const FrameState& st = s.fr.st;
  const CapMoments& uw = s.fr.unitWindM;
  const float h = st.H;
  for (int sp = 2; sp <= s.NCOL; ++sp) {
    widen_wind(st.r[MR][sp - 1], std::fabs(uw.MR[sp - 1] * h), env.max.MR[sp - 1], env.min.MR[sp - 1]);
    widen_wind(st.r[ML][sp], std::fabs(uw.ML[sp] * h), env.max.ML[sp], env.min.ML[sp]);
    for (int j = 1; j <= s.cap.NLP[sp]; ++j)
      widen_wind(st.MP[sp][j], std::fabs(uw.MP[sp][j] * h), env.max.MP[sp][j], env.min.MP[sp][j]);
  }
}

}  // namespace bent
