// Flexural design of one cap face against the textbook: the transformed
// cracked section of working stress design and the rectangular stress block
// of strength design, with and without compression steel; bar counts and
// layers; the cracked-section unit stresses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cap/cap_fixture.hpp"
#include "cap/mechanics.hpp"
#include "cap/reference_section.hpp"

namespace bent {
namespace {

using testing::bottom_face;
using testing::plain_header;
namespace ref = testing::ref;

CapConstants service() { return cap_constants(plain_header(), 'S'); }
CapConstants factored() { return cap_constants(plain_header(), 'L'); }

TEST(CapBars, CountIsTheLeastWholeNumberNotBelowTheRatio) {
  struct Case {
    float As, Ab;
    int bars;
  };
  const Case cases[] = {{4.0f, 1.0f, 4}, {4.003f, 1.0f, 5}, {0.0f, 1.0f, 0},    {0.88f, 1.0f, 1},
                        {9.0f, 2.25f, 4}, {9.01f, 2.25f, 5}, {12.0f, 4.0f, 3}, {1.0e12f, 1.0f, 1000000000}};
  for (const auto& c : cases) EXPECT_EQ(bar_count(c.As, c.Ab), c.bars) << c.As << " / " << c.Ab;
}

// With a minimum bar of the main size the centroid rule is the centroid of
// a full outer layer and a second layer in contact with it.
TEST(CapBars, SecondLayerCentroid) {
  CapHeader h = plain_header();
  h.MINSZ = 9;
  const CapConstants k = cap_constants(h, 'L');
  const double Dm = 1.128;
  for (int nbr = 1; nbr <= 12; ++nbr) {
    const int outer = std::min(nbr, 6), inner = nbr - outer;
    const double expect = (outer * Dm / 2.0 + inner * 1.5 * Dm) / nbr;
    EXPECT_NEAR(steel_centroid(k, nbr, 6), expect, 1e-6) << nbr;
  }
  // Kept as used: half the diameter of the minimum bar (#6 here, 0.375 in.)
  // stands in both layers.  Nine #9 bars, six a layer: 1.128 - 0.375 x 3/9.
  const CapConstants k6 = factored();
  EXPECT_FLOAT_EQ(steel_centroid(k6, 4, 6), 0.375f);
  EXPECT_NEAR(steel_centroid(k6, 9, 6), 1.128 - 0.375 * 3.0 / 9.0, 1e-6);
}

struct ServiceCase {
  float b, h, M;        // in., in., lb-in
  float Asc, dc;        // compression steel
};

// The tension steel found works at fs and the concrete stress is that of
// the transformed cracked section; the neutral axis is the root between 0
// and d of the equilibrium cubic.
TEST(CapServiceFace, SteelAtAllowableStressOnTheCrackedSection) {
  const CapConstants k = service();
  const ServiceCase cases[] = {
      {48.0f, 48.0f, 3.0e6f, 0.0f, 0.0f},  {48.0f, 48.0f, 10.0e6f, 0.0f, 0.0f}, {24.0f, 36.0f, 4.0e6f, 0.0f, 0.0f},
      {36.0f, 60.0f, 12.0e6f, 0.0f, 0.0f}, {48.0f, 48.0f, 10.0e6f, 2.0f, 2.5f}, {24.0f, 30.0f, 3.5e6f, 3.0f, 3.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.b << " x " << c.h << " M " << c.M << " As' " << c.Asc);
    CapSection sec{c.b, c.h, 0.0f, 0.0f};
    FaceDesign f = bottom_face(k, c.M, c.Asc, c.dc);
    design_face_service(k, sec, f);
    ASSERT_EQ(f.status, kDesigned);
    ASSERT_GT(f.As, k.ASMIN);
    const double d = c.h - f.DTS;
    EXPECT_FLOAT_EQ(f.DTS, k.CBOT + steel_centroid(k, f.NBR, 6));
    EXPECT_EQ(f.NBR, static_cast<int>(std::ceil(f.As / 1.0f - 1e-6f)));

    const double n = 8.0, m = 2.0 * n - 1.0;
    const ref::Stresses s = c.Asc == 0.0f ? ref::singly(c.b, d, f.As, n, c.M)
                                          : ref::doubly(c.b, d, f.As, c.Asc, c.dc, n, m, c.M);
    EXPECT_NEAR(s.fs, 24000.0, 24000.0 * 2e-4);
    EXPECT_NEAR(f.fc, s.fc, s.fc * 2e-4);
    EXPECT_EQ(f.FC, static_cast<int>(f.fc + 0.5f));

    // The cubic in the neutral axis depth, solved in closed form.
    const double Ap = m * c.Asc, Mn = c.M * n / 24000.0;
    const auto roots = ref::cubic_roots(c.b / 6.0, -c.b * d / 2.0, -(Ap * (d - c.dc) + Mn), Ap * c.dc * (d - c.dc) + Mn * d);
    int inside = 0;
    for (double x : roots) {
      if (x > 0.0 && x < d) {
        ++inside;
        EXPECT_NEAR(f.x, x, 0.01);
        EXPECT_NEAR(f.x, s.kd, 0.01);
      }
    }
    EXPECT_EQ(inside, 1);
  }
}

// Below the minimum steel the section keeps the minimum steel and reports
// the concrete stress of its cracked section; with no moment, none.
TEST(CapServiceFace, MinimumSteelBranch) {
  const CapConstants k = service();
  ASSERT_FLOAT_EQ(k.ASMIN, 0.88f);
  CapSection sec{48.0f, 48.0f, 0.0f, 0.0f};
  for (float M : {0.0f, 2.0e5f, 4.0e5f}) {
    SCOPED_TRACE(M);
    FaceDesign f = bottom_face(k, M, 0.88f, 3.0f);
    design_face_service(k, sec, f);
    ASSERT_EQ(f.status, kDesigned);
    EXPECT_FLOAT_EQ(f.As, 0.88f);
    EXPECT_EQ(f.NBR, 1);
    const double d = 48.0 - f.DTS;
    const ref::Stresses s = ref::doubly(48.0, d, 0.88, 0.88, 3.0, 8.0, 15.0, M);
    EXPECT_NEAR(f.fc, s.fc, 1e-3 + s.fc * 1e-4);
    EXPECT_LT(s.fs, 24000.0);
    EXPECT_NEAR(f.x, s.kd, 1e-4 * d);
  }
  FaceDesign none = bottom_face(k, 0.0f, 0.88f, 3.0f);
  design_face_service(k, sec, none);
  EXPECT_EQ(none.fc, 0.0f);
  EXPECT_EQ(none.FC, 0);
}

// Two full layers are the most a face holds: a design may end with exactly
// 2 NBMAX bars; one bar more asks for a greater depth.
TEST(CapFaceDesign, TwoFullLayersAreTheLimit) {
  for (char method : {'S', 'L'}) {
    SCOPED_TRACE(method);
    const CapConstants k = cap_constants(plain_header(), method);
    CapSection sec{60.0f, 40.0f, 0.0f, k.fcfy * 60.0f};
    bool saw_full = false, saw_one_more = false;
    for (float M = 2.0e6f; M < 4.0e7f; M = M * 1.002f) {
      FaceDesign f = bottom_face(k, M, 0.88f, 3.0f);
      if (method == 'S') design_face_service(k, sec, f); else design_face_load_factor(k, sec, f);
      if (f.status == kDesigned) {
        EXPECT_LE(f.NBR, 12) << M;
        saw_full = saw_full || f.NBR == 12;
      } else {
        ASSERT_EQ(f.status, kRetryDeeper) << M;
        if (f.NBR == 13) saw_one_more = true;
        break;
      }
    }
    EXPECT_TRUE(saw_full);
    EXPECT_TRUE(saw_one_more);
  }
}

CapSection factored_section(const CapConstants& k, float b, float h) {
  return CapSection{b, h, 50.0f * b / k.fy, k.fcfy * b};
}

// Tension steel only: the steel found develops M = Mu / 0.9 with the
// rectangular stress block, a = As fy / (0.85 f'c b).  The design solves
// w (1 - 0.59 w) = M / (f'c b d^2) for the index w = As fy / (f'c b d),
// where the block gives 1/1.7 = 0.5882 in place of 0.59: a relative
// difference in As of at most 0.003 w.
TEST(CapLoadFactorFace, TensionSteelMatchesTheStressBlock) {
  const CapConstants k = factored();
  struct Case {
    float b, h, M;
  };
  const Case cases[] = {{48.0f, 48.0f, 2.0e7f}, {24.0f, 36.0f, 1.2e7f}, {36.0f, 60.0f, 3.0e7f}, {18.0f, 30.0f, 6.0e6f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.b << " x " << c.h << " M " << c.M);
    const CapSection sec = factored_section(k, c.b, c.h);
    FaceDesign f = bottom_face(k, c.M);
    design_face_load_factor(k, sec, f);
    ASSERT_EQ(f.status, kDesigned);
    const double d = c.h - f.DTS;
    const double As = ref::block_steel(c.b, d, 4000.0, 60000.0, c.M);
    const double tol = 0.003 * As * 60000.0 / (4000.0 * c.b * d);
    EXPECT_NEAR(f.As, As, As * tol);
    EXPECT_NEAR(0.9 * ref::block_strength(c.b, d, 4000.0, 60000.0, f.As), 0.9 * c.M, c.M * tol);
    EXPECT_NEAR(f.rho, As / (c.b * d), tol * As / (c.b * d));
  }
}

// The largest reinforcement index is three quarters of the balanced one
// (crushing strain 0.003, Es 29000 ksi): a moment the section can carry
// only above it asks for a greater depth.
TEST(CapLoadFactorFace, AboveThreeQuartersOfBalancedAsksForDepth) {
  const CapConstants k = factored();
  const float b = 12.0f, h = 24.0f;
  const CapSection sec = factored_section(k, b, h);
  const double rmax = 0.75 * ref::balanced_ratio(4000.0, 60000.0, 29.0e6);
  EXPECT_NEAR(k.RHOMAX, rmax * 60000.0 / 4000.0, 1e-5);
  auto Mmax = [&](double d) { return rmax * 60000.0 * b * d * d * (1.0 - 0.59 * rmax * 60000.0 / 4000.0); };
  const double d_first = h - (k.CBOT + k.Dm);   // first pass: one main bar diameter
  const double d_layer = h - (k.CBOT + k.Dh);   // one layer of bars

  FaceDesign below = bottom_face(k, static_cast<float>(0.98 * Mmax(d_first)));
  design_face_load_factor(k, sec, below);
  EXPECT_EQ(below.status, kDesigned);
  EXPECT_LE(below.NBR, 6);

  FaceDesign above = bottom_face(k, static_cast<float>(1.02 * Mmax(d_layer)));
  design_face_load_factor(k, sec, above);
  EXPECT_EQ(above.status, kRetryDeeper);

  // Far beyond any reinforcement index the face cannot be designed at all.
  FaceDesign hopeless = bottom_face(k, static_cast<float>(5.0 * Mmax(d_layer)));
  design_face_load_factor(k, sec, hopeless);
  EXPECT_EQ(hopeless.status, kNotDesignable);
  EXPECT_EQ(hopeless.failure, CapFailure::Section);
}

// Compression steel: the block, the steel at its strain-compatible stress
// less the concrete it displaces (the parabola with its peak at a strain of
// 0.00165, f'c beyond), and the tension steel that balances them.
TEST(CapLoadFactorFace, CompressionSteelMatchesTheStressBlock) {
  CapHeader hd = plain_header();
  hd.MAXBOT = 20;  // one layer: the depth stays put
  const CapConstants k = cap_constants(hd, 'L');
  auto displaced = [](double dc) {
    return [dc](double c) { return ref::parabola(4000.0, 0.003 * (c - dc) / c, 0.00165); };
  };
  struct Case {
    const char* name;
    float b, h, Asc, dc;
    double eps;  // compression steel strain the moment is chosen for
  };
  const Case cases[] = {
      {"yielding", 18.0f, 30.0f, 3.0f, 2.5f, 0.0023},
      {"elastic, past the peak of the parabola", 24.0f, 30.0f, 6.0f, 3.5f, 0.0019},
      {"elastic, on the rising parabola", 30.0f, 36.0f, 6.0f, 4.0f, 0.0012},
      {"inside the neutral axis", 48.0f, 48.0f, 2.0f, 6.0f, -0.0005},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CapSection sec = factored_section(k, c.b, c.h);
    const double d1 = c.h - (k.CBOT + k.Dh);  // one layer of bars
    const double na = c.dc / (1.0 - c.eps / 0.003);
    const float M = static_cast<float>(
        ref::block_doubly_at(c.b, d1, 4000.0, 60000.0, 29.0e6, c.Asc, c.dc, na, displaced(c.dc)).Mn);
    FaceDesign f = bottom_face(k, M, c.Asc, c.dc);
    design_face_load_factor(k, sec, f);
    ASSERT_EQ(f.status, kDesigned);
    const double d = c.h - f.DTS;
    ASSERT_NEAR(d, d1, 1e-5);
    const ref::Doubly r = ref::block_doubly(c.b, d, 4000.0, 60000.0, 29.0e6, c.Asc, c.dc, M, displaced(c.dc));
    EXPECT_NEAR(r.c, na, 1e-3 * na);
    // The steel stress settles within 100 psi of the strain's.
    EXPECT_NEAR(f.As, r.As, c.Asc * 300.0 / 60000.0);
    EXPECT_NEAR(f.fsc, r.fsc, 300.0);
  }
}

// Compression steel close to the neutral axis: the substituted steel stress
// swings between about 20 and 59 ksi and never settles within 100 psi.  The
// face is still designed, at the stress where the block's depth reproduces
// the steel strain, as the independent stress block solution gives it.
TEST(CapLoadFactorFace, SwingingCompressionSteelStressIsSolved) {
  const CapConstants k = factored();
  auto displaced = [](double c) { return ref::parabola(4000.0, 0.003 * (c - 2.5) / c, 0.00165); };
  for (float M : {9.4e6f, 9.5e6f, 9.6e6f}) {
    FaceDesign f = bottom_face(k, M, 6.0f, 2.5f);
    design_face_load_factor(k, factored_section(k, 24.0f, 24.0f), f);
    ASSERT_EQ(f.status, kDesigned) << M;
    const double d = 24.0 - f.DTS;
    const ref::Doubly r = ref::block_doubly(24.0, d, 4000.0, 60000.0, 29.0e6, 6.0, 2.5, M, displaced);
    EXPECT_NEAR(f.fsc, r.fsc, 300.0) << M;
    EXPECT_NEAR(f.As, r.As, 6.0 * 300.0 / 60000.0 + 0.003 * r.As) << M;
  }
}

// A neutral axis step that is not a number ends the service load design
// rather than looping.
TEST(CapFaceDesign, NeutralAxisIterationIsBounded) {
  const CapConstants ks = service();
  FaceDesign g = bottom_face(ks, 1.0e6f, 0.88f, 3.0f);
  design_face_service(ks, CapSection{std::numeric_limits<float>::infinity(), 48.0f, 0.0f, 0.0f}, g);
  EXPECT_EQ(g.status, kNotDesignable);
  EXPECT_EQ(g.failure, CapFailure::NeutralAxis);
}

// The concrete stress deducted at the compression steel follows the
// parabola of its strain and stays f'c past the peak; it is never negative
// and never more than f'c.
TEST(CapConcreteAtSteel, ParabolaOfTheSteelStrain) {
  const float dc = 3.0f;
  for (float c = 2.0f; c < 30.0f; c = c + 0.25f) {
    const double eps = c <= dc ? 0.0 : 0.003 * (c - dc) / c;
    const float fcs = concrete_stress_at_steel(c, dc, 4000.0f);
    EXPECT_NEAR(fcs, ref::parabola(4000.0, eps, 0.00165), 0.05) << c;
    EXPECT_GE(fcs, 0.0f);
    EXPECT_LE(fcs, 4000.0f);
  }
  // c = 2.5 dc: (c - dc)/(0.55 c) = 1.09, past the peak: f'c, where the
  // parabola without its inner "1 -" gives 4000 (1 - 1.19) = -760 psi.
  EXPECT_FLOAT_EQ(concrete_stress_at_steel(7.5f, 3.0f, 4000.0f), 4000.0f);
  // Half-way to the peak strain: 4000 (1 - 0.5^2) = 3000 psi.
  const float c_half = 3.0f / (1.0f - 0.55f * 0.5f);
  EXPECT_NEAR(concrete_stress_at_steel(c_half, 3.0f, 4000.0f), 3000.0f, 0.05f);
}

// Minimum steel of the load factor method: the larger of the minimum bars
// and the steel that develops 1.2 times the cracking moment (divided by
// 0.9), the latter capped at 4/3 of the steel the moment needs.
TEST(CapLoadFactorFace, MinimumSteelRule) {
  const CapConstants k = factored();
  const float b = 48.0f, h = 48.0f;
  const CapSection sec = factored_section(k, b, h);
  const double Mcr = 7.5 * std::sqrt(4000.0) * b * h * h / 6.0;
  struct Case {
    const char* name;
    float M;
    int rule;  // 0 strength, 1 four thirds, 2 cracking moment, 3 minimum bars
  };
  const Case cases[] = {
      {"strength", static_cast<float>(1.5 * 1.2 * Mcr / 0.9), 0},
      {"cracking moment", static_cast<float>(0.9 * 1.2 * Mcr / 0.9), 2},
      {"four thirds", static_cast<float>(0.5 * 1.2 * Mcr / 0.9), 1},
      {"minimum bars", 2.0e5f, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FaceDesign f = bottom_face(k, c.M);
    design_face_load_factor(k, sec, f);
    ASSERT_EQ(f.status, kDesigned);
    const double d = h - f.DTS;
    const double need = ref::block_steel(b, d, 4000.0, 60000.0, c.M);
    const double crack = ref::block_steel(b, d, 4000.0, 60000.0, 1.2 * Mcr / 0.9);
    const double expect[] = {need, 4.0 / 3.0 * need, crack, 0.88};
    const double As = std::max({need, 0.88, std::min(crack, 4.0 / 3.0 * need)});
    ASSERT_NEAR(As, expect[c.rule], 1e-9);  // the case shows the rule it names
    EXPECT_NEAR(f.As, As, As * 2e-4);
  }
}

// Fewer bars than the minimum number: the face reports the minimum number
// and keeps the area it needs.
TEST(CapLoadFactorFace, BarCountRaisedToTheMinimumNumber) {
  CapHeader hd = plain_header();
  hd.MINSZ = 4;  // four #4: 0.80 sq. in.
  hd.MINNO = 4;
  hd.MAINSZ = 11;  // #11: 1.56 sq. in.
  const CapConstants k = cap_constants(hd, 'L');
  const CapSection sec = factored_section(k, 48.0f, 48.0f);
  FaceDesign f = bottom_face(k, 1.0e5f);
  design_face_load_factor(k, sec, f);
  ASSERT_EQ(f.status, kDesigned);
  EXPECT_EQ(f.NBR, 4);
  const double need = ref::block_steel(48.0, 48.0 - f.DTS, 4000.0, 60000.0, 1.0e5);
  EXPECT_NEAR(f.As, std::max(0.80, 4.0 / 3.0 * need), 1e-4);
  EXPECT_LT(f.As, 1.56f);
}

// Steel stresses per unit moment of the cracked elastic section ((n - 1)
// As' for the compression steel): fs = M / (As j d) without compression
// steel, the transformed section's with it.
TEST(CapCrackedSection, UnitStressesOfTheTransformedSection) {
  const CapConstants k = factored();
  const CapSection sec = factored_section(k, 48.0f, 48.0f);
  const double n = 8.0;
  struct Case {
    float Asc, dc, Ast, dt;
  };
  const Case cases[] = {{0.0f, 3.0f, 6.0f, 4.0f}, {0.88f, 3.0f, 6.0f, 4.0f}, {6.0f, 4.0f, 6.0f, 4.0f}, {3.0f, 3.5f, 12.0f, 5.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Asc);
    const UnitStresses u = cracked_unit_stresses(k, sec, c.Asc, c.dc, c.Ast, c.dt);
    const double d = 48.0 - c.dt;
    const ref::Stresses s = ref::doubly(48.0, d, c.Ast, c.Asc, c.dc, n, n - 1.0, 1.0);
    EXPECT_NEAR(u.tension, s.fs, s.fs * 1e-5);
    EXPECT_NEAR(u.compression, n * s.fc * (s.kd - c.dc) / s.kd, s.fs * 1e-5);
    if (c.Asc == 0.0f) {
      EXPECT_NEAR(u.tension, ref::singly(48.0, d, c.Ast, n, 1.0).fs, s.fs * 1e-5);
    }
  }
}

}  // namespace
}  // namespace bent
