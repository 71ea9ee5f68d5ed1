// The log of the printed load cases and their equilibrium check.  Each case
// states the loads it puts on the bent (s.fr.st.load) before its block is
// printed; the log keeps the block's values and compares the sums of the
// reactions and shears over the columns with those loads.
#pragma once

#include <string_view>

#include "store/store.hpp"

namespace bent {

// The vertical load a load list puts on the cap, times `factor`: every
// point load of a span that exists (a missing cantilever carries none) and
// the last of each column's column-top values.
float list_total(const Store& s, const float* list, float factor);

// The own weight of the cap and the columns, as the member properties give it.
float bent_weight(const Store& s);

// Appends the frame state as the next logged case.
void log_case(Store& s, ForcesBlock kind, std::string_view text, int group, int n, int m);

// Whether a logged residual is larger than single-precision rounding of
// the case's figures explains.
bool residual_unexplained(float residual, float scale);

}  // namespace bent
