// The design-load stage: completes the cap envelopes for the design method,
// prints the cap moments and shears table, reduces the envelopes to design
// values and writes the design decks the problem's options ask for.
#pragma once

#include "store/store.hpp"
#include "io/report.hpp"

namespace bent {

// The rows of the cap moments and shears table, left to right: for each
// span its points, with the faces of the columns between them (the right
// face of the column at a span's left end, the left face at its right end).
int cap_rows(const Store& s, CapStation rows[kMaxCapRows]);

// Runs once per problem, after the frame analysis and before the design
// stages.  It leaves in the store the rows of the table and the cap design
// values (s.stations), F'C, FC, FY, FS in ksi; under load factor
// design the envelopes (all but the unfactored group I one) times 1.3; the
// group III substitutes at the cantilevers; with column design MINP, MAXP
// as ratios and the column combination count at most 25; with footing design
// the footing combination count at most 25 and BB of round columns zero.
// Running it twice on one problem would apply these changes twice.
// Returns false after the problem's error line when the factored envelopes
// are not finite; no deck is written then and the design stages are skipped.
bool design_loads(Store& s, Report& rep);

}  // namespace bent
