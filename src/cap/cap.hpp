// The cap design stage: main reinforcement of both faces and stirrups at
// every design point of the cap deck, a greater depth where the section is
// too small, and the CAP DESIGN DATA table.
#pragma once

#include "io/report.hpp"
#include "store/store.hpp"

namespace bent {

// Runs after the design loads when the problem asks for cap design and has
// written a cap deck (a bent of one column without cantilever has none: the
// stage then does nothing).  Reads the cap deck only; leaves every point's
// results and the table's notes in s.capd.
void design_cap(Store& s, Report& rep);

}  // namespace bent
