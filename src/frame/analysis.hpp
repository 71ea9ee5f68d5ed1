// The frame-analysis stage of a problem: every load case analysed and
// printed, then the load groups combined into the cap envelopes and the
// critical column and footing lists.
#pragma once

#include "store/store.hpp"
#include "io/report.hpp"

namespace bent {

void frame_analysis(Store& s, Report& rep);

}  // namespace bent
