// Spread footing sizing over several combinations: growth of the plan and
// the thickness with their bounds, the plan ratio correction, the
// re-evaluation of kept slots at the grown size, investigate mode and the
// factored check of load factor design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "footing/reinforcement.hpp"
#include "footing/soil_pressure.hpp"
#include "footing/spread.hpp"
#include "footing_fixture.hpp"

namespace bent {
namespace {

using testing::combo;
using testing::count_messages;

// Full-contact pressures P1 and P3 of loads (P, MT, VT, ML, VL) on a
// B x D x T footing without soil on it, weights times wf.
struct Closed {
  double P1, P3;
};
Closed closed_form(const float* loads, double B, double D, double T, double wf) {
  const double W = wf * B * D * T * 0.15;
  const double Mx = std::fabs(loads[3] + T * loads[4]), My = std::fabs(loads[1] + T * loads[2]);
  const double q = (loads[0] + W) / (B * D), mx = 6 * Mx / (D * B * B), my = 6 * My / (B * D * D);
  return {q + mx + my, q - mx - my};
}

TEST(SpreadSizing, InvestigateReportsTheOverstressUnchanged) {
  const FootingConstants k = testing::constants(false, false);
  FootingWork f = testing::footing(testing::spread_record(8.0f, 8.0f, 2.0f), k, {combo('2', {400, 0, 0, 0, 0})});
  ASSERT_TRUE(size_spread_footing(f, k));
  EXPECT_EQ(f.B, 8.0f);
  EXPECT_EQ(f.D, 8.0f);
  EXPECT_EQ(f.T, 2.0f);
  // (400 + 64 x 2 x 0.15) / 64 = 6.55 ksf against 5 x 1.25.
  EXPECT_NEAR(f.out.slot[1].state.v[kP1], 6.55f, 1e-4);
  EXPECT_NEAR(pressure_ratio(f.out.slot[1].state, k.ALLSP), 6.55 / 6.25, 1e-5);
}

TEST(SpreadSizing, KeptSlotsAreEvaluatedAgainAtTheGrownSize) {
  for (bool lfd : {false, true}) {
    SCOPED_TRACE(lfd ? "load factor design" : "service load design");
    const FootingConstants k = testing::constants(lfd, true);
    FootingRec r = testing::spread_record(8.0f, 8.0f, 3.0f);
    // The first two fit the 8 x 8 footing; the third makes it grow.
    FootingWork f = testing::footing(r, k,
                                     {combo('1', {200, 40, 2, 150, 5}, {300, 60, 3, 225, 7.5f}),
                                      combo('3', {180, 120, 6, 20, 1}, {250, 170, 9, 30, 1.5f}),
                                      combo('1', {420, 0, 0, 0, 0}, {600, 0, 0, 0, 0})});
    ASSERT_TRUE(size_spread_footing(f, k));
    ASSERT_GT(f.B * f.D, 64.0f);
    // Every slot shows its combination at the final size: service loads for
    // the pressure slots, and in load factor design factored loads on
    // factored weights for the section slots.
    for (int s = 1; s <= 7; ++s) {
      SCOPED_TRACE(::testing::Message() << "slot " << s);
      const FootingCriticalSlot& slot = f.out.slot[s];
      ASSERT_GE(slot.combo, 1);
      const bool factored = lfd && s >= 2 && s <= 6;
      const FootingCombo& c = f.combo[slot.combo];
      const Closed p = closed_form(factored ? c.factored : c.service, f.B, f.D, f.T, factored ? 1.3 : 1.0);
      EXPECT_NEAR(slot.state.v[kP1], p.P1, 1e-3);
      EXPECT_NEAR(slot.state.v[kP3], p.P3, 1e-3);
    }
    // The largest pressure is within the allowable, and the combination
    // that made the footing grow holds slot 1.
    EXPECT_EQ(f.out.slot[1].combo, 3);
    EXPECT_LE(f.out.slot[1].state.v[kP1], k.ALLSP);
    EXPECT_TRUE(f.out.slot[7].combo == 1 || f.out.slot[7].combo == 2);
  }
}

TEST(SpreadSizing, PlanRatioCorrectionGrowsTheOtherSide) {
  const FootingConstants k = testing::constants(false, true);
  // A longitudinal moment asks for a longer B.
  auto size = [&](float RBD) {
    FootingRec r = testing::spread_record(6.0f, 6.0f, 2.0f);
    r.DELT = 0.0f;  // plan only
    r.RBD = RBD;
    r.RDB = 1.5f;
    FootingWork f = testing::footing(r, k, {combo('1', {300, 0, 0, 300, 0})});
    EXPECT_TRUE(size_spread_footing(f, k));
    EXPECT_LE(f.out.slot[1].state.v[kP1], k.ALLSP);
    return f;
  };
  const FootingWork free = size(10.0f);
  EXPECT_GT(free.B, 6.0f);
  EXPECT_EQ(free.D, 6.0f);
  const FootingWork square = size(1.0f);
  EXPECT_GT(square.D, 6.0f);
  EXPECT_LE(square.B / square.D, 1.0f);
  EXPECT_LE(square.D / square.B, 1.5f);
}

TEST(SpreadSizing, SideRatiosThatCannotBeRestored) {
  const FootingConstants k = testing::constants(false, true);
  FootingRec r = testing::spread_record(6.0f, 6.0f, 2.0f);
  r.DELT = 0.0f;
  r.DELD = 0.0f;
  r.RBD = 1.0f;
  FootingWork f = testing::footing(r, k, {combo('1', {300, 0, 0, 300, 0}, {1, 2, 3, 4, 5})});
  EXPECT_FALSE(size_spread_footing(f, k));
  EXPECT_EQ(count_messages(f.out, FootingMsgKind::SideRatios), 1);
  EXPECT_EQ(count_messages(f.out, FootingMsgKind::LoadsAre), 1);
  EXPECT_EQ(count_messages(f.out, FootingMsgKind::Trouble), 0);
  const float loads[10] = {300, 0, 0, 300, 0, 1, 2, 3, 4, 5};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(f.out.loadsAre[i], loads[i]);
}

TEST(SpreadSizing, HundredGrowthStepsInOneEpisode) {
  // A 30 x 6 plan with B/D at most 1: the first episode takes B back by 0.1
  // ft a step and grows D until B/D is 1; with D growing by 0.1 ft that is
  // more than 100 steps, by 0.5 ft it is not.
  const FootingConstants k = testing::constants(false, true);
  for (float DELD : {0.1f, 0.5f}) {
    SCOPED_TRACE(::testing::Message() << "DEL.D " << DELD);
    FootingRec r = testing::spread_record(30.0f, 6.0f, 2.0f);
    r.DELT = 0.0f;
    r.DELB = 0.1f;
    r.DELD = DELD;
    r.RBD = 1.0f;
    r.RDB = 10.0f;
    FootingWork f = testing::footing(r, k, {combo('1', {1200, 0, 0, 0, 0})});
    const bool ok = size_spread_footing(f, k);
    EXPECT_EQ(ok, DELD > 0.2f);
    EXPECT_EQ(count_messages(f.out, FootingMsgKind::Trouble), ok ? 0 : 1);
    if (ok) {
      EXPECT_LE(f.B / f.D, 1.0f);
    }
  }
}

TEST(SpreadSizing, FiftyThicknessIncrements) {
  for (bool lfd : {false, true}) {
    for (float DELT : {0.01f, 0.25f}) {
      SCOPED_TRACE(::testing::Message() << (lfd ? "LFD" : "SLD") << " DEL.T " << DELT);
      const FootingConstants k = testing::constants(lfd, true, 8.0f);
      FootingRec r = testing::spread_record(10.0f, 10.0f, 1.0f);
      r.DELT = DELT;
      FootingWork f = testing::footing(r, k, {combo('3', {500, 0, 0, 0, 0}, {700, 0, 0, 0, 0})});
      const bool ok = size_spread_footing(f, k);
      EXPECT_EQ(ok, DELT > 0.1f);
      if (ok) {
        // After each thickening the combination starts again with its own
        // group factor; the section slots of load factor design carry 1.0.
        EXPECT_EQ(f.out.slot[1].state.v[kGF], 1.25f);
        EXPECT_EQ(f.out.slot[7].state.v[kGF], 1.25f);
        EXPECT_EQ(f.out.slot[2].state.v[kGF], lfd ? 1.0f : 1.25f);
      }
      EXPECT_EQ(count_messages(f.out, FootingMsgKind::Trouble), ok ? 0 : 1);
      EXPECT_GT(f.T, 1.0f);
      if (ok) {
        EXPECT_LE(f.thicknessSteps, 50);
        EXPECT_NEAR(f.T, 1.0f + DELT * f.thicknessSteps, 1e-4);
      } else {
        EXPECT_EQ(f.thicknessSteps, 51);
      }
    }
  }
}

TEST(SpreadSizing, EnlargementEpisodesAreBounded) {
  // The footing's own weight alone is above the allowable soil pressure:
  // no plan is ever large enough.
  const FootingConstants k = testing::constants(false, true, 0.2f);
  FootingRec r = testing::spread_record(6.0f, 6.0f, 2.0f);
  r.DELT = 0.0f;
  FootingWork f = testing::footing(r, k, {combo('1', {100, 0, 0, 0, 0})});
  EXPECT_FALSE(size_spread_footing(f, k));
  EXPECT_EQ(count_messages(f.out, FootingMsgKind::Trouble), 1);
  EXPECT_EQ(count_messages(f.out, FootingMsgKind::LoadsAre), 1);
  EXPECT_TRUE(std::isfinite(f.B) && std::isfinite(f.D));
}

TEST(SpreadSizing, FactoredLoadsMustFindAPressureToo) {
  // Service loads sit well inside the footing; the factored ones put the
  // resultant beyond its edge.
  for (bool design : {false, true}) {
    SCOPED_TRACE(design ? "design" : "investigate");
    const FootingConstants k = testing::constants(true, design);
    FootingRec r = testing::spread_record(8.0f, 8.0f, 2.0f);
    FootingWork f = testing::footing(r, k, {combo('1', {100, 0, 0, 20, 0}, {10, 0, 0, 500, 0})});
    EXPECT_FALSE(size_spread_footing(f, k));
    EXPECT_EQ(count_messages(f.out, FootingMsgKind::Unstable), design ? 0 : 1);
    EXPECT_EQ(count_messages(f.out, FootingMsgKind::Trouble), 1);
    EXPECT_EQ(f.out.msg[f.out.nmsg - 1].kind, FootingMsgKind::LoadsAre);
  }
}

TEST(SpreadSizing, UnstableServiceLoadsInInvestigation) {
  const FootingConstants k = testing::constants(false, false);
  FootingWork f = testing::footing(testing::spread_record(6.0f, 6.0f, 2.0f), k, {combo('1', {100, 0, 0, 400, 0})});
  EXPECT_FALSE(size_spread_footing(f, k));
  ASSERT_EQ(f.out.nmsg, 3);
  EXPECT_EQ(f.out.msg[0].kind, FootingMsgKind::Unstable);
  EXPECT_EQ(f.out.msg[1].kind, FootingMsgKind::Trouble);
  EXPECT_EQ(f.out.msg[2].kind, FootingMsgKind::LoadsAre);
}

}  // namespace
}  // namespace bent
