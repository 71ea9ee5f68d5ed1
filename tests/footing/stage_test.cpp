// The footing stage from its deck to its report lines: the worked lines of
// a footing, the page rule, "same as" and pile footings, the 90-degree
// turn, a failed footing and a deck out of order ending the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "designloads/deck.hpp"
#include "footing/footing.hpp"
#include "footing/footing_work.hpp"
#include "input/deck_fixture.hpp"

namespace bent {
namespace {

struct Load {
  char group;
  const char* llid;
  float PS, MTS, VTS, MLS, VLS;
  float PF = 0, MTF = 0, VTF = 0, MLF = 0, VLF = 0;
};

FootingRec spread(float B, float D, float T, float CB = 2.0f, float CD = 2.0f) {
  FootingRec r;
  r.FTYPE = 'S';
  r.B = B;
  r.D = D;
  r.T = T;
  r.CB = CB;
  r.CD = CD;
  r.DELB = r.DELD = 0.5f;
  r.DELT = 0.25f;
  r.RBD = r.RDB = 2.0f;
  return r;
}

// A problem whose footing deck holds the given footings; service load
// design unless lfd, investigation unless design.
struct Stage {
  std::unique_ptr<Store> s = std::make_unique<Store>();
  Report rep;
  int footings = 0;

  Stage(bool lfd, bool design, int nftg) {
    rep.keep_copy(true);
    s->METHOD = lfd ? 'L' : 'S';
    s->FTGOPT = design ? 'D' : 'I';
    FootingHeader h;
    h.N = 8.0f;
    h.FPC = 4.0f;
    h.FY = 60.0f;
    h.FC = 1.6f;
    h.FS = 24.0f;
    h.nftg = nftg;
    h.SOILWT = 0.11f;
    h.ALLSP = 5.0f;
    h.RBCLR = 3.0f;
    put_footing_header(s->decks.footing, h);
  }
  void add(FootingRec r, const std::vector<Load>& loads) {
    r.nloads = static_cast<int>(loads.size());
    put_footing(s->decks.footing, r);
    if (r.FSAME != 0) return;
    for (const Load& l : loads) {
      ComboTag tag;
      tag.group = l.group;
      for (int i = 0; i < 4 && l.llid[i]; ++i) tag.LLID[i] = l.llid[i];
      FootingSlot v;
      v.PS = l.PS, v.MTS = l.MTS, v.VTS = l.VTS, v.MLS = l.MLS, v.VLS = l.VLS;
      v.PF = l.PF, v.MTF = l.MTF, v.VTF = l.VTF, v.MLF = l.MLF, v.VLF = l.VLF;
      put_footing_load(s->decks.footing, tag, v, ++footings);
    }
  }
  std::vector<std::string> run() {
    design_footings(*s, rep);
    return testing::report_records(rep.stored());
  }
};

int find(const std::vector<std::string>& recs, const std::string& text, int from = 0) {
  for (int i = from; i < static_cast<int>(recs.size()); ++i) {
    if (recs[i].find(text) != std::string::npos) return i;
  }
  return -1;
}

TEST(FootingStage, WorkedFootingLines) {
  // 10 x 10 x 2 ft on a 2 x 2 ft column, 400 kips concentric, investigated
  // by service load design: (400 + 30) / 100 = 4.3 ksf under every corner;
  // net 4 ksf on 4 ft cantilevers: 32 kip-ft/ft at the face, 4 (4 - 1.71875)
  // = 9.125 kips/ft at d = 20.625 in from it; punching (400 - 4 x 3.71875^2)
  // / (4 x 3.71875) = 23.172 kips/ft.
  Stage st(false, false, 1);
  st.add(spread(10, 10, 2), {{'1', "LL1 ", 400, 0, 0, 0, 0}});
  const auto recs = st.run();
  ASSERT_EQ(recs.size(), 15u);
  EXPECT_EQ(recs[0], "1");
  EXPECT_EQ(recs[1], "0" + std::string(55, ' ') + "FOOTING 1 DESIGN LOADS");
  EXPECT_EQ(recs[2], "0F G LLID   WC  ES  C  S       P        MT      VT       ML      VL      P4      P3      P2      P1"
                     "      MTF     VBF     VPF     LOAD");
  const std::string loads = "01 1 LL1   0.0              400.000    0.000   0.000    0.000   0.000"
                            "   4.300   4.300   4.300   4.300  32.000   9.125  23.172  ";
  const char* labels[7] = {"MAX.P1", "MAX.MT", "MAX.VT", "MAX.VP", "MAX.ML", "MAX.VL", "MAX.P3"};
  for (int s = 0; s < 7; ++s) EXPECT_EQ(recs[3 + s], loads + labels[s]);
  EXPECT_EQ(recs[10], "0" + std::string(35, ' ') + "FOOTING 1 ANALYSIS/DESIGN RESULTS");
  EXPECT_EQ(recs[11], "0     FOOTING SIZE             *   BAR REINFORCEMENT STEEL     *         SECTION CAPACITIES         *");
  EXPECT_EQ(recs[12], "0   B       D       T    P1/PA   AS   NO.SIZE  SPAC. PLACEMENT    MT.     VB      VP      DS      FC");
  // 4.3 / 5 = 0.860; equal moments: the longitudinal bars at the bottom.
  EXPECT_EQ(recs[13].substr(0, 30), "010.000  10.000   2.000  0.860");
  EXPECT_EQ(recs[13].substr(52, 10), "  TOP TRAN");
  EXPECT_EQ(recs[14].substr(0, 30), "0" + std::string(29, ' '));
  EXPECT_EQ(recs[14].substr(52, 10), "  BOT.LONG");

  const FootingResult& r = st.s->footing.ftg[1];
  EXPECT_EQ(r.status, FootingStatus::Designed);
  EXPECT_FLOAT_EQ(r.P1PA, 0.86f);
  EXPECT_EQ(std::string(r.bot.label, 4), "LONG");
  EXPECT_GT(r.bot.FC, 0.0f);  // service load design reports the concrete stress
  EXPECT_NEAR(r.slot[4].state.v[kMaxVP], 23.172, 1e-3);
}

TEST(FootingStage, OddFootingsStartAPageSameAsAndPileFootings) {
  Stage st(true, true, 4);
  st.add(spread(10, 10, 2), {{'1', "LL1 ", 300, 10, 1, 20, 2, 420, 14, 1.4f, 28, 2.8f}});
  FootingRec same = spread(10, 10, 2);
  same.FSAME = 1;
  st.add(same, {});
  FootingRec pile = spread(9, 9, 3);
  pile.FTYPE = 'P';
  st.add(pile, {{'1', "LL1 ", 300, 0, 0, 0, 0, 420, 0, 0, 0, 0}});
  st.add(spread(10, 10, 2), {{'3', "LL2 ", 350, 30, 3, 10, 1, 490, 42, 4.2f, 14, 1.4f}});
  const auto recs = st.run();
  const int first = find(recs, "FOOTING 1 DESIGN LOADS");
  ASSERT_GT(first, 0);
  EXPECT_EQ(recs[first - 1], "1");
  EXPECT_GT(find(recs, "FOOTING 2 DESIGN SAME AS FOOTING 1"), first);
  EXPECT_EQ(recs[find(recs, "FOOTING 3 IS A PILE FOOTING")], "0FOOTING 3 IS A PILE FOOTING: PILE FOOTINGS ARE NOT DESIGNED YET");
  // Footing 4 is even: its table follows on the same page.
  const int fourth = find(recs, "FOOTING 4 DESIGN LOADS");
  ASSERT_GT(fourth, 0);
  EXPECT_NE(recs[fourth - 1], "1");
  EXPECT_GT(find(recs, "FOOTING 4 ANALYSIS/DESIGN RESULTS"), fourth);
  // Load factor design: no concrete stress.
  EXPECT_EQ(recs[find(recs, "  TOP ", fourth)].substr(94), "  0.000");
  EXPECT_EQ(recs[find(recs, "  BOT.", fourth)].substr(94), "  0.000");
  const FootingData& d = st.s->footing;
  EXPECT_EQ(d.ftg[2].status, FootingStatus::SameAs);
  EXPECT_EQ(d.ftg[3].status, FootingStatus::PileNotDesigned);
  EXPECT_EQ(d.ftg[4].status, FootingStatus::Designed);
  EXPECT_FALSE(d.errorEnded);
}

TEST(FootingStage, TurnedFootingExchangesDirectionsAndEndsWithTheNote) {
  // A transverse moment on a 2 x 4 ft column: turned, it is designed as a
  // longitudinal moment on a 4 x 2 ft column.
  Stage st(false, false, 1);
  FootingRec r = spread(10, 10, 2, 2.0f, 4.0f);
  r.SYM = 2;
  st.add(r, {{'1', "LL1 ", 400, 100, 5, 0, 0}});
  const auto recs = st.run();
  const int row = find(recs, "MAX.P1");
  ASSERT_GT(row, 0);
  // P, MT, VT, ML, VL as designed.
  EXPECT_EQ(recs[row].substr(26, 43), "  400.000    0.000   0.000  100.000   5.000");
  EXPECT_EQ(recs.back(), "0**** NOTE: FOOTING SHOULD BE ROTATED 90 DEGREES ****");
  // (430 / 100) + 6 x (100 + 2 x 5) / 1000 along B.
  EXPECT_NEAR(st.s->footing.ftg[1].slot[1].state.v[kP1], 4.3 + 0.66, 1e-4);
}

TEST(FootingStage, AFailedFootingEndsTheStage) {
  Stage st(false, false, 2);
  st.add(spread(6, 6, 2), {{'1', "LL1 ", 100, 0, 0, 400, 0, 140, 0, 0, 560, 0}});
  st.add(spread(10, 10, 2), {{'1', "LL1 ", 300, 0, 0, 0, 0}});
  const auto recs = st.run();
  // Footing 1 fails before its tables; footing 2 is never reached.
  ASSERT_EQ(recs.size(), 5u);
  EXPECT_EQ(recs[0], "0UNSTABLE LOAD CONDITION ON FOOTING 1");
  EXPECT_EQ(recs[1], "0HAVING TROUBLE WITH FOOTING 1 DESIGN, TRY LARGER INITIAL SIZE.");
  EXPECT_EQ(recs[2], "0LOADS ARE:     PS        MTS       VTS       MLS       VLS       PF        MTF       VTF       MLF"
                     "       VLF");
  EXPECT_EQ(recs[3], "0             100.000     0.000     0.000   400.000     0.000   140.000     0.000"
                     "     0.000   560.000     0.000");
  EXPECT_EQ(recs[4], "0ERROR, CANNOT CONTINUE.  REVISE FOOTING SIZE");
  EXPECT_TRUE(st.s->footing.errorEnded);
  EXPECT_EQ(st.s->footing.ftg[1].status, FootingStatus::Failed);
  EXPECT_EQ(st.s->footing.ftg[2].status, FootingStatus::NotReached);
}

TEST(FootingStage, DeckOutOfOrderEndsTheStage) {
  {
    // The first footing announces two combinations but has one.
    Stage st(false, false, 2);
    FootingRec r = spread(10, 10, 2);
    r.nloads = 2;
    put_footing(st.s->decks.footing, r);
    st.add(spread(10, 10, 2), {{'1', "LL1 ", 300, 0, 0, 0, 0}});
    const auto recs = st.run();
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0], "0DATA OUT OF ORDER FOR FOOTING 1");
    EXPECT_TRUE(st.s->footing.outOfOrder);
  }
  {
    Store s;
    Report rep;
    rep.keep_copy(true);
    design_footings(s, rep);
    EXPECT_EQ(testing::report_records(rep.stored()), std::vector<std::string>{"0DATA OUT OF ORDER FOR FOOTING 0"});
  }
}

TEST(FootingStage, RoundColumnIsTheSquareOfEqualArea) {
  FootingRec r = spread(10, 10, 2, 0.0f, 3.0f);
  FootingHeader h;
  const FootingWork f = start_footing(r, 1, footing_constants(h, 'S', 'I'));
  EXPECT_FLOAT_EQ(f.CB, std::sqrt(9.0f * 0.7853982f));
  EXPECT_EQ(f.CD, f.CB);
}

}  // namespace
}  // namespace bent
