// The column and footing decks as the design-load stage writes them, and
// the store changes the stage leaves for the design stages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designloads/deck.hpp"
#include "designloads/designloads.hpp"
#include "designloads/fixture.hpp"

namespace bent {
namespace {

using testing::make_bent;

// Bar groups of column 1: (ND, NB, SZ) = (2, 3, 8), (4, 5, 9), (6, 7, 10), (0, 1, 11).
void set_groups(Store& s, int c) {
  const int nd[5] = {0, 2, 4, 6, 0}, nb[5] = {0, 3, 5, 7, 1}, sz[5] = {0, 8, 9, 10, 11};
  for (int g = 1; g <= 4; ++g) {
    s.col.ND[c][g] = nd[g];
    s.col.NB[c][g] = nb[g];
    s.col.SZ[c][g] = sz[g];
  }
}

TEST(ColumnDeck, ReinforcementByModeAndOption) {
  struct Case {
    int rmode;
    char type, option;
    int section;  // 1 top, 2 bottom
    int mode, total, size;
    int nbars[4], sizes[4];
  };
  const Case cases[] = {
      {1, 'S', 'I', 1, 1, 18, 8, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {1, 'S', 'I', 2, 1, 10, 9, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {1, 'S', 'D', 1, 1, 0, 0, {5, 13, 0, 0}, {8, 10, 0, 0}},
      {1, 'S', 'D', 2, 1, 0, 0, {9, 1, 0, 0}, {9, 11, 0, 0}},
      {2, 'S', 'D', 1, 2, 0, 0, {3, 7, 2, 6}, {8, 10, 8, 10}},
      {2, 'S', 'D', 2, 2, 0, 0, {5, 1, 4, 0}, {9, 11, 9, 0}},    // no D-face bars: size 0
      {2, 'S', 'I', 1, 2, 0, 0, {3, 7, 2, 6}, {8, 8, 10, 10}},   // B faces take group 1's size
      {2, 'S', 'I', 2, 2, 0, 0, {5, 1, 4, 0}, {9, 9, 11, 0}},    // D faces take group 4's size
      {0, 'T', 'D', 1, 2, 0, 0, {3, 7, 2, 6}, {8, 10, 8, 10}},   // tied columns default to mode 2
      {0, 'R', 'I', 1, 1, 18, 8, {0, 0, 0, 0}, {0, 0, 0, 0}},    // others to mode 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "RMODE " << c.rmode << " " << c.type << " " << c.option << " section "
                                      << c.section);
    auto s = make_bent(2, 0, {0, 1}, {0, 0});
    s->CAPOPT = ' ';
    s->COLOPT = c.option;
    s->RMODE = c.rmode;
    s->CLEAR = 2.5f;
    s->col.T[1] = s->col.T[2] = c.type;
    set_groups(*s, 1);
    set_groups(*s, 2);
    s->col.ND[1][1] = 9;  // column 1's own bars never reach column 2
    Report rep;
    design_loads(*s, rep);
    ASSERT_TRUE(s->decks.columnWritten);
    const Deck& deck = s->decks.column;
    ASSERT_EQ(deck.size(), 17u);
    // Column 2, section: records 2 + 8 + 4 (section - 1) .. 5 + 8 + 4 (section - 1).
    const int base = 2 + 8 + 4 * (c.section - 1);
    ColumnOption o;
    ASSERT_TRUE(read_column_option(deck, base, o));
    EXPECT_EQ(o.option, c.option);
    EXPECT_EQ(o.type, c.type);
    ColumnReinf x;
    ASSERT_TRUE(read_column_reinf(deck, base + 2, x));
    EXPECT_EQ(x.mode, c.mode);
    EXPECT_EQ(x.total, c.total);
    EXPECT_EQ(x.size, c.size);
    EXPECT_FLOAT_EQ(x.CLEAR, 2.5f);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(x.nbars[k], c.nbars[k - 1]) << "face " << k;
      EXPECT_EQ(x.sizes[k], c.sizes[k - 1]) << "face " << k;
      EXPECT_FLOAT_EQ(x.cover[k], 0.0f);
    }
    ColumnLoad l;
    ASSERT_TRUE(read_column_load(deck, base + 3, l));
    EXPECT_EQ(l.source, 3);
    EXPECT_EQ(l.axis1, 1);
    EXPECT_EQ(l.axis2, 1);
  }
}

TEST(ColumnDeck, MaterialRecordAndRatios) {
  auto s = make_bent(3, 2, {1, 1, 1, 1}, {0, 0, 0});
  s->CAPOPT = ' ';
  s->COLOPT = 'D';
  s->FTGOPT = 'D';
  const char types[4] = {' ', 'T', 'S', 'R'};
  for (int c = 1; c <= 3; ++c) {
    s->col.T[c] = types[c];
    s->col.BT[c] = 2.5f + static_cast<float>(c);
    s->col.DT[c] = 3.0f + static_cast<float>(c);
    s->col.BB[c] = 3.5f + static_cast<float>(c);
    s->col.DB[c] = 4.0f + static_cast<float>(c);
  }
  s->MINP = 1.0f;
  s->MAXP = 8.0f;
  s->CLSP = 2.25f;
  s->OF = 0.9f;
  s->fr.NCOMBC = 40;
  Report rep;
  design_loads(*s, rep);

  EXPECT_FLOAT_EQ(s->MINP, 0.01f);
  EXPECT_FLOAT_EQ(s->MAXP, 0.08f);
  EXPECT_EQ(s->fr.NCOMBC, 25);
  const Deck& deck = s->decks.column;
  ASSERT_EQ(deck.size(), 25u);
  int n = 0;
  ASSERT_TRUE(read_column_count(deck, 1, n));
  EXPECT_EQ(n, 3);
  const float phic[4] = {0.0f, 0.70f, 0.75f, 0.75f};
  for (int c = 1; c <= 3; ++c) {
    for (int sec = 1; sec <= 2; ++sec) {
      SCOPED_TRACE(::testing::Message() << "column " << c << " section " << sec);
      ColumnMaterial m;
      ASSERT_TRUE(read_column_material(deck, 3 + 8 * (c - 1) + 4 * (sec - 1), m));
      // Section dimensions in inches; a round column's bottom width is its
      // card value here even though the footing deck zeroes it afterwards.
      EXPECT_FLOAT_EQ(m.B, (sec == 1 ? 2.5f : 3.5f) * 12.0f + 12.0f * static_cast<float>(c));
      EXPECT_FLOAT_EQ(m.D, (sec == 1 ? 3.0f : 4.0f) * 12.0f + 12.0f * static_cast<float>(c));
      EXPECT_FLOAT_EQ(m.FPC, 4.0f);
      EXPECT_FLOAT_EQ(m.FY, 60.0f);
      EXPECT_FLOAT_EQ(m.PHIC, phic[c]);
      EXPECT_FLOAT_EQ(m.PHIF, 0.9f);
      EXPECT_FLOAT_EQ(m.MINP, 0.01f);
      EXPECT_FLOAT_EQ(m.MAXP, 0.08f);
      EXPECT_FLOAT_EQ(m.CLSP, 2.25f);
      EXPECT_FLOAT_EQ(m.FPPC, 3.4f);
      EXPECT_FLOAT_EQ(m.EC, 3644.0f);
      EXPECT_FLOAT_EQ(m.ES, 29000.0f);
      EXPECT_FLOAT_EQ(m.STRAIN, 0.003f);
      EXPECT_EQ(deck[static_cast<size_t>(4 + 8 * (c - 1) + 4 * (sec - 1))].text.substr(0, 5), "32511");
    }
  }
  EXPECT_FLOAT_EQ(s->col.BB[3], 0.0f);

  // A compression factor given on the card replaces the defaults; fewer
  // than 25 combinations are written as counted.
  auto t = make_bent(2, 0, {0, 1}, {0, 0});
  t->CAPOPT = ' ';
  t->COLOPT = 'I';
  t->col.T[1] = 'T';
  t->OC = 0.8f;
  t->fr.NCOMBC = 7;
  design_loads(*t, rep);
  ColumnMaterial m;
  ASSERT_TRUE(read_column_material(t->decks.column, 3, m));
  EXPECT_FLOAT_EQ(m.PHIC, 0.8f);
  EXPECT_EQ(t->decks.column[4].text.substr(0, 5), "3 711");
}

// Fills footing c's ranked list: scores in rank order, slots in the reverse
// order the analysis starts from; PS identifies column and score.
void fill_list(Store& s, int c, const std::vector<int>& scores) {
  FootingList& list = s.fr.ftgList[c];
  for (int r = 1; r <= kListSlots; ++r) list.pos[r] = 26 - r;
  for (size_t k = 0; k < scores.size(); ++k) {
    FootingSlot& slot = list.slot[26 - (k + 1)];
    slot.score = scores[k];
    slot.PS = static_cast<float>(1000 * c + scores[k]);
    slot.MTS = -1.0f;
    slot.tag.group = static_cast<char>('0' + c);
    slot.tag.wind = 10 * c + 1;
    slot.tag.LLID[0] = 'L';
  }
}

// Footing 1 is repeated by footings 2 and 3 (four combinations examined):
//   own list         50 40 30 20
//   merge footing 2  50 35 10  5  ->  2:50 1:50 1:40 2:35   (tie: later footing first)
//   merge footing 3  45 40  2  1  ->  2:50 1:50 3:45 3:40   (tie 40 against 40: footing 3)
// Footing 4 stands alone; its fourth slot was never reached this problem.
TEST(FootingDeck, RepeatedFootingsMergeIntoTheFootingTheyName) {
  auto s = make_bent(4, 0, {0, 1, 1, 1}, {0, 0, 0, 0});
  s->CAPOPT = ' ';
  s->FTGOPT = 'D';
  s->fr.NCOMBF = 4;
  s->ftg.FSAME[2] = 1;
  s->ftg.FSAME[3] = 1;
  fill_list(*s, 1, {50, 40, 30, 20});
  fill_list(*s, 2, {50, 35, 10, 5});
  fill_list(*s, 3, {45, 40, 2, 1});
  fill_list(*s, 4, {9, 8, 7});
  FootingSlot& stale = s->fr.ftgList[4].slot[22];  // position 4, left by an earlier problem
  stale.PS = 999.0f;
  stale.tag.group = '5';
  for (int c = 1; c <= 4; ++c) {
    s->col.T[c] = c == 2 ? 'R' : 'T';
    s->col.BB[c] = 3.0f;
    s->col.DB[c] = 4.0f;
    s->ftg.FTYPE[c] = 'S';
  }
  Report rep;
  design_loads(*s, rep);
  ASSERT_TRUE(s->decks.footingWritten);
  const Deck& deck = s->decks.footing;
  ASSERT_EQ(deck.size(), 13u);

  FootingHeader h;
  ASSERT_TRUE(read_footing_header(deck, 1, h));
  EXPECT_EQ(h.type, 1);
  EXPECT_EQ(h.nftg, 4);
  EXPECT_FLOAT_EQ(h.FPC, 4.0f);

  struct Expect {
    int type;
    int column;   // type 2: footing; type 3: column of the combination
    float PS;     // type 3
    int FSAME;    // type 2
  };
  const Expect expect[] = {
      {2, 1, 0, 0},      {3, 2, 2050, 0}, {3, 1, 1050, 0}, {3, 3, 3045, 0}, {3, 3, 3040, 0},
      {2, 2, 0, 1},      {2, 3, 0, 1},    {2, 4, 0, 0},    {3, 4, 4009, 0}, {3, 4, 4008, 0},
      {3, 4, 4007, 0},   {3, 4, 0, 0},
  };
  int r = 2;
  for (const auto& e : expect) {
    SCOPED_TRACE(::testing::Message() << "record " << r);
    if (e.type == 2) {
      FootingRec f;
      ASSERT_TRUE(read_footing(deck, r, f));
      EXPECT_EQ(f.type, 2);
      EXPECT_EQ(f.nloads, 4);
      EXPECT_EQ(f.FSAME, e.FSAME);
      EXPECT_FLOAT_EQ(f.CB, e.column == 2 ? 0.0f : 3.0f);  // round column: zero width
      EXPECT_FLOAT_EQ(f.CD, 4.0f);
    } else {
      FootingLoad l;
      ASSERT_TRUE(read_footing_load(deck, r, l));
      EXPECT_EQ(l.type, 3);
      EXPECT_FLOAT_EQ(l.column, static_cast<float>(e.column));
      EXPECT_FLOAT_EQ(l.PS, e.PS);
      if (e.PS != 0.0f) {
        EXPECT_EQ(l.group, static_cast<char>('0' + e.column));
        EXPECT_FLOAT_EQ(l.wind, static_cast<float>(e.column) + 0.1f);
        EXPECT_FLOAT_EQ(l.MTS, -1.0f);
      } else {
        // Nothing of an earlier problem: no loads, blank descriptors.
        EXPECT_EQ(l.group, ' ');
        EXPECT_EQ(std::string(l.LLID, 4), "    ");
        EXPECT_FLOAT_EQ(l.MTS, 0.0f);
      }
    }
    ++r;
  }
  EXPECT_FLOAT_EQ(s->col.BB[2], 0.0f);
  EXPECT_FLOAT_EQ(s->col.BB[1], 3.0f);

  // Beside the deck, every footing's own four combinations in order (the
  // shared design is checked under each of them).
  ASSERT_EQ(s->decks.ownLoads, 4);
  ASSERT_EQ(s->decks.footingOwn.size(), 16u);
  const std::vector<std::vector<float>> own = {
      {1050, 1040, 1030, 1020}, {2050, 2035, 2010, 2005}, {3045, 3040, 3002, 3001}, {4009, 4008, 4007, 0}};
  for (int c = 1; c <= 4; ++c)
    for (int k = 1; k <= 4; ++k) {
      FootingLoad l;
      ASSERT_TRUE(read_footing_load(s->decks.footingOwn, (c - 1) * 4 + k, l));
      EXPECT_FLOAT_EQ(l.PS, own[c - 1][k - 1]) << c << " " << k;
    }
}

TEST(FootingDeck, CountLimitedToTwentyFive) {
  auto s = make_bent(1, 2, {1, 1}, {0});
  s->CAPOPT = ' ';
  s->FTGOPT = 'I';
  s->fr.NCOMBF = 31;
  std::vector<int> scores;
  for (int k = 0; k < 25; ++k) scores.push_back(100 - k);
  fill_list(*s, 1, scores);
  Report rep;
  design_loads(*s, rep);
  EXPECT_EQ(s->fr.NCOMBF, 25);
  ASSERT_EQ(s->decks.footing.size(), 27u);
  FootingRec f;
  ASSERT_TRUE(read_footing(s->decks.footing, 2, f));
  EXPECT_EQ(f.nloads, 25);
  FootingLoad l;
  ASSERT_TRUE(read_footing_load(s->decks.footing, 27, l));
  EXPECT_FLOAT_EQ(l.PS, 1076.0f);
}

// Stresses to ksi, the load factor on every envelope but the unfactored
// one, and the decks written before the design stages read them.
TEST(DesignLoadStage, StoreChangesUnderLoadFactorDesign) {
  auto s = make_bent(2, 0, {0, 1}, {0, 0}, 'L');
  FrameData& fr = s->fr;
  fr.deadM.ML[1] = 10.0f;
  fr.deadM.MR[2] = -20.0f;
  fr.deadM.MP[2][1] = 30.0f;
  fr.deadV.VJR[1] = 4.0f;
  fr.deadV.VPL[2][1] = 5.0f;
  fr.G1V.min.VJL[2] = -6.0f;
  fr.G2.min.MP[2][1] = -7.0f;
  fr.U.max.MP[2][1] = 8.0f;
  fr.U.min.ML[2] = -9.0f;
  Report rep;
  design_loads(*s, rep);
  EXPECT_FLOAT_EQ(s->FY, 60.0f);
  EXPECT_FLOAT_EQ(s->FPC, 4.0f);
  EXPECT_FLOAT_EQ(s->FC, 1.6f);
  EXPECT_FLOAT_EQ(s->FS, 24.0f);
  EXPECT_FLOAT_EQ(fr.deadM.ML[1], 13.0f);
  EXPECT_FLOAT_EQ(fr.deadM.MR[2], -26.0f);
  EXPECT_FLOAT_EQ(fr.deadM.MP[2][1], 39.0f);
  EXPECT_FLOAT_EQ(fr.deadV.VJR[1], 5.2f);
  EXPECT_FLOAT_EQ(fr.deadV.VPL[2][1], 6.5f);
  EXPECT_FLOAT_EQ(fr.G1V.min.VJL[2], -7.8f);
  EXPECT_FLOAT_EQ(fr.G2.min.MP[2][1], -9.1f);
  EXPECT_FLOAT_EQ(fr.U.max.MP[2][1], 8.0f);
  EXPECT_FLOAT_EQ(fr.U.min.ML[2], -9.0f);
  // Without column or footing design their ratios and counts are untouched.
  EXPECT_FALSE(s->decks.columnWritten);
  EXPECT_FALSE(s->decks.footingWritten);

  CapHeader h;
  ASSERT_TRUE(read_cap_header(s->decks.cap, 1, h));
  EXPECT_FLOAT_EQ(h.FY, 60.0f);
  EXPECT_FLOAT_EQ(h.FS, 24.0f);
  EXPECT_FLOAT_EQ(h.FPC, 4.0f);
  EXPECT_FLOAT_EQ(h.FC, 1.6f);
  EXPECT_FLOAT_EQ(h.N, 8.0f);
  EXPECT_EQ(h.MAXBOT, 7);
  EXPECT_EQ(h.MINSZ, 8);
  EXPECT_FLOAT_EQ(h.BOTCL, 2.5f);
  EXPECT_EQ(h.NREC, 3);
  EXPECT_EQ(h.lines, 9);
}

}  // namespace
}  // namespace bent
