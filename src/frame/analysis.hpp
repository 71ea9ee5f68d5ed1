// The frame-analysis stage of a problem: every load case analysed and
// printed, then the load groups combined into the cap envelopes and the
// critical column and footing lists.
#pragma once

#include "io/report.hpp"
#include "store/store.hpp"

namespace bent {

// Returns false after the problem's error line when a load case, a cap
// envelope or a critical load is not finite (absurd loads overflow single
// precision); the later stages must then be skipped for the problem.
bool frame_analysis(Store& s, Report& rep);

// True when every cap envelope value of the problem's joints and points is
// finite.
bool cap_envelopes_finite(const Store& s);

}  // namespace bent
