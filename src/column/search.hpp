// Design searches, the acceptance check of a design trial, the capacity
// ratios of the load table and the governing row.
#pragma once

#include "column/section.hpp"

namespace bent::column {

// Checks the trial in the bar list against every row: no row may reach the
// pure axial capacity, and every row with a moment needs AOS x Mu / M of at
// least 0.99, Mu being the moment capacity at the row's axial load in the
// row's direction.  An accepted trial is kept and becomes the best.  A
// trial whose capacity searches reached their limit, or whose pure axial
// capacity or a moment capacity is not a finite number, is rejected.
bool check_trial(Section& s);

// The lightest admissible arrangement that carries every row: bars on a
// circle (round and spiral sections) or on the faces of a tied section, in
// the search order of each.  Leaves the accepted trial in s.kept and its
// area in s.best (still above As,max when nothing was accepted).
void design_round(Section& s);
void design_tied(Section& s);

// Capacity on every row's load line for the arrangement in the bar list
// (characteristic points already computed for the bending case).
void rate_rows(Section& s);

// Restores the accepted trial and rates every row.
void restore_and_rate(Section& s);

// Whether every rated row's capacity and ratio are finite numbers.
bool rows_finite(const Section& s);

// Investigation of the given bars: characteristic points for the bending
// case and every row rated.
void investigate(Section& s);

// The row with the least AOS x ratio (the first of equal ones); the first
// row when no product is below 999.9; 0 when there are no rows.
int governing_row(const Section& s);

}  // namespace bent::column
