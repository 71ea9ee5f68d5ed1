// A self-check over the problem store: every result a stage kept for the
// current problem and stood by (a printed load case, an envelope, a cap
// point designed, a column section designed or investigated, a footing
// designed or designed as another) must be a finite number.  A stage that
// meets a value that is not finite must reject what it was computing and
// say so; this check finds the places where one slipped through.
//
// Only what the current problem reached is looked at: the store keeps an
// earlier problem's records where this one did not overwrite them, and
// results a stage itself marked as failed are not among those it stood by.
// Anything reading the store after a problem's stages (the companions, a
// verification program, the fuzz target) can call it.
#pragma once

#include <string>
#include <vector>

#include "store/store.hpp"

namespace bent {

// One value that is not finite: where it sits ("column 2 top, row 3, Pu")
// and the value itself.
struct NonFiniteResult {
  std::string where;
  float value = 0.0f;
};

// Every accepted result of the current problem that is not a finite
// number, in stage order (empty when all are finite).
std::vector<NonFiniteResult> non_finite_results(const Store& s);

}  // namespace bent
