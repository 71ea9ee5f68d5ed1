// Self-checks over the problem store after a problem's stages.
//
// Finite results: every result a stage kept for the
// current problem and stood by (a printed load case, an envelope, a cap
// point designed, a column section designed or investigated, a footing
// designed or designed as another) must be a finite number.  A stage that
// meets a value that is not finite must reject what it was computing and
// say so; this check finds the places where one slipped through.
//
// Only what the current problem reached is looked at: the store keeps an
// earlier problem's records where this one did not overwrite them, and
// results a stage itself marked as failed are not among those it stood by.
//
// Failures said: every record a design stage did not stand by (a cap point
// not designed, a column section unstable or in error, a footing failed or
// out of order, a footing bar layer that does not fit) has a failure
// message with its member, so that no page or data file built from the
// messages can call it designed.
//
// Anything reading the store after a problem's stages (the companions, a
// verification program, the fuzz target) can call them.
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

// Every record of the current problem's designs that failed without a
// failure message for its member ("column 2 bottom: unstable"), empty when
// every failure was said (or when messages were dropped for want of room).
std::vector<std::string> unsaid_failures(const Store& s);

}  // namespace bent
