// Member properties of the cap spans and columns, filled by the
// member-properties stage.  Units: feet, kips, kip-feet, EC in ksi.
#pragma once

#include "store/limits.hpp"

namespace bent {

// Per cap span s (1 .. NSP) and per load point j of the span.
struct CapProps {
  float K[kMaxSpan + 1] = {};      // stiffness of an interior span
  float CO[kMaxSpan + 1] = {};     // carry-over factor of an interior span
  float FMWT[kMaxSpan + 1] = {};   // own-weight fixed-end moment (cantilever: moment about the column)
  float RWT[kMaxSpan + 1] = {};    // own-weight end reaction (cantilever: whole weight)
  float UFEM[kMaxSpan + 1] = {};   // end moment per unit relative end displacement
  float CAPIL[kMaxSpan + 1] = {};  // BC*DE^3/(12 L), interior spans only
  float KML[kMaxSpan + 1] = {};    // modified stiffnesses and carry-overs of the sweeps
  float KMR[kMaxSpan + 1] = {};
  float COMLR[kMaxSpan + 1] = {};
  float COMRL[kMaxSpan + 1] = {};
  // [s][j]
  float XP[kMaxSpan + 1][kMaxPoint + 1] = {};    // interior: distance from the right end; cantilever: from the column
  float FMLP[kMaxSpan + 1][kMaxPoint + 1] = {};  // fixed-end moment coefficients of a unit load
  float FMRP[kMaxSpan + 1][kMaxPoint + 1] = {};
  float VDP[kMaxSpan + 1][kMaxPoint + 1] = {};   // own-weight shear and moment, simple span or cantilever
  float MDP[kMaxSpan + 1][kMaxPoint + 1] = {};
  float DPT[kMaxSpan + 1][kMaxPoint + 1] = {};   // cap depth and width at the point
  float BPT[kMaxSpan + 1][kMaxPoint + 1] = {};
  // Position of the point along the cap: feet from the centre line of
  // column 1, to the right positive (the left cantilever's points negative).
  float X[kMaxSpan + 1][kMaxPoint + 1] = {};
};

// Per column c (1 .. NCOL).
struct ColumnProps {
  // The 21 quantities kept per column, in their order.
  float WCOL[kMaxCol + 1] = {};
  float UFMT[kMaxCol + 1] = {};
  float UFMB[kMaxCol + 1] = {};
  float KT[kMaxCol + 1] = {};
  float KL[kMaxCol + 1] = {};
  float COBT[kMaxCol + 1] = {};
  float COTB[kMaxCol + 1] = {};
  float HV[kMaxCol + 1] = {};
  float HX[kMaxCol + 1] = {};
  float FEMT[kMaxCol + 1] = {};
  float FEMB[kMaxCol + 1] = {};
  float ARMW[kMaxCol + 1] = {};
  float FLU[kMaxCol + 1] = {};
  float FKBR[kMaxCol + 1] = {};
  float FKUBR[kMaxCol + 1] = {};
  float FKL[kMaxCol + 1] = {};
  float PCUBR[kMaxCol + 1] = {};
  float PCBR[kMaxCol + 1] = {};
  float PCL[kMaxCol + 1] = {};
  float SEC[kMaxCol + 1] = {};
  float COS[kMaxCol + 1] = {};
  // Stiffness at the bottom, base-flexibility and joint factors.
  float KB[kMaxCol + 1] = {};
  float KTM[kMaxCol + 1] = {};
  float COTBM[kMaxCol + 1] = {};
  float COBTM[kMaxCol + 1] = {};
  float DFC[kMaxCol + 1] = {};
  float DFL[kMaxCol + 1] = {};
  float DFR[kMaxCol + 1] = {};
  float TLR[kMaxCol + 1] = {};
  float TLC[kMaxCol + 1] = {};
  float TRL[kMaxCol + 1] = {};
  float TRC[kMaxCol + 1] = {};
  float TCR[kMaxCol + 1] = {};
  float TCL[kMaxCol + 1] = {};
  float PDF[kMaxCol + 1] = {};
  float OTF[kMaxCol + 1] = {};
  // Slenderness (column design or investigation only).
  float RGTB[kMaxCol + 1] = {};
  float EITTB[kMaxCol + 1] = {};
  float PSIT[kMaxCol + 1] = {};
  float PSIB[kMaxCol + 1] = {};
  float RGL[kMaxCol + 1] = {};
  float EILTB[kMaxCol + 1] = {};
  // Minimum eccentricities, feet: [c][1] top in the bent plane, [c][2] top
  // longitudinal, [c][3] bottom in the bent plane, [c][4] bottom longitudinal.
  float EMIN[kMaxCol + 1][5] = {};
  // Position of the column's centre line at the cap: feet from column 1.
  float X[kMaxCol + 1] = {};
};

}  // namespace bent
