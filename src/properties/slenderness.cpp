// Column slenderness properties for moment magnification: transformed
// section radii of gyration and flexural rigidities at both ends, end
// restraint factors, effective length factors, slenderness ratios, critical
// loads and the minimum eccentricities.

#include <algorithm>
#include <cmath>

#include "store/bars.hpp"
#include "properties/properties.hpp"

namespace bent {

SectionProps section_properties(const Store& s, int c, float D, float B, int ND, int NB, int SZ) {
  const char type = s.col.T[c];
  const float N = s.N;
  SectionProps out;

  // Section in inches; cD, cB: centroid to the bar centres, approximately.
  const float Dn = 12.0f * D;
  const float cD = 6.0f * D - s.CLEAR;
  const float Bn = 12.0f * B;
  const float cB = 6.0f * B - s.CLEAR;

  const float v = type == 'T' ? 10.0f : 20.0f;
  float eD = std::max(0.0833333f, std::max(D / v, 0.05f + 0.03f * D));
  float eB = std::max(0.0833333f, std::max(B / v, 0.05f + 0.03f * B));

  int n = NB + ND;
  float Ag;
  const bool round = type == 'R';
  if (round) {
    Ag = (Dn * Dn - Bn * Bn) * 0.7853982f;  // B is the inner diameter
    eB = eD;
  } else {
    Ag = Bn * Dn;
    if (type == 'T') n = 2 * n;
  }
  const float Ab = bar_area(SZ);
  const float nAs = N * static_cast<float>(n) * Ab;

  float Ig1, Ig2;
  if (round) {
    Ig1 = Ig2 = Ag * (Bn * Bn + Dn * Dn) * 0.0625f;
  } else {
    Ig1 = Ag * (Dn * Dn) / 12.0f;
    Ig2 = Ag * (Bn * Bn) / 12.0f;
  }

  float Is1, Is2;
  if (type == 'T') {
    // Tied: NB bars on each face across D (corners included), ND bars on
    // each other face, evenly spaced.
    const float sD = 2.0f * cD / static_cast<float>(ND + 1);
    const float sB = 2.0f * cB / static_cast<float>(NB - 1);
    Is1 = 2.0f * N * Ab *
          (cD * cD * static_cast<float>(NB) +
           sD * sD * static_cast<float>(ND * ND - 1) * static_cast<float>(ND) / 12.0f);
    Is2 = 2.0f * N * Ab *
          (cB * cB * static_cast<float>(ND) +
           sB * sB * static_cast<float>(NB * NB - 1) * static_cast<float>(NB) / 12.0f);
  } else {
    // Bars on a circle.
    Is1 = Is2 = nAs * (cD * cD) / 2.0f;
  }

  const float At = nAs + Ag;
  out.r1 = std::sqrt((Is1 + Ig1) / At);
  out.r2 = std::sqrt((Is2 + Ig2) / At);
  out.EI1 = s.EC * (Is1 + Ig1 / 5.0f);
  out.EI2 = s.EC * (Is2 + Ig2 / 5.0f);
  out.eD = eD;
  out.eB = eB;
  return out;
}

void effective_length_factors(float psiA, float psiB, float& kb, float& ku) {
  float k[3] = {0.0f, 0.0f, 0.0f};
  for (int pass = 1; pass <= 2; ++pass) {
    const float a = pass == 1 ? psiA : psiA / 0.15f;
    const float b = pass == 1 ? psiB : psiB / 0.15f;
    const float p = a * b;
    float x = 1.570796f;
    // Near p = 14.6 the sway equation is singular: K = 2 there.
    if (p <= 14.4f || p >= 14.8f) {
      if (p != 0.0f) {
        const float x0 = std::sqrt(36.0f / p) + 0.005f;
        if (p > 14.5902f) x = x0;
      }
      float step = 0.005f;
      for (int round = 1; round <= 4; ++round) {
        // The root lies below pi for every real restraint; the count only
        // bounds the search should the restraints be meaningless.
        int guard = 0;
        x += step;
        while (std::tan(x) < 6.0f * (a + b) * x / (x * x * p - 36.0f) && ++guard < 100000) x += step;
        x = x - step;
        step = step / 10.0f;
      }
    }
    k[pass] = 3.141593f / x;
  }
  ku = k[1];
  const float K2 = k[2];
  if (K2 >= 2.0f)
    kb = 1.0f - std::exp(((-0.0007347502f * K2 + 0.03780331f) * K2 - 0.6779985f) * K2);
  else
    kb = 1.0f - std::exp(((-0.09964014f * K2 + 0.3867372f) * K2 - 0.9802439f) * K2);
}

void column_slenderness(Store& s, int c) {
  const ColumnTable& ct = s.col;
  ColumnProps& pr = s.colp;
  const SectionProps top = section_properties(s, c, ct.DT[c], ct.BT[c], ct.ND[c][1], ct.NB[c][1], ct.SZ[c][1]);
  const SectionProps bot = section_properties(s, c, ct.DB[c], ct.BB[c], ct.ND[c][2], ct.NB[c][2], ct.SZ[c][2]);
  pr.EMIN[c][1] = top.eD;
  pr.EMIN[c][2] = top.eB;
  pr.EMIN[c][3] = bot.eD;
  pr.EMIN[c][4] = bot.eB;

  const float rbar = (top.r1 + bot.r1) / 24.0f;  // feet
  pr.RGTB[c] = 12.0f * rbar;
  const float EIt = (top.EI1 + bot.EI1) / 2.0f;
  pr.EITTB[c] = EIt / 1000.0f;

  const float HT = ct.HT[c];
  const float depth = c < s.NCOL ? s.cap.DE[c + 1] : s.cap.DE[c];
  const float Lk = HT + depth / 2.0f;

  float Kb, Ku;
  if (s.NCOL < 2) {
    Kb = Ku = s.KLCOEF;
    pr.FLU[c] = Lk;
    pr.PSIT[c] = pr.PSIB[c] = 0.0f;
  } else {
    pr.PSIT[c] = (EIt / (HT * 20736.0f)) / (s.EC * (s.capp.CAPIL[c] + s.capp.CAPIL[c + 1]) * 0.5f);
    const float flex = ct.FLEX[c];
    float psib;
    if (flex == 0.0f)
      psib = 0.0f;
    else if (flex < 1.0f)
      psib = flex / (1.0f - flex);
    else
      psib = 10000.0f;
    pr.PSIB[c] = psib;
    effective_length_factors(pr.PSIT[c], psib, Kb, Ku);
    if (Ku < 1.2f) Ku = 1.2f;
  }
  if (pr.PSIB[c] >= 1000.0f) pr.PSIB[c] = 999.9f;

  const float FLU = pr.FLU[c];
  const float lb = FLU * Kb;
  const float lu = FLU * Ku;
  pr.FKBR[c] = lb / rbar;
  pr.FKUBR[c] = lu / rbar;

  const float lL = Lk * s.KLCOEF;
  pr.RGL[c] = (top.r2 + bot.r2) / 2.0f;
  pr.FKL[c] = lL / ((top.r2 + bot.r2) / 24.0f);
  pr.EILTB[c] = (top.EI2 + bot.EI2) / 2000.0f;

  const float c1 = EIt * 9.869604f / 144.0f;
  pr.PCBR[c] = c1 / (lb * lb);
  pr.PCUBR[c] = c1 / (lu * lu);
  pr.PCL[c] = (top.EI2 + bot.EI2) * 9.869604f / ((lL * lL) * 288.0f);
}

}  // namespace bent
