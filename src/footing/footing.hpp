// The footing design stage: every footing of the problem, in deck order,
// from the footing deck (design or investigation).
#pragma once

#include "io/report.hpp"
#include "store/store.hpp"

namespace bent {

// Runs when FTGOPT is 'D' or 'I' and the problem wrote its footing deck.
// Reads the deck header, then each footing's record and load combinations;
// designs spread and pile footings, prints the design loads and results
// tables, and keeps every footing's results in s.footing.  A failed footing or a deck out of order ends the
// stage with its message.
void design_footings(Store& s, Report& rep);

}  // namespace bent
