// Spread footing mechanics: plan geometry, corner soil pressures under
// biaxial moments (with loss of contact where the base would be in
// tension), and the section moments and shears of the footing.
#pragma once

#include "footing/footing_work.hpp"

namespace bent {

// Plan geometry of a spread footing for the current B, D and T: area,
// second moments, thickness terms, effective depth (an assumed half bar of
// 0.375 in above the cover) and the critical punching section.
void plan_geometry(FootingWork& f, const FootingConstants& k);

enum SoilStatus : int {
  kSoilEnlarge = -1,        // failed, and the footing may still grow
  kSoilFound = 0,
  kSoilUnstable = 1,        // resultant outside the footing (or no net compression)
  kSoilNoConvergence = 2    // the partial-contact iteration did not settle
};

struct CornerPressures {
  float P1 = 0, P2 = 0, P3 = 0, P4 = 0;  // ksf
  int status = kSoilFound;               // kSoilFound, kSoilUnstable or kSoilNoConvergence
  int passes = 0;
  bool partial = false;                  // part of the base lost contact
};

// Corner pressures of a B x D base under the vertical load Ptot (load plus
// weight) and the base moments Mx (varying along B) and My (varying along D),
// both taken as their absolute values.  When the far corner would pull, the
// compressed zone is found by iteration (at most 20 passes, to 0.001 ksf).
CornerPressures corner_pressures(float B, float D, float Ptot, float Mx, float My);

// Corner pressures of the current load state (values 6 to 9) at the base of
// the current footing with its weight W.  Returns a SoilStatus: in design
// mode with plan increments a failure returns kSoilEnlarge silently,
// otherwise the failure is noted for the report.
int soil_pressure(FootingWork& f, const FootingConstants& k);

// Values 10 to 14 of the load state from the corner pressures: the section
// moments at the column faces, the beam shears at d from them (per foot) and
// the punching shear per foot of the perimeter at d/2 from the column.
void spread_sections(FootingWork& f);

}  // namespace bent
