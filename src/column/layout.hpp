// Bar layouts of a column section: the design trials (bars on a circle, or
// on the four faces of a tied section) with their steel-area and clear-
// spacing limits, and the layout of the bars given for investigation.
//
// Bar sizes here are indices into the bar table: the numbers 3 to 11 as
// themselves, bar #14 as 12 and bar #18 as 13.
#pragma once

#include "column/section.hpp"

namespace bent::column {

// The index of a bar number: 14 becomes 12 and any number above 14 becomes
// 13; others stay.
int bar_index(int size);

// Steel area of a design trial of `total` bars of one size, or 0 when the
// trial is not admitted: more than 100 bars, less steel than As,min, not
// lighter than the best trial so far, or more steel than As,max.  Sets the
// trial's bar diameter and area in the section.
float trial_area(Section& s, int total, int size);

// Margin of a centre spacing against the clear-space rule: the clear space
// spacing - d must be at least smin and at least 1.5 d.  Negative rejects.
float clear_space_margin(float spacing, float d, float smin);

// Design trials.  Each returns the trial's steel area, or 0 when it is not
// admitted or its bars do not fit; the bar list then holds the trial.
float lay_out_circle(Section& s, int n, int size);
float lay_out_tied(Section& s, int NB, int ND, int size);

// The bars given for investigation (mode, total, size and faces of the
// section).  Returns the steel area, 0 when the bars are invalid.
float lay_out_given_bars(Section& s);

// Diagonal coordinates and pure axial capacity of the bar list (bar areas
// and their total As already set: total x bar area for a design trial, the
// sum of the bars' areas for given bars).
void finish_layout(Section& s);

}  // namespace bent::column
