// One cap point: which faces are designed from the signs of the moments,
// the fatigue and crack control ratios at service load, the retries at a
// greater depth with their flag, and the bounds on the retries.
#include <gtest/gtest.h>

#include <cmath>

#include "cap/cap_fixture.hpp"
#include "cap/mechanics.hpp"
#include "cap/reference_section.hpp"

namespace bent {
namespace {

using testing::plain_header;
using testing::point;
namespace ref = testing::ref;

constexpr int kTop = 0;
constexpr int kBottom = 1;

// Tension face to the steel centroid of a face design that settled on NBR
// bars (covers 2 in. + #5 stirrup).
float settled_dts(const CapConstants& k, int NBR, int NBMAX) { return 2.625f + steel_centroid(k, NBR, NBMAX); }

// No moment at all: the top face is designed with the minimum steel and no
// concrete stress, the bottom face shows the minimum steel and bars.
TEST(CapPoint, BothMomentsZeroUnderServiceLoad) {
  const CapConstants k = cap_constants(plain_header(), 'S');
  const CapPointResult r = design_point(k, point(0.0f, 0.0f, 0.0f, 0.0f));
  ASSERT_TRUE(r.designed);
  EXPECT_FLOAT_EQ(r.As[kTop], 0.88f);
  EXPECT_EQ(r.NBR[kTop], 1);  // 0.88 / 1.00: one #9
  EXPECT_FLOAT_EQ(r.As[kBottom], 0.88f);
  EXPECT_EQ(r.NBR[kBottom], 2);
  EXPECT_EQ(r.fc, 0.0f);
  EXPECT_EQ(r.FC, 0);
  EXPECT_FLOAT_EQ(r.h, 48.0f);
  EXPECT_EQ(r.flagChar, ' ');
  EXPECT_EQ(r.increments, 0);
}

// The service load method designs from the unfactored group I moments, the
// load factor method from the design moments.  Moments of both signs: the
// face of the smaller moment first, with the minimum bars of the other face
// as compression steel, then the face of the larger one (the bottom face
// on a tie) with the bars just found as compression steel; the tension
// steel of each works at fs on its transformed cracked section.
TEST(CapPoint, FacesFollowTheSignsOfTheMoments) {
  const CapConstants k = cap_constants(plain_header(), 'S');
  struct Case {
    const char* name;
    float M1, M2, M3, M4;  // kip-ft
    int tension;           // face designed last: kTop or kBottom
    bool twoFaces;
  };
  const Case cases[] = {
      {"positive only", 0.0f, 0.0f, 150.0f, 0.0f, kBottom, false},
      {"negative only", 0.0f, 0.0f, 0.0f, -150.0f, kTop, false},
      {"both, negative larger", 0.0f, 0.0f, 120.0f, -250.0f, kTop, true},
      {"both, positive larger", 0.0f, 0.0f, 250.0f, -120.0f, kBottom, true},
      {"both, a tie", 0.0f, 0.0f, 150.0f, -150.0f, kBottom, true},
      {"design moments do not count", 900.0f, -900.0f, 0.0f, -150.0f, kTop, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CapPointResult r = design_point(k, point(c.M1, c.M2, c.M3, c.M4));
    ASSERT_TRUE(r.designed);
    ASSERT_EQ(r.increments, 0);
    const int main = c.tension, other = 1 - main;
    const double Mmain = 12000.0 * std::max(std::fabs(c.M3), std::fabs(c.M4));
    const double Mother = 12000.0 * std::min(std::fabs(c.M3), std::fabs(c.M4));
    const double dts_other = settled_dts(k, r.NBR[other], 6);
    const double dts_main = settled_dts(k, r.NBR[main], 6);
    // The main face: compression steel of the other face.
    const double Asc = c.twoFaces ? r.NBR[other] * 1.0 : 0.88;
    const double dc = c.twoFaces ? dts_other : 2.625 + 0.375;
    const ref::Stresses s = ref::doubly(48.0, 48.0 - dts_main, r.As[main], Asc, dc, 8.0, 15.0, Mmain);
    EXPECT_NEAR(s.fs, 24000.0, 24000.0 * 2e-4);
    EXPECT_NEAR(r.fc, s.fc, s.fc * 2e-4);
    if (c.twoFaces) {
      const ref::Stresses o = ref::doubly(48.0, 48.0 - dts_other, r.As[other], 0.88, 3.0, 8.0, 15.0, Mother);
      EXPECT_NEAR(o.fs, 24000.0, 24000.0 * 2e-4);
    } else {
      EXPECT_FLOAT_EQ(r.As[other], 0.88f);
      EXPECT_EQ(r.NBR[other], 2);
    }
  }
}

// Fatigue and crack control at the service moments of the unfactored group
// I envelope, with the steel stresses of the cracked elastic section
// ((n - 1) As'): the allowable range 23.4 ksi - fmin/3 on one face, 23.4
// ksi + fmin/3 when the factored moments have both signs but the service
// moments one; the crack control allowable Z / (dc A)^(1/3) only for steel
// above 40 ksi.
TEST(CapPoint, FatigueAndCrackControlRatios) {
  struct Case {
    const char* name;
    float FY;  // ksi
    float M1, M2, M3, M4;
  };
  const Case cases[] = {
      {"one face", 60.0f, 0.0f, -400.0f, -100.0f, -300.0f},
      {"one face, 40 ksi steel", 40.0f, 0.0f, -400.0f, -100.0f, -300.0f},
      {"both factored, one service sign", 60.0f, 250.0f, -400.0f, -50.0f, -300.0f},
      {"both signs in service", 60.0f, 250.0f, -400.0f, 80.0f, -300.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CapHeader hd = plain_header();
    hd.FY = c.FY;
    const CapConstants k = cap_constants(hd, 'L');
    const CapPointResult r = design_point(k, point(c.M1, c.M2, c.M3, c.M4));
    ASSERT_TRUE(r.designed);
    ASSERT_EQ(r.increments, 0);
    const double Sa = 12000.0 * std::fabs(c.M3), Sb = 12000.0 * std::fabs(c.M4);
    const double Smin = std::min(Sa, Sb), Smax = std::max(Sa, Sb);
    const int nt = r.NBR[kTop];
    const double DTS = settled_dts(k, nt, 6);
    const double d = 48.0 - DTS;
    const double n = 8.0;
    double fsff = 0.0, fszf = 0.0;
    const bool twoFaces = c.M1 > 0.0f;
    const double Asc = twoFaces ? r.NBR[kBottom] * 1.0 : 0.88;
    const double dc = twoFaces ? settled_dts(k, r.NBR[kBottom], 6) : 3.0;
    // Steel stresses per unit moment.
    const ref::Stresses u = ref::doubly(48.0, d, nt * 1.0, Asc, dc, n, n - 1.0, 1.0);
    const double st = u.fs, sc = n * u.fc * (u.kd - dc) / u.kd;
    const double fsa = 170000.0 / std::cbrt(DTS * (2.0 * DTS * 48.0 / nt));
    if (!twoFaces || c.M3 < 0.0f) {
      const double fmax = st * Smax, fmin = st * Smin;
      fszf = c.FY > 40.0f ? fmax / fsa : 0.0;
      fsff = (fmax - fmin) / (23400.0 + (twoFaces ? fmin / 3.0 : -fmin / 3.0));
    } else {
      // Reversed bending: the bottom bars in tension on the same section.
      const double db = 48.0 - dc;
      const ref::Stresses v = ref::doubly(48.0, db, Asc, nt * 1.0, DTS, n, n - 1.0, 1.0);
      const double st2 = v.fs, sc2 = n * v.fc * (v.kd - DTS) / v.kd;
      const double R1 = (Smin * sc + Smax * st2) / (23400.0 - Smin * sc / 3.0);
      const double R2 = (Smax * sc2 + Smin * st) / (23400.0 - Smax * sc2 / 3.0);
      fsff = std::max(R1, R2);
    }
    EXPECT_NEAR(r.FSFF, fsff, 1e-4 * fsff);
    if (fszf == 0.0) {
      EXPECT_EQ(r.FSFZ, 0.0f);
    } else {
      EXPECT_NEAR(r.FSFZ, fszf, 1e-4 * fszf);
    }
    EXPECT_GT(r.FSFF, 0.0f);
  }
}

// --strict, one face in tension (negative moments).  The service steel
// stress fs = n (d - x) / I x Smax of the cracked section (minimum bars as
// compression steel, n - 1 transformed) against the crack control allowable
// Z / (dc A)^(1/3), A = 2 dc b / NBR, capped at 0.6 fy = 36 ksi.
double strict_crack_ratio(const CapConstants& k, int NBR, int NBMAX, double h, double Smax, double Z) {
  const double DTS = 2.625 + steel_centroid(k, NBR, NBMAX);
  const ref::Stresses u = ref::doubly(48.0, h - DTS, NBR * 1.0, 0.88, 3.0, 8.0, 7.0, 1.0);
  const double fsa = std::min(Z / std::cbrt(DTS * (2.0 * DTS * 48.0 / NBR)), 36000.0);
  return u.fs * Smax / fsa;
}

TEST(CapPointStrict, BarsAddedUntilCrackControlHolds) {
  struct Case {
    const char* name;
    float Z;  // kips/in
    float M4;
    int classicBars, strictBars;
  };
  const Case cases[] = {
      // Z / (dc A)^(1/3) governs: two #9 give 1.233, three 0.724.
      {"crack control adds a bar", 170.0f, -200.0f, 2, 3},
      {"crack control adds a bar, 3 to 4", 170.0f, -300.0f, 3, 4},
      // Z = 230 allows about 44 ksi by the formula: the 0.6 fy cap of 36 ksi governs.
      {"the 0.6 fy cap governs", 230.0f, -350.0f, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CapHeader hd = plain_header();
    hd.Z = c.Z;
    CapConstants k = cap_constants(hd, 'L');
    const CapPoint p = point(0.0f, 1.4f * c.M4, c.M4 / 3.0f, c.M4);
    const CapPointResult classic = design_point(k, p);
    k.strict = true;
    const CapPointResult r = design_point(k, p);
    ASSERT_TRUE(classic.designed && r.designed);
    EXPECT_EQ(classic.NBR[kTop], c.classicBars);
    EXPECT_EQ(r.NBR[kTop], c.strictBars);
    EXPECT_EQ(r.added[kTop], c.strictBars - c.classicBars);
    EXPECT_FLOAT_EQ(r.As[kTop], classic.As[kTop]);  // the strength design's area stays
    EXPECT_EQ(r.increments, 0);
    const double Smax = 12000.0 * std::fabs(c.M4);
    const double ratio = strict_crack_ratio(k, r.NBR[kTop], 6, 48.0, Smax, 1000.0 * c.Z);
    EXPECT_NEAR(r.FSFZ, ratio, 1e-4 * ratio);
    EXPECT_LE(r.FSFZ, 1.0f);
    EXPECT_LE(r.FSFF, 1.0f);
    // Minimal: one bar fewer fails crack control.
    if (c.strictBars > c.classicBars) {
      EXPECT_GT(strict_crack_ratio(k, r.NBR[kTop] - 1, 6, 48.0, Smax, 1000.0 * c.Z), 1.0);
    }
  }
}

// --strict with at most two bars a layer: four #9 (two full layers) still
// leave fs above the allowable, and a fifth bar has no room, so the point
// is designed again 3 in. deeper, where four bars do; the depth flag is S.
TEST(CapPointStrict, AFaceThatCannotHoldTheBarsIsDeepened) {
  CapHeader hd = plain_header();
  hd.MAXTOP = 2;
  CapConstants k = cap_constants(hd, 'L');
  k.strict = true;
  const CapPoint p = point(0.0f, -490.0f, -350.0f / 3.0f, -350.0f);
  const CapPointResult r = design_point(k, p);
  ASSERT_TRUE(r.designed);
  EXPECT_EQ(r.increments, 1);
  EXPECT_FLOAT_EQ(r.h, 51.0f);
  EXPECT_EQ(r.flagChar, 'S');
  EXPECT_EQ(r.NBR[kTop], 4);
  const double Smax = 12000.0 * 350.0;
  EXPECT_GT(strict_crack_ratio(k, 4, 2, 48.0, Smax, 170000.0), 1.0);
  EXPECT_LE(strict_crack_ratio(k, 4, 2, 51.0, Smax, 170000.0), 1.0);
  EXPECT_NEAR(r.FSFZ, strict_crack_ratio(k, 4, 2, 51.0, Smax, 170000.0), 1e-4);
}

// Depth flag: "M" after flexural retries only, "V" after stirrup retries
// only, "B" for stirrup retries after flexural ones.  The depth grows by
// whole increments from the depth of the deck, and one increment less
// would not do.
TEST(CapPoint, RetriesAtAGreaterDepth) {
  struct Case {
    const char* name;
    char method;
    float M3, M4, VL, VR;
    char flag;
  };
  const Case cases[] = {
      {"flexure", 'S', 0.0f, -250.0f, 0.0f, 0.0f, 'M'},
      {"shear on the left", 'S', 0.0f, -20.0f, 300.0f, 0.0f, 'V'},
      {"shear on the right", 'S', 0.0f, -20.0f, 0.0f, 300.0f, 'V'},
      {"flexure, then shear", 'S', 0.0f, -250.0f, 300.0f, 300.0f, 'B'},
      {"load factor flexure", 'L', 0.0f, -1000.0f, 0.0f, 0.0f, 'M'},
      {"load factor shear", 'L', 0.0f, -50.0f, 0.0f, 600.0f, 'V'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CapHeader hd = plain_header();
    hd.DINCR = 2.5f;
    const CapConstants k = cap_constants(hd, c.method);
    auto at = [&](float depth_in) {
      const float M1 = c.method == 'S' ? 0.0f : c.M3, M2 = c.method == 'S' ? 0.0f : c.M4;
      return design_point(k, point(M1, M2, c.M3, c.M4, c.VL, c.VR, 2.0f, depth_in / 12.0f));
    };
    const CapPointResult r = at(24.0f);
    ASSERT_TRUE(r.designed);
    EXPECT_EQ(r.flagChar, c.flag);
    ASSERT_GE(r.increments, 1);
    EXPECT_FLOAT_EQ(r.h, 24.0f + 2.5f * static_cast<float>(r.increments));
    const CapPointResult one_less = at(r.h - 2.5f);
    EXPECT_EQ(one_less.increments, 1);
    EXPECT_FLOAT_EQ(one_less.h, r.h);
    const CapPointResult enough = at(r.h);
    EXPECT_EQ(enough.increments, 0);
    EXPECT_EQ(enough.flagChar, ' ');
    if (c.method == 'S') {
      EXPECT_LE(r.fc, 1600.0f);
    }
  }
}

// The retries are bounded: a shear no depth within 50 increments can take,
// and a depth increment of zero, end the point as not designable.
TEST(CapPoint, RetriesAreBounded) {
  CapHeader hd = plain_header();
  const CapConstants k = cap_constants(hd, 'L');
  const CapPointResult r = design_point(k, point(0.0f, -50.0f, 0.0f, -40.0f, 5000.0f, 0.0f, 2.0f, 2.0f));
  EXPECT_FALSE(r.designed);
  EXPECT_EQ(r.failure, CapFailure::DepthLimit);
  EXPECT_EQ(r.increments, kMaxDepthIncrements);
  EXPECT_FLOAT_EQ(r.h, 24.0f + 3.0f * kMaxDepthIncrements);
  EXPECT_EQ(r.flagChar, 'V');

  hd.DINCR = 0.0f;
  const CapConstants k0 = cap_constants(hd, 'S');
  const CapPointResult z = design_point(k0, point(0.0f, 0.0f, 0.0f, -400.0f, 0.0f, 0.0f, 2.0f, 2.0f));
  EXPECT_FALSE(z.designed);
  EXPECT_EQ(z.failure, CapFailure::NoIncrement);
  EXPECT_EQ(z.increments, 0);
  EXPECT_FLOAT_EQ(z.h, 24.0f);
}

// A moment beyond any reinforcement index of the load factor section ends
// the point at once, without retries.
TEST(CapPoint, MomentBeyondTheSection) {
  const CapConstants k = cap_constants(plain_header(), 'L');
  const CapPointResult r = design_point(k, point(0.0f, -20000.0f, 0.0f, -15000.0f));
  EXPECT_FALSE(r.designed);
  EXPECT_EQ(r.failure, CapFailure::Section);
  EXPECT_EQ(r.increments, 0);
}

}  // namespace
}  // namespace bent
