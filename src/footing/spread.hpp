// Spread footing sizing: for every load combination in deck order, the
// corner soil pressures under the service loads; in design mode the plan
// grows until the largest pressure is within the allowable soil pressure
// and the thickness until the sections work; the critical slots are kept
// and re-evaluated whenever the footing grows.
#pragma once

#include "footing/footing_work.hpp"

namespace bent {

// Sizes (or, in investigate mode, analyses) the footing over all its
// combinations; B, D and T grow in place.  Returns false after noting the
// reason, the trouble line and the loads of the combination when the
// footing cannot be sized.
bool size_spread_footing(FootingWork& f, const FootingConstants& k);

}  // namespace bent
