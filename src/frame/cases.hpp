// The load cases of a problem, analysed one after the other in the frame
// state, printed in the column forces report and kept as the result sets
// the load-group combinations use: unit transverse force, footing
// settlement, expansion and shrinkage of the cap, dead load, stream flow,
// traction, centrifugal force, wind on the substructure, unit wind and the
// group II wind cases.
#pragma once

#include "store/store.hpp"
#include "io/report.hpp"

namespace bent {

// Analyses every load case in order.  Starts the column forces report on a
// new page.  Leaves the unit case UV; the sets unitStrain, EXPANSION,
// SHRINKAGE, DEAD, STREAM, TRACTION, CENTRIF, WINDSUB and W(n, m) of the
// group II wind cases; the dead-load, stream-flow, centrifugal and unit-wind
// cap sets; every cap envelope initialised with the dead-load cap results
// (G2 already widened by the first group II wind case); PHI per column; and
// the flags SF, CF and the traction force Htr.
void load_cases(Store& s, Report& rep);

}  // namespace bent
