// Section moments, beam and punching shears of a square footing on a square
// column, and the section capacities, worked by hand with the textbook
// forms (net pressure times cantilever, cracked section with k from rho n,
// rectangular stress block).
#include <gtest/gtest.h>

#include <cmath>

#include "footing/reinforcement.hpp"
#include "footing/soil_pressure.hpp"
#include "footing_fixture.hpp"

namespace bent {
namespace {

// 10 x 10 x 2 ft footing, 2 x 2 ft column, no soil on it, 3 in cover:
// d = 24 - 3 - 0.375 = 20.625 in; cantilever L = 4 ft; critical punching
// square b0 = 2 + d/12 = 3.71875 ft.
constexpr double kL = 4.0, kD = 20.625, kB0 = 2.0 + 20.625 / 12.0;

// The footing under one load state: service or factored loads on the
// matching weights.
FootingWork square_footing(const FootingConstants& k, bool factored, float P, float Mx) {
  FootingWork f = testing::footing(testing::spread_record(10.0f, 10.0f, 2.0f), k,
                                   {testing::combo('1', {P, 0, 0, Mx, 0}, {P, 0, 0, Mx, 0})});
  f.current = 1;
  take_loads(f, factored);
  footing_weight(f, factored ? 1.3f : 1.0f);
  EXPECT_EQ(soil_pressure(f, k), kSoilFound);
  spread_sections(f);
  return f;
}

TEST(SpreadSections, ConcentricLoadByHandUnderBothMethods) {
  EXPECT_NEAR(kD, 20.625, 0);
  for (bool factored : {false, true}) {
    SCOPED_TRACE(factored ? "factored loads, weights x 1.3" : "service loads");
    const FootingConstants k = testing::constants(factored, false);
    const float P = factored ? 560.0f : 400.0f;
    const FootingWork f = square_footing(k, factored, P, 0.0f);
    EXPECT_NEAR(f.d, kD, 1e-5);
    // The footing's own weight is carried by the soil under it: the net
    // upward pressure on the cantilevers is P / A.
    const double q = P / 100.0;
    EXPECT_NEAR(f.st.v[kP1], q + (factored ? 1.3 : 1.0) * 0.3, 1e-4);
    EXPECT_NEAR(f.st.v[kMaxMT], q * kL * kL / 2, 1e-3);
    EXPECT_NEAR(f.st.v[kMaxML], q * kL * kL / 2, 1e-3);
    EXPECT_NEAR(f.st.v[kMaxVT], q * (kL - kD / 12), 1e-4);
    EXPECT_NEAR(f.st.v[kMaxVL], q * (kL - kD / 12), 1e-4);
    EXPECT_NEAR(f.st.v[kMaxVP], (P - q * kB0 * kB0) / (4 * kB0), 1e-3);
  }
}

TEST(SpreadSections, OneWayMomentIntegratedOverTheCantilever) {
  // Mx = 200 on the 10 x 10 footing: pressure 4.3 + 0.24 x along B.  The
  // longitudinal moment and shear are the integrals of the net pressure
  // beyond the column face and beyond d from it; the transverse direction
  // sees the mean pressure only.
  const FootingConstants k = testing::constants(false, false);
  const FootingWork f = square_footing(k, false, 400.0f, 200.0f);
  auto net = [](double x) { return 4.3 + 0.24 * x - 0.3; };
  const int n = 20000;
  auto integral = [&](double from, double to, auto g) {
    double h = (to - from) / n, s = 0;
    for (int i = 0; i < n; ++i) s += g(from + (i + 0.5) * h) * h;
    return s;
  };
  const double M = integral(1.0, 5.0, [&](double x) { return net(x) * (x - 1.0); });
  const double V = integral(1.0 + kD / 12, 5.0, net);
  EXPECT_NEAR(f.st.v[kMaxML], M, 1e-3);
  EXPECT_NEAR(f.st.v[kMaxVL], V, 1e-3);
  EXPECT_NEAR(f.st.v[kMaxMT], 4.0 * kL * kL / 2, 1e-3);
  EXPECT_NEAR(f.st.v[kMaxVP], (400 - 4.0 * kB0 * kB0) / (4 * kB0), 1e-3);
}

TEST(SpreadSections, PunchingIsZeroWhenTheCriticalSectionReachesTheEdge) {
  const FootingConstants k = testing::constants(false, false);
  FootingWork f = testing::footing(testing::spread_record(3.5f, 10.0f, 2.0f), k,
                                   {testing::combo('1', {100, 0, 0, 0, 0})});
  f.current = 1;
  take_loads(f, false);
  footing_weight(f, 1.0f);
  ASSERT_EQ(soil_pressure(f, k), kSoilFound);
  spread_sections(f);
  EXPECT_EQ(f.BCR, 3.5f);
  EXPECT_EQ(f.st.v[kMaxVP], 0.0f);
  EXPECT_EQ(f.st.v[kMaxVL], 0.0f);  // d from the face lies beyond the edge
}

TEST(SectionCapacity, CrackedSectionAndStressBlockByHand) {
  // One square inch per foot at d = 20.625 in.
  const double As = 1.0, d = kD, b = 12.0;
  SectionStresses sx;
  sx.FSA = 24.0f;
  sx.FCA = 1.8f;
  sx.VC17 = 0.1f;
  sx.VPC = 0.2f;
  // Service: k = sqrt(2 rho n + (rho n)^2) - rho n, j = 1 - k/3; steel and
  // concrete moments, the smaller governs.
  const double rn = As / (b * d) * 8.0;
  const double kk = std::sqrt(2 * rn + rn * rn) - rn, j = 1 - kk / 3;
  const double Ms = 24.0 * As * j * d / 12, Mc = 0.5 * 1.8 * kk * j * b * d * d / 12;
  const SectionCapacity s = service_capacity(sx, 8.0f, float(d), float(As));
  EXPECT_NEAR(s.MT, std::min(Ms, Mc), 1e-3);
  EXPECT_NEAR(s.VB, 0.1 * 12 * d, 1e-4);
  EXPECT_NEAR(s.VP, 0.2 * 12 * d, 1e-4);
  // Load factor: phi As fy (d - a/2) with a = As fy / (0.85 f'c b), phi fy = FSA.
  sx.FSA = 0.9f * 60.0f;
  const double a = As * 60 / (0.85 * 4 * b);
  const SectionCapacity u = factored_capacity(sx, 60.0f, 4.0f, float(d), float(As));
  EXPECT_NEAR(u.MT, 0.9 * 60 * As * (d - a / 2) / 12, 1e-3);
}

}  // namespace
}  // namespace bent
