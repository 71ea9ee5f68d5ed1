// The column design stage: every column of the bent designed or
// investigated at its top and bottom sections under the critical load
// combinations the analysis kept, with the CRITICAL COLUMN LOADS and
// COLUMN DESIGN DATA tables.
#pragma once

#include "io/report.hpp"
#include "store/store.hpp"

namespace bent {

// Runs when the column option is 'D' or 'I' and the design-load stage wrote
// the column deck.  Reads the deck section by section in its order (column
// 1 top, column 1 bottom, column 2 top, ...), keeps every section's results
// in s.columns and prints the two tables.  An input error in a section
// prints its line and ends the stage (no design data table).
void design_columns(Store& s, Report& rep);

// A point of the interaction curve of a kept section (status Done) at the
// axial load P (kips): axis 1 about the transverse axis (moment MT), axis 2
// about the longitudinal axis (moment ML).  Moments in kip-feet; c is the
// neutral-axis depth in inches.  A load at or above the near-pure-compression
// point gives that point, one at or below the zero-axial-load point that
// point.  A section without status Done, or another axis, gives zeros.
struct ColumnCurvePoint {
  float c = 0, P = 0, MT = 0, ML = 0;
};
ColumnCurvePoint column_capacity_at(const ColumnSectionData& sec, int axis, float P);

// The curve of a kept section about one axis, n + 1 points from the
// zero-axial-load point (out[0]) to the near-pure-compression point
// (out[n]), at neutral-axis depths spaced evenly on a logarithmic scale
// between theirs: each point is one evaluation of the section, no search.
// Returns the number of points written, 0 for a section without status
// Done or another axis.
int column_capacity_curve(const ColumnSectionData& sec, int axis, int n, ColumnCurvePoint* out);

}  // namespace bent
