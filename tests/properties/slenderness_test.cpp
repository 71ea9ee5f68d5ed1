// Slenderness properties: effective length factors against the alignment
// chart equations, transformed section properties against a bar-by-bar
// sum, and the per-column quantities of a small bent.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "store/bars.hpp"
#include "properties/bent_fixture.hpp"
#include "properties/properties.hpp"

namespace bent {
namespace {

using test::make_bent;
using test::set_bars;
using test::set_column;
using test::set_span;

constexpr double kPi = 3.14159265358979323846;

double bisect(const std::function<double(double)>& f, double lo, double hi) {
  double flo = f(lo);
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    const double fm = f(mid);
    if ((fm < 0) == (flo < 0)) {
      lo = mid;
      flo = fm;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

// Sway-permitted alignment chart: (GA GB x^2 - 36) / (6 (GA + GB)) = x / tan x
// with x = pi / K, written without the poles of tan.
double chart_unbraced(double ga, double gb) {
  if (ga + gb == 0.0) return 1.0;
  auto F = [&](double x) { return (ga * gb * x * x - 36.0) * std::sin(x) - 6.0 * (ga + gb) * x * std::cos(x); };
  return kPi / bisect(F, 1e-9, kPi);
}

// Braced alignment chart: GA GB/4 x^2 + (GA+GB)/2 (1 - x/tan x) + 2 tan(x/2)/x = 1.
double chart_braced(double ga, double gb) {
  auto G = [&](double K) {
    const double x = kPi / K;
    return ga * gb / 4.0 * x * x + (ga + gb) / 2.0 * (1.0 - x / std::tan(x)) + 2.0 * std::tan(x / 2.0) / x - 1.0;
  };
  return bisect(G, 0.5 + 1e-9, 1.0 - 1e-9);
}

TEST(EffectiveLength, ChartValues) {
  float kb, ku;
  // Both ends fixed against rotation.
  effective_length_factors(0.0f, 0.0f, kb, ku);
  EXPECT_NEAR(ku, 1.0f, 1e-4);
  EXPECT_NEAR(kb, 0.5f, 1e-4);
  // The classic chart point psi = 1 at both ends.
  effective_length_factors(1.0f, 1.0f, kb, ku);
  EXPECT_NEAR(ku, 1.32f, 0.01f);
  EXPECT_NEAR(kb, 0.77f, 0.02f);
  // A pinned base under a fixed top sways like a flagpole.
  effective_length_factors(0.0f, 10000.0f, kb, ku);
  EXPECT_NEAR(ku, 2.0f, 0.01f);
  EXPECT_NEAR(kb, 0.70f, 0.02f);
  // Near psiA*psiB = 14.6 the equation is singular and the factor is 2.
  effective_length_factors(3.82f, 3.82f, kb, ku);
  EXPECT_EQ(ku, 3.141593f / 1.570796f);
}

TEST(EffectiveLength, UnbracedAgainstSwayEquation) {
  const float pairs[][2] = {{0.5f, 2.0f}, {3.0f, 0.0f}, {2.0f, 10.0f}, {5.0f, 5.0f}, {0.2f, 0.8f},
                            {1.0f, 1.0f}, {20.0f, 1.0f}, {0.05f, 0.0f}, {6.0f, 3.0f}};
  for (const auto& pr : pairs) {
    float kb, ku;
    effective_length_factors(pr[0], pr[1], kb, ku);
    const double ref = chart_unbraced(pr[0], pr[1]);
    EXPECT_NEAR(ku, ref, 1e-3 * ref) << pr[0] << " " << pr[1];
  }
}

TEST(EffectiveLength, BracedWithinAFewPercentOfBracedEquation) {
  const float pairs[][2] = {{0.5f, 0.5f}, {1.0f, 1.0f}, {2.0f, 2.0f}, {0.4f, 3.0f},
                            {10.0f, 10.0f}, {0.1f, 10000.0f}, {10000.0f, 10000.0f}};
  for (const auto& pr : pairs) {
    float kb, ku;
    effective_length_factors(pr[0], pr[1], kb, ku);
    const double ref = chart_braced(pr[0], pr[1]);
    EXPECT_NEAR(kb, ref, 0.03 * ref) << pr[0] << " " << pr[1];
  }
}

// ---------------------------------------------------------------------------
// Section properties.

struct Bar {
  double y, z;  // inches from the centroid: y along D, z along B
};

// Tied rectangle: NB bars on each face across D (corners included), ND bars
// on each of the other faces between the corners.
std::vector<Bar> tied_bars(double cD, double cB, int ND, int NB) {
  std::vector<Bar> bars;
  for (int side : {-1, 1})
    for (int i = 0; i < NB; ++i) bars.push_back({side * cD, -cB + 2.0 * cB * i / (NB - 1)});
  for (int side : {-1, 1})
    for (int k = 1; k <= ND; ++k) bars.push_back({-cD + 2.0 * cD * k / (ND + 1), side * cB});
  return bars;
}

TEST(SectionProperties, TiedRectangleAgainstBarSum) {
  auto s = make_bent(2, 0);
  s->col.T[1] = 'T';
  const float D = 3.0f, B = 2.0f;
  const SectionProps sp = section_properties(*s, 1, D, B, 2, 3, 9);
  const double cD = 6.0 * D - s->CLEAR, cB = 6.0 * B - s->CLEAR;
  const double Ab = 1.00, N = s->N;
  double Sy = 0, Sz = 0;
  const auto bars = tied_bars(cD, cB, 2, 3);
  ASSERT_EQ(bars.size(), 10u);
  for (const Bar& b : bars) {
    Sy += b.y * b.y;
    Sz += b.z * b.z;
  }
  const double Dn = 12 * D, Bn = 12 * B;
  const double Ag = Dn * Bn, At = Ag + N * Ab * bars.size();
  const double Ig1 = Bn * Dn * Dn * Dn / 12, Ig2 = Dn * Bn * Bn * Bn / 12;
  const double Is1 = N * Ab * Sy, Is2 = N * Ab * Sz;
  EXPECT_NEAR(sp.r1, std::sqrt((Ig1 + Is1) / At), 1e-4);
  EXPECT_NEAR(sp.r2, std::sqrt((Ig2 + Is2) / At), 1e-4);
  EXPECT_NEAR(sp.EI1, s->EC * (Ig1 / 5 + Is1), 1e-6 * sp.EI1);
  EXPECT_NEAR(sp.EI2, s->EC * (Ig2 / 5 + Is2), 1e-6 * sp.EI2);
  // Tied: e = max(1 in, D/10, 0.6 in + 0.03 D).
  EXPECT_NEAR(sp.eD, 0.3f, 1e-6);
  EXPECT_NEAR(sp.eB, 0.2f, 1e-6);
}

TEST(SectionProperties, RoundSectionBarsOnACircle) {
  auto s = make_bent(2, 0);
  s->col.T[1] = 'R';
  for (float inner : {0.0f, 1.0f}) {
    const float D = 3.0f;
    const SectionProps sp = section_properties(*s, 1, D, inner, 4, 4, 8);  // 8 bars
    const double cD = 6.0 * D - s->CLEAR, Ab = 0.79, N = s->N;
    double Sy = 0;
    for (int i = 0; i < 8; ++i) Sy += std::pow(cD * std::sin(2 * kPi * i / 8), 2);
    const double Dn = 36.0, Bn = 12.0 * inner;
    const double Ag = kPi * (Dn * Dn - Bn * Bn) / 4, Ig = kPi * (std::pow(Dn, 4) - std::pow(Bn, 4)) / 64;
    const double At = Ag + N * Ab * 8;
    SCOPED_TRACE(inner);
    EXPECT_NEAR(sp.r1, std::sqrt((Ig + N * Ab * Sy) / At), 1e-4);
    EXPECT_EQ(sp.r1, sp.r2);
    EXPECT_NEAR(sp.EI1, s->EC * (Ig / 5 + N * Ab * Sy), 1e-6 * sp.EI1);
    // Not tied: e = max(1 in, D/20, 0.6 in + 0.03 D), the same both ways.
    EXPECT_NEAR(sp.eD, 0.15f, 1e-6);
    EXPECT_EQ(sp.eB, sp.eD);
  }
  const SectionProps small = section_properties(*s, 1, 1.0f, 0.0f, 3, 3, 5);
  EXPECT_NEAR(small.eD, 0.0833333f, 1e-7);
}

// ---------------------------------------------------------------------------
// Column slenderness of a small bent.

std::unique_ptr<Store> two_column_bent(float capDepth, float flex2) {
  auto s = make_bent(2, 0);
  s->COLOPT = 'D';
  set_span(*s, 2, 'C', 20.0f, 0.0f, capDepth, 3.0f, 0.0f, 0.0f, 0.0f, {10.0f});
  for (int c = 1; c <= 2; ++c) {
    set_column(*s, c, 'C', 'T', 18.0f, 0.0f, 3.0f, 2.5f, 3.0f, 2.5f, 1.5f, c == 2 ? flex2 : 0.0f);
    set_bars(*s, c, 1, 2, 3, 9);
    set_bars(*s, c, 2, 1, 4, 8);
  }
  return s;
}

TEST(ColumnSlenderness, TwoColumnBentQuantities) {
  auto s = two_column_bent(3.0f, 1.0f);
  Report rep;
  ASSERT_TRUE(member_properties(*s, rep));
  const ColumnProps& p = s->colp;
  const SectionProps top = section_properties(*s, 1, 3.0f, 2.5f, 2, 3, 9);
  const SectionProps bot = section_properties(*s, 1, 3.0f, 2.5f, 1, 4, 8);

  const double EIt = (top.EI1 + bot.EI1) / 2.0;  // kip-in^2
  const double r = (top.r1 + bot.r1) / 2.0;      // in
  const double Ibeam = 3.0 * 27.0 / 12.0 * 20736.0;  // in^4
  // psi = (EI/L of the column) / (half the EI/L of the cap), lengths in inches.
  const double psiT = (EIt / (18.0 * 12.0)) / (0.5 * s->EC * Ibeam / 240.0);
  const double FLU = 16.5;
  const double Lk = 18.0 + 1.5;
  const double r2 = (top.r2 + bot.r2) / 2.0;
  const double EI2 = (top.EI2 + bot.EI2) / 2.0;
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(p.RGTB[c], r, 1e-4);
    EXPECT_NEAR(p.EITTB[c], EIt / 1000.0, 1e-6 * EIt);
    EXPECT_NEAR(p.PSIT[c], psiT, 1e-5 * psiT);
    EXPECT_NEAR(p.RGL[c], r2, 1e-4);
    EXPECT_NEAR(p.EILTB[c], EI2 / 1000.0, 1e-6 * EI2);
    float kb, ku;
    effective_length_factors(p.PSIT[c], c == 1 ? 0.0f : 10000.0f, kb, ku);
    ku = std::max(ku, 1.2f);
    EXPECT_NEAR(p.FKBR[c], kb * FLU * 12.0 / r, 1e-4 * p.FKBR[c]);
    EXPECT_NEAR(p.FKUBR[c], ku * FLU * 12.0 / r, 1e-4 * p.FKUBR[c]);
    EXPECT_NEAR(p.PCBR[c], kPi * kPi * EIt / std::pow(kb * FLU * 12.0, 2), 1e-4 * p.PCBR[c]);
    EXPECT_NEAR(p.PCUBR[c], kPi * kPi * EIt / std::pow(ku * FLU * 12.0, 2), 1e-4 * p.PCUBR[c]);
    EXPECT_NEAR(p.FKL[c], 2.0 * Lk * 12.0 / r2, 1e-4 * p.FKL[c]);
    EXPECT_NEAR(p.PCL[c], kPi * kPi * EI2 / std::pow(2.0 * Lk * 12.0, 2), 1e-4 * p.PCL[c]);
    EXPECT_NEAR(p.EMIN[c][1], 0.3f, 1e-6);
    EXPECT_NEAR(p.EMIN[c][2], 0.25f, 1e-6);
    EXPECT_NEAR(p.EMIN[c][3], 0.3f, 1e-6);
    EXPECT_NEAR(p.EMIN[c][4], 0.25f, 1e-6);
  }
  EXPECT_EQ(p.PSIB[1], 0.0f);
  EXPECT_EQ(p.PSIB[2], 999.9f);  // pinned base: computed with 10000, shown as 999.9
  EXPECT_FLOAT_EQ(p.FLU[1], 16.5f);

  // A partly fixed base: psi = FLEX / (1 - FLEX).
  auto half = two_column_bent(3.0f, 0.5f);
  ASSERT_TRUE(member_properties(*half, rep));
  EXPECT_FLOAT_EQ(half->colp.PSIB[2], 1.0f);
}

TEST(ColumnSlenderness, UnbracedFactorIsAtLeast1Point2) {
  // A very deep cap restrains the column tops almost fully.
  auto s = two_column_bent(8.0f, 0.0f);
  Report rep;
  ASSERT_TRUE(member_properties(*s, rep));
  float kb, ku;
  effective_length_factors(s->colp.PSIT[1], 0.0f, kb, ku);
  ASSERT_LT(ku, 1.2f);
  const double r = s->colp.RGTB[1];
  EXPECT_NEAR(s->colp.FKUBR[1], 1.2 * 16.5 * 12.0 / r, 1e-4 * s->colp.FKUBR[1]);
}

TEST(ColumnSlenderness, SingleColumnUsesTheCoefficientAndHalfTheCapDepth) {
  auto s = make_bent(1, 2);
  s->COLOPT = 'I';
  s->KLCOEF = 1.0f;
  set_span(*s, 1, 'C', 6.0f, 0.0f, 3.5f, 3.0f, 3.0f, 0.0f, 0.0f, {5.0f});
  set_span(*s, 2, 'C', 6.0f, 0.0f, 3.5f, 3.0f, 3.0f, 0.0f, 0.0f, {5.0f});
  set_column(*s, 1, 'C', 'S', 20.0f, 0.0f, 3.0f, 3.0f, 3.0f, 3.0f, 2.0f);
  set_bars(*s, 1, 1, 4, 4, 9);
  set_bars(*s, 1, 2, 4, 4, 9);
  Report rep;
  ASSERT_TRUE(member_properties(*s, rep));
  const ColumnProps& p = s->colp;
  const double FLU = 20.0 + 3.5 / 2.0;
  EXPECT_FLOAT_EQ(p.FLU[1], static_cast<float>(FLU));
  EXPECT_EQ(p.PSIT[1], 0.0f);
  EXPECT_EQ(p.PSIB[1], 0.0f);
  const double r = p.RGTB[1];
  // Both factors are the coefficient, not raised to 1.2 for a single column.
  EXPECT_NEAR(p.FKBR[1], 1.0 * FLU * 12.0 / r, 1e-4 * p.FKBR[1]);
  EXPECT_NEAR(p.FKUBR[1], 1.0 * FLU * 12.0 / r, 1e-4 * p.FKUBR[1]);
  EXPECT_NEAR(p.FKL[1], 1.0 * FLU * 12.0 / p.RGL[1], 1e-4 * p.FKL[1]);
  // The weight still hangs on the column below the cap.
  EXPECT_NEAR(p.WCOL[1], 0.15 * 9.0 * 18.0, 1e-4);
}

}  // namespace
}  // namespace bent
