// Joint factors of the bent: overturning factors, longitudinal force shares,
// column stiffness modified for base flexibility, the modified cap span
// stiffnesses and carry-overs seen from each side (sweeps from left to right
// and from right to left), distribution and transfer factors.

#include "properties/properties.hpp"

namespace bent {

bool joint_factors(Store& s, Report& rep) {
  const int ncol = s.NCOL;
  ColumnProps& cp = s.colp;
  CapProps& sp = s.capp;

  // Overturning factors: axial share of a moment about the column group.
  if (ncol > 1) {
    float x[kMaxCol + 1] = {};
    float sum = 0.0f;
    for (int c = 1; c <= ncol; ++c) {
      x[c] = c == 1 ? 0.0f : x[c - 1] + s.cap.L[c];
      sum += x[c];
    }
    const float xbar = sum / static_cast<float>(ncol);
    float sq = 0.0f;
    for (int c = 1; c <= ncol; ++c) sq += (x[c] - xbar) * (x[c] - xbar);
    for (int c = 1; c <= ncol; ++c) cp.OTF[c] = (x[c] - xbar) / sq;
  }

  // Longitudinal shares in proportion to the longitudinal stiffness.
  cp.PDF[1] = 1.0f;
  if (ncol > 1) {
    float sum = 0.0f;
    for (int c = 1; c <= ncol; ++c) sum += cp.KL[c];
    for (int c = 1; c <= ncol; ++c) cp.PDF[c] = cp.KL[c] / sum;
  }

  if (ncol <= 1) return true;

  // Base flexibility: the top stiffness and carry-over of a partly
  // restrained base.  A vanishing factor would leave no top stiffness.
  for (int c = 1; c <= ncol; ++c) {
    const float m = 1.0f - cp.COBT[c] * cp.COTB[c] * s.col.FLEX[c];
    if (!(m > 0.0f)) {
      problem_error::compare(s, rep, "COLUMN", c, "FLEX", s.col.FLEX[c], "LEAVES", "1 - COBT*COTB*FLEX", m,
                           ", MUST BE POSITIVE");
      return false;
    }
    cp.COTBM[c] = cp.COTB[c] * (1.0f - s.col.FLEX[c]) / m;
    cp.KTM[c] = cp.KT[c] * m;
  }

  // Left to right: span s seen from its right end with everything on its left.
  sp.KMR[1] = 0.0f;
  for (int i = 2; i <= ncol; ++i) {
    const float r = sp.K[i] / (sp.KMR[i - 1] + cp.KTM[i - 1] + sp.K[i]);
    const float m = 1.0f - sp.CO[i] * sp.CO[i] * r;
    sp.KMR[i] = sp.K[i] * m;
    sp.COMRL[i] = sp.CO[i] * (1.0f - r) / m;
  }
  // Right to left: span s seen from its left end with everything on its right.
  sp.KML[ncol + 1] = 0.0f;
  for (int i = ncol; i >= 2; --i) {
    const float r = sp.K[i] / (sp.KML[i + 1] + cp.KTM[i] + sp.K[i]);
    const float m = 1.0f - sp.CO[i] * sp.CO[i] * r;
    sp.KML[i] = sp.K[i] * m;
    sp.COMLR[i] = sp.CO[i] * (1.0f - r) / m;
  }

  for (int c = 1; c <= ncol; ++c) {
    const float r = cp.KT[c] / (sp.KML[c + 1] + sp.KMR[c] + cp.KT[c]);
    const float m = 1.0f - cp.COBT[c] * cp.COTB[c] * r;
    cp.COBTM[c] = cp.COBT[c] * (1.0f - r) / m;
  }

  for (int c = 1; c <= ncol; ++c) {
    const float SL = sp.KMR[c];
    const float SR = sp.KML[c + 1];
    const float SC = cp.KTM[c];
    const float S = SL + SR + SC;
    cp.DFL[c] = SL / S;
    cp.DFR[c] = SR / S;
    cp.DFC[c] = 1.0f - cp.DFR[c] - cp.DFL[c];
    cp.TLR[c] = SR / (SR + SC);
    cp.TLC[c] = 1.0f - cp.TLR[c];
    cp.TRL[c] = SL / (SC + SL);
    cp.TRC[c] = 1.0f - cp.TRL[c];
    cp.TCR[c] = SR / (SR + SL);
    cp.TCL[c] = 1.0f - cp.TCR[c];
  }
  return true;
}

}  // namespace bent
