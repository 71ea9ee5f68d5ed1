// The closed-form concrete resultants against the fibre reference: a
// rectangle about either principal axis, a circle, and a rectangle about
// its diagonal, partly compressed, wholly compressed with the far fibre
// below e0, and wholly beyond e0.
#include <gtest/gtest.h>

#include <cmath>

#include "column/concrete.hpp"
#include "column/reference_section.hpp"

namespace bent {
namespace {

using column::Resultant;
using testing::RefForces;
using testing::RefMaterial;

// 4 ksi concrete: f''c = 3.4 ksi, EC = 3644 ksi, e0 = 2 f''c / EC.
RefMaterial material(double fppc = 3.4, double ec = 3644.0) {
  RefMaterial m;
  m.fppc = fppc;
  m.eps0 = 2.0 * fppc / ec;
  m.ecu = 0.003;
  return m;
}

void expect_close(double actual, double expected, double scale, const char* what) {
  EXPECT_NEAR(actual, expected, 1e-4 * std::fabs(scale)) << what;
}

TEST(ConcreteResultant, StressLaw) {
  // Parabola below e0, f''c from e0 up, nothing in tension.
  const float fppc = 3.4f, eps0 = 0.002f;
  EXPECT_FLOAT_EQ(column::concrete_stress(-0.001f, fppc, eps0), 0.0f);
  EXPECT_FLOAT_EQ(column::concrete_stress(0.0f, fppc, eps0), 0.0f);
  EXPECT_FLOAT_EQ(column::concrete_stress(0.001f, fppc, eps0), 3.4f * 0.75f);
  EXPECT_FLOAT_EQ(column::concrete_stress(0.002f, fppc, eps0), 3.4f);
  EXPECT_FLOAT_EQ(column::concrete_stress(0.003f, fppc, eps0), 3.4f);
}

TEST(ConcreteResultant, RectangleAboutEitherAxis) {
  const RefMaterial m = material();
  const float k0 = static_cast<float>(m.eps0 / m.ecu);
  const double B = 20.0, D = 30.0;
  // Depths: partly compressed, the textbook block (c <= h gives
  // f''c b c (1 - k0/3)), whole depth with the far fibre below e0, and
  // beyond e0 (no moment).
  for (double c : {6.0, 13.5, 29.0, 34.0, 45.0, 200.0}) {
    SCOPED_TRACE(c);
    // Axis 1: depth D, width B.
    const Resultant r1 = column::concrete_rectangle(static_cast<float>(c), D, B, m.fppc, k0);
    const RefForces f1 = testing::ref_concrete_rectangle(B, D, 0, 1, c, m);
    expect_close(r1.F, f1.F, f1.F, "force about axis 1");
    expect_close(r1.M, f1.Mx, f1.F * D, "moment about axis 1");
    // Axis 2: depth B, width D.
    const Resultant r2 = column::concrete_rectangle(static_cast<float>(c), B, D, m.fppc, k0);
    const RefForces f2 = testing::ref_concrete_rectangle(B, D, 1, 0, c, m);
    expect_close(r2.F, f2.F, f2.F, "force about axis 2");
    expect_close(r2.M, f2.My, f2.F * B, "moment about axis 2");
    if (c <= D) {
      EXPECT_NEAR(r1.F, m.fppc * B * c * (1.0 - k0 / 3.0), 1e-5 * r1.F);
    }
  }
  // Beyond e0 over the whole depth: exactly f''c b h and no moment.
  const Resultant full = column::concrete_rectangle(200.0f, 30.0f, 20.0f, 3.4f, k0);
  EXPECT_FLOAT_EQ(full.F, 3.4f * 20.0f * 30.0f);
  EXPECT_EQ(full.M, 0.0f);
}

TEST(ConcreteResultant, RectangleWhenE0ExceedsTheUltimateStrain) {
  // A soft concrete (k0 > 1) never reaches f''c: the parabola alone.
  const RefMaterial m = material(3.4, 1500.0);
  const float k0 = static_cast<float>(m.eps0 / m.ecu);
  ASSERT_GT(k0, 1.0f);
  for (double c : {10.0, 30.0, 60.0}) {
    SCOPED_TRACE(c);
    const Resultant r = column::concrete_rectangle(static_cast<float>(c), 30.0f, 20.0f, m.fppc, k0);
    const RefForces f = testing::ref_concrete_rectangle(20, 30, 0, 1, c, m);
    expect_close(r.F, f.F, f.F, "force");
    expect_close(r.M, f.Mx, f.F * 30, "moment");
  }
}

TEST(ConcreteResultant, Circle) {
  const RefMaterial m = material();
  const float k0 = static_cast<float>(m.eps0 / m.ecu);
  const double R = 18.0;
  for (double c : {9.0, 18.0, 30.0, 40.0, 60.0, 500.0}) {
    SCOPED_TRACE(c);
    const Resultant r = column::concrete_circle(static_cast<float>(c), R, m.fppc, k0);
    const RefForces f = testing::ref_concrete_circle(R, 0, 1, c, m);
    expect_close(r.F, f.F, f.F, "force");
    expect_close(r.M, f.Mx, f.F * 2 * R, "moment");
    // The same about any other direction.
    const RefForces g = testing::ref_concrete_circle(R, 1, 1, c, m);
    expect_close(r.M, std::hypot(g.Mx, g.My), f.F * 2 * R, "moment about 45 degrees");
  }
  // Wholly beyond e0: pi f''c r^2 and no moment.
  const Resultant full = column::concrete_circle(500.0f, 18.0f, 3.4f, k0);
  EXPECT_NEAR(full.F, 3.141593 * 3.4 * 18 * 18, 1e-3);
  EXPECT_EQ(full.M, 0.0f);
}

TEST(ConcreteResultant, RectangleAboutItsDiagonal) {
  const RefMaterial m = material();
  const float k0 = static_cast<float>(m.eps0 / m.ecu);
  const double B = 20.0, D = 30.0;
  const double dg = std::sqrt(B * B + D * D), az = B * D / dg;
  // The corner triangle, beyond the diagonal, the far corner below e0, and
  // the whole section beyond e0.
  for (double c : {5.0, 12.0, az, 22.0, 2 * az, 2.2 * az, 60.0, 400.0}) {
    SCOPED_TRACE(c);
    const Resultant r = column::concrete_diagonal(static_cast<float>(c), dg, az, m.fppc, k0);
    const RefForces f = testing::ref_concrete_rectangle(B, D, D / dg, B / dg, c, m);
    expect_close(r.F, f.F, f.F, "force");
    // The moment about the diagonal resolves along the corner-to-centroid
    // line: MX = Mn diag / (2B), MY = Mn diag / (2D).
    expect_close(r.M * dg / (2 * B), f.Mx, f.F * D, "MX");
    expect_close(r.M * dg / (2 * D), f.My, f.F * B, "MY");
  }
}

TEST(ConcreteResultant, ArcsineAsAnAngle) {
  for (float u : {-1.0f, -0.9f, -0.5f, 0.0f, 0.3f, 0.7071f, 0.99f, 1.0f}) {
    const float a = column::angle_of(u, std::sqrt(std::max(0.0f, 1.0f - u * u)));
    EXPECT_NEAR(a, std::asin(static_cast<double>(u)), 2e-6) << u;
  }
}

}  // namespace
}  // namespace bent
