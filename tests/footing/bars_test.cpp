// Bottom bars: the size and spacing rules at their edges, the required
// steel against the textbook forms (stress block, cracked section), and the
// order of the two layers.
#include <gtest/gtest.h>

#include <cmath>

#include "footing/reinforcement.hpp"
#include "footing_fixture.hpp"
#include "store/bars.hpp"

namespace bent {
namespace {

TEST(BarChoice, SizeAndSpacingRules) {
  struct Case {
    const char* what;
    float As, W;
    int size, count;
    float spacing;
  };
  const Case cases[] = {
      {"one bar of every size: size 11, spacing 0", 0.0001f, 1.0f, 11, 1, 0.0f},
      {"10.19 in rounds down to 10.125", 0.22f, 101.9f / 12.0f, 4, 10, 10.125f},
      {"7.9 in with size 8 is 7.875 < 8: size 9", 7.5f / (79.0f / 12.0f), 79.0f / 12.0f, 9, 8, 9.875f},
      {"fewer bars than one per 18 in: 18-in spaces, spacing unrounded", 0.03f, 130.0f / 12.0f, 4, 7, 130.0f / 7.0f},
      {"nothing fits: size 11 with its own count", 5.0f, 10.0f, 11, 33, 3.625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BarChoice b = choose_bars(c.As, c.W);
    EXPECT_EQ(b.size, c.size);
    EXPECT_EQ(b.count, c.count);
    EXPECT_FLOAT_EQ(b.spacing, c.spacing);
  }
}

// Clear distance between parallel bars: at least 1.5 bar diameters and at
// least 1.5 in.  #11 (1.410 in): 1.5 db = 2.115 in governs, so the centre
// spacing must reach 3.525 in; #4 (0.500 in): the 1.5 in floor governs,
// centres 2.0 in apart.
TEST(BarChoice, MinimumClearSpacing) {
  struct Case {
    int count, size;
    float spacing;
    bool fits;
  };
  const Case cases[] = {
      {33, 11, 3.625f, true},  {40, 11, 3.5f, false}, {96, 11, 0.875f, false}, {110205, 11, 0.0f, false},
      {20, 4, 2.0f, true},     {20, 4, 1.875f, false}, {1, 11, 0.0f, true},    {0, 4, 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " #" << c.size << " @ " << c.spacing);
    EXPECT_EQ(bars_fit(c.count, c.size, c.spacing), c.fits);
  }
}

// --strict band steel of a 10 x 13 ft footing: beta = 1.3, so 2/2.3 =
// 0.8696 of the short-direction bars go in the central 10 ft band.  Twenty
// bars: 17.39, so 18 in the band at 120/18 = 6.667 in, one on each side in
// its 1.5 ft = 18 in.  Twenty-five bars: 21.74, so 22 in the band at 5.455
// in, three outside shared as two on each side at 9 in.  A square plan or a
// single bar is not banded.  No spacing may exceed 18 in: 14 x 20 ft with 15
// bars puts 13 in the 14 ft band (12.35 rounded up) and would leave one bar
// for each 3 ft side, so each side gets two at 18 in.
TEST(BandSteel, TenByThirteenFootFooting) {
  struct Case {
    float B, D;
    int count, inBand, perSide;
    float bandSpacing, sideSpacing;
  };
  const Case cases[] = {
      {13.0f, 10.0f, 20, 18, 1, 120.0f / 18.0f, 18.0f},
      {10.0f, 13.0f, 25, 22, 2, 120.0f / 22.0f, 9.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const BandSteel b = band_steel(c.B, c.D, c.count);
    ASSERT_TRUE(b.banded);
    EXPECT_FLOAT_EQ(b.beta, 1.3f);
    EXPECT_FLOAT_EQ(b.bandWidth, 10.0f);
    EXPECT_EQ(b.inBand, c.inBand);
    EXPECT_EQ(b.perSide, c.perSide);
    EXPECT_NEAR(b.bandSpacing, c.bandSpacing, 1e-4f);
    EXPECT_NEAR(b.sideSpacing, c.sideSpacing, 1e-4f);
  }
  const BandSteel wide = band_steel(20.0f, 14.0f, 15);
  EXPECT_EQ(wide.inBand, 13);
  EXPECT_EQ(wide.perSide, 2);
  EXPECT_FLOAT_EQ(wide.sideSpacing, 18.0f);
  EXPECT_FALSE(band_steel(10.0f, 10.0f, 20).banded);
  EXPECT_FALSE(band_steel(10.0f, 13.0f, 1).banded);
}

// A 10 ft wide footing 2.5 ft thick: TEFF = 30 - 3 = 27 in.
FootingWork slab(const FootingConstants& k) {
  FootingWork f = testing::footing(testing::spread_record(10.0f, 10.0f, 2.5f), k, {});
  EXPECT_NEAR(f.TEFF, 27.0f, 1e-5);
  return f;
}

// Steel of the stress block for the moment M (kip-ft per ft): phi As fy
// (d - a/2) = 12 M with a = As fy / (0.85 f'c b), b = 12, phi = 0.9.
double block_steel(double M, double d) {
  const double b = 12, fy = 60, fc = 4;
  return 0.85 * fc * b * d / fy * (1 - std::sqrt(1 - 2 * 12 * M / (0.85 * 0.9 * fc * b * d * d)));
}

TEST(FootingBars, LoadFactorSteelAndItsMinimum) {
  // 1.2 times the cracking moment of the 30 in slab: fr = 7.5 sqrt(4000) psi,
  // S = 12 x 30^2 / 6 in^3, in kip-ft per ft.
  const double Mcr12 = 1.2 * (7.5 * std::sqrt(4000.0) / 1000) * (12 * 30.0 * 30 / 6) / 12;
  struct Case {
    const char* what;
    float M;
    double (*steel)(double M, double Mcr12, double d);
  };
  const Case cases[] = {
      {"the moment governs", 120.0f, [](double M, double, double d) { return block_steel(M, d); }},
      {"1.2 Mcr governs", 70.0f, [](double, double Mc, double d) { return block_steel(Mc, d); }},
      {"at most 4/3 of the steel the moment needs", 40.0f,
       [](double M, double, double d) { return 4.0 / 3.0 * block_steel(M, d); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FootingConstants k = testing::constants(true, true);
    FootingWork f = slab(k);
    f.sx.VPC = 0.2f;
    FootingBarRow row;
    ASSERT_EQ(design_bars(f, k, c.M, 10.0f, row), BarStatus::Designed);
    // The depth is taken to the centre of the bar chosen.
    EXPECT_NEAR(row.DS, 27.0 - bar_diameter(row.size) / 2, 1e-5);
    const double d = row.DS;
    const double As = c.steel(c.M, Mcr12, d);
    EXPECT_NEAR(row.AS, As, 2e-3 * As);
    // The bars carry at least that; the capacity is of the bars provided.
    const double Ap = bar_area(row.size) * row.count / 10.0;
    EXPECT_GE(Ap, row.AS);
    const double a = Ap * 60 / (0.85 * 4 * 12);
    EXPECT_NEAR(row.MT, 0.9 * 60 * Ap * (d - a / 2) / 12, 1e-3);
    EXPECT_GE(row.MT, c.M);
    EXPECT_EQ(row.FC, 0.0f);  // no concrete stress in the load factor method
  }
}

TEST(FootingBars, ServiceSteelWorksAtTheAllowableStress) {
  const FootingConstants k = testing::constants(false, true);
  FootingWork f = slab(k);
  f.sx.FSA = 24.0f;
  f.sx.FCA = 1.6f;
  FootingBarRow row;
  const double M = 30.0;
  ASSERT_EQ(design_bars(f, k, float(M), 10.0f, row), BarStatus::Designed);
  // Cracked section of the required steel, k from rho n: the steel is at FSA
  // and the concrete at the FC reported.
  const double d = row.DS, b = 12, n = 8;
  const double rn = row.AS / (b * d) * n;
  const double kk = std::sqrt(2 * rn + rn * rn) - rn, j = 1 - kk / 3;
  EXPECT_NEAR(12 * M / (row.AS * j * d), 24.0, 0.01);
  EXPECT_NEAR(2 * 12 * M / (kk * j * b * d * d), row.FC, 0.001);
}

TEST(FootingBars, ClearRowsForNoMomentAndForAMomentBeyondTheSection) {
  const FootingConstants k = testing::constants(true, false);
  FootingWork f = slab(k);
  FootingBarRow row;
  row.count = 9;
  EXPECT_EQ(design_bars(f, k, 0.0f, 10.0f, row), BarStatus::NoMoment);
  EXPECT_EQ(row.count, 0);
  EXPECT_EQ(design_bars(f, k, 5000.0f, 10.0f, row), BarStatus::ExceedsSection);
  EXPECT_EQ(row.count, 0);
  EXPECT_EQ(row.MT, 0.0f);
}

TEST(FootingBars, LayersInOrderOfTheNormalisedMoments) {
  struct Case {
    float MT, GF2, ML, GF5;
    const char* bottom;
  };
  // 12.5 / 1.25 equals 10 / 1: equal moments put the longitudinal bars at the bottom.
  const Case cases[] = {{10.0f, 1.0f, 12.5f, 1.25f, "LONG"}, {10.0f, 1.0f, 12.0f, 1.25f, "TRAN"}, {9.0f, 1.0f, 9.5f, 1.0f, "LONG"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "MT " << c.MT << " ML " << c.ML);
    const FootingConstants k = testing::constants(true, true);
    FootingWork f = slab(k);
    for (int s = 1; s <= 7; ++s) f.out.slot[s].state.v[kGF] = 1.0f;
    f.out.slot[2].state.v[kMaxMT] = c.MT;
    f.out.slot[2].state.v[kGF] = c.GF2;
    f.out.slot[5].state.v[kMaxML] = c.ML;
    f.out.slot[5].state.v[kGF] = c.GF5;
    ASSERT_TRUE(design_reinforcement(f, k));
    EXPECT_EQ(std::string(f.out.bot.label, 4), c.bottom);
    EXPECT_EQ(std::string(f.out.top.label, 4), std::string(c.bottom) == "LONG" ? "TRAN" : "LONG");
    // The second layer lies on the first.
    EXPECT_NEAR(f.out.top.DS, 27.0 - bar_diameter(f.out.bot.size) - bar_diameter(f.out.top.size) / 2, 1e-5);
  }
}

TEST(FootingBars, PressureRatio) {
  FootingLoadState s;
  s.v[kP1] = 7.5f;
  s.v[kGF] = 1.25f;
  EXPECT_FLOAT_EQ(pressure_ratio(s, 5.0f), 1.2f);
  EXPECT_EQ(pressure_ratio(s, 0.0f), 0.0f);
}

}  // namespace
}  // namespace bent
