// Thickness design of a footing (spread footing or pile cap): the footing
// grows by DEL.T until its section moments and shears are within the
// capacities of the section with the most steel it may carry.
#pragma once

#include "footing/footing_work.hpp"

namespace bent {

// Recomputes what depends on T after an increase (the plan geometry of a
// spread footing; the cap geometry, weights and pile loads of a pile cap).
using AfterThickening = void (*)(FootingWork&, const FootingConstants&);

enum class ThicknessResult {
  Unchanged,  // the section works at the thickness it had
  Thickened,  // T grew until the section works
  Trouble     // more than 50 increments for this footing
};

// Checks the larger beam shear (values 11, 14), the punching shear (12) and
// the larger moment (10, 13) of the current load state against the section
// capacities and adds DEL.T to T until they pass.  The load state itself is
// recomputed only by `after` (a spread footing keeps it).  The increments
// are counted over the whole footing (thicknessSteps).
ThicknessResult design_thickness(FootingWork& f, const FootingConstants& k, AfterThickening after);

}  // namespace bent
