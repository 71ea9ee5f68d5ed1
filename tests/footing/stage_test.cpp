// The footing stage from its deck to its report lines: the worked lines of
// a spread footing and of a pile cap, the page rule, "same as" and pile
// footings, the 90-degree turn, the uplift and pile count lines, failed
// footings and a deck out of order ending the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "designloads/deck.hpp"
#include "footing/footing.hpp"
#include "footing/footing_fixture.hpp"
#include "footing/footing_work.hpp"
#include "footing/reinforcement.hpp"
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
// design unless lfd, investigation unless design; piles of PILCAP kips at
// spacings of 2.5 to 5 ft, no uplift allowed.
struct Stage {
  std::unique_ptr<Store> s = std::make_unique<Store>();
  Report rep;
  int footings = 0;

  Stage(bool lfd, bool design, int nftg, float PILCAP = 100.0f) {
    rep.keep_copy(true);
    s->METHOD = lfd ? 'L' : 'S';
    s->FTGOPT = design ? 'D' : 'I';
    const FootingHeader h = testing::test_header(nftg, 5.0f, PILCAP);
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

// A report record: carriage control '0', n blanks and the text.
std::string line0(int n, const std::string& text = "") {
  std::string r(static_cast<std::size_t>(n) + 1, ' ');
  r[0] = '0';
  return r + text;
}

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
  EXPECT_EQ(recs[1], line0(55, "FOOTING 1 DESIGN LOADS"));
  EXPECT_EQ(recs[2], "0F G LLID   WC  ES  C  S       P        MT      VT       ML      VL      P4      P3      P2      P1"
                     "      MTF     VBF     VPF     LOAD");
  const std::string loads = "01 1 LL1   0.0              400.000    0.000   0.000    0.000   0.000"
                            "   4.300   4.300   4.300   4.300  32.000   9.125  23.172  ";
  const char* labels[7] = {"MAX.P1", "MAX.MT", "MAX.VT", "MAX.VP", "MAX.ML", "MAX.VL", "MAX.P3"};
  for (int s = 0; s < 7; ++s) EXPECT_EQ(recs[3 + s], loads + labels[s]);
  EXPECT_EQ(recs[10], line0(35, "FOOTING 1 ANALYSIS/DESIGN RESULTS"));
  EXPECT_EQ(recs[11], "0     FOOTING SIZE             *   BAR REINFORCEMENT STEEL     *         SECTION CAPACITIES         *");
  EXPECT_EQ(recs[12], "0   B       D       T    P1/PA   AS   NO.SIZE  SPAC. PLACEMENT    MT.     VB      VP      DS      FC");
  // 4.3 / 5 = 0.860; equal moments: the longitudinal bars at the bottom.
  EXPECT_EQ(recs[13].substr(0, 30), "010.000  10.000   2.000  0.860");
  EXPECT_EQ(recs[13].substr(52, 10), "  TOP TRAN");
  EXPECT_EQ(recs[14].substr(0, 30), line0(29));
  EXPECT_EQ(recs[14].substr(52, 10), "  BOT.LONG");

  const FootingResult& r = st.s->footing.ftg[1];
  EXPECT_EQ(r.status, FootingStatus::Designed);
  EXPECT_FLOAT_EQ(r.P1PA, 0.86f);
  EXPECT_EQ(std::string(r.bot.label, 4), "LONG");
  EXPECT_GT(r.bot.FC, 0.0f);  // service load design reports the concrete stress
  EXPECT_NEAR(r.slot[4].state.v[kMaxVP], 23.172, 1e-3);
}

FootingRec pile(int NP, float B, float D, float T, float BP = 0.0f, float DP = 0.0f) {
  FootingRec r = spread(B, D, T);
  r.FTYPE = 'P';
  r.NP = NP;
  r.BP = BP;
  r.DP = DP;
  return r;
}

TEST(FootingStage, WorkedPileCapLines) {
  // An 8 x 8 x 3 ft cap on 4 piles at +-2.5 ft under a 2 x 2 ft column,
  // 400 kips concentric, investigated by service load design with piles of
  // 100 kips: (400 + 28.8) / 4 = 107.2 kips on every pile, P1/PA 1.072.
  // The cap is 24 in above the pile tops, d = 20.625 in.  The two piles of
  // a side lie 1.5 ft beyond the column face: 2 x 107.2 x 1.5 / 8 - 0.45 x
  // 3^2 / 2 = 38.175 kip-ft/ft; 0.28125 of each lies beyond d: 2 x 107.2 x
  // 0.28125 / 8 - 0.45 x 1.28125 = 6.961 kips/ft; all four are outside the
  // punching perimeter of 4 x 3.71875 ft: (428.8 - 0.45 (64 - 3.71875^2)) /
  // 14.875 = 27.309 kips/ft.
  Stage st(false, false, 1, 100.0f);
  st.add(pile(4, 8, 8, 3, 2.5f, 2.5f), {{'1', "LL1 ", 400, 0, 0, 0, 0}});
  const auto recs = st.run();
  ASSERT_EQ(recs.size(), 16u);
  EXPECT_EQ(recs[0], "1");
  EXPECT_EQ(recs[1], line0(55, "FOOTING 1 DESIGN LOADS"));
  const std::string loads = "01 1 LL1   0.0              400.000    0.000   0.000    0.000   0.000"
                            " 107.200 107.200 107.200 107.200  38.175   6.961  27.309  ";
  const char* labels[7] = {"MAX.P1", "MAX.MT", "MAX.VT", "MAX.VP", "MAX.ML", "MAX.VL", "MAX.P3"};
  for (int s = 0; s < 7; ++s) EXPECT_EQ(recs[3 + s], loads + labels[s]);
  EXPECT_EQ(recs[10], line0(35, "FOOTING 1 ANALYSIS/DESIGN RESULTS"));
  EXPECT_EQ(recs[13].substr(0, 30), "0 8.000   8.000   3.000  1.072");
  EXPECT_EQ(recs[15], "0NUMBER OF PILES =  4  BP = 2.500  DP = 2.500");
  const FootingResult& r = st.s->footing.ftg[1];
  EXPECT_EQ(r.status, FootingStatus::Designed);
  EXPECT_NEAR(r.P1PA, 1.072, 1e-6);
  EXPECT_EQ(r.pile.NP, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(std::fabs(r.pile.x[i]), 2.5f);
    EXPECT_EQ(std::fabs(r.pile.y[i]), 2.5f);
    EXPECT_NEAR(r.pile.load[i], 107.2, 1e-4);
  }
}

TEST(FootingStage, PileFootingLines) {
  {
    // A record of 2 piles is designed with 4; turned, the cap ends with the
    // pile count and then the rotation note.
    Stage st(true, true, 1, 100.0f);
    FootingRec r = pile(2, 0, 0, 3);
    r.SYM = 2;
    st.add(r, {{'1', "LL1 ", 300, 20, 1, 0, 0, 420, 28, 1.4f, 0, 0}});
    const auto recs = st.run();
    ASSERT_GE(recs.size(), 2u);
    EXPECT_EQ(recs[recs.size() - 2], "0NUMBER OF PILES =  4  BP = 1.250  DP = 1.250");
    EXPECT_EQ(recs.back(), "0**** NOTE: FOOTING SHOULD BE ROTATED 90 DEGREES ****");
    // The transverse moment is designed as a longitudinal one.
    EXPECT_EQ(recs[find(recs, "MAX.P1")].substr(26, 43), "  300.000    0.000   0.000   20.000   1.000");
  }
  {
    // The smallest pile load governs: the uplift line comes before the
    // tables.  At 2.5 ft spacings both ways the 7.5 ft square cap, 4.1 ft
    // thick, weighs 34.594 kips: (84.594) / 4 - 300 / 10 = -8.852 kips.
    Stage st(false, true, 1, 200.0f);
    FootingRec r = pile(4, 0, 0, 4.1f);
    r.DELT = 0.0f;
    st.add(r, {{'1', "LL1 ", 50, 0, 0, 300, 0}});
    const auto recs = st.run();
    ASSERT_GE(recs.size(), 2u);
    EXPECT_EQ(recs[0], "0FOOTING 1 IS BEING GOVERNED BY UPLIFT OF -8.852 KIPS WITH  4 PILES");
    const int table = find(recs, "FOOTING 1 DESIGN LOADS");
    ASSERT_GT(table, 1);
    for (int i = 0; i < table - 1; ++i) EXPECT_EQ(recs[i].substr(0, 41), "0FOOTING 1 IS BEING GOVERNED BY UPLIFT OF");
    EXPECT_EQ(recs.back().substr(0, 18), "0NUMBER OF PILES =");
    EXPECT_EQ(st.s->footing.ftg[1].status, FootingStatus::Designed);
  }
}

TEST(FootingStage, TooManyPilesEndTheStage) {
  Stage st(false, true, 2, 100.0f);
  st.add(pile(4, 0, 0, 6), {{'1', "LL1 ", 5000, 0, 0, 0, 0, 7000, 0, 0, 0, 0}});
  st.add(pile(4, 0, 0, 3), {{'1', "LL1 ", 300, 0, 0, 0, 0}});
  const auto recs = st.run();
  ASSERT_EQ(recs.size(), 4u);
  EXPECT_EQ(recs[0], "0MAXIMUM NUMBER OF PILES EXCEEDED IN FOOTING 1");
  EXPECT_EQ(recs[1].substr(0, 20), "0LOADS ARE:     PS  ");
  EXPECT_EQ(recs[2].substr(0, 21), "0            5000.000");
  EXPECT_EQ(recs[3], "0ERROR, CANNOT CONTINUE.  REVISE FOOTING SIZE");
  EXPECT_EQ(st.s->footing.ftg[1].status, FootingStatus::Failed);
  EXPECT_EQ(st.s->footing.ftg[2].status, FootingStatus::NotReached);
  EXPECT_TRUE(st.s->footing.errorEnded);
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
  // Footing 3, a pile cap, starts a page and ends with its pile count.
  const int third = find(recs, "FOOTING 3 DESIGN LOADS");
  ASSERT_GT(third, 0);
  EXPECT_EQ(recs[third - 1], "1");
  const int piles = find(recs, "NUMBER OF PILES", third);
  ASSERT_GT(piles, find(recs, "FOOTING 3 ANALYSIS/DESIGN RESULTS"));
  EXPECT_EQ(recs[piles], "0NUMBER OF PILES =  4  BP = 1.250  DP = 1.250");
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
  EXPECT_EQ(d.ftg[3].status, FootingStatus::Designed);
  EXPECT_EQ(d.ftg[3].pile.NP, 4);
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

// Footing 2 names footing 1 "same as": the merged list of one combination
// keeps footing 1's 400 kips and drops footing 2's own 500 kips.  Both
// footings are investigated at the 10 x 10 x 2 ft size under their own
// combinations: (400 + 30) / 100 / 5 = 0.860 passes, (500 + 30) / 100 / 5 =
// 1.060 does not, which is a failure the report does not print.  The copy
// carries the shared design's size and results.
TEST(FootingStage, SharedDesignIsInvestigatedUnderEachFootingsOwnLoads) {
  Stage st(false, false, 2);
  st.add(spread(10, 10, 2), {{'1', "LL1 ", 400, 0, 0, 0, 0}});
  FootingRec same = spread(10, 10, 2);
  same.FSAME = 1;
  st.add(same, {});
  Deck& own = st.s->decks.footingOwn;
  for (float P : {400.0f, 500.0f}) {
    FootingSlot v;
    v.PS = P;
    ComboTag tag;
    tag.group = '1';
    put_footing_load(own, tag, v, P < 450.0f ? 1 : 2);
  }
  st.s->decks.ownLoads = 1;
  const auto recs = st.run();
  const FootingResult& f1 = st.s->footing.ftg[1];
  const FootingResult& f2 = st.s->footing.ftg[2];
  EXPECT_EQ(f1.status, FootingStatus::Designed);
  EXPECT_FLOAT_EQ(f1.P1PA, 0.86f);
  ASSERT_TRUE(f1.own.done && f1.own.ok);
  EXPECT_FLOAT_EQ(f1.own.P1PA, 0.86f);
  EXPECT_TRUE(f1.own.passes());
  EXPECT_EQ(f2.status, FootingStatus::SameAs);
  EXPECT_EQ(f2.FSAME, 1);
  EXPECT_FLOAT_EQ(f2.B, 10.0f);
  EXPECT_FLOAT_EQ(f2.T, 2.0f);
  EXPECT_FLOAT_EQ(f2.P1PA, 0.86f);
  EXPECT_EQ(f2.top.count, f1.top.count);
  ASSERT_TRUE(f2.own.done && f2.own.ok);
  EXPECT_FLOAT_EQ(f2.own.P1PA, 1.06f);
  EXPECT_FALSE(f2.own.passes());
  ASSERT_EQ(st.s->msgs.count, 1);
  const ProblemMessage& m = st.s->msgs.m[0];
  EXPECT_EQ(m.kind, MessageKind::Failure);
  EXPECT_FALSE(m.printed);
  EXPECT_EQ(m.number, 2);
  EXPECT_EQ(std::string(m.words()), "FOOTING 2, DESIGNED AS FOOTING 1: P1/PA = 1.060 UNDER ITS OWN LOADS");
  EXPECT_EQ(st.rep.stored().find("OWN LOADS"), std::string::npos);
}

// --strict on a 13 x 10 ft footing: the TRAN bars (spread over B, the long
// side) are the short-direction layer; the line after the results table
// gives the band.  Without --strict the line is not printed.
TEST(FootingStage, StrictBandsTheShortDirectionBars) {
  for (bool strict : {false, true}) {
    Stage st(false, false, 1);
    st.s->strict = strict;
    st.add(spread(13, 10, 2), {{'1', "LL1 ", 400, 0, 0, 0, 0}});
    const auto recs = st.run();
    const FootingResult& r = st.s->footing.ftg[1];
    const int at = find(recs, "SHORT-DIRECTION");
    if (!strict) {
      EXPECT_EQ(at, -1);
      continue;
    }
    ASSERT_GE(at, 0);
    const FootingBarRow& tran = std::string(r.top.label, 4) == "TRAN" ? r.top : r.bot;
    const BandSteel b = band_steel(13.0f, 10.0f, tran.count);
    EXPECT_EQ(r.band.inBand, b.inBand);
    EXPECT_EQ(r.band.top, &tran == &r.top);
    const std::string expected = format_record(
        "('0','FOOTING 1 ',A,' TRAN SHORT-DIRECTION BARS, BETA 1.300:',I4,' IN THE 10.000 FT BAND @',F7.3,"
        "' IN,',I4,' EACH SIDE @',F7.3,' IN (--STRICT)')",
        {&tran == &r.top ? "TOP" : "BOT.", b.inBand, b.bandSpacing, b.perSide, b.sideSpacing});
    EXPECT_EQ(recs[static_cast<size_t>(at)], expected);
    EXPECT_EQ(b.inBand, static_cast<int>(std::ceil(tran.count * 2.0 / 2.3)));
    EXPECT_LE(expected.size(), 133u);  // carriage control and 132 print positions
  }
}

// A strip 10 ft along B but only as deep as its 2 ft column along D: the
// transverse section moment is zero, so that layer gets no flexural steel
// (0 # 0).  The report prints the row as always; the messages tell the
// engineer that minimum steel is theirs to provide, as a warning that the
// report does not print.  The longitudinal layer is designed as usual.
TEST(FootingStage, ALayerWithoutMomentLeavesMinimumSteelToTheDesigner) {
  Stage st(false, false, 1);
  st.add(spread(10, 2, 2), {{'1', "LL1 ", 150, 0, 0, 0, 0}});
  st.run();
  const FootingResult& r = st.s->footing.ftg[1];
  ASSERT_EQ(r.status, FootingStatus::Designed);
  const FootingBarRow& empty = std::string(r.top.label, 4) == "TRAN" ? r.top : r.bot;
  const FootingBarRow& full = &empty == &r.top ? r.bot : r.top;
  EXPECT_TRUE(empty.noSteel);
  EXPECT_EQ(empty.count, 0);
  EXPECT_FALSE(full.noSteel);
  EXPECT_GT(full.count, 0);
  const ProblemMessages& m = st.s->msgs;
  ASSERT_EQ(m.count, 1);
  EXPECT_EQ(m.m[0].kind, MessageKind::Warning);
  EXPECT_FALSE(m.m[0].printed);
  EXPECT_EQ(m.m[0].member, MessageMember::Footing);
  EXPECT_EQ(m.m[0].number, 1);
  const std::string words(m.m[0].words());
  EXPECT_NE(words.find(&empty == &r.top ? "FOOTING 1 TOP TRAN BARS: NO FLEXURAL STEEL REQUIRED"
                                        : "FOOTING 1 BOT. TRAN BARS: NO FLEXURAL STEEL REQUIRED"),
            std::string::npos)
      << words;
  EXPECT_EQ(st.rep.stored().find("NO FLEXURAL STEEL"), std::string::npos);
}

}  // namespace
}  // namespace bent
