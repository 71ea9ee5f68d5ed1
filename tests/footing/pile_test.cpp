// Pile footing mechanics and sizing: corner and per-pile loads against a
// rigid-cap pile group worked from the pile coordinates, cap section forces
// summed pile by pile, the growth of the spacings and the pile count, the
// squaring of SYM. 3, and the design over several combinations with its
// re-evaluations, restarts and bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "footing/pile.hpp"
#include "footing/pile_pattern.hpp"
#include "footing_fixture.hpp"
#include "pile_reference.hpp"

namespace bent {
namespace {

using testing::combo;
using testing::count_messages;
using testing::Pile;

// A pile cap of the given count and spacings, its plan from the pattern
// (or the record's when larger), ready for loads.
FootingWork cap(const FootingConstants& k, int n, float BP, float DP, float T, std::initializer_list<FootingCombo> c,
                float B0 = 0.0f, float D0 = 0.0f) {
  FootingWork f = testing::footing(testing::pile_record(n, B0, D0, T, BP, DP), k, c);
  f.pile.count = n;
  f.pile.BP = BP;
  f.pile.DP = DP;
  lay_out_pile_cap(f, k);
  return f;
}

// Service loads of combination c with the service weight, pile loads.
void load(FootingWork& f, int c) {
  f.current = c;
  take_loads(f, false);
  footing_weight(f, 1.0f);
  pile_loads(f);
}

// Reference loads of combination `loads` (P, MT, VT, ML, VL) on the piles of
// a cap B x D x T without soil, weights times wf.
std::vector<double> reference(const std::vector<Pile>& piles, const float* loads, double B, double D, double T,
                              double wf = 1.0) {
  const double W = wf * B * D * T * 0.15;
  return testing::pile_group_loads(piles, loads[0] + W, std::fabs(loads[3] + T * loads[4]),
                                   std::fabs(loads[1] + T * loads[2]));
}

// Piles of a pattern as the tests build them: the 4-pile square and the
// 9-pile grid, written out by hand.
std::vector<Pile> four(double BP, double DP) { return {{BP, DP}, {-BP, DP}, {-BP, -DP}, {BP, -DP}}; }
std::vector<Pile> nine(double BP, double DP) {
  std::vector<Pile> p;
  for (double x : {-BP, 0.0, BP}) {
    for (double y : {-DP, 0.0, DP}) p.push_back({x, y});
  }
  return p;
}

// The pile group the program lays out, as the reference takes it.
std::vector<Pile> layout(int n, float BP, float DP) {
  float x[kMaxPatternPiles], y[kMaxPatternPiles];
  const int m = pile_positions(n, BP, DP, x, y);
  std::vector<Pile> p;
  for (int i = 0; i < m; ++i) p.push_back({x[i], y[i]});
  return p;
}

TEST(PileLoads, CornerPilesOfFourAndNinePileGroups) {
  // 9 x 9 x 3 ft cap: W = 36.45 kips.  Base moments 200 + 3 x 15 = 245
  // along B and 120 + 3 x 10 = 150 along D, of either sign.  Four piles at
  // (+-2.5, +-3): 436.45 / 4 +- 245 x 2.5 / 25 +- 150 x 3 / 36, so P1 =
  // 109.1125 + 24.5 + 12.5 = 146.1125 and P3 = 72.1125.
  const FootingConstants k = testing::pile_constants(false, false, 100.0f);
  const float BP = 2.5f, DP = 3.0f;
  for (int n : {4, 9}) {
    for (float sign : {1.0f, -1.0f}) {
      SCOPED_TRACE(::testing::Message() << n << " piles, moments of sign " << sign);
      const FootingCombo c = combo('1', {400, sign * 120, sign * 10, sign * 200, sign * 15});
      FootingWork f = cap(k, n, BP, DP, 3.0f, {c}, 9.0f, 9.0f);
      ASSERT_EQ(f.B, 9.0f);
      load(f, 1);
      const std::vector<Pile> piles = n == 4 ? four(BP, DP) : nine(BP, DP);
      const float positive[5] = {400, 120, 10, 200, 15};
      const std::vector<double> ref = reference(piles, positive, 9, 9, 3);
      const float* v = f.st.v;
      EXPECT_NEAR(v[kP1], testing::load_at(piles, ref, BP, DP), 1e-4);
      EXPECT_NEAR(v[kP2], testing::load_at(piles, ref, -BP, DP), 1e-4);
      EXPECT_NEAR(v[kP3], testing::load_at(piles, ref, -BP, -DP), 1e-4);
      EXPECT_NEAR(v[kP4], testing::load_at(piles, ref, BP, -DP), 1e-4);
      if (n == 4) {
        EXPECT_NEAR(v[kP1], 146.1125, 1e-4);
        EXPECT_NEAR(v[kP3], 72.1125, 1e-4);
      }
      EXPECT_NEAR(v[kP1], *std::max_element(ref.begin(), ref.end()), 1e-4);
      EXPECT_NEAR(v[kP3], *std::min_element(ref.begin(), ref.end()), 1e-4);
    }
  }
}

TEST(PileLoads, EveryPileOfTheKeptLayoutCarriesItsLoad) {
  // The loads kept for drawing the plan, pile by pile, for patterns with
  // one and two rows each way.
  const FootingConstants k = testing::pile_constants(false, false, 500.0f);
  for (int n : {9, 14, 20}) {
    SCOPED_TRACE(::testing::Message() << n << " piles");
    const float BP = 1.5f, DP = 2.0f;
    FootingRec r = testing::pile_record(n, 14.0f, 16.0f, 3.5f, BP, DP);
    const FootingCombo c = combo('3', {900, -300, -20, 500, 30});
    FootingWork f = testing::footing(r, k, {c});
    ASSERT_TRUE(design_pile_footing(f, k));
    const PileFootingResult& p = f.out.pile;
    ASSERT_TRUE(p.laidOut);
    ASSERT_EQ(p.NP, n);
    const std::vector<Pile> piles = layout(n, BP, DP);
    const std::vector<double> ref = reference(piles, c.service, 14, 16, 3.5);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(p.x[i], static_cast<float>(piles[i].x));
      EXPECT_EQ(p.y[i], static_cast<float>(piles[i].y));
      EXPECT_NEAR(p.load[i], ref[i], 1e-3) << "pile at " << p.x[i] << ", " << p.y[i];
    }
  }
}

TEST(PileCapSections, MomentsAndShearsSummedPileByPile) {
  // 16 piles at +-1.25 and +-3.75 ft under a 2 x 2 ft column: both rows lie
  // beyond the column faces, the inner one within d/2 of them.
  const FootingConstants k = testing::pile_constants(false, false, 500.0f);
  const float BP = 1.25f, DP = 1.25f, T = 3.0f;
  const float loads[5] = {800, 150, 10, 240, 12};
  FootingWork f = cap(k, 16, BP, DP, T, {combo('1', {800, 150, 10, 240, 12})});
  load(f, 1);
  pile_cap_sections(f);
  const double B = f.B, D = f.D;
  ASSERT_DOUBLE_EQ(B, 2 * (1.25 + 3.75));
  const std::vector<Pile> piles = layout(16, BP, DP);
  const std::vector<double> ref = reference(piles, loads, B, D, T);
  // d = 12 (3 - 1) - 3 - 0.375 = 20.625 in; the weight 0.45 ksf.
  const double d = 20.625 / 12, wu = 0.45, L = (B - 2) / 2;
  const float* v = f.st.v;
  EXPECT_NEAR(v[kMaxML], testing::face_moment(piles, ref, 1.0, D, wu, L), 1e-3);
  EXPECT_NEAR(v[kMaxVL], testing::face_shear(piles, ref, 1.0, d, D, wu, L - d), 1e-3);
  // Along D: the same sums with x and y exchanged.
  std::vector<Pile> turned;
  for (const Pile& p : piles) turned.push_back({p.y, p.x});
  EXPECT_NEAR(v[kMaxMT], testing::face_moment(turned, ref, 1.0, B, wu, L), 1e-3);
  EXPECT_NEAR(v[kMaxVT], testing::face_shear(turned, ref, 1.0, d, B, wu, L - d), 1e-3);
  // Punching at d/2: the twelve piles of the outer ring lie wholly outside
  // the critical perimeter, the inner four wholly inside.
  double outside = 0;
  for (std::size_t i = 0; i < piles.size(); ++i) {
    if (std::max(std::fabs(piles[i].x), std::fabs(piles[i].y)) > 3.0) outside += ref[i];
  }
  const double bcr = 2 + d;
  EXPECT_NEAR(v[kMaxVP], (outside - wu * (B * D - bcr * bcr)) / (4 * bcr), 1e-3);
}

TEST(PileGrowth, SpacingsGrowTogetherUnderSymmetryOneThenAPileIsAdded) {
  // A failing load state on every step.
  const FootingConstants k = testing::pile_constants(false, true, 10.0f);
  const struct {
    int from;
    float minB, minD, incB, incD;
    int steps;  // steps that widen before the count grows
    float nextB, nextD;
  } cases[] = {
      // 4 piles: 1.25 to 2.5 ft both ways by 0.125; 5 piles start at 1.75.
      {4, 1.25f, 1.25f, 0.125f, 0.125f, 10, 1.75f, 1.75f},
      // 21 piles: BP 2.5 to 5 by 0.125, DP 2.5 to 5 by 0.25: DP passes its
      // maximum first; 22 piles start at 2.5.
      {21, 2.5f, 2.5f, 0.125f, 0.25f, 10, 2.5f, 2.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " piles");
    FootingRec r = testing::pile_record(c.from, 0, 0, 3.0f);
    r.SYM = 1;
    FootingWork f = testing::footing(r, k, {combo('1', {2000, 0, 0, 0, 0})});
    f.pile.count = c.from;
    f.pile.BP = c.minB;
    f.pile.DP = c.minD;
    lay_out_pile_cap(f, k);
    load(f, 1);
    for (int s = 1; s <= c.steps; ++s) {
      ASSERT_TRUE(grow_pile_group(f, k, 10.0f, 0.0f));
      EXPECT_EQ(f.pile.count, c.from);
      EXPECT_FLOAT_EQ(f.pile.BP, c.minB + s * c.incB);
      EXPECT_FLOAT_EQ(f.pile.DP, c.minD + s * c.incD);
    }
    ASSERT_TRUE(grow_pile_group(f, k, 10.0f, 0.0f));
    EXPECT_EQ(f.pile.count, c.from + 1);
    EXPECT_EQ(f.pile.BP, c.nextB);
    EXPECT_EQ(f.pile.DP, c.nextD);
    // The plan follows the new pattern and the loads its pile count.
    const PilePattern& p = pile_pattern(c.from + 1);
    EXPECT_FLOAT_EQ(f.B, 2.0f * (1.25f + c.nextB * p.XB));
    EXPECT_NEAR(f.st.v[kP1], (2000.0 + f.B * f.D * 3.0 * 0.15) / (c.from + 1), 1e-3);
  }
}

TEST(PileGrowth, TheGoverningMomentChoosesTheSpacingThatWidens) {
  // 4 piles, SYM. 0.  A transverse moment (P2 > P4) widens DP to its
  // maximum, then BP; a longitudinal one BP first.
  const FootingConstants k = testing::pile_constants(false, true, 10.0f);
  for (bool transverse : {true, false}) {
    SCOPED_TRACE(transverse ? "transverse" : "longitudinal");
    const FootingCombo c = transverse ? combo('1', {500, 300, 0, 0, 0}) : combo('1', {500, 0, 0, 300, 0});
    FootingWork f = cap(testing::pile_constants(false, true, 10.0f), 4, 1.25f, 1.25f, 3.0f, {c});
    load(f, 1);
    float& first = transverse ? f.pile.DP : f.pile.BP;
    float& second = transverse ? f.pile.BP : f.pile.DP;
    for (int s = 1; s <= 20; ++s) {
      ASSERT_TRUE(grow_pile_group(f, k, 10.0f, 0.0f));
      EXPECT_FLOAT_EQ(first, std::min(2.5f, 1.25f + 0.125f * s)) << s;
      EXPECT_FLOAT_EQ(second, 1.25f + 0.125f * std::max(0, s - 10)) << s;
    }
    ASSERT_TRUE(grow_pile_group(f, k, 10.0f, 0.0f));
    EXPECT_EQ(f.pile.count, 5);
  }
}

TEST(PileGrowth, SymmetryThreeSquaresTheGroup) {
  // The group reaches equally far both ways: outer rows at 3 BP and DP (10
  // to 12 piles), 2 BP and DP (15), 3 BP and 2 DP (18 to 20), equal
  // multiples otherwise.
  const struct {
    int n;
    float BP, DP, sqB, sqD;
  } cases[] = {
      {4, 1.25f, 1.5f, 1.5f, 1.5f},  {9, 3.0f, 2.5f, 3.0f, 3.0f},   {10, 1.25f, 2.5f, 1.25f, 3.75f},
      {11, 1.5f, 5.0f, 5.0f / 3.0f, 5.0f}, {15, 2.5f, 2.5f, 2.5f, 5.0f},   {15, 2.5f, 6.0f, 3.0f, 6.0f},
      {18, 1.25f, 2.5f, 5.0f / 3.0f, 2.5f}, {20, 2.0f, 2.5f, 2.0f, 3.0f},  {13, 1.75f, 2.0f, 2.0f, 2.0f},
  };
  for (const auto& c : cases) {
    PileCapWork p;
    p.count = c.n;
    p.BP = c.BP;
    p.DP = c.DP;
    square_pile_group(p);
    EXPECT_FLOAT_EQ(p.BP, c.sqB) << c.n;
    EXPECT_FLOAT_EQ(p.DP, c.sqD) << c.n;
    const PilePattern& pat = pile_pattern(c.n);
    EXPECT_FLOAT_EQ(p.BP * pat.XB, p.DP * pat.XD) << c.n;
  }
}

// Loads of a combination pass at a layout (reference from the coordinates).
bool passes(const FootingCombo& c, const FootingConstants& k, int n, float BP, float DP, float T) {
  const PilePattern& p = pile_pattern(n);
  const double B = 2 * (k.EDGE + BP * p.XB), D = 2 * (k.EDGE + DP * p.XD);
  const std::vector<double> ref = reference(layout(n, BP, DP), c.service, B, D, T);
  const double GF = group_factor(c.group);
  return *std::max_element(ref.begin(), ref.end()) <= GF * k.PILCAP &&
         *std::min_element(ref.begin(), ref.end()) >= GF * k.PILUPL;
}

TEST(PileSizing, SymmetryOneWidensBothSpacingsJustEnough) {
  // 200 kips and 150 kip-ft on 4 piles of 80 kips under a 4 ft cap: at
  // 1.375 ft the cap is 5.25 ft square, W = 16.54 and P1 = 216.54 / 4 +
  // 150 / 5.5 = 81.4; at 1.5 ft, 218.15 / 4 + 25 = 79.5.
  const FootingConstants k = testing::pile_constants(false, true, 80.0f);
  FootingRec r = testing::pile_record(4, 0, 0, 4.0f);
  r.SYM = 1;
  r.DELT = 0.0f;
  const FootingCombo c = combo('1', {200, 0, 0, 150, 0});
  FootingWork f = testing::footing(r, k, {c});
  ASSERT_TRUE(design_pile_footing(f, k));
  const PileFootingResult& p = f.out.pile;
  EXPECT_EQ(p.NP, 4);
  EXPECT_EQ(p.BP, 1.5f);
  EXPECT_EQ(p.DP, 1.5f);
  EXPECT_EQ(f.B, 5.5f);
  EXPECT_EQ(f.D, 5.5f);
  EXPECT_TRUE(passes(c, k, 4, 1.5f, 1.5f, 4.0f));
  EXPECT_FALSE(passes(c, k, 4, 1.375f, 1.375f, 4.0f));
  EXPECT_NEAR(f.out.slot[1].state.v[kP1], 218.15 / 4 + 25, 1e-4);
  EXPECT_EQ(p.passes, 1);
}

TEST(PileSizing, KeptCombinationsAreEvaluatedAgainAfterMorePiles) {
  // Piles of 80 kips, no uplift allowed, 4 ft cap, SYM. 0.
  //  1: 100 kips and a transverse 200 kip-ft fit 4 piles at DP 1.75.
  //  2: 380 kips concentric need 6 piles (BP 2.5, DP 1.25: 7.5 x 5 cap,
  //     402.5 / 6 = 67.1), where combination 1 pulls its corner piles:
  //     122.5 / 6 - 200 / 7.5 = -6.25.  The group keeps growing (BP to 5,
  //     then DP) until combination 1 passes again: at DP 1.5 the 12.5 x
  //     5.5 cap weighs 41.25, 141.25 / 6 - 200 / 9 = 1.32; at 1.375,
  //     139.4 / 6 - 200 / 8.25 < 0.
  for (bool lfd : {false, true}) {
    SCOPED_TRACE(lfd ? "load factor design" : "service load design");
    const FootingConstants k = testing::pile_constants(lfd, true, 80.0f, 0.0f);
    FootingRec r = testing::pile_record(4, 0, 0, 4.0f);
    r.DELT = 0.0f;
    const FootingCombo c1 = combo('1', {100, 200, 0, 0, 0}, {150, 300, 0, 0, 0});
    const FootingCombo c2 = combo('1', {380, 0, 0, 0, 0}, {550, 0, 0, 0, 0});
    FootingWork f = testing::footing(r, k, {c1, c2});
    ASSERT_TRUE(design_pile_footing(f, k));
    const PileFootingResult& p = f.out.pile;
    EXPECT_EQ(p.NP, 6);
    EXPECT_EQ(p.BP, 5.0f);
    EXPECT_EQ(p.DP, 1.5f);
    EXPECT_TRUE(passes(c1, k, 6, 5.0f, 1.5f, 4.0f));
    EXPECT_TRUE(passes(c2, k, 6, 5.0f, 1.5f, 4.0f));
    EXPECT_FALSE(passes(c1, k, 6, 5.0f, 1.375f, 4.0f));
    EXPECT_TRUE(passes(c2, k, 6, 2.5f, 1.25f, 4.0f));
    EXPECT_FALSE(passes(c1, k, 6, 2.5f, 1.25f, 4.0f));
    // Every slot holds its combination at the final layout: service loads
    // for slots 1 and 7, factored loads on factored weights for the section
    // slots of load factor design.
    EXPECT_EQ(f.out.slot[1].combo, 2);
    EXPECT_EQ(f.out.slot[7].combo, 1);
    const std::vector<Pile> piles = layout(6, 5.0f, 1.5f);
    for (int s = 1; s <= 7; ++s) {
      SCOPED_TRACE(::testing::Message() << "slot " << s);
      const FootingCriticalSlot& slot = f.out.slot[s];
      ASSERT_GE(slot.combo, 1);
      const bool factored = lfd && s >= 2 && s <= 6;
      const FootingCombo& c = f.combo[slot.combo];
      const std::vector<double> ref = reference(piles, factored ? c.factored : c.service, f.B, f.D, 4.0, factored ? 1.3 : 1.0);
      EXPECT_NEAR(slot.state.v[kP1], *std::max_element(ref.begin(), ref.end()), 1e-3);
      EXPECT_NEAR(slot.state.v[kP3], *std::min_element(ref.begin(), ref.end()), 1e-3);
    }
  }
}

TEST(PileSizing, APassThatRaisedPilesAndThicknessStartsAgain) {
  // 300 kips concentric on piles of 40 kips, a 2 ft cap that must thicken.
  // At 2 ft, 8 piles at 2.5 ft carry (300 + 7.5 x 7.5 x 0.3) / 8 = 39.6;
  // the cap the sections need (2.75 ft) makes that 40.4, so 9 piles.  From
  // 6 piles the first pass reaches 9 with a thicker cap: it starts again
  // with 8 piles and 2 ft, reaches 9 again (a rise by one pile), and the
  // third pass, from 9 piles, keeps them.
  const FootingConstants k = testing::pile_constants(false, true, 40.0f, -1000.0f);
  const FootingCombo c = combo('1', {300, 0, 0, 0, 0});
  for (int NP : {6, 8}) {
    SCOPED_TRACE(::testing::Message() << "from " << NP << " piles");
    FootingWork f = testing::footing(testing::pile_record(NP, 0, 0, 2.0f), k, {c});
    ASSERT_TRUE(design_pile_footing(f, k));
    const PileFootingResult& p = f.out.pile;
    const std::vector<int> expected = NP == 6 ? std::vector<int>{6, 8, 9} : std::vector<int>{8, 9};
    ASSERT_EQ(p.passes, static_cast<int>(expected.size()));
    for (int i = 0; i < p.passes; ++i) EXPECT_EQ(p.passFrom[i + 1], expected[i]) << "pass " << i + 1;
    EXPECT_EQ(p.NP, 9);
    EXPECT_EQ(f.T, 2.75f);
    EXPECT_TRUE(passes(c, k, 8, 2.5f, 2.5f, 2.0f));
    EXPECT_FALSE(passes(c, k, 8, 2.5f, 2.5f, 2.75f));
    EXPECT_TRUE(passes(c, k, 9, 2.5f, 2.5f, 2.75f));
    EXPECT_LE(f.thicknessSteps, 50);
  }
}

TEST(PileSizing, UpliftLineWhenTheSmallestPileLoadAddsAPile) {
  // 50 kips and 300 kip-ft on 4 piles under a 4 ft cap, no uplift allowed:
  // with both spacings at their 2.5 ft maximum (7.5 ft square cap, W =
  // 33.75) the far piles carry 83.75 / 4 - 300 / 10 = -9.0625 kips while
  // the near ones are well within 200 kips.
  const FootingConstants k = testing::pile_constants(false, true, 200.0f, 0.0f);
  FootingRec r = testing::pile_record(4, 0, 0, 4.0f);
  r.DELT = 0.0f;
  const FootingCombo c = combo('1', {50, 0, 0, 300, 0});
  FootingWork f = testing::footing(r, k, {c});
  ASSERT_TRUE(design_pile_footing(f, k));
  ASSERT_GE(count_messages(f.out, FootingMsgKind::Uplift), 1);
  const FootingMessage& m = f.out.msg[0];
  EXPECT_EQ(m.kind, FootingMsgKind::Uplift);
  EXPECT_EQ(m.piles, 4);
  EXPECT_NEAR(m.value, -9.0625, 1e-4);
  // Information only: the design went on with more piles until it passed.
  EXPECT_GT(f.out.pile.NP, 4);
  EXPECT_GE(f.out.slot[7].state.v[kP3], 0.0f);
  EXPECT_TRUE(passes(c, k, f.out.pile.NP, f.out.pile.BP, f.out.pile.DP, 4.0f));
}

TEST(PileSizing, InvestigationChangesNothing) {
  const FootingConstants k = testing::pile_constants(true, false, 50.0f, 0.0f);
  FootingRec r = testing::pile_record(2, 9.0f, 10.0f, 2.0f, 3.0f, 3.5f);
  const FootingCombo c = combo('2', {500, 100, 5, 150, 5}, {700, 140, 7, 210, 7});
  FootingWork f = testing::footing(r, k, {c});
  ASSERT_TRUE(design_pile_footing(f, k));
  EXPECT_EQ(f.out.pile.NP, 4);  // a record below 4 piles has 4
  EXPECT_EQ(f.out.pile.BP, 3.0f);
  EXPECT_EQ(f.out.pile.DP, 3.5f);
  EXPECT_EQ(f.B, 9.0f);
  EXPECT_EQ(f.D, 10.0f);
  EXPECT_EQ(f.T, 2.0f);
  EXPECT_EQ(f.out.pile.passes, 1);
  EXPECT_EQ(f.out.nmsg, 0);
  // 527 / 4 + 160 / 12 + 110 / 14 = 152.98 kips against 1.25 x 50.
  const std::vector<double> ref = reference(four(3.0, 3.5), c.service, 9, 10, 2);
  EXPECT_NEAR(f.out.slot[1].state.v[kP1], *std::max_element(ref.begin(), ref.end()), 1e-3);
  EXPECT_GT(f.out.slot[1].state.v[kP1], 1.25f * 50.0f);
}

TEST(PileSizing, BoundsEndTheFootingWithTheirMessage) {
  const FootingCombo heavy = combo('1', {5000, 0, 0, 0, 0}, {7000, 0, 0, 0, 0});
  {
    // 25 piles of 100 kips cannot carry 5000 kips.
    SCOPED_TRACE("more than 25 piles");
    const FootingConstants k = testing::pile_constants(false, true, 100.0f, -1000.0f);
    FootingWork f = testing::footing(testing::pile_record(4, 0, 0, 6.0f), k, {heavy});
    EXPECT_FALSE(design_pile_footing(f, k));
    EXPECT_EQ(f.pile.count, 25);
    ASSERT_EQ(f.out.nmsg, 2);
    EXPECT_EQ(f.out.msg[0].kind, FootingMsgKind::MaxPiles);
    EXPECT_EQ(f.out.msg[1].kind, FootingMsgKind::LoadsAre);
    EXPECT_EQ(f.out.loadsAre[0], 5000.0f);
    EXPECT_EQ(f.out.loadsAre[5], 7000.0f);
  }
  {
    // Investigated at a zero spacing, the group has no section modulus: the
    // footing fails instead of reporting loads that are not numbers.
    SCOPED_TRACE("zero spacing");
    const FootingConstants k = testing::pile_constants(false, false, 100.0f);
    for (float ML : {0.0f, 100.0f}) {
      FootingWork f = testing::footing(testing::pile_record(4, 8, 8, 3.0f, 0.0f, 2.5f), k, {combo('1', {300, 0, 0, ML, 0})});
      EXPECT_FALSE(design_pile_footing(f, k));
      EXPECT_EQ(count_messages(f.out, FootingMsgKind::Trouble), 1);
      EXPECT_FALSE(f.out.pile.laidOut);
    }
  }
  {
    // A record of 30 piles has no pattern.
    SCOPED_TRACE("30 piles in the record");
    const FootingConstants k = testing::pile_constants(false, false, 100.0f);
    FootingWork f = testing::footing(testing::pile_record(30, 20, 20, 4.0f, 2.5f, 2.5f), k, {heavy});
    EXPECT_FALSE(design_pile_footing(f, k));
    EXPECT_EQ(count_messages(f.out, FootingMsgKind::MaxPiles), 1);
    EXPECT_EQ(count_messages(f.out, FootingMsgKind::LoadsAre), 1);
  }
  {
    // Thickening by 0.01 ft cannot reach the cap the sections need within
    // 50 increments; by 0.25 ft it can.
    for (float DELT : {0.01f, 0.25f}) {
      SCOPED_TRACE(::testing::Message() << "DEL.T " << DELT);
      const FootingConstants k = testing::pile_constants(false, true, 60.0f, -1000.0f);
      FootingRec r = testing::pile_record(9, 0, 0, 1.75f);
      r.DELT = DELT;
      FootingWork f = testing::footing(r, k, {combo('1', {400, 0, 0, 0, 0})});
      const bool ok = design_pile_footing(f, k);
      EXPECT_EQ(ok, DELT > 0.1f);
      EXPECT_EQ(count_messages(f.out, FootingMsgKind::Trouble), ok ? 0 : 1);
      if (!ok) {
        EXPECT_EQ(f.thicknessSteps, 51);
      }
    }
  }
  {
    // Spacings allowed to grow to 9000 ft never help an axial overload:
    // the growth steps of the pass run out before the piles do.
    SCOPED_TRACE("growth steps");
    FootingHeader h;
    h.N = 8;
    h.FPC = 4;
    h.FY = 60;
    h.FC = 1.6f;
    h.FS = 24;
    h.RBCLR = 3;
    h.EDGE = 1.25f;
    h.MINPSP = 2.5f;
    h.MAXPSP = 9000.0f;
    h.PDEPTH = 1;
    h.PILCAP = 100;
    h.PILUPL = -1000;
    const FootingConstants k = footing_constants(h, 'S', 'D');
    FootingWork f = testing::footing(testing::pile_record(4, 0, 0, 6.0f), k, {heavy});
    EXPECT_FALSE(design_pile_footing(f, k));
    EXPECT_EQ(count_messages(f.out, FootingMsgKind::Trouble), 1);
    EXPECT_EQ(count_messages(f.out, FootingMsgKind::MaxPiles), 0);
    EXPECT_LT(f.pile.count, 25);
  }
}

}  // namespace
}  // namespace bent
