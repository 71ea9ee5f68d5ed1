// The drawings of the results page, each an inline SVG element: the bent
// elevation to scale and the cap envelopes along the cap.  The design
// stages' drawings (cap reinforcement, column sections and interaction
// curves, footing plans) join them here.
#pragma once

#include <string>

#include "store/store.hpp"

namespace bent::draw {

// The bent in its plane, to scale: cap with cantilevers and haunches,
// columns with taper and batter, footings with the soil line, load points
// and the span dimensions.  Feet.
std::string bent_elevation(const Store& s);

// The cap envelopes as the cap moments table gives them, along the cap
// (feet from column 1), with the column faces marked: moments (kip-feet)
// or shears (kips).
std::string cap_moment_envelopes(const Store& s);
std::string cap_shear_envelopes(const Store& s);

}  // namespace bent::draw
