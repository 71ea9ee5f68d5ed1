// Pile footing design: a pile cap on 4 to 25 piles in one of the fixed
// patterns.  For every load combination the corner pile loads under the
// service loads are computed; in design mode the spacings widen and then
// piles are added until the largest pile load is within the pile capacity
// and the smallest not below the allowable uplift (both times the group
// factor), and the cap thickens until its sections work.  The critical
// slots are kept and evaluated again whenever the layout changes; when a
// pass raised both the pile count and the thickness, all combinations are
// run again from a lower pile count and the thickness of the record.
#pragma once

#include "footing/footing_work.hpp"

namespace bent {

// Spacing limits of a pile count: MINPSP and MAXPSP times the pattern's
// TB (along B) and TD (along D), ft.
struct SpacingLimits {
  float minB = 0, maxB = 0, minD = 0, maxD = 0;
};
SpacingLimits spacing_limits(int piles, const FootingConstants& k);

// Cap geometry for the current B, D, T, BP, DP and pile count: area, depth
// above the pile tops less the cover, effective depth, critical punching
// section, cantilevers, pile rows beyond the column faces, section moduli
// of the group and the shares of the pile rows outside the critical
// sections.
void pile_cap_geometry(FootingWork& f, const FootingConstants& k);

// Cap plan from the pattern, B = 2 (EDGE + BP XB) and D = 2 (EDGE + DP XD),
// never smaller than the plan of the record; then the cap geometry.
void lay_out_pile_cap(FootingWork& f, const FootingConstants& k);

// SYM. 3: spacings adjusted so that the group reaches equally far in both
// directions.
void square_pile_group(PileCapWork& p);

// Corner pile loads (values 6 to 9) of the current load state: the load and
// the weight W shared by all piles, plus the moments at the cap base over
// the section moduli of the group.  Keeps the moments and their shares for
// the section forces.
void pile_loads(FootingWork& f);

// Values 10 to 14 of the load state from the last pile loads: moments and
// beam shears per foot at the column faces from the pile rows beyond them
// less the cap and soil weight, and the punching shear per foot of the
// critical perimeter.
void pile_cap_sections(FootingWork& f);

// One growth step of the pile group (design mode): wider spacings of the
// current count, or one pile more at the minimum spacings of the new count
// (noting the uplift line when the smallest pile load governs); then the new
// plan, service weights and pile loads.  Returns false after noting the
// reason and the loads when more than 25 piles would be needed or the
// growth steps of the pass are exhausted.
bool grow_pile_group(FootingWork& f, const FootingConstants& k, float CAPG, float UPLG);

// Designs (or, in investigate mode, analyses) the pile footing over all its
// combinations.  Returns false after noting the reason, the trouble or
// maximum pile line and the loads of the combination when it cannot be
// designed.  The pile group is recorded in f.out.pile either way.
bool design_pile_footing(FootingWork& f, const FootingConstants& k);

}  // namespace bent
