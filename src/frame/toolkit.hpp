// Operations on the frame state of the current load case and on the saved
// result sets: clear, copy, add, subtract and scale rows of column results,
// the wind store, the cap moment and shear sets, and the cap envelopes.
//
// Column result sets are addressed as n consecutive rows starting at row
// `first` (rows of the Row enumeration); the same rows of the source and the
// destination are used, for columns 1 .. NCOL.  Cap sets cover the joints
// 1 .. NCOL and the points j = 1 .. NLP(s) of spans 1 .. NSP.  Every
// operation works in place on the store and allocates nothing.
#pragma once

#include "store/store.hpp"

namespace bent {

// Rows 1..13 by columns 1..8: the frame state's rows and every ColumnSet.
using RowTable = float[kRows + 1][kMaxCol + 1];

// --- Column results -------------------------------------------------------

// Rows 1..13 and the joint shears VJL, VJR set to 0; point values and the
// span end shears SE are left as they are.
void clear_state(Store& s);

// dst = src on rows first .. first+n-1.
void copy_rows(const Store& s, const RowTable& src, RowTable& dst, int first, int n);
// dst = dst + src.
void add_rows(const Store& s, const RowTable& src, RowTable& dst, int first, int n);
// dst = dst - src.
void subtract_rows(const Store& s, const RowTable& src, RowTable& dst, int first, int n);
// dst = src x factor (src and dst may be the same table).
void scale_rows(const Store& s, const RowTable& src, RowTable& dst, int first, int n, float factor);

// Rows V .. VL (3..12) of the state into, or from, the wind store W(n, m).
void store_wind(Store& s, int n, int m);
void load_wind(Store& s, int n, int m);
void load_reversed_wind(Store& s, int n, int m);
// Longitudinal rows 9..12 of the state plus (m = 1) or minus (m = 2) those
// of the saved wind on the substructure.
void add_substructure_wind(Store& s, int m);

// --- Cap sets -------------------------------------------------------------

// VPL, VPR, MP = 0 at every point.
void clear_points(Store& s);

void save_shears(Store& s, CapShears& set);
void load_shears_scaled(Store& s, const CapShears& set, float factor);
void add_shears(Store& s, const CapShears& set);
// Interior spans only: VJR(s-1), VJL(s) and the points of span s, s = 2..NCOL,
// each += factor x set value.
void add_shears_scaled_interior(Store& s, const CapShears& set, float factor);

void save_moments(Store& s, CapMoments& set);
void add_moments(Store& s, const CapMoments& set);
void load_moments_scaled(Store& s, const CapMoments& set, float factor);
// Interior spans only: MR(s-1), ML(s) and MP of span s, s = 2..NCOL.
void add_moments_scaled_interior(Store& s, const CapMoments& set, float factor);

// --- Cap envelopes (strict comparisons: a value equal to a bound leaves it) -

// Group I moments and shears: every joint and every point of every span.
void envelope_group1(Store& s);
// Unfactored dead plus live moments: every joint and every point.
void envelope_dead_live(Store& s);
// Moments widened by the wind on interior spans only: each value v with
// w = |unit-wind value x H| raises the maximum to v + w and lowers the
// minimum to v - w.
void envelope_wind(Store& s, MomentEnvelope& env);

}  // namespace bent
