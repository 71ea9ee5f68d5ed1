// The AASHTO load groups formed from the analysed load cases: groups II and
// V (wind with and without expansion or shrinkage), the group III wind
// cases, and for every live load case group I (or IA), group IV and group
// III.  Each combination is handed to the column and footing processors,
// and the live load cases widen the cap envelopes G1, G3 and the unfactored
// dead-plus-live envelope.
#pragma once

#include "store/store.hpp"
#include "io/report.hpp"

namespace bent {

// Runs every combination, in order, from the sets the load cases left.
// Prints the group III wind cases and the live load cases in the column
// forces report.
void load_groups(Store& s, Report& rep);

}  // namespace bent
