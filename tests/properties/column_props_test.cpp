// Column properties against closed forms (prismatic, round) and against an
// independent fine integration of the flexibility of a variable column.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "properties/bent_fixture.hpp"
#include "properties/properties.hpp"

namespace bent {
namespace {

using test::make_bent;
using test::set_column;

// Used only for the round section's moment of inertia and area.
constexpr double kPi = 3.14159265358979323846;

// Composite Simpson rule over [a, b] with n subintervals; n must be even so that the 4, 2, 4
// pattern ends next to the weight-1 end point. Nested calls pass a smaller n (200, 400) to keep
// the run time down.
double simpson(const std::function<double(double)>& f, double a, double b, int n = 4000) {
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  // Odd interior points take weight 4 and even ones weight 2; for n = 4 the sum is f0 + 4f1 + 2f2
  // + 4f3 + f4.
  for (int i = 1; i < n; ++i) s += f(a + i * h) * (i % 2 ? 4.0 : 2.0);
  return s * h / 3.0;
}

// The tolerance is rel times |expected| but never below rel * 1e-3. An expected value of zero with
// rel = 1e-6 is therefore checked to 1e-9 and not to exactly zero.
void expect_rel(double actual, double expected, double rel, const char* what) {
  EXPECT_NEAR(actual, expected, rel * std::max(1e-3, std::fabs(expected))) << what;
}

TEST(ColumnProperties, PrismaticRectangularMatchesClosedForms) {
  struct Case {
    float HT, DT, BT, DL, SLOPE;
  };
  // The cases cover zero, positive and negative slope, and one with DL = 0, so the whole height is
  // weighed.
  const Case cases[] = {{18.0f, 3.0f, 2.5f, 2.0f, 0.0f}, {22.5f, 3.5f, 3.0f, 1.75f, 0.25f},
                        {15.0f, 2.5f, 4.0f, 0.0f, -0.125f}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "HT=" << k.HT << " SLOPE=" << k.SLOPE);
    auto s = make_bent(1, 0);
    set_column(*s, 1, 'C', 'T', k.HT, 0.0f, k.DT, k.BT, k.DT, k.BT, k.DL, 0.0f, k.SLOPE);
    column_properties(*s, 1);
    const ColumnProps& p = s->colp;

    // E is EC times 144, the same scaling the store's stiffnesses use; EC = 3000 gives 432000.
    const double E = 144.0 * s->EC;
    const double I = k.BT * std::pow(k.DT, 3) / 12.0;
    // A prismatic member with its far end fixed: 4EI/H at either end, with carry-overs of exactly
    // 1/2.
    const double KT = 4.0 * E * I / k.HT;
    // For SLOPE = 0.25: sec = 1.0308, HV = 22.5 / 1.0308 = 21.83 and HX = 5.457.
    const double sec = std::sqrt(1.0 + k.SLOPE * k.SLOPE);
    const double HV = k.HT / sec;
    const double HX = HV * k.SLOPE;
    const double sn = HX / k.HT;  // sine of the batter
    // Weight per unit length is 0.15 times the section area DT * BT.
    const double w = 0.15 * k.DT * k.BT;
    expect_rel(p.KT[1], KT, 1e-6, "KT");
    expect_rel(p.KB[1], KT, 1e-6, "KB");
    EXPECT_EQ(p.COTB[1], 0.5f);
    EXPECT_EQ(p.COBT[1], 0.5f);
    // UFMT is 6EI/(HT * HV); it reduces to 6EI/H^2 only when the slope is zero, since then HV =
    // HT.
    expect_rel(p.UFMT[1], 1.5 * KT / HV, 1e-6, "UFMT = 6EI/H^2");
    expect_rel(p.UFMB[1], 1.5 * KT / HV, 1e-6, "UFMB");
    // KL has no E in it. It is 36 I / HT^3 with I = DT BT^3 / 12 about the other axis, which
    // matches the round case.
    expect_rel(p.KL[1], 3.0 * k.DT * std::pow(k.BT, 3) / std::pow(k.HT, 3), 1e-6, "KL");
    expect_rel(p.FLU[1], k.HT - k.DL, 1e-7, "FLU");
    // Only the length HT - DL is weighed; the top DL carries no column weight.
    expect_rel(p.WCOL[1], w * (k.HT - k.DL), 1e-6, "WCOL");
    expect_rel(p.SEC[1], sec, 1e-7, "SEC");
    expect_rel(p.COS[1], 1.0 / sec, 1e-7, "COS");
    expect_rel(p.HV[1], HV, 1e-6, "HV");
    EXPECT_NEAR(p.HX[1], HX, 1e-5);
    // Transverse component of the weight: fixed-end moments w sin L^2/12.
    EXPECT_NEAR(p.FEMT[1], sn * w * k.HT * k.HT / 12.0, 1e-5 * std::max(1.0, w * k.HT * k.HT));
    // The end moments are exactly antisymmetric, so the comparison is EXPECT_EQ rather than a
    // tolerance.
    EXPECT_EQ(p.FEMB[1], -p.FEMT[1]);
    // The arm is the sine of the batter times half the weighed length.
    EXPECT_NEAR(p.ARMW[1], sn * (k.HT - k.DL) / 2.0, 1e-6 * k.HT);
    // A plumb column must give these values exactly, not just within tolerance.
    if (k.SLOPE == 0.0f) {
      EXPECT_EQ(p.SEC[1], 1.0f);
      EXPECT_EQ(p.COS[1], 1.0f);
      EXPECT_EQ(p.HX[1], 0.0f);
      EXPECT_EQ(p.FEMT[1], 0.0f);
      EXPECT_EQ(p.ARMW[1], 0.0f);
    }
  }
}

TEST(ColumnProperties, RoundSolidAndHollowMatchClosedForms) {
  // An inner diameter of 0 is a solid section and 1.5 a hollow one, both with an outer diameter of
  // 3.
  for (float inner : {0.0f, 1.5f}) {
    auto s = make_bent(1, 0);
    set_column(*s, 1, 'C', 'R', 20.0f, 0.0f, 3.0f, inner, 3.0f, inner, 2.0f);
    column_properties(*s, 1);
    const ColumnProps& p = s->colp;
    const double I = kPi * (std::pow(3.0, 4) - std::pow(inner, 4)) / 64.0;
    const double E = 144.0 * s->EC;
    SCOPED_TRACE(inner);
    expect_rel(p.KT[1], 4.0 * E * I / 20.0, 1e-6, "KT");
    expect_rel(p.KB[1], 4.0 * E * I / 20.0, 1e-6, "KB");
    expect_rel(p.KL[1], 3.0 * 12.0 * I / std::pow(20.0, 3), 1e-6, "KL");
    // Area pi (9 - inner^2) / 4 times the weighed length 20 - 2 = 18.
    expect_rel(p.WCOL[1], 0.15 * kPi * (9.0 - inner * inner) / 4.0 * 18.0, 1e-6, "WCOL");
    // The slope is zero here, so HV = HT = 20 and the reported KT can be reused.
    expect_rel(p.UFMT[1], 1.5 * p.KT[1] / 20.0, 1e-6, "UFMT");
  }
}

// Variable column: dimensions linear from (DT, BT) at DL to (DB, BB) at HT,
// extrapolated above DL, rigid from the cap centre line down to A.
struct ColumnRef {
  // x runs down from the cap centre line; b and d equal (BT, DT) at x = DL and (BB, DB) at x = HT.
  double HT, A, DT, BT, DB, BB, DL, E;
  double b(double x) const { return BT + (BB - BT) * (x - DL) / (HT - DL); }
  double d(double x) const { return DT + (DB - DT) * (x - DL) / (HT - DL); }
  // Flexibility 1/(EI), with I = b d^3 / 12.
  double flex(double x) const { return 12.0 / (E * b(x) * std::pow(d(x), 3)); }
  // Builds the 2x2 flexibility matrix of end rotations over the flexible length A..HT only, so the
  // zone above A is rigid, and inverts it. The carry-overs are the ratios of the off-diagonal term
  // to the diagonal term of the far end.
  void stiffness(double& KT, double& KB, double& COTB, double& COBT) const {
    // (HT - x) / HT is the moment at x from a unit top moment on a simple beam; x / HT is the same
    // for a unit bottom moment.
    const double fTT = simpson([&](double x) { return std::pow((HT - x) / HT, 2) * flex(x); }, A, HT);
    const double fBB = simpson([&](double x) { return std::pow(x / HT, 2) * flex(x); }, A, HT);
    const double fTB = simpson([&](double x) { return x * (HT - x) / (HT * HT) * flex(x); }, A, HT);
    const double det = fTT * fBB - fTB * fTB;
    KT = fBB / det;
    KB = fTT / det;
    COTB = fTB / fBB;
    COBT = fTB / fTT;
  }
  double KL() const {
    // For a prismatic column with A = 0 the integral is HT^3 / (3 BT^3 DT), so this reduces to 3
    // DT BT^3 / HT^3, the closed form used for prismatic columns.
    return 1.0 / simpson([&](double x) { return x * x / (std::pow(b(x), 3) * d(x)); }, A, HT);
  }
  double volume() const {
    // Integrated over DL..HT, matching the weighed length of WCOL.
    return simpson([&](double x) { return b(x) * d(x); }, DL, HT);
  }
  double centroid_from_bottom() const {
    // The centroid is measured up from the bottom, giving the weight arm ARMW.
    return simpson([&](double x) { return b(x) * d(x) * (HT - x); }, DL, HT) / volume();
  }
};

TEST(ColumnProperties, VariableColumnAgainstNumericalIntegration) {
  struct Case {
    float HT, A, DT, BT, DB, BB, DL;
  };
  const Case cases[] = {
      {24.0f, 2.5f, 3.0f, 2.5f, 4.0f, 3.0f, 2.0f},   // widening downwards, rigid zone below DL
      {20.0f, 1.0f, 4.0f, 3.0f, 3.0f, 3.0f, 1.5f},   // narrowing, rigid zone above DL
      {18.0f, 0.0f, 3.0f, 3.0f, 3.0f, 3.0f, 0.0f},   // constant: prismatic
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "HT=" << k.HT << " A=" << k.A);
    auto s = make_bent(1, 0);
    set_column(*s, 1, 'V', 'T', k.HT, k.A, k.DT, k.BT, k.DB, k.BB, k.DL, 0.0f, 0.2f);
    column_properties(*s, 1);
    const ColumnProps& p = s->colp;
    const ColumnRef ref{k.HT, k.A, k.DT, k.BT, k.DB, k.BB, k.DL, 144.0 * s->EC};
    double KT, KB, COTB, COBT;
    ref.stiffness(KT, KB, COTB, COBT);
    expect_rel(p.KT[1], KT, 2e-5, "KT");
    expect_rel(p.KB[1], KB, 2e-5, "KB");
    EXPECT_NEAR(p.COTB[1], COTB, 2e-5);
    EXPECT_NEAR(p.COBT[1], COBT, 2e-5);
    expect_rel(p.KL[1], ref.KL(), 2e-5, "KL");
    expect_rel(p.WCOL[1], 0.15 * ref.volume(), 1e-5, "WCOL");
    // Sine of the batter for slope 0.2: 0.2 / sqrt(1 + 0.04) = 0.1961.
    const double sn = 0.2 / std::sqrt(1.04);
    expect_rel(p.ARMW[1], sn * ref.centroid_from_bottom(), 1e-5, "ARMW");
    const double HV = k.HT / std::sqrt(1.04);
    // For a prismatic column, (4 + 0.5 * 4) EI / H / HV gives 6EI/(H HV), the same value as in the
    // first test.
    expect_rel(p.UFMT[1], (KT + COBT * KB) / HV, 2e-5, "UFMT");
    expect_rel(p.UFMB[1], (KB + COTB * KT) / HV, 2e-5, "UFMB");
  }
}

// Fixed-end moments of the transverse component of the column weight: the
// simple-beam end rotations over the flexible length (rigid top zone) under
// the weight of the column, dimensions extrapolated up to the cap centre
// line, turned into end moments by the member stiffness.
TEST(ColumnProperties, VariableColumnWeightFixedEndMoments) {
  struct Case {
    float HT, A, DT, BT, DB, BB, DL;
    double tol;  // constant sections are exact; a taper adds the trapezoid error of the moments
  };
  const Case cases[] = {
      {20.0f, 0.0f, 3.0f, 2.5f, 3.0f, 2.5f, 1.5f, 2e-5},  // constant, no rigid zone
      {20.0f, 2.0f, 3.0f, 2.5f, 3.0f, 2.5f, 1.5f, 2e-5},  // constant, rigid top zone
      {24.0f, 0.0f, 3.0f, 2.5f, 4.0f, 3.0f, 0.0f, 1e-3},
      {24.0f, 2.5f, 3.0f, 2.5f, 4.0f, 3.0f, 2.0f, 1e-3},
      {20.0f, 0.0f, 2.0f, 2.0f, 4.0f, 4.0f, 0.0f, 1e-3},  // strong taper
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "A=" << k.A << " DB=" << k.DB);
    auto s = make_bent(1, 0);
    set_column(*s, 1, 'V', 'T', k.HT, k.A, k.DT, k.BT, k.DB, k.BB, k.DL, 0.0f, 0.25f);
    column_properties(*s, 1);
    const ColumnProps& p = s->colp;
    const ColumnRef ref{k.HT, k.A, k.DT, k.BT, k.DB, k.BB, k.DL, 144.0 * s->EC};
    double KT, KB, COTB, COBT;
    ref.stiffness(KT, KB, COTB, COBT);
    const double H = k.HT;
    auto q = [&](double x) { return 0.15 * ref.b(x) * ref.d(x); };
    // The top reaction of the simple beam under q over the full height 0..H.
    const double RT = simpson([&](double x) { return q(x) * (H - x) / H; }, 0.0, H);
    // The simple-beam moment at x: the reaction's moment less the load above x, with an inner
    // Simpson rule of 200 intervals.
    auto M0 = [&](double x) { return RT * x - simpson([&](double u) { return q(u) * (x - u); }, 0.0, x, 200); };
    // The simple-beam end rotations are integrated over the flexible length only, A..H.
    const double ta = simpson([&](double x) { return M0(x) * (H - x) / H * ref.flex(x); }, k.A, H, 400);
    const double tb = simpson([&](double x) { return M0(x) * x / H * ref.flex(x); }, k.A, H, 400);
    const double sn = 0.25 / std::sqrt(1.0625);
    // The end moments that cancel those rotations come from the stiffness matrix; sn keeps only
    // the transverse component of the weight. Here sn = 0.25 / sqrt(1.0625) = 0.2425.
    expect_rel(p.FEMT[1], sn * (KT * ta - COTB * KT * tb), k.tol, "FEMT");
    expect_rel(p.FEMB[1], sn * (COBT * KB * ta - KB * tb), k.tol, "FEMB");
    if (k.A == 0.0f && k.DB == k.DT) {
      // Prismatic member under a uniform load: q L^2 / 12 at both ends.
      const double w = 0.15 * k.DT * k.BT;
      expect_rel(p.FEMT[1], sn * w * H * H / 12.0, 2e-5, "qL^2/12");
      expect_rel(p.FEMB[1], -sn * w * H * H / 12.0, 2e-5, "-qL^2/12");
    }
  }
}

}  // namespace
}  // namespace bent
