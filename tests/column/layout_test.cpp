// Bar layouts: the design trials on a circle and on the faces of a tied
// section with their area and spacing limits, and the layout of the bars
// given for investigation.
#include <gtest/gtest.h>

#include <cmath>

#include "column/fixture.hpp"

namespace bent {
namespace {

using column::Section;
using testing::make_section;

TEST(TrialArea, AdmissionLimits) {
  auto sp = make_section(column::kTied, 20.0f, 20.0f);
  Section& s = *sp;
  s.Asmin = 4.0f;
  s.Asmax = 10.0f;
  s.best = 8.0f;
  struct Case {
    int total, size;
    float area;  // 0: not admitted
  };
  const Case cases[] = {
      {10, 6, 4.4f},    // 10 #6
      {12, 5, 0.0f},    // 3.72: below As,min
      {13, 5, 4.03f},   // just above As,min
      {10, 8, 7.9f},    // 10 #8
      {8, 9, 0.0f},     // 8.0: not lighter than the best
      {101, 2, 0.0f},   // more than 100 bars
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(column::trial_area(s, c.total, c.size), c.area, 1e-5f) << c.total << " #" << c.size;
  }
  EXPECT_NEAR(column::trial_area(s, 10, 8), 7.9f, 1e-5f);  // the trial's bar
  EXPECT_EQ(s.dbar, 1.0f);
  EXPECT_EQ(s.abar, 0.79f);
  // A best above As,max (nothing accepted yet) still caps the area at As,max.
  s.best = s.Asmax + 0.01f;
  EXPECT_EQ(column::trial_area(s, 1, 13), 4.0f);
  s.Asmax = 7.995f;
  EXPECT_EQ(column::trial_area(s, 2, 13), 0.0f);  // 8.0 lies between As,max and As,max + 0.01
  s.Asmax = 8.0f;
  EXPECT_EQ(column::trial_area(s, 2, 13), 8.0f);
}

TEST(ClearSpacing, BothRules) {
  // Clear space s - d against smin and against 1.5 d.
  EXPECT_FLOAT_EQ(column::clear_space_margin(4.0f, 1.0f, 2.0f), 1.5f);   // 3 - 1.5
  EXPECT_FLOAT_EQ(column::clear_space_margin(3.0f, 1.0f, 2.5f), -0.5f);  // 2 - 2.5
  EXPECT_FLOAT_EQ(column::clear_space_margin(3.0f, 1.41f, 1.5f), 1.59f - 2.115f);
  EXPECT_GE(column::clear_space_margin(3.5f, 1.0f, 2.5f), 0.0f);
}

TEST(CircleLayout, PitchAgainstClearSpacing) {
  // Core 30 in: bar circle radius (30 - d)/2.
  struct Case {
    int n, size;
    float clsp;
    bool fits;
  };
  const Case cases[] = {
      {30, 8, 2.0f, true},    // #8 on R = 14.5: pitch 3.037, clear 2.037 >= 2.0 and >= 1.5
      {31, 8, 2.0f, false},   // pitch 2.939, clear 1.939 < 2.0 (CL.SP.)
      {25, 11, 1.5f, true},   // #11 on R = 14.295: clear 2.183 >= 1.5 d = 2.115
      {26, 11, 1.5f, false},  // clear 2.045 < 1.5 d although above CL.SP.
  };
  for (const Case& c : cases) {
    auto sp = make_section(column::kCircular, 35.0f, 35.0f);
    Section& s = *sp;
    s.Dc = s.Bc = 30.0f;
    s.clsp = c.clsp;
    const float As = column::lay_out_circle(s, c.n, c.size);
    EXPECT_EQ(As > 0.0f, c.fits) << c.n << " #" << c.size;
  }
}

TEST(CircleLayout, BarPositions) {
  auto sp = make_section(column::kCircular, 36.0f, 36.0f);
  Section& s = *sp;
  s.Dc = s.Bc = 31.0f;
  ASSERT_FLOAT_EQ(column::lay_out_circle(s, 8, 9), 8.0f);
  const float R = (31.0f - 1.128f) / 2.0f;
  // The first bar on the D axis at y = R, then every 45 degrees towards +x.
  EXPECT_NEAR(s.bars.x[0], 0.0f, 1e-6f);
  EXPECT_NEAR(s.bars.y[0], R, 1e-5f);
  EXPECT_NEAR(s.bars.x[1], R * 0.7071068f, 1e-4f);
  EXPECT_NEAR(s.bars.y[2], 0.0f, 1e-4f);
  EXPECT_NEAR(s.bars.x[2], R, 1e-4f);
  EXPECT_NEAR(s.bars.y[4], -R, 1e-4f);
  // Diagonal coordinate of a round section: 0.7071068 (x + y).
  EXPECT_NEAR(s.bars.z[1], 0.7071068f * (s.bars.x[1] + s.bars.y[1]), 1e-5f);
  EXPECT_NEAR(s.bars.phiP0, 0.75f * (8.0f * 60.0f + (s.Ag - 8.0f) * 3.4f), 0.01f);
}

TEST(TiedLayout, BarPositions) {
  auto sp = make_section(column::kTied, 20.0f, 30.0f);
  Section& s = *sp;
  s.Bc = 15.0f;
  s.Dc = 25.0f;
  ASSERT_FLOAT_EQ(column::lay_out_tied(s, 3, 2, 8), 10.0f * 0.79f);
  EXPECT_EQ(s.bars.n, 10);
  // B faces: three bars at y = +-12, x = 7, 0, -7; D faces: two bars at
  // x = +-7, y = 12 - 8 = 4 and -4 (D-face spacing 24 / 3).
  const float xs[10] = {7, 0, -7, 7, 0, -7, 7, 7, -7, -7};
  const float ys[10] = {12, 12, 12, -12, -12, -12, 4, -4, 4, -4};
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(s.bars.x[i], xs[i], 1e-5f) << i;
    EXPECT_NEAR(s.bars.y[i], ys[i], 1e-5f) << i;
    EXPECT_NEAR(s.bars.z[i], (30.0f * xs[i] + 20.0f * ys[i]) / std::sqrt(1300.0f), 1e-4f) << i;
  }
  // One bar per B face, a negative D-face count, or spacing too tight: no trial.
  EXPECT_EQ(column::lay_out_tied(s, 1, 2, 8), 0.0f);
  EXPECT_EQ(column::lay_out_tied(s, 3, -1, 8), 0.0f);
  EXPECT_EQ(column::lay_out_tied(s, 8, 0, 8), 0.0f);  // (15 - 1)/7 = 2: clear 1.0 < 1.5
}

// Investigation: the given bars of the reinforcement record.
struct Given {
  int type, mode, total, size;
  int nb[5], sz[5];
};

std::unique_ptr<Section> given(const Given& g, float B = 20.0f, float D = 24.0f) {
  auto s = make_section(g.type, B, D);
  s->option = 2;
  s->mode = g.mode;
  s->total = g.total;
  s->size = g.size;
  for (int f = 1; f <= 4; ++f) {
    s->nbars[f] = g.nb[f];
    s->sizes[f] = g.sz[f];
    s->cover[f] = 2.0f;
  }
  return s;
}

TEST(GivenBars, TiedModeOneTotals) {
  struct Case {
    int total;
    int NB, ND;  // NB 0: rejected
  };
  const Case cases[] = {{10, 4, 1}, {12, 4, 2}, {4, 2, 0}, {6, 3, 0}, {16, 5, 3}, {11, 0, 0}, {2, 0, 0}, {202, 0, 0}};
  for (const Case& c : cases) {
    auto sp = given({column::kTied, 1, c.total, 8, {}, {}});
    Section& s = *sp;
    const float As = column::lay_out_given_bars(s);
    if (c.NB == 0) {
      EXPECT_EQ(As, 0.0f) << c.total;
      continue;
    }
    EXPECT_FLOAT_EQ(As, c.total * 0.79f) << c.total;
    EXPECT_EQ(s.nbars[1], c.NB);
    EXPECT_EQ(s.nbars[2], c.NB);
    EXPECT_EQ(s.nbars[3], c.ND);
    EXPECT_EQ(s.nbars[4], c.ND);
    EXPECT_EQ(s.bars.n, c.total);
  }
}

TEST(GivenBars, FacesOfModeTwo) {
  // 20 x 24, cover 2 on every face; faces 1 and 2 four #8, faces 3 and 4
  // two #6.
  auto sp = given({column::kTied, 2, 0, 0, {0, 4, 4, 2, 2}, {0, 8, 8, 6, 6}});
  Section& s = *sp;
  ASSERT_FLOAT_EQ(column::lay_out_given_bars(s), 8 * 0.79f + 4 * 0.44f);
  // Face 1 at y = 12 - 2 - 0.5 = 9.5 from x = 10 - 2 - 0.5 = 7.5 in steps of
  // (16 - 1)/3 = 5; face 2 at y = -9.5; face 3 at x = 10 - 2 - 0.375 =
  // 7.625 and face 4 at -7.625, at y = 9.5 - 19/3 and 9.5 - 38/3.
  const float xs[12] = {7.5f, 2.5f, -2.5f, -7.5f, 7.5f, 2.5f, -2.5f, -7.5f, 7.625f, 7.625f, -7.625f, -7.625f};
  const float ys[12] = {9.5f,  9.5f,  9.5f,  9.5f,  -9.5f, -9.5f,
                        -9.5f, -9.5f, 9.5f - 19.0f / 3, 9.5f - 38.0f / 3, 9.5f - 19.0f / 3, 9.5f - 38.0f / 3};
  for (int i = 0; i < 12; ++i) {
    EXPECT_NEAR(s.bars.x[i], xs[i], 1e-5f) << i;
    EXPECT_NEAR(s.bars.y[i], ys[i], 1e-5f) << i;
  }
  EXPECT_EQ(s.size, 6);  // the size of the last face laid out
}

TEST(GivenBars, SizesAndCounts) {
  struct Case {
    Given g;
    float As;  // 0: rejected
  };
  const Case cases[] = {
      // Faces without a size take the section size; 14 and 18 are the two largest bars.
      {{column::kTied, 2, 0, 14, {0, 2, 2, 0, 0}, {0, 0, 0, 0, 0}}, 4 * 2.25f},
      {{column::kTied, 2, 0, 0, {0, 2, 2, 1, 1}, {0, 18, 0, 0, 0}}, 6 * 4.0f},
      // A size below 2 on a face with bars, or no size at all.
      {{column::kTied, 2, 0, 0, {0, 2, 2, 0, 0}, {0, 1, 8, 0, 0}}, 0.0f},
      {{column::kTied, 2, 0, 0, {0, 2, 2, 0, 0}, {0, 0, 0, 0, 0}}, 0.0f},
      // Fewer than two bars on face 1 or 2, more than 200 bars.
      {{column::kTied, 2, 0, 8, {0, 1, 3, 0, 0}, {}}, 0.0f},
      {{column::kTied, 2, 0, 8, {0, 100, 99, 1, 1}, {}}, 0.0f},
      // Mode 1 on a circle: 4 to 200 bars (a design trial stops at 100).
      {{column::kCircular, 1, 8, 9, {}, {}}, 8.0f},
      {{column::kCircular, 1, 150, 5, {}, {}}, 150 * 0.31f},
      {{column::kCircular, 1, 201, 5, {}, {}}, 0.0f},
      {{column::kSpiral, 1, 3, 9, {}, {}}, 0.0f},
      {{column::kCircular, 1, 12, 1, {}, {}}, 0.0f},
  };
  for (const Case& c : cases) {
    auto sp = given(c.g);
    EXPECT_NEAR(column::lay_out_given_bars(*sp), c.As, 1e-5f * std::max(1.0f, c.As))
        << "mode " << c.g.mode << " size " << c.g.size << " faces " << c.g.nb[1] << "," << c.g.nb[2];
  }
}

TEST(GivenBars, CircleRadiusFromTheSmallerDimension) {
  auto sp = given({column::kSpiral, 1, 6, 10, {}, {}}, 30.0f, 26.0f);
  Section& s = *sp;
  ASSERT_GT(column::lay_out_given_bars(s), 0.0f);
  EXPECT_NEAR(s.bars.y[0], 13.0f - 2.0f - 1.27f / 2.0f, 1e-5f);
  EXPECT_NEAR(s.bars.x[0], 0.0f, 1e-6f);
}

}  // namespace
}  // namespace bent
