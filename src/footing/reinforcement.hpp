// Footing section capacities and bottom reinforcement (spread footings and
// pile caps alike).
#pragma once

#include "footing/footing_work.hpp"

namespace bent {

// Capacities of a 12-inch strip of footing, per foot.
struct SectionCapacity {
  float MT = 0;  // moment, kip-ft
  float VB = 0;  // beam shear, kips
  float VP = 0;  // punching shear per foot of perimeter, kips
};

// Service-load method: cracked section with the allowable steel and
// concrete stresses; effective depth d (in), steel ASMX (sq. in. per ft).
SectionCapacity service_capacity(const SectionStresses& sx, float n, float d, float ASMX);

// Load factor method: rectangular stress block.
SectionCapacity factored_capacity(const SectionStresses& sx, float fy, float fpc, float d, float ASMX);

// The capacity of the stage's method.
SectionCapacity section_capacity(const FootingWork& f, const FootingConstants& k, float d, float ASMX);

// Bars for the steel As (sq. in. per ft) over the width W (ft): the first
// size of 4 .. 11 whose count (rounded up) leaves a spacing, rounded down to
// eighths of an inch, of at least its size number in inches; a spacing
// above 18 in takes the nearest whole number of 18-in spaces instead (the
// spacing then not rounded); size 11 with its own count and spacing when
// no size fits.  One bar gives a spacing of 0.
struct BarChoice {
  int size = 0;
  int count = 0;
  float spacing = 0;  // in
};
BarChoice choose_bars(float As, float W);

// The short-direction bars of a footing B x D (ft): of count bars spread
// over the long side, ceil(2/(beta + 1) count) in a central band as wide as
// the short side and the rest, rounded up to the same number on each side,
// outside it, more where a spacing would exceed 18 in; the spacings are the
// widths over the counts.  Not banded
// (banded false) when the plan is square or the layer has fewer than two
// bars.
BandSteel band_steel(float B, float D, int count);

// Whether count bars of a size at a centre spacing (in) leave the minimum
// clear distance between parallel bars: 1.5 bar diameters and at least
// 1.5 in.  A single bar always fits.
bool bars_fit(int count, int size, float spacing);

enum class BarStatus {
  Designed,        // bars chosen
  NoMoment,        // moment not positive: the row stays clear
  ExceedsSection,  // the section cannot develop the moment: the row stays clear
  NoConvergence    // the neutral axis or the bar-diameter repetition did not settle
};

// Bars of one direction for the moment M (kip-ft per ft) spread over the
// width W (ft), at the current TEFF: required steel, bar size 4 to 11 at a
// spacing of at least the size number in inches (rounded down to eighths,
// at most 18 in), repeated with the half diameter of the chosen bar, then
// the capacities with the steel provided.  The label is left as it was.
BarStatus design_bars(FootingWork& f, const FootingConstants& k, float M, float W, FootingBarRow& row);

// Bottom bars of both directions from the critical section moments of slots
// 2 (transverse) and 5 (longitudinal): the direction with the larger
// normalised moment is designed first at the full depth (row BOT.), the
// other above it (row TOP).  Returns false after noting the trouble when a
// bar design does not settle; a moment beyond the section leaves its row
// clear and is noted.
bool design_reinforcement(FootingWork& f, const FootingConstants& k);

// Largest corner pressure (or pile load) of slot 1 over its allowable times
// the slot's group factor; 0 when the allowable is 0.
float pressure_ratio(const FootingLoadState& slot1, float allowable);

}  // namespace bent
