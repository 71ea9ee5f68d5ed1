// The problem reader: reads one problem's card deck into the store, echoes
// it to the report and checks it card by card.
#pragma once

#include <string_view>

#include "store/store.hpp"
#include "io/cards.hpp"
#include "io/report.hpp"

namespace bent {

// Reads the next problem.  On return end is 0 and the store holds a
// complete, checked problem, or end is 1 and the input holds no further
// problem (or could not be read: cards.failed()).  A rejected problem is
// reported with its error line and skipped inside the call.
void read_problem(Store& s, Report& rep, CardInput& cards, std::string_view rundate, std::string_view runtime, int& end);

// Counts the load points of span `span` from a cap card's eight offsets:
// NLP is the number of leading non-zero offsets, which are copied into XB.
// Returns the reach: the first offset (negative for the left cantilever)
// plus the following ones.
float count_load_points(Store& s, const float xb[8], int span);

// Reads and echoes one load case of NCARD cards into list[1 .. 12*NCARD],
// its identification and NL.  The expected card number must hold the case's
// base; it is increased before each card.  Sets and returns the load-card
// status: 0 read, 1 wrong card number (that card is not echoed), -1 end of
// input (or an unreadable card).
int read_load_list(Store& s, Report& rep, CardInput& cards, float* list, char id[4], int& nl);

}  // namespace bent
