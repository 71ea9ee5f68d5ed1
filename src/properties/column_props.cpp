// Column properties: geometry of a battered column, end stiffnesses and
// carry-over factors, unit-sway end moments, weight and the fixed-end
// moments of the weight's transverse component, longitudinal stiffness.
//
// Round and rectangular prismatic columns use closed forms; a variable
// rectangular column (dimensions varying linearly below DL, rigid above A)
// is integrated with Simpson's rule over 50 intervals.

#include <cmath>

#include "properties/properties.hpp"

namespace bent {

namespace {

inline float cube(float v) { return v * v * v; }

}  // namespace

void column_properties(Store& s, int c) {
  const ColumnTable& ct = s.col;
  ColumnProps& pr = s.colp;
  const float HT = ct.HT[c], A = ct.A[c], DT = ct.DT[c], BT = ct.BT[c], DB = ct.DB[c], BB = ct.BB[c],
              DL = ct.DL[c], SLOPE = ct.SLOPE[c];
  const float EC = s.EC;

  const float SEC = std::sqrt(SLOPE * SLOPE + 1.0f);
  const float HV = HT / SEC;
  const float COS = 1.0f / SEC;
  const float HX = HV * SLOPE;
  const float FLU = HT - DL;

  float KB, KT, KL, COTB, COBT, W, FEMT, FEMB, ARMW;
  const bool round = ct.T[c] == 'R';
  if (round || ct.I[c] != 'V') {
    float Area, Q;
    if (round) {
      Area = (DT * DT - BT * BT) * 0.7853982f;
      Q = (BT * BT + DT * DT) * (DT * DT - BT * BT) / 0.5658842f;
      KB = Q * 16.0f * EC;
    } else {
      Area = DT * BT;
      KB = Area * (DT * DT) * 48.0f * EC;
      Q = Area * (BT * BT) * 3.0f;
    }
    // Prismatic: the full height HT is flexible.
    KB = KB / HT;
    KT = KB;
    KL = Q / cube(HT);
    COTB = COBT = 0.5f;
    W = Area * FLU;
    FEMT = (HT * HT) * Area * 0.0125f;
    FEMB = -FEMT;
    ARMW = FLU / 2.0f;
  } else {
    // Variable rectangular section.
    const float AT = DT * BT;
    const float AB = BB * DB;
    const float V1 = DB * BT + DT * BB + AB + 2.0f * AT;
    const float V4 = AB + V1;
    ARMW = FLU * (AT + V1) / (2.0f * V4);
    W = V4 * FLU / 6.0f;

    // Dimension slopes and the dimensions extrapolated to the cap centre line.
    const float sb = (BB - BT) / FLU;
    const float sd = (DB - DT) / FLU;
    const float b0 = BT - DL * sb;
    const float d0 = DT - DL * sd;
    const float P0 = 2.0f * b0 * d0;
    // Six times the simple-beam shear of the weight (per 0.15 kcf) at the top.
    const float G0 = HT * (1.5f * P0 + d0 * BB + AB + b0 * DB) * 0.5f;

    // Section at the bottom of the rigid zone and the relative increments.
    const float b1 = BT - sb * (DL - A);
    const float d1 = DT - sd * (DL - A);
    const float A1 = d1 * b1;
    const float gb = (BB - b1) / (50.0f * b1);
    const float gd = (DB - d1) / (50.0f * d1);

    float G = G0 - A * (P0 + b1 * d0 + d1 * b0 + 2.0f * A1);
    const float h = (HT - A) / 50.0f;
    float x = A, y = HT - A, rd = 1.0f, rb = 1.0f;
    const float T0 = A * (G0 + G) * 0.25f;
    float Ss = T0, Sys = y * T0, Sxx = A * A / 2.0f, Sxl = A * A / 2.0f, Syy = y * y / 2.0f, Sxy = y * A / 2.0f;
    // The end rotations of the simple beam under the column weight integrate
    // the curvature M/I.  mu is the simple-beam moment (times 6/0.15),
    // integrated by trapezoids from the shear G; the summed term is mu/Ir.
    // At the bottom of the rigid zone mu is the zone's shear integral,
    // A*(G0+G)/2, twice the half first term T0 of the Simpson sums.  (Integrating
    // G/Ir instead, or starting mu at T0, gives moments that are wrong for a
    // taper or a rigid zone; both forms agree for a constant section without one.)
    float mu = 2.0f * T0;
    float fxl = 0.0f, fxx = 0.0f;
    for (int i = 1; i <= 50; ++i) {
      x += h;
      rd += gd;
      rb += gb;
      y -= h;
      const float Ir = cube(rd) * rb;
      fxl = x * x / (rd * cube(rb));
      fxx = x * x / Ir;
      const float fyy = y * y / Ir;
      const float fxy = y * x / Ir;
      const float b = b0 + x * sb;
      const float d = d0 + x * sd;
      const float Gn = G0 - x * (2.0f * d * b + b0 * d + P0 + d0 * b);
      const float mun = mu + h * (Gn + G) / 2.0f;
      const float sn = mun / Ir;  // curvature term M/I relative to the section at A
      const int times = i % 2 == 1 ? 2 : 1;
      for (int k = 0; k < times; ++k) {
        Ss += sn;
        Sys += y * sn;
        Sxx += fxx;
        Sxl += fxl;
        Syy += fyy;
        Sxy += fxy;
      }
      G = Gn;
      mu = mun;
    }
    Sxl -= fxl / 2.0f;
    const float IT1 = cube(d1) * b1;
    const float IL1 = cube(b1) * d1;
    KL = 1.5f * IL1 / (h * Sxl);

    const float g = h / (1.5f * IT1);
    const float gp = g / (HT * HT);
    const float FBB = gp * (Sxx - fxx / 2.0f);
    const float FTT = gp * Syy;
    const float FTB = gp * Sxy;
    COTB = FTB / FBB;
    COBT = FTB / FTT;
    KT = 12.0f * EC / (FTT - FTB * COTB);
    KB = 12.0f * EC / (FBB - FTB * COBT);

    // Simple-beam end rotations under the column weight, then fixed-end moments.
    const float E72 = EC * 72.0f / 0.15f;
    const float u = g * Sys / HT;
    const float tha = u / E72;
    const float thb = (g * Ss - u) / E72;
    FEMT = tha * KT - thb * KB * COBT;
    FEMB = tha * KT * COTB - thb * KB;
  }

  pr.UFMT[c] = (KT + COBT * KB) / HV;
  pr.UFMB[c] = (KB + COTB * KT) / HV;
  const float sl = HX / HT;
  pr.ARMW[c] = sl * ARMW;
  pr.FEMT[c] = sl * FEMT;
  pr.FEMB[c] = sl * FEMB;
  pr.WCOL[c] = 0.15f * W;
  pr.KT[c] = KT;
  pr.KB[c] = KB;
  pr.KL[c] = KL;
  pr.COBT[c] = COBT;
  pr.COTB[c] = COTB;
  pr.HV[c] = HV;
  pr.HX[c] = HX;
  pr.FLU[c] = FLU;
  pr.SEC[c] = SEC;
  pr.COS[c] = COS;

  if (s.COLOPT == 'I' || s.COLOPT == 'D') column_slenderness(s, c);
}

}  // namespace bent
