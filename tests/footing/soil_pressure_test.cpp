// Corner soil pressures against closed forms (full contact: P/A +- M/S;
// one-way beyond the kern: the triangular block 2P / (3 D (B/2 - e))) and,
// for biaxial partial contact, against a no-tension solution on a fine grid.
#include <gtest/gtest.h>

#include "footing/soil_pressure.hpp"
#include "footing_fixture.hpp"
#include "no_tension_reference.hpp"

namespace bent {
namespace {

TEST(CornerPressures, FullContactClosedForms) {
  struct Case {
    float Mx, My;
    float P1, P2, P3, P4;
  };
  // B = 10, D = 8, Ptot = 400: P/A = 5; 6 Mx / (D B^2) = Mx / 133.33; 6 My / (B D^2) = My / 106.67.
  const Case cases[] = {
      {0, 0, 5, 5, 5, 5},                       // concentric
      {400, 0, 8, 2, 2, 8},                     // e = 1 along B, inside the kern
      {0, 400, 8.75f, 8.75f, 1.25f, 1.25f},     // e = 1 along D
      {200, 200, 8.375f, 5.375f, 1.625f, 4.625f},  // both, still all in contact
      {0, 533.3333f, 10, 10, 0, 0},            // on the kern edge along D: P3 = 0 is contact
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Mx " << c.Mx << " My " << c.My);
    const CornerPressures p = corner_pressures(10.0f, 8.0f, 400.0f, c.Mx, c.My);
    EXPECT_EQ(p.status, kSoilFound);
    EXPECT_FALSE(p.partial);
    EXPECT_EQ(p.passes, 1);
    EXPECT_NEAR(p.P1, c.P1, 1e-4);
    EXPECT_NEAR(p.P2, c.P2, 1e-4);
    EXPECT_NEAR(p.P3, c.P3, 1e-4);
    EXPECT_NEAR(p.P4, c.P4, 1e-4);
  }
}

TEST(CornerPressures, OneWayBeyondTheKernIsTriangular) {
  // Along B: e = 3 of B/2 = 5, contact length 3 (B/2 - e) = 6 ft over the
  // width D = 8, peak 2 P / (3 D (B/2 - e)); the plane goes on to
  // peak (1 - B / 6) at the far edge.
  {
    const CornerPressures p = corner_pressures(10.0f, 8.0f, 400.0f, 1200.0f, 0.0f);
    ASSERT_EQ(p.status, kSoilFound);
    EXPECT_TRUE(p.partial);
    const double peak = 2.0 * 400 / (3.0 * 8 * (5 - 3));
    EXPECT_NEAR(p.P1, peak, 0.01);
    EXPECT_NEAR(p.P4, peak, 0.01);
    EXPECT_NEAR(p.P2, peak * (1 - 10.0 / 6.0), 0.01);
    EXPECT_NEAR(p.P3, peak * (1 - 10.0 / 6.0), 0.01);
  }
  // Along D: e = 2.5 of D/2 = 4, width B = 10.
  {
    const CornerPressures p = corner_pressures(10.0f, 8.0f, 400.0f, 0.0f, 1000.0f);
    ASSERT_EQ(p.status, kSoilFound);
    const double peak = 2.0 * 400 / (3.0 * 10 * (4 - 2.5));
    EXPECT_NEAR(p.P1, peak, 0.01);
    EXPECT_NEAR(p.P2, peak, 0.01);
    EXPECT_NEAR(p.P3, peak * (1 - 8.0 / 4.5), 0.01);
  }
}

TEST(CornerPressures, BiaxialPartialContactMatchesTheNoTensionGrid) {
  struct Case {
    float ex, ey;  // eccentricities, ft
  };
  // Zones: a pentagon (one corner lifts), trapezoids (one side lifts) and a
  // triangle at the P1 corner (three corners lift).
  const Case cases[] = {{1.6f, 1.2f}, {3.0f, 0.4f}, {0.5f, 2.5f}, {2.8f, 1.9f}, {3.1f, 2.5f}};
  const float B = 10.0f, D = 8.0f, P = 400.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ex " << c.ex << " ey " << c.ey);
    const CornerPressures p = corner_pressures(B, D, P, P * c.ex, P * c.ey);
    ASSERT_EQ(p.status, kSoilFound);
    EXPECT_TRUE(p.partial);
    const testing::PlanePressure ref = testing::no_tension_pressure(B, D, P, P * c.ex, P * c.ey);
    ASSERT_TRUE(ref.converged);
    const double peak = ref.at(B / 2, D / 2);
    const double tol = 0.001 * peak;
    EXPECT_NEAR(p.P1, peak, tol);
    EXPECT_NEAR(p.P2, ref.at(-B / 2, D / 2), tol);
    EXPECT_NEAR(p.P3, ref.at(-B / 2, -D / 2), tol);
    EXPECT_NEAR(p.P4, ref.at(B / 2, -D / 2), tol);
    EXPECT_LT(p.P3, 0.0f);
  }
}

TEST(CornerPressures, ResultantOnTheEdgeIsNotUnstableBeyondItIs) {
  // B = 5, D = 4, Ptot = 100: the edges are 2.5 and 2.0 ft from the centre.
  EXPECT_NE(corner_pressures(5.0f, 4.0f, 100.0f, 250.0f, 0.0f).status, kSoilUnstable);
  EXPECT_EQ(corner_pressures(5.0f, 4.0f, 100.0f, 250.5f, 0.0f).status, kSoilUnstable);
  EXPECT_NE(corner_pressures(5.0f, 4.0f, 100.0f, 0.0f, 200.0f).status, kSoilUnstable);
  EXPECT_EQ(corner_pressures(5.0f, 4.0f, 100.0f, 0.0f, 200.5f).status, kSoilUnstable);
}

TEST(CornerPressures, NoNetCompressionIsUnstableNotNaN) {
  // Uplift larger than the weight: the whole base would pull.  Without the
  // check the zone lengths divide zero by zero.
  for (float Mx : {0.0f, 5.0f}) {
    const CornerPressures p = corner_pressures(6.0f, 6.0f, -10.0f, Mx, 0.0f);
    EXPECT_EQ(p.status, kSoilUnstable);
    EXPECT_TRUE(std::isfinite(p.P1) && std::isfinite(p.P3));
  }
}

TEST(SoilPressure, BaseMomentsAndFailureByMode) {
  // ML + T VL = 100 + 2 x 50 = 200 at the base of a 10 x 8 x 2 footing whose
  // weight is 10 x 8 x 2 x 0.15 = 24 kips: Ptot 400 for P 376.
  const FootingConstants k = testing::constants(false, false);
  FootingRec r = testing::spread_record(10.0f, 8.0f, 2.0f);
  FootingWork f = testing::footing(r, k, {testing::combo('1', {376.0f, 0.0f, 0.0f, 100.0f, 50.0f})});
  f.current = 1;
  take_loads(f, false);
  footing_weight(f, 1.0f);
  EXPECT_NEAR(f.W, 24.0f, 1e-4);
  EXPECT_EQ(soil_pressure(f, k), kSoilFound);
  EXPECT_NEAR(f.st.v[kP1], 5.0f + 200.0f / 133.3333f, 1e-4);
  EXPECT_NEAR(f.st.v[kP3], 5.0f - 200.0f / 133.3333f, 1e-4);

  // Resultant outside: investigate mode reports it, design mode with plan
  // increments asks for a larger plan silently, without increments reports.
  f.st.v[kVL] = 1000.0f;
  EXPECT_EQ(soil_pressure(f, k), kSoilUnstable);
  EXPECT_EQ(testing::count_messages(f.out, FootingMsgKind::Unstable), 1);

  const FootingConstants kd = testing::constants(false, true);
  FootingWork g = f;
  g.out.nmsg = 0;
  EXPECT_EQ(soil_pressure(g, kd), kSoilEnlarge);
  EXPECT_EQ(g.out.nmsg, 0);
  g.DELB = g.DELD = 0.0f;
  EXPECT_EQ(soil_pressure(g, kd), kSoilUnstable);
  EXPECT_EQ(testing::count_messages(g.out, FootingMsgKind::Unstable), 1);
}

}  // namespace
}  // namespace bent
