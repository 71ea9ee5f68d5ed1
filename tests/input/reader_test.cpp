// The problem reader: defaults, stored values, same-as copies, echo lines,
// every rejection with its error line, and the end of the input.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>

#include "input/deck_fixture.hpp"

namespace bent {
namespace {

using testing::Deck;
using testing::ReaderRun;
using testing::small_deck;

std::string error_line(std::string_view probno, std::string_view numbers) {
  return std::string("0ERROR PROBLEM NUMBER ") + std::string(probno) + ", LINE " + std::string(numbers);
}

// Reads the small deck as one problem. next() gives 0 when a problem has been read into run.s, and
// 1 once the input holds no further problem; the test checks this at the end, along with the
// absence of any error record.
TEST(Reader, SmallDeckIsStoredWithItsDefaults) {
  ReaderRun run(small_deck().text());
  ASSERT_EQ(run.next(), 0);
  const Store& s = *run.s;
  // PROBNO is compared as exactly four characters: the problem number as punched on the header
  // card, leading blanks included.
  EXPECT_EQ(std::string(s.PROBNO, 4), "  11");
  EXPECT_EQ(s.NTITLE, 15);

  // Design data defaults, in their order.
  EXPECT_EQ(s.FPC, 3000.0f);
  EXPECT_EQ(s.FC, 1200.0f);
  EXPECT_EQ(s.FY, 40000.0f);
  EXPECT_EQ(s.FS, 20000.0f);
  // EC is rebuilt with the same float operations so that the exact comparison holds. 57619.03125
  // times the square root of 3000 (about 54.772), divided by 1000, gives about 3155.92, which the
  // next check pins down independently.
  float ec = 57619.03125f * std::sqrt(3000.0f) / 1000.0f;
  EXPECT_EQ(s.EC, ec);
  EXPECT_NEAR(s.EC, 3155.92f, 0.01f);
  EXPECT_EQ(s.ES, 29000.0f);
  // N is ES divided by EC, 29000 / 3155.92, about 9.19. It compares exactly because both sides
  // divide by the same float ec.
  EXPECT_EQ(s.N, 29000.0f / ec);
  EXPECT_EQ(s.STRAIN, 0.003f);
  EXPECT_EQ(s.Z, 170.0f);
  EXPECT_EQ(s.MAINSZ, 11);
  EXPECT_EQ(s.STRSZ, 5);
  EXPECT_EQ(s.MAXTOP, 6);
  EXPECT_EQ(s.MAXBOT, 6);
  EXPECT_EQ(s.MINSZ, 11);
  EXPECT_EQ(s.MINNO, 2);
  EXPECT_EQ(s.TOPCL, 2.0f);
  EXPECT_EQ(s.MINSSP, 3.0f);
  EXPECT_EQ(s.DINCR, 3.0f);
  EXPECT_EQ(s.BOTCL, 2.0f);
  EXPECT_EQ(s.SKS, 0.0f);
  EXPECT_EQ(s.SKC, 1.0f);

  // Column reinforcing steel card defaults (load factor method, 3 columns).
  EXPECT_EQ(s.MINP, 1.0f);
  EXPECT_EQ(s.MAXP, 8.0f);
  EXPECT_EQ(s.CLSP, 2.25f);
  EXPECT_EQ(s.CLEAR, 4.0f);
  EXPECT_EQ(s.KLCOEF, 2.0f);
  EXPECT_EQ(s.OC, 0.0f);
  EXPECT_EQ(s.OF, 0.9f);
  EXPECT_EQ(s.CM, 0.0f);
  EXPECT_EQ(s.BD1, 1.0f);
  EXPECT_EQ(s.SOILWT, 0.11f);
  EXPECT_EQ(s.MINPSP, 2.5f);
  EXPECT_EQ(s.MAXPSP, 5.0f);
  EXPECT_EQ(s.EDGE, 1.25f);
  EXPECT_EQ(s.PDEPTH, 1.0f);
  EXPECT_EQ(s.RBCLR, 3.0f);
  EXPECT_EQ(s.IMPACT, 0.0f);
  EXPECT_EQ(s.NSP, 4);

  // Cap: the left cantilever's BE defaults to BC; span 3 mirrors span 2 and
  // the right cantilever mirrors the left one.
  EXPECT_EQ(s.cap.BE[1], 3.0f);
  EXPECT_EQ(s.cap.NLP[1], 2);
  EXPECT_EQ(s.cap.XB[1][1], 5.0f);
  EXPECT_EQ(s.cap.XB[1][2], 2.0f);
  EXPECT_EQ(s.cap.BE[2], 0.0f);
  EXPECT_EQ(s.cap.C[3], 'C');
  EXPECT_EQ(s.cap.L[3], 20.0f);
  EXPECT_EQ(s.cap.NLP[3], 2);
  EXPECT_EQ(s.cap.XB[3][1], 5.0f);  // 20 - (5 + 10)
  EXPECT_EQ(s.cap.XB[3][2], 10.0f);
  EXPECT_EQ(s.cap.C[4], 'C');
  EXPECT_EQ(s.cap.L[4], 6.0f);
  EXPECT_EQ(s.cap.BE[4], 3.0f);
  EXPECT_EQ(s.cap.NLP[4], 2);
  EXPECT_EQ(s.cap.XB[4][1], 3.0f);  // 5 - 2
  EXPECT_EQ(s.cap.XB[4][2], 2.0f);
  EXPECT_EQ(s.cap.DE[4], 3.0f);  // the right cantilever's own depth

  // Columns: a tied column's blank groups are copies of group 1; columns 2
  // and 3 copy column 1; the blank bottom dimensions default to the top ones.
  for (int c = 1; c <= 3; ++c) {
    // Column arrays are indexed from 1 by column and by bar group. Streaming c and g names the
    // failing entry.
    EXPECT_EQ(s.col.T[c], 'T') << c;
    EXPECT_EQ(s.col.HT[c], 20.0f) << c;
    EXPECT_EQ(s.col.DB[c], 3.0f) << c;
    EXPECT_EQ(s.col.BB[c], 3.0f) << c;
    for (int g = 1; g <= 4; ++g) {
      EXPECT_EQ(s.col.ND[c][g], 3) << c << g;
      EXPECT_EQ(s.col.NB[c][g], 3) << c << g;
      EXPECT_EQ(s.col.SZ[c][g], 8) << c << g;
    }
  }

  // Footings: a pile footing keeps its piles; footing 3 copies footing 1.
  EXPECT_EQ(s.ftg.FTYPE[2], 'P');
  EXPECT_EQ(s.ftg.NP[2], 6);
  EXPECT_EQ(s.ftg.FSAME[1], 0);
  EXPECT_EQ(s.ftg.FSAME[2], 0);
  EXPECT_EQ(s.ftg.FSAME[3], 1);
  EXPECT_EQ(s.ftg.FTYPE[3], 'S');
  EXPECT_EQ(s.ftg.DELT[3], 0.25f);
  EXPECT_EQ(s.ftg.RDB[3], 1.5f);

  // NW2 and NW3 count the group II and group III wind cases. The small deck asks for none;
  // WindCards covers decks that do.
  EXPECT_EQ(s.NW2, 0);
  EXPECT_EQ(s.NW3, 0);

  // Load lists.
  EXPECT_EQ(s.NPT, 8);
  EXPECT_EQ(s.NCARD, 1);
  EXPECT_EQ(s.NLAST, 8);
  for (int k = 1; k <= 8; ++k) {
    // Row 0 of PLIST is the dead load and row 1 the first live load case, indexed from 1. The
    // small deck's values are 10 to 17 and 1 to 8.
    EXPECT_EQ(s.PLIST[0][k], static_cast<float>(9 + k));
    EXPECT_EQ(s.PLIST[1][k], static_cast<float>(k));
  }
  EXPECT_EQ(s.NL[1], 2);
  EXPECT_EQ(std::string(s.LLID[1], 4), "LL1 ");

  EXPECT_EQ(run.next(), 1);
  EXPECT_EQ(run.count("ERROR"), 0);
}

// Card 1 is punched anew with letters the reader replaces, a skew of 30 degrees 15 minutes and FPC
// 4000. The echo must show the letters and values as taken, after defaults and replacements, not
// as punched.
TEST(Reader, DesignDataEchoShowsTheDefaultsUsed) {
  Deck d = small_deck();
  // Column 3 'X' becomes 'D', column 4 'Q' becomes 'I'; blank method is load factor.
  d.card(1) = testing::make_card({{1, 2, "1"}, {3, 1, "X"}, {4, 1, "Q"}, {7, 1, "1"}, {8, 2, "2"}, {10, 2, "3"},
                                  {12, 2, "30"}, {14, 2, "15"}, {18, 4, "4000"}});
  ReaderRun run(d.text());
  run.next();  // the deck no longer fits its counts; only the echo matters here
  const auto recs = run.records();
  ASSERT_GE(recs.size(), 10u);
  // Records 0 to 4 are the banner (see BannerCentresTheTitle). The DESIGN DATA heading is
  // therefore record 5 and the echoed values record 9.
  EXPECT_EQ(recs[5], std::string("0") + std::string(60, ' ') + "DESIGN DATA");
  // FC shows 1600, which is 0.4 of FPC 4000, just as 1200 is 0.4 of 3000 in the small deck. EC
  // shows 3644: 57619.03125 times sqrt(4000) (about 63.246), divided by 1000.
  EXPECT_EQ(recs[9],
            " D I   L  1   2   3  30-15-00 4000. 1600.  8. 40000. 20000. 3644. 29000. 0.0030 170.  11   5   6    6   "
            "11    2  2.00  3.00 3.00 2.00");
  EXPECT_EQ(run.s->CAPOPT, 'D');
  EXPECT_EQ(run.s->COLOPT, 'I');
  EXPECT_EQ(run.s->FTGOPT, ' ');
  EXPECT_EQ(run.s->METHOD, 'L');
  // N = 29000 / 3644.15, about 7.958.
  EXPECT_NEAR(run.s->EC, 3644.15f, 0.01f);
  EXPECT_NEAR(run.s->N, 7.958f, 0.001f);
  // Skew 30 deg 15 min: 108900 seconds of arc.
  EXPECT_NEAR(run.s->SKS, std::sin(108900.0 / 206264.8125), 1e-6);
  EXPECT_NEAR(run.s->SKC, std::cos(108900.0 / 206264.8125), 1e-6);
}

TEST(Reader, MinimumBarSizeAndNumberRule) {
  // MINSZ is read from columns 62-63 of card 1 and MINNO from columns 64-65. Each case punches
  // both on a fresh copy of the small deck; an empty text leaves the field blank.
  struct Case {
    const char *minsz, *minno;
    int sz, no;
  };
  const Case cases[] = {
      {"", "", 11, 2},   // both blank: main size, two bars
      {"6", "", 6, 0},   // a size without a number keeps MINNO = 0
      {"6", "1", 6, 2},  // a number of 1 becomes 2
      {"", "4", 11, 4},
      {"7", "3", 7, 3},
  };
  for (const auto& c : cases) {
    Deck d = small_deck();
    // set(card, column, width, text) writes text into that field of the card with the given number
    // and returns the deck, so calls chain.
    d.set(1, 62, 2, c.minsz).set(1, 64, 2, c.minno);
    ReaderRun run(d.text());
    ASSERT_EQ(run.next(), 0);
    EXPECT_EQ(run.s->MINSZ, c.sz) << c.minsz << "/" << c.minno;
    EXPECT_EQ(run.s->MINNO, c.no) << c.minsz << "/" << c.minno;
  }
}

TEST(Reader, SteelCardDefaultsDependOnMethodAndColumns) {
  // Card 1 column 6 holds the design method and card 2 columns 35-38 the impact. OC, OF and CM
  // default by method, and CM also by the number of columns.
  struct Case {
    char method;
    const char* ncol;
    const char* impact;
    float oc, of, cm, impactFraction;
  };
  // For S, an impact of 30 percent is stored as 30 / (100 + 30), about 0.2308.
  const Case cases[] = {
      {'S', "3", "30.", 0.35f, 0.35f, 0.0f, 30.0f / 130.0f},
      {'L', "3", "", 0.0f, 0.9f, 0.0f, 0.0f},
      {'L', "1", "", 0.0f, 0.9f, 1.0f, 0.0f},
  };
  for (const auto& c : cases) {
    Deck d = small_deck();
    d.set(1, 6, 1, std::string(1, c.method)).set(2, 35, 4, c.impact);
    if (std::string(c.ncol) == "1") {
      // One column with its two cantilevers: no interior span, one footing.
      d.set(1, 8, 2, "1");
      // Indexes in the small deck: 0 is the header, 1 and 2 cards 1 and 2, 3 to 6 cards 11-14, 7
      // to 9 cards 21-23, 10 to 12 cards 31-33, 13 to 15 cards 41-43, 16 and 17 cards 51 and 61.
      // Each erase uses the indexes the one before it leaves.
      d.cards.erase(d.cards.begin() + 4, d.cards.begin() + 6);  // cards 12, 13
      d.card(14).replace(0, 2, "12");
      d.cards.erase(d.cards.begin() + 6, d.cards.begin() + 8);  // cards 22, 23
      d.cards.erase(d.cards.begin() + 7, d.cards.begin() + 9);  // cards 32, 33
      // Four values per case: two points on each cantilever, the right one mirrored from the left,
      // and no column-top values.
      d.card(51) = testing::load_card(51, "DL", 0, {"1.0", "2.0", "3.0", "4.0"});
      d.card(61) = testing::load_card(61, "LL1", 1, {"1.0", "2.0", "3.0", "4.0"});
    }
    ReaderRun run(d.text());
    // The stored report is streamed on failure so that the rejection shows.
    ASSERT_EQ(run.next(), 0) << run.rep.stored();
    EXPECT_EQ(run.s->OC, c.oc) << c.method << c.ncol;
    EXPECT_EQ(run.s->OF, c.of) << c.method << c.ncol;
    EXPECT_EQ(run.s->CM, c.cm) << c.method << c.ncol;
    EXPECT_EQ(run.s->IMPACT, c.impactFraction) << c.method << c.ncol;
  }
}

// count_load_points stores in cap.NLP[section] the number of offsets before the first zero and
// returns a value from them. For an interior span it is their sum, 3 + 10 + 10 = 23. For section
// 1, offsets 5 and 2 give -3, the negative of 5 - 2.
TEST(Reader, CountsLoadPoints) {
  // A fresh Store suffices, since the calls only write cap.NLP and cap.XB of the section given and
  // the results are read back from there.
  auto store = std::make_unique<Store>();
  const float interior[8] = {3, 10, 10, 0, 7, 0, 0, 0};
  EXPECT_EQ(count_load_points(*store, interior, 2), 23.0f);
  EXPECT_EQ(store->cap.NLP[2], 3);  // the zero ends the list; the 7 is ignored
  const float left[8] = {5, 2, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(count_load_points(*store, left, 1), -3.0f);
  EXPECT_EQ(store->cap.NLP[1], 2);
  const float negative[8] = {4, -1, 2, 0, 0, 0, 0, 0};  // a negative spacing does not end the list
  EXPECT_EQ(count_load_points(*store, negative, 3), 5.0f);
  EXPECT_EQ(store->cap.NLP[3], 3);
  EXPECT_EQ(store->cap.XB[3][2], -1.0f);
  // With no zero, all eight offsets count. Section 9 is the right cantilever of an eight-column
  // bent, the highest section a bent of at most eight columns has.
  const float full[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(count_load_points(*store, full, 9), 8.0f);
  EXPECT_EQ(store->cap.NLP[9], 8);
}

// Builds a four-column bent. Span 2 has three points, span 3 one point, span 4 is punched as the
// same as span 2, and column 4 and footing 4 are same-as cards.
TEST(Reader, SameAsSpansAreMirrored) {
  struct Case {
    const char* xb1;
    float mirrored1;
  };
  // Span 4 of a four-column bent copies span 2 (L = 30, offsets xb1, 10, 10).
  for (const Case& c : {Case{"5.0", 5.0f}, Case{"4.0", 6.0f}}) {
    Deck d = small_deck();
    d.set(1, 8, 2, "4");
    d.card(12) = testing::make_card({{1, 2, "12"}, {3, 1, "C"}, {4, 5, "30.0"}, {14, 5, "4.0"}, {19, 5, "3.0"},
                                     {39, 5, c.xb1}, {44, 5, "10.0"}, {49, 5, "10.0"}});
    // Span 3 has a single point of its own.
    d.card(13) = testing::make_card({{1, 2, "13"}, {3, 1, "C"}, {4, 5, "20.0"}, {14, 5, "4.0"}, {19, 5, "3.0"},
                                     {39, 5, "10.0"}});
    // The right cantilever becomes section 5, so its card is renumbered 15. The new cards 14, 24
    // and 34 are inserted at the indexes where the reader meets them in card order.
    d.card(14).replace(0, 2, "15");
    // Column 3 of card 14 holds 2: the same as cap section 2.
    d.cards.insert(d.cards.begin() + 6, testing::make_card({{1, 2, "14"}, {3, 1, "2"}}));
    // Column 4 has no top loads (card column 3 holds 0) and copies column 1 (card column 4 holds
    // 1).
    d.cards.insert(d.cards.begin() + 11, testing::make_card({{1, 2, "24"}, {3, 1, "0"}, {4, 1, "1"}}));
    // Footing 4 copies footing 2, as FSAME[4] shows below.
    d.cards.insert(d.cards.begin() + 15, testing::make_card({{1, 2, "34"}, {3, 1, "2"}}));
    // 2 + 3 + 1 + 3 + 2 points.
    d.card(51) = testing::load_card(51, "DL", 0, std::vector<std::string>(11, "1.0"));
    d.card(61) = testing::load_card(61, "LL", 1, std::vector<std::string>(11, "2.0"));
    ReaderRun run(d.text());
    ASSERT_EQ(run.next(), 0) << run.rep.stored();
    const Store& s = *run.s;
    EXPECT_EQ(s.NSP, 5);
    EXPECT_EQ(s.NPT, 11);
    EXPECT_EQ(s.NCARD, 1);
    EXPECT_EQ(s.NLAST, 11);
    EXPECT_EQ(s.cap.NLP[4], 3);
    EXPECT_EQ(s.cap.XB[4][1], c.mirrored1);
    EXPECT_EQ(s.cap.XB[4][2], 10.0f);
    EXPECT_EQ(s.cap.XB[4][3], 10.0f);
    EXPECT_EQ(s.cap.L[4], 30.0f);
    EXPECT_EQ(s.ftg.FSAME[4], 2);
    EXPECT_EQ(run.count("14  4 SAME AS CAP SECTION 2"), 1);
  }
}

TEST(Reader, RightCantileverMirrorsThreeLeftPoints) {
  // L is raised to 7, so the farthest point, 5.5 from the column, lies 1.5 ft in from the tip.
  // With the small deck's 6 ft, 5.5 is rejected as near the tip.
  Deck d = small_deck();
  // Left cantilever: tip side first, points at 5.5, 4.0 and 1.5 from the column.
  d.set(11, 39, 5, "5.5").set(11, 44, 5, "1.5").set(11, 49, 5, "2.5").set(11, 4, 5, "7.0");
  // Wrong card number on the same-as path is still accepted.
  d.card(14).replace(0, 2, "19");
  // Ten values per case: three points on each cantilever and two on each interior span.
  d.card(51) = testing::load_card(51, "DL", 0, std::vector<std::string>(10, "1.0"));
  d.card(61) = testing::load_card(61, "LL", 1, std::vector<std::string>(10, "1.0"));
  ReaderRun run(d.text());
  ASSERT_EQ(run.next(), 0) << run.rep.stored();
  const Store& s = *run.s;
  EXPECT_EQ(s.cap.NLP[4], 3);
  EXPECT_EQ(s.cap.XB[4][1], 1.5f);  // 5.5 - (1.5 + 2.5): the point nearest the column first
  EXPECT_EQ(s.cap.XB[4][2], 2.5f);
  EXPECT_EQ(s.cap.XB[4][3], 1.5f);
  EXPECT_EQ(s.cap.L[4], 7.0f);
}

// Card 2 column 16 holds the reinforcement mode. Card 21 column 5 holds the column type, columns
// 22-26 BT, and columns 45-68 the four bar groups, each as ND, NB and SZ in two columns apiece.
// Columns 2 and 3 copy column 1, so every column must show the completed groups.
TEST(Reader, BarGroupsAreCompletedOnlyWhenColumnsAreDesigned) {
  struct Case {
    char colopt;
    char type;
    const char* rmode;
    const char* bt;
    int groups[12];  // as punched
    int stored[12];
  };
  const Case cases[] = {
      // Round, mode 1: group 2 copies group 1, group 3 stays empty, group 4 copies it.
      {'D', 'R', "1", "", {4, 4, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {4, 4, 9, 4, 4, 9, 0, 0, 0, 0, 0, 0}},
      // Round, mode 2: group 3 copies group 1 too.
      {'D', 'R', "2", "", {4, 4, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {4, 4, 9, 4, 4, 9, 4, 4, 9, 4, 4, 9}},
      // Spiral with its own groups 2 and 3; group 4 copies group 3.
      {'I', 'S', "1", "3.0", {4, 4, 9, 5, 5, 10, 2, 2, 14, 0, 0, 0}, {4, 4, 9, 5, 5, 10, 2, 2, 14, 2, 2, 14}},
      // Columns not designed: nothing is completed or checked.
      {' ', 'T', "1", "3.0", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Deck d = small_deck();
    d.set(1, 4, 1, std::string(1, c.colopt)).set(2, 16, 1, c.rmode);
    d.set(21, 5, 1, std::string(1, c.type)).set(21, 22, 5, c.bt);
    // A zero in the table stands for a blank field.
    for (int k = 0; k < 12; ++k) d.set(21, 45 + 2 * k, 2, c.groups[k] ? std::to_string(c.groups[k]) : "");
    ReaderRun run(d.text());
    ASSERT_EQ(run.next(), 0) << run.rep.stored();
    for (int col = 1; col <= 3; ++col) {
      for (int g = 1; g <= 4; ++g) {
        // Group g occupies entries 3(g-1) to 3(g-1)+2 of the flat table; group 3, for example, is
        // entries 6, 7 and 8.
        EXPECT_EQ(run.s->col.ND[col][g], c.stored[3 * (g - 1)]) << c.type << c.rmode << " column " << col << " group " << g;
        EXPECT_EQ(run.s->col.NB[col][g], c.stored[3 * (g - 1) + 1]) << c.type << " group " << g;
        EXPECT_EQ(run.s->col.SZ[col][g], c.stored[3 * (g - 1) + 2]) << c.type << " group " << g;
      }
    }
  }
}

TEST(Reader, SameAsColumnMirrorsTheBatter) {
  Deck d = small_deck();
  // Column 1 gets a batter of -.08 in columns 69-72 and EP 1.5 in columns 73-76. Column 3 of cards
  // 22 and 23 gives those same-as columns two and one column-top values.
  d.set(21, 69, 4, "-.08").set(21, 73, 4, "1.5").set(22, 3, 1, "2").set(23, 3, 1, "1");
  // Eleven values per case: the 8 load points plus 0, 2 and 1 column-top values.
  d.card(51) = testing::load_card(51, "DL", 0, std::vector<std::string>(11, "1.0"));
  d.card(61) = testing::load_card(61, "LL", 1, std::vector<std::string>(11, "1.0"));
  ReaderRun run(d.text());
  ASSERT_EQ(run.next(), 0) << run.rep.stored();
  EXPECT_EQ(run.s->col.SLOPE[1], -0.08f);
  // A same-as column takes the batter with its sign reversed and EP unchanged.
  EXPECT_EQ(run.s->col.SLOPE[2], 0.08f);
  EXPECT_EQ(run.s->col.SLOPE[3], 0.08f);
  EXPECT_EQ(run.s->col.EP[2], 1.5f);
  EXPECT_EQ(run.s->col.P[1], 0);
  EXPECT_EQ(run.s->col.P[2], 2);
  EXPECT_EQ(run.s->col.P[3], 1);
  EXPECT_EQ(run.s->NPT, 11);
  EXPECT_EQ(run.count("22 2 2 SAME AS COLUMN 1"), 1);
}

TEST(Reader, PileFootingEchoesThePunchedPileCount) {
  Deck d = small_deck();
  // Columns 47-48 of card 32 are punched with 2. The echo keeps the 2 as punched, while the store
  // holds NP 4.
  d.set(32, 47, 2, "2");
  ReaderRun run(d.text());
  ASSERT_EQ(run.next(), 0);
  EXPECT_EQ(run.s->ftg.NP[2], 4);
  EXPECT_EQ(run.count("32  P   8.000   8.000   3.000   0.000   0.000   0.000  0.000  0.000   0.000   2   0    3.000   3.000   0.000"), 1);
}

TEST(Reader, WindCards) {
  {
    Deck d = small_deck();
    // Card 41 column 15 is the standard wind flag. Card 42 carries group III wind, with LLT in
    // columns 46-50.
    d.set(41, 15, 1, "1").set(42, 46, 5, "150.");
    d.set(42, 25, 3, "100");  // live-load wind for case 1 only
    // Card 43 columns 25-32 hold EXP. The field has no decimal point, so 00000650 reads as
    // 0.0000065.
    d.set(43, 25, 8, "00000650");
    ReaderRun run(d.text());
    ASSERT_EQ(run.next(), 0);
    const Store& s = *run.s;
    // The standard flag gives five group II cases. The echo shows their transverse and
    // longitudinal values in thousandths: 50 and 0 for case 1, 33 and 16 for case 4, 17 and 19 for
    // case 5.
    EXPECT_EQ(s.NW2, 5);
    EXPECT_EQ(s.FT2[1], 0.050f);
    EXPECT_EQ(s.FL2[1], 0.0f);
    EXPECT_EQ(s.FL2[5], 0.019f);
    EXPECT_EQ(s.FT2[4], 0.033f);
    EXPECT_EQ(run.count("      0.        0.   1    50   0    44   6    41  12    33  16    17  19    0.000   0.000    0.000   0.000"), 1);
    // The 100 in columns 25-27 of card 42 makes one group III case, with FTL 0.1 and no other
    // wind.
    EXPECT_EQ(s.NW3, 1);
    EXPECT_EQ(s.FT3[1], 0.0f);
    EXPECT_EQ(s.FL3[1], 0.0f);
    EXPECT_EQ(s.FTL[1], 0.1f);
    EXPECT_EQ(s.FLL[1], 0.0f);
    EXPECT_EQ(s.LLT, 150.0f);
    EXPECT_NEAR(s.EXP, 0.0000065f, 1e-12f);
  }
  {
    Deck d = small_deck();
    // Group II pairs 40 0, 0 0, 30 10: the empty second pair ends the cases.
    d.set(41, 16, 2, "40").set(41, 24, 2, "30").set(41, 26, 2, "10");
    // Group III: superstructure 50 transverse for case 1, standard live load.
    d.set(42, 4, 2, "50").set(42, 24, 1, "1");
    ReaderRun run(d.text());
    ASSERT_EQ(run.next(), 0);
    const Store& s = *run.s;
    // Pairs are read up to the first all-zero pair. 40 and 0 give FT2[1] = 0.04, and the 30 10
    // after the blank pair is echoed but not stored.
    EXPECT_EQ(s.NW2, 1);
    EXPECT_EQ(s.FT2[1], 0.04f);
    EXPECT_EQ(run.count("      0.        0.   0    40   0     0   0    30  10     0   0     0   0"), 1);
    // Case 1 has wind on the superstructure and the live load; cases 2 to 5
    // only standard live-load wind.
    EXPECT_EQ(s.NW3, 5);
    EXPECT_EQ(s.FT3[1], 150.0f / 10000.0f);
    EXPECT_EQ(s.FTL[1], 0.1f);
    EXPECT_EQ(s.FT3[2], 0.0f);
    EXPECT_EQ(s.FTL[5], 0.034f);
    EXPECT_EQ(s.FLL[5], 0.038f);
  }
}

// Every check of the deck, each on a copy of the small deck followed by a
// good problem, which must still be read.
TEST(Reader, RejectedProblemsWriteOneErrorLineAndTheNextProblemIsRead) {
  // Each case names the change, the numbers expected on the error line, and the start of the echo
  // written just before it. The echo is that of the rejected card, or of an earlier card when the
  // check comes before the card is echoed.
  struct Case {
    const char* what;
    std::function<void(Deck&)> change;
    const char* numbers;  // card number read (I2) and expected (I3)
    const char* before;   // start of the record written just before the error line
  };
  // cardno renumbers a card by overwriting its columns 1-2; field overwrites or blanks one field.
  // Both return a change that is applied to the fresh copy made in the loop.
  auto cardno = [](int from, const char* to) { return [=](Deck& d) { d.card(from).replace(0, 2, to); }; };
  auto field = [](int card, int col, int width, const char* text) {
    return [=](Deck& d) { d.set(card, col, width, text); };
  };
  // The starts of the card 1 and card 2 echoes. OC, OF, CM, BD1 and BD2 are checked before card 2
  // is echoed, so those cases expect the card 1 echo instead.
  const char* design = " D D D L";
  const char* steel = "  1.00";
  const Case cases[] = {
      {"design data card number", cardno(1, " 3"), " 3  1", design},
      {"three cantilevers", field(1, 7, 1, "3"), " 1  1", design},
      {"no column", field(1, 8, 2, "0"), " 1  1", design},
      {"nine columns", field(1, 8, 2, "9"), " 1  1", " D D D L  2   9"},
      {"no live load case", field(1, 10, 2, "0"), " 1  1", design},
      {"26 live load cases", field(1, 10, 2, "26"), " 1  1", design},
      {"skew degrees", field(1, 12, 2, "91"), " 1  1", design},
      {"skew minutes", field(1, 14, 2, "60"), " 1  1", design},
      {"skew seconds", field(1, 16, 2, "60"), " 1  1", design},
      {"main bar size", field(1, 54, 2, "12"), " 1  1", design},
      {"stirrup size", field(1, 56, 2, "12"), " 1  1", design},
      {"minimum bar size", field(1, 62, 2, "13"), " 1  1", design},
      {"OC above 1", field(2, 20, 3, "1.1"), " 2  2", design},
      {"OF above 1", field(2, 23, 3, "1.5"), " 2  2", design},
      {"CM above 1", field(2, 26, 3, "1.2"), " 2  2", design},
      {"BD1 above 1", field(2, 29, 3, "2.0"), " 2  2", design},
      {"BD2 above 1", field(2, 32, 3, "1.1"), " 2  2", design},
      {"steel card number", cardno(2, " 3"), " 3  2", steel},
      {"reinforcement mode 3", field(2, 16, 1, "3"), " 2  2", steel},
      {"impact of -100 percent", field(2, 35, 4, "-1+4"), " 2  2", steel},
      {"left cantilever number", cardno(11, "12"), "12 11", "012  C"},
      {"left cantilever type blank", field(11, 3, 1, " "), "11 11", "011      6.000"},
      {"left cantilever length", field(11, 4, 5, ""), "11 11", "011  C   0.000"},
      {"left cantilever without points", field(11, 39, 10, ""), "11 11", "011  C"},
      {"left cantilever point near the tip", field(11, 39, 5, "5.5"), "11 11", "011  C"},
      {"left cantilever reach", [](Deck& d) { d.set(11, 39, 5, "2.0").set(11, 44, 5, "3.0"); }, "11 11", "011  C"},
      {"left cantilever depth", field(11, 14, 5, ""), "11 11", "011  C"},
      {"left cantilever width", field(11, 19, 5, ""), "11 11", "011  C"},
      {"left cantilever haunch length", field(11, 3, 1, "P"), "11 11", "011  P"},
      {"interior span number", cardno(12, "13"), "13 12", "013  C"},
      {"interior span too short", field(12, 44, 5, "15.0"), "12 12", "012  C"},
      {"interior span depth", field(12, 14, 5, ""), "12 12", "012  C"},
      {"interior span width", field(12, 19, 5, ""), "12 12", "012  C"},
      {"interior span without points", field(12, 39, 10, ""), "12 12", "012  C"},
      {"interior span haunch length", field(12, 3, 1, "L"), "12 12", "012  L"},
      {"interior span without length",
       [](Deck& d) { d.set(12, 4, 5, "").set(12, 39, 5, "1.0").set(12, 44, 5, "-5.0"); }, "12 12", "012  C   0.000"},
      {"first span same as the cantilever", field(12, 3, 1, "1"), "12 12", "012  2 SAME AS CAP SECTION 1"},
      {"span same as itself", field(13, 3, 1, "3"), "13 13", "013  3 SAME AS CAP SECTION 3"},
      {"span type blank", field(13, 3, 1, " "), "13 13", "013  3 SAME AS CAP SECTION  "},
      {"same-as span number", cardno(13, "15"), "15 13", "015  3 SAME AS CAP SECTION 2"},
      {"right cantilever same as a span", field(14, 3, 1, "2"), "14 14", "014  4 SAME AS CANTILEVER  2"},
      {"right cantilever number",
       [](Deck& d) {
         // Card 15 stands where card 14 is expected, though the right cantilever is otherwise
         // valid: its points reach 3.0 + 2.0 = 5 ft of its 6.
         d.card(14) = testing::make_card({{1, 2, "15"}, {3, 1, "C"}, {4, 5, "6.0"}, {14, 5, "3.0"}, {19, 5, "3.0"},
                                          {39, 5, "3.0"}, {44, 5, "2.0"}});
       },
       "15 14", "015  C"},
      {"right cantilever reach",
       [](Deck& d) {
         // The points reach 3.0 + 2.5 = 5.5 ft, leaving half a foot to the 6 ft tip, while 5.0
         // passes for the left cantilever in AcceptedEdgeValues.
         d.card(14) = testing::make_card({{1, 2, "14"}, {3, 1, "C"}, {4, 5, "6.0"}, {14, 5, "3.0"}, {19, 5, "3.0"},
                                          {39, 5, "3.0"}, {44, 5, "2.5"}});
       },
       "14 14", "014  C"},
      {"right cantilever without points",
       [](Deck& d) {
         // Type P with a haunch length in columns 34-38 but no offsets from column 39 on.
         d.card(14) =
             testing::make_card({{1, 2, "14"}, {3, 1, "P"}, {4, 5, "6.0"}, {14, 5, "3.0"}, {19, 5, "3.0"}, {34, 5, "2.0"}});
       },
       "14 14", "014  P"},
      {"right cantilever without length",
       [](Deck& d) {
         // With no length, the offsets 1.0 and -3.0 sum to -2; the echo shows L as 0.000.
         d.card(14) = testing::make_card({{1, 2, "14"}, {3, 1, "C"}, {14, 5, "3.0"}, {19, 5, "3.0"}, {39, 5, "1.0"},
                                          {44, 5, "-3.0"}});
       },
       "14 14", "014  C   0.000"},
      {"right cantilever depth",
       [](Deck& d) {
         // Columns 14-18, the depth, are left blank.
         d.card(14) = testing::make_card({{1, 2, "14"}, {3, 1, "C"}, {4, 5, "6.0"}, {19, 5, "3.0"}, {39, 5, "3.0"}});
       },
       "14 14", "014  C"},
      {"right cantilever width",
       [](Deck& d) {
         // Columns 19-23, the width, are left blank.
         d.card(14) = testing::make_card({{1, 2, "14"}, {3, 1, "C"}, {4, 5, "6.0"}, {14, 5, "3.0"}, {39, 5, "3.0"}});
       },
       "14 14", "014  C"},
      {"right cantilever haunch length",
       [](Deck& d) {
         // Type L without the haunch length in columns 34-38, which the P case above supplies.
         d.card(14) = testing::make_card(
             {{1, 2, "14"}, {3, 1, "L"}, {4, 5, "6.0"}, {14, 5, "3.0"}, {19, 5, "3.0"}, {39, 5, "3.0"}});
       },
       "14 14", "014  L"},
      {"column number", cardno(21, "22"), "22 21", "022 0 C T"},
      {"column height", field(21, 7, 5, ""), "21 21", "021 0 C T"},
      {"column type", field(21, 5, 1, "X"), "21 21", "021 0 C X"},
      {"tied column without width", field(21, 22, 5, ""), "21 21", "021 0 C T"},
      {"base fixity above 1", field(21, 41, 4, "1.5"), "21 21", "021 0 C T"},
      {"negative base fixity", field(21, 41, 4, "-.1"), "21 21", "021 0 C T"},
      {"group 1 bar size", field(21, 49, 2, "4"), "21 21", "021 0 C T"},
      {"tied group 1 with one bar", field(21, 47, 2, "1"), "21 21", "021 0 C T"},
      {"group 2 without size", field(21, 51, 2, "4"), "21 21", "021 0 C T"},
      {"tied group 2 with one bar",
       [](Deck& d) { d.set(21, 51, 2, "3").set(21, 53, 2, "1").set(21, 55, 2, "8"); }, "21 21", "021 0 C T"},
      {"tied group 3 with one bar",
       [](Deck& d) { d.set(21, 57, 2, "3").set(21, 59, 2, "1").set(21, 61, 2, "8"); }, "21 21", "021 0 C T"},
      {"group 3 bar size", [](Deck& d) { d.set(21, 57, 2, "3").set(21, 59, 2, "3").set(21, 61, 2, "12"); }, "21 21",
       "021 0 C T"},
      {"group 4 bar size", [](Deck& d) { d.set(21, 63, 2, "3").set(21, 65, 2, "3").set(21, 67, 2, "3"); }, "21 21",
       "021 0 C T"},
      {"tied group 4 with one bar",
       [](Deck& d) { d.set(21, 63, 2, "3").set(21, 65, 2, "1").set(21, 67, 2, "8"); }, "21 21", "021 0 C T"},
      {"first column same as", field(21, 4, 1, "1"), "21 21", "021 0 1 SAME AS COLUMN 1"},
      {"column same as itself", field(23, 4, 1, "3"), "23 23", "023 0 3 SAME AS COLUMN 3"},
      {"column same as a later one", field(22, 4, 1, "8"), "22 22", "022 0 2 SAME AS COLUMN 8"},
      {"footing number", cardno(31, "32"), "32 31", "032  S"},
      {"footing thickness", field(31, 14, 5, ""), "31 31", "031  S"},
      {"spread footing plan", field(31, 4, 5, ""), "31 31", "031  S"},
      {"spread footing plan increments", [](Deck& d) { d.set(31, 19, 10, ""); }, "31 31", "031  S"},
      {"spread footing thickness increment", field(31, 29, 5, ""), "31 31", "031  S"},
      {"plan ratio B/D", field(31, 34, 4, ""), "31 31", "031  S"},
      {"plan ratio D/B", field(31, 38, 4, ""), "31 31", "031  S"},
      {"plan ratios below 2", [](Deck& d) { d.set(31, 34, 4, ".9").set(31, 38, 4, "1.0"); }, "31 31", "031  S"},
      {"no allowable soil pressure", field(2, 42, 5, ""), "31 31", "031  S"},
      {"26 piles", field(32, 47, 2, "26"), "32 32", "032  P"},
      {"no pile capacity", field(2, 66, 6, ""), "32 32", "032  P"},
      {"investigated pile footing without spacing",
       [](Deck& d) { d.set(1, 5, 1, "I").set(32, 50, 5, ""); }, "32 32", "032  P"},
      {"investigated pile footing without plan",
       [](Deck& d) { d.set(1, 5, 1, "I").set(32, 4, 5, ""); }, "32 32", "032  P   0.000"},
      {"first footing same as", field(31, 3, 1, "1"), "31 31", "031  1 SAME AS FOOTING 1"},
      {"footing same as a later one", field(33, 3, 1, "4"), "33 33", "033  3 SAME AS FOOTING 4"},
      {"group II wind number", cardno(41, "44"), "44 41", "0      0."},
      {"group III wind number", cardno(42, "44"), "44 42", "0  0    0"},
      {"miscellaneous forces number", cardno(43, "44"), "44 43", "0 0.000"},
      {"dead load number", cardno(51, "52"), "52 51", "0I.D.  NL"},
      {"live load number", cardno(61, "62"), "62 61", "0DL     0"},
  };
  // Problem 11 is changed and problem 12 follows intact. A single next() must pass over the rest
  // of problem 11 and return 0 with problem 12 stored.
  for (const auto& c : cases) {
    Deck bad = small_deck("  11");
    c.change(bad);
    ReaderRun run(bad.text() + small_deck("  12").text());
    ASSERT_EQ(run.next(), 0) << c.what;
    EXPECT_EQ(std::string(run.s->PROBNO, 4), "  12") << c.what;
    const auto recs = run.records();
    std::string expected = error_line("  11", c.numbers);
    int errors = 0;
    // Every ERROR record must equal the expected line, follow the echo named in the case, and be
    // followed by problem 12's banner. This shows that nothing more of problem 11 is written after
    // the error line.
    for (size_t k = 0; k < recs.size(); ++k) {
      if (recs[k].find("ERROR") == std::string::npos) continue;
      ++errors;
      EXPECT_EQ(recs[k], expected) << c.what;
      ASSERT_GT(k, 0u);
      EXPECT_EQ(recs[k - 1].substr(0, std::string(c.before).size()), c.before) << c.what << ": " << recs[k - 1];
      // The next problem's banner follows the error line.
      ASSERT_GT(recs.size(), k + 1);
      EXPECT_NE(recs[k + 1].find("PROB. NO.   12"), std::string::npos) << c.what;
    }
    // Exactly one error line for the whole run, so problem 12 draws none.
    EXPECT_EQ(errors, 1) << c.what;
    // One sentence says why, naming the card expected (the error line's
    // last number).
    const std::vector<std::string> why = run.told.rejections();
    ASSERT_EQ(why.size(), 1u) << c.what;
    // The last three characters are the expected card. "12 11" gives "11"; " 3  1" gives "  1",
    // whose blanks are dropped before searching for "card 1".
    const std::string expectedCard = std::string(c.numbers).substr(3);
    EXPECT_NE(why[0].find("card " + expectedCard.substr(expectedCard.find_first_not_of(' '))), std::string::npos)
        << c.what << ": " << why[0];
    // Problem 12 is the last, so the following call reports the end of the input.
    EXPECT_EQ(run.next(), 1) << c.what;
  }
}

// The sentence that says why, worked out by hand for one rule of each kind:
// the card and its line, the field and its columns, the value read, the
// rule; the missing decimal point when a real field has none.
TEST(Reader, RejectionsSayWhy) {
  // Each case gives the whole rejection sentence, compared for equality, and the part of the error
  // line after its comma.
  struct Case {
    const char* what;
    std::function<void(Deck&)> change;
    const char* errorLine;
    const char* why;
  };
  const Case cases[] = {
      {"span punched without its point", [](Deck& d) { d.set(12, 4, 5, "18"); }, "LINE 12 12",
       "card 12 (cap span 2, between columns 1 and 2) at line 5: L in columns 4-8 reads 0.018 ft from \"   18\": an "
       "interior span is longer than the reach of its load points, XB1 + ... + XB8, here 15 ft; the field has no "
       "decimal point, so its last 3 digits are decimals: punch \"18.\" for 18 ft."},
      {"nine columns", [](Deck& d) { d.set(1, 8, 2, "9"); }, "LINE  1  1",
       "card 1 (design data) at line 2: NO. COL in columns 8-9 reads 9 from \" 9\": a bent has 1 to 8 columns."},
      {"OC of 1.10 without a point", [](Deck& d) { d.set(2, 20, 3, "110"); }, "LINE  2  2",
       "card 2 (column steel, soil and piles) at line 3: OC in columns 20-22 reads 1.1 from \"110\": a capacity "
       "reduction factor is at most 1 (checked before the card is echoed); the field has no decimal point, so its "
       "last 2 digits are decimals."},
      {"span card left out", [](Deck& d) { d.cards.erase(d.cards.begin() + 4); }, "LINE 13 12",
       "line 5 holds card 13 where card 12 (cap span 2, between columns 1 and 2) is expected: a card is missing, or "
       "the cards are out of order"},
      {"tied column with one bar", [](Deck& d) { d.set(21, 47, 2, "1"); }, "LINE 21 21",
       "card 21 (column 1) at line 8: NB in columns 47-48 reads 1 from \" 1\": when columns are designed or "
       "investigated, a tied column has at least 2 bars on the B faces in every group; this is bar group 1."},
      {"lower-case column type", [](Deck& d) { d.set(21, 5, 1, "t"); }, "LINE 21 21",
       "card 21 (column 1) at line 8: T in column 5 holds \"t\": the column type is R, S or T."},
      {"no allowable soil pressure", [](Deck& d) { d.set(2, 42, 5, ""); }, "LINE 31 31",
       "card 31 (footing 1) at line 11: ALL.S.P. of card 2, in columns 42-46 is blank: a spread footing to be "
       "designed needs the allowable soil pressure, greater than 0, on card 2."},
      {"too many load values",
       [](Deck& d) {
         // Every column gets nine top values, 27 in all, and span 2 gets two more points, mirrored
         // onto span 3. The cap then has 12 points and the list 39 values, over the 36 allowed.
         d.set(21, 3, 1, "9").set(22, 3, 1, "9").set(23, 3, 1, "9");
         d.set(12, 49, 5, "1.0").set(12, 54, 5, "1.0");
         // Cards 51 and 61 are dropped.
         d.cards.resize(d.cards.size() - 2);
         // Four dead load cards of 12 values each, numbered 51 to 54. Card 54 would carry values
         // 37 to 39, which is where the rejection falls.
         for (int k = 1; k <= 4; ++k) {
           // Only the first card of a case carries its identifier.
           d.cards.push_back(testing::load_card(50 + k, k == 1 ? "DL" : "", 0, std::vector<std::string>(12, "1.0")));
         }
       },
       "LINE 54 54",
       "card 54 (dead load, values 37-39) at line 20: a load list holds at most 36 values: the load points of all "
       "spans and the P values of all columns, here 39: 12 load points and 27 column-top values."},
      {"blank line for card 43", [](Deck& d) { d.card(43) = ""; }, "LINE  0 43",
       "line 16 is blank where card 43 (miscellaneous forces) is expected"},
      {"columns 1-2 that hold no number", [](Deck& d) { d.card(43).replace(0, 2, "4X"); }, "LINE 4X 43",
       "line 16 holds \"4X\" in columns 1-2, not a card number, where card 43 (miscellaneous forces) is expected"},
      {"card 43 left out: card 51 cannot be read as card 43",
       [](Deck& d) { d.cards.erase(std::find(d.cards.begin(), d.cards.end(), d.card(43))); }, "LINE 51 43",
       "line 16 holds card 51 where card 43 (miscellaneous forces) is expected: a card is missing, or the cards are "
       "out of order"},
  };
  for (const Case& c : cases) {
    Deck bad = small_deck("  11");
    c.change(bad);
    ReaderRun run(bad.text() + small_deck("  12").text());
    ASSERT_EQ(run.next(), 0) << c.what;
    EXPECT_EQ(std::string(run.s->PROBNO, 4), "  12") << c.what;
    // The count matches the problem number and the card fields of the error line; the stored
    // report is streamed on failure.
    EXPECT_EQ(run.count(std::string("ERROR PROBLEM NUMBER   11, ") + c.errorLine), 1) << c.what << run.rep.stored();
    EXPECT_EQ(run.count("ERROR"), 1) << c.what;
    EXPECT_EQ(run.told.rejections(), std::vector<std::string>{c.why}) << c.what;
  }
}

// A problem that has fewer live load cases than its design data card calls
// for meets the next problem's header card where a load card is expected:
// the problem is rejected and the next one starts with that header card.
TEST(Reader, HeaderCardInPlaceOfAMissingCardStartsTheNextProblem) {
  Deck bad = small_deck("  11");
  // Card 1 columns 10-11 ask for two live load cases while the deck holds one. The reader meets
  // problem 12's header where the second card 61 is expected, and its "*B" fills the card-number
  // slot of the error line.
  bad.set(1, 10, 2, "2");
  ReaderRun run(bad.text() + small_deck("  12").text());
  // The header is not used up by the rejection: this same call reads problem 12 from it.
  ASSERT_EQ(run.next(), 0);
  EXPECT_EQ(std::string(run.s->PROBNO, 4), "  12");
  EXPECT_EQ(run.count("ERROR PROBLEM NUMBER   11, LINE *B 61"), 1) << run.rep.stored();
  EXPECT_EQ(run.told.rejections(),
            std::vector<std::string>{"line 19 is the header card of the next problem where card 61 (live load case 2 "
                                     "of 2) is expected: this problem has fewer cards than its design data and "
                                     "member cards call for"});
  // The run ends after problem 12, with problem 11's error line the only one.
  EXPECT_EQ(run.next(), 1);
  EXPECT_EQ(run.count("ERROR"), 1);
}

// Letters and codes the reader takes as others: one warning naming the
// card, the field, what was punched and what is done with it; the problem
// is read as with the letter taken.
TEST(Reader, LettersTakenAsOthersAreWarnedAbout) {
  // Each case pairs a change with, where the reader replaces the letter, a change that punches the
  // replacement. The two reports must then be identical, so the warning reaches only run.told and
  // the store's deckNotes, never the printed report.
  struct Case {
    const char* what;
    std::function<void(Deck&)> change;
    std::function<void(Deck&)> taken;  // the deck with the letter the reader takes (nullptr: echoed as punched)
    const char* warning;
  };
  const Case cases[] = {
      {"lower-case d for the cap", [](Deck& d) { d.set(1, 3, 1, "d"); }, [](Deck& d) { d.set(1, 3, 1, "D"); },
       "card 1 (design data) at line 2: CAPOPT in column 3 holds \"d\": any character but D or a blank is taken as "
       "D: the cap is designed."},
      {"lower-case d for the columns", [](Deck& d) { d.set(1, 4, 1, "d"); }, [](Deck& d) { d.set(1, 4, 1, "I"); },
       "card 1 (design data) at line 2: COLOPT in column 4 holds \"d\": any character but D, I or a blank is taken "
       "as I: the columns are investigated."},
      {"unknown footing option", [](Deck& d) { d.set(1, 5, 1, "X"); }, [](Deck& d) { d.set(1, 5, 1, "I"); },
       "card 1 (design data) at line 2: FTGOPT in column 5 holds \"X\": any character but D, I or a blank is taken "
       "as I: the footings are investigated."},
      {"lower-case s for the method", [](Deck& d) { d.set(1, 6, 1, "s"); }, [](Deck& d) { d.set(1, 6, 1, "L"); },
       "card 1 (design data) at line 2: METHOD in column 6 holds \"s\": any character but S is taken as L: load "
       "factor design."},
      {"lower-case p for printing", [](Deck& d) { d.set(2, 77, 1, "p"); }, nullptr,
       "card 2 (column steel, soil and piles) at line 3: I P in column 77 holds \"p\": only P prints the MEMBER "
       "PROPERTIES tables: they are not printed."},
      {"left cantilever type", [](Deck& d) { d.set(11, 3, 1, "c"); }, nullptr,
       "card 11 (left cantilever) at line 4: C in column 3 holds \"c\": any character but L or P gives the left "
       "cantilever a constant section (C)."},
      {"variable round column",
       [](Deck& d) { d.set(21, 4, 1, "V").set(21, 5, 1, "R").set(21, 22, 5, ""); }, nullptr,
       "card 21 (column 1) at line 8: I in column 4 holds \"V\": a round column has a constant section: V is taken "
       "as C."},
      {"symmetry digit 5", [](Deck& d) { d.set(31, 49, 1, "5"); }, nullptr,
       "card 31 (footing 1) at line 11: SYM. in column 49 reads 5 from \"5\": only 0 to 3 mean something: taken as "
       "0."},
      {"standard wind flag 2", [](Deck& d) { d.set(41, 15, 1, "2"); }, nullptr,
       "card 41 (group II wind) at line 14: STD. WIND in column 15 reads 2 from \"2\": any value but 0 is taken as 1: "
       "the standard intensities."},
  };
  for (const Case& c : cases) {
    Deck d = small_deck();
    c.change(d);
    ReaderRun run(d.text());
    ASSERT_EQ(run.next(), 0) << c.what;
    EXPECT_EQ(run.count("ERROR"), 0) << c.what;
    // Exactly one warning, compared word for word.
    EXPECT_EQ(run.told.warnings, std::vector<std::string>{c.warning}) << c.what;
    // The store keeps the warning for the data file, not as a rejection.
    ASSERT_EQ(run.s->deckNotes.count, 1) << c.what;
    EXPECT_FALSE(run.s->deckNotes.n[0].rejection);
    EXPECT_EQ(run.s->deckNotes.n[0].words(), c.warning);
    // Cases without a taken deck echo the letter as punched, so their report cannot match a
    // replacement deck.
    if (c.taken) {
      // The report is that of the deck punched with the letter taken.
      Deck same = small_deck();
      c.taken(same);
      ReaderRun plain(same.text());
      ASSERT_EQ(plain.next(), 0) << c.what;
      EXPECT_EQ(run.rep.stored(), plain.rep.stored()) << c.what;
      // The deck punched with the letter as taken draws no warning.
      EXPECT_TRUE(plain.told.warnings.empty()) << c.what;
    }
  }
  // The standard intensities are used for a flag of 2 as for 1.
  Deck d = small_deck();
  d.set(41, 15, 1, "2");
  ReaderRun run(d.text());
  ASSERT_EQ(run.next(), 0);
  EXPECT_EQ(run.s->NW2, 5);
  EXPECT_EQ(run.s->FT2[1], 0.05f);
}

// Each change must leave the problem readable with no error record. The skew of 90 degrees 30
// minutes is past 90 in total, yet each field is within its limit. The cantilever's first point is
// exactly one foot from its 6 ft tip.
TEST(Reader, AcceptedEdgeValues) {
  // The round column has BT blank. A fixity of 1.0 is the top of its range, as 1.5 and -.1 are
  // rejected. Bar sizes 11, 18 and 14 pass where 12 and 13 are rejected. One footing plan
  // increment of two is kept, and plan ratios summing to 2.0 pass where .9 and 1.0 are rejected.
  const std::function<void(Deck&)> changes[] = {
      [](Deck& d) { d.set(1, 12, 2, "90").set(1, 14, 2, "30"); },  // limits are per field
      [](Deck& d) { d.set(11, 39, 5, "5.0"); },                    // first point exactly one foot in
      [](Deck& d) { d.set(21, 5, 1, "R").set(21, 22, 5, ""); },    // solid round column
      [](Deck& d) { d.set(21, 41, 4, "1.0"); },                    // pinned base
      [](Deck& d) { d.set(1, 56, 2, "11").set(1, 54, 2, "18").set(1, 62, 2, "14"); },
      [](Deck& d) { d.set(31, 19, 5, "").set(31, 34, 4, "1.0").set(31, 38, 4, "1.0"); },
  };
  // k numbers the cases for the failure messages.
  int k = 0;
  for (const auto& change : changes) {
    Deck d = small_deck();
    change(d);
    ReaderRun run(d.text());
    EXPECT_EQ(run.next(), 0) << "case " << k;
    EXPECT_EQ(run.count("ERROR"), 0) << "case " << k << run.rep.stored();
    ++k;
  }
}

// Each case keeps only the first cards of the small deck. The reader must return 1, the run being
// over, with one error line as its last record.
TEST(Reader, EndOfInputInsideAProblemEndsTheRun) {
  struct Case {
    size_t cards;  // cards kept from the small deck
    const char* numbers;
  };
  // The first number is the last card read, or 0 when only the header was read, and the second is
  // the card expected next. Keeping 3 cards (the header, cards 1 and 2) gives " 2 11".
  const Case cases[] = {
      {1, " 0  1"}, {2, " 1  2"}, {3, " 2 11"}, {5, "12 13"}, {10, "23 31"},
      {13, "33 41"}, {16, "43 51"}, {17, "51 61"},
  };
  for (const auto& c : cases) {
    Deck d = small_deck();
    // resize keeps the first c.cards entries, the header counted as one.
    d.cards.resize(c.cards);
    ReaderRun run(d.text() + small_deck("  12").text().substr(0, 0));
    EXPECT_EQ(run.next(), 1) << c.cards;
    const auto recs = run.records();
    ASSERT_FALSE(recs.empty());
    EXPECT_EQ(recs.back(), error_line("  11", c.numbers)) << c.cards;
    EXPECT_EQ(run.count("ERROR"), 1) << c.cards;
    ASSERT_EQ(run.told.rejections().size(), 1u) << c.cards;
    // rfind(..., 0) == 0 tests that the sentence starts with the text. The substr drops the blank
    // padding of the expected number: " 0  1" gives "1" and "12 13" gives "13".
    EXPECT_EQ(run.told.rejections()[0].rfind("the input ends after line " + std::to_string(c.cards) + " where card " +
                                                 std::string(c.numbers).substr(3 + (c.numbers[3] == ' ')),
                                             0),
              0u)
        << run.told.rejections()[0];
  }
  // The words in full for one of them.
  Deck d = small_deck();
  d.cards.resize(16);
  ReaderRun run(d.text());
  EXPECT_EQ(run.next(), 1);
  EXPECT_EQ(run.told.rejections(),
            std::vector<std::string>{"the input ends after line 16 where card 51 (dead load) is expected."});
}

TEST(Reader, CardsBeforeAHeaderCard) {
  {
    // The first card is not a header: one error line, then the next header.
    ReaderRun run("XXXX 123 NOT A HEADER\n 1DDDL\n" + small_deck("  12").text());
    ASSERT_EQ(run.next(), 0);
    const auto recs = run.records();
    // The bad card's columns 5-8, " 123", stand as the problem number, and its columns 1-4 as the
    // card read.
    EXPECT_EQ(recs[0], "0ERROR PROBLEM NUMBER  123, LINE XXXX, *B03");
    EXPECT_EQ(run.count("ERROR"), 1);
    EXPECT_EQ(std::string(run.s->PROBNO, 4), "  12");
    EXPECT_EQ(run.told.rejections(),
              std::vector<std::string>{"line 1 holds \"XXXX\" in columns 1-4 where a problem header card is expected: "
                                       "every problem starts with its header card, *B03 in columns 1-4; the cards "
                                       "up to the next header card are skipped."});
    EXPECT_EQ(run.told.passedLines, std::vector<int>{2});
  }
  {
    // Blank lines after the last problem end the input quietly.
    for (const char* tail : {"\n", "\n\n   \n", "    \r\n\n"}) {
      ReaderRun run(small_deck().text() + tail);
      ASSERT_EQ(run.next(), 0);
      const size_t records = run.records().size();
      // After the last problem, blank or whitespace-only lines, including one ending in a carriage
      // return, give 1 and add no record. They are still counted as passed lines.
      EXPECT_EQ(run.next(), 1);
      EXPECT_EQ(run.records().size(), records);
      EXPECT_EQ(run.count("ERROR"), 0);
      EXPECT_TRUE(run.told.rejections().empty());
      EXPECT_FALSE(run.told.passedLines.empty());
    }
  }
  {
    // A blank line between two problems is a card that is not a header.
    ReaderRun run(small_deck().text() + "\n\n" + small_deck("  12").text());
    ASSERT_EQ(run.next(), 0);
    ASSERT_EQ(run.next(), 0);
    EXPECT_EQ(std::string(run.s->PROBNO, 4), "  12");
    EXPECT_EQ(run.count("ERROR PROBLEM NUMBER     , LINE     , *B03"), 1);
    EXPECT_EQ(run.count("ERROR"), 1);
  }
  {
    // Only cards that are not headers: a single error line.
    ReaderRun run(" 1DDDL\n 2\n11C\n");
    EXPECT_EQ(run.next(), 1);
    const auto recs = run.records();
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0], "0ERROR PROBLEM NUMBER DL  , LINE  1DD, *B03");
  }
  {
    // Empty input ends the run at once and writes no report at all.
    ReaderRun run("");
    EXPECT_EQ(run.next(), 1);
    EXPECT_EQ(run.rep.stored(), "");
  }
}

// The title, from column 9 of the header, is preceded by 59 - NTITLE / 2 blanks: 54 for a length
// of 10, 23 for 72 and 57 for 4.
TEST(Reader, BannerCentresTheTitle) {
  struct Case {
    std::string header;
    int ntitle;
    std::string titleLine;
    std::string firstLineEnd;
  };
  // NTITLE is the position of the title's last non-blank character, 4 for "   X", and 72 for a
  // blank title.
  const Case cases[] = {
      {"*B03  7 ABCDEFGHIJ", 10, std::string(54, ' ') + "ABCDEFGHIJ", "PROB. NO.   7 "},
      {"*B03", 72, std::string(23, ' ') + std::string(72, ' '), "PROB. NO.     "},
      {std::string("*B03  99A") + std::string(70, ' ') + "Z", 72, std::string(23, ' ') + "A" + std::string(70, ' ') + "Z",
       "PROB. NO.   99"},
      {"*B03  1    X", 4, std::string(57, ' ') + "   X", "PROB. NO.   1 "},
  };
  for (const auto& c : cases) {
    Deck d = small_deck();
    d.cards[0] = c.header;
    ReaderRun run(d.text());
    ASSERT_EQ(run.next(), 0);
    EXPECT_EQ(run.s->NTITLE, c.ntitle) << c.header;
    const auto recs = run.records();
    ASSERT_GE(recs.size(), 5u);
    // The first banner record ends with the problem number taken from header columns 5-8, "  7 "
    // for the first case.
    EXPECT_EQ(recs[0], std::string("001-JAN-99") + std::string(33, ' ') + "KELMORA DEPARTMENT OF TRANSPORTATION" +
                           std::string(33, ' ') + c.firstLineEnd.substr(0, 10) + c.firstLineEnd.substr(10));
    EXPECT_EQ(recs[1], std::string(" 12:00:00") + std::string(21, ' ') + "TARNWELL");
    EXPECT_EQ(recs[2], std::string(" ") + std::string(18, ' ') +
                           "THE ANALYSIS AND DESIGN OF PIERS FOR BRIDGES - V 4.2.07 - AASHTO SPECS 1984 INTERIM");
    EXPECT_EQ(recs[3], std::string(50, ' ') + "REVISED:  JUNE 30, 2008");
    EXPECT_EQ(recs[4], c.titleLine) << c.header;
  }
}

TEST(Reader, LoadTable) {
  // Thirteen values: a second card per case with one value in columns 9-14.
  {
    Deck d = small_deck();
    d.set(21, 3, 1, "5");  // five loads on the top of column 1 (and 2 and 3)
    d.set(22, 3, 1, "0").set(23, 3, 1, "0");
    d.card(51) = testing::load_card(51, "DL", 0, std::vector<std::string>(12, "1.0"));
    d.card(61) = testing::load_card(61, "LL1", 1, std::vector<std::string>(12, "2.0"));
    // Card 52 goes right after card 51 and carries the thirteenth dead load value.
    d.cards.insert(d.cards.begin() + 17, testing::load_card(52, "", 0, {"3.0", "99.0"}));
    // Card 62 is appended after card 61 as the live load's second card.
    d.cards.push_back(testing::load_card(62, "", 0, {"4.0"}));
    ReaderRun run(d.text());
    ASSERT_EQ(run.next(), 0) << run.rep.stored();
    // 8 load points plus 5 column-1 top values make 13: one full card of 12 and one value on the
    // second card, so only 3.0 of card 52 is read.
    EXPECT_EQ(run.s->NPT, 13);
    EXPECT_EQ(run.s->NCARD, 2);
    EXPECT_EQ(run.s->NLAST, 1);
    EXPECT_EQ(run.s->PLIST[0][13], 3.0f);
    EXPECT_EQ(run.s->PLIST[1][13], 4.0f);
    // Only one value of card 52 is read.
    EXPECT_EQ(run.count(std::string(12, ' ') + "3.000"), 1);
    EXPECT_EQ(run.count(std::string(12, ' ') + "4.000"), 1);
    EXPECT_EQ(run.rep.stored().find("99.000"), std::string::npos);
  }
  // No load point at all: no load card is read and the table heading stands alone.
  {
    Deck d = small_deck();
    // Card 1 asks for no cantilever (column 7) and one column. The erases and the resize leave the
    // header, cards 1, 2, 21, 31 and 41 to 43, with no cap section card and no column-top load.
    d.set(1, 7, 1, "0").set(1, 8, 2, "1");
    d.cards.erase(d.cards.begin() + 3, d.cards.begin() + 7);
    d.cards.erase(d.cards.begin() + 4, d.cards.begin() + 6);
    d.cards.erase(d.cards.begin() + 5, d.cards.begin() + 7);
    d.cards.resize(d.cards.size() - 2);
    ReaderRun run(d.text() + small_deck("  12").text());
    ASSERT_EQ(run.next(), 0) << run.rep.stored();
    EXPECT_EQ(run.s->NPT, 0);
    EXPECT_EQ(run.s->NCARD, 0);
    // The last record of problem 11 is the load table's heading row, with no row under it.
    EXPECT_EQ(run.records().back().substr(0, 9), "0I.D.  NL");
    ASSERT_EQ(run.next(), 0);
    EXPECT_EQ(std::string(run.s->PROBNO, 4), "  12");
  }
}

// Thirty load values: three cards per case.  The table is repeated on a new
// page once its line count (29 after the dead load, 4 more per case) reaches 60.
TEST(Reader, LoadTableRunsOverPages) {
  Deck d = small_deck();
  // Nine live load cases.
  d.set(1, 10, 2, "9");
  d.set(21, 3, 1, "9").set(22, 3, 1, "9").set(23, 3, 1, "4");  // 8 + 22 = 30 values
  // Each case takes cards base+1 to base+3, holding 12, 12 and 6 values; only the first carries
  // the identifier.
  auto cases_of = [](int base, const char* id) {
    std::vector<std::string> cards;
    cards.push_back(testing::load_card(base + 1, id, 1, std::vector<std::string>(12, "1.0")));
    cards.push_back(testing::load_card(base + 2, "", 0, std::vector<std::string>(12, "2.0")));
    cards.push_back(testing::load_card(base + 3, "", 0, std::vector<std::string>(6, "3.0")));
    return cards;
  };
  // Cards 51 and 61 are dropped and replaced by the three-card cases.
  d.cards.resize(d.cards.size() - 2);
  for (const auto& c : cases_of(50, "DL")) d.cards.push_back(c);
  for (int m = 1; m <= 9; ++m) {
    for (const auto& c : cases_of(60, "LL")) d.cards.push_back(c);
  }
  ReaderRun run(d.text());
  ASSERT_EQ(run.next(), 0) << run.rep.stored();
  const auto recs = run.records();
  std::vector<size_t> headings;
  for (size_t k = 0; k < recs.size(); ++k) {
    if (recs[k].find("DEAD LOAD SUPERSTRUCTURE AND LIVE LOAD CASES") != std::string::npos) headings.push_back(k);
  }
  // The line count passes 60 once: 29 + 4 × 8 = 61 after case 8. Case 9 therefore gets a second
  // heading, whose control character 1 starts a page where the first heading has 0.
  ASSERT_EQ(headings.size(), 2u);
  EXPECT_EQ(recs[headings[0]][0], '0');
  EXPECT_EQ(recs[headings[1]][0], '1');
  // Dead load and cases 1 to 8 on the first page, case 9 after the new heading.
  int casesBefore = 0;
  // rfind(..., 0) == 0 counts the records that start a live load case.
  for (size_t k = headings[0]; k < headings[1]; ++k) casesBefore += recs[k].rfind("0LL ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(casesBefore, 8);
  EXPECT_EQ(recs[headings[1] + 1].substr(0, 9), "0I.D.  NL");
  EXPECT_EQ(recs[headings[1] + 2].substr(0, 5), "0LL  ");
  // From the second heading on come the heading, the column heading row and case 9's three card
  // rows, five records that end the report.
  EXPECT_EQ(recs.size(), headings[1] + 5);
}

TEST(Reader, TooManyLoadValuesAreRejectedAfterTheDeadLoadEcho) {
  Deck d = small_deck();
  d.set(21, 3, 1, "9").set(22, 3, 1, "9").set(23, 3, 1, "9");  // 8 + 27 = 35 values
  d.set(12, 49, 5, "1.0").set(12, 54, 5, "1.0");                // 2 more points on spans 2 and 3: 39
  // Cards 51 and 61 are dropped before the four dead load cards are appended.
  d.cards.resize(d.cards.size() - 2);
  for (int k = 1; k <= 4; ++k) {
    d.cards.push_back(testing::load_card(50 + k, k == 1 ? "DL" : "", 0, std::vector<std::string>(12, "1.0")));
  }
  ReaderRun run(d.text() + small_deck("  12").text());
  ASSERT_EQ(run.next(), 0);
  // The four dead load cards are echoed, then the error line follows.
  const auto recs = run.records();
  auto err = std::find(recs.begin(), recs.end(), error_line("  11", "54 54"));
  ASSERT_NE(err, recs.end());
  ASSERT_GE(err - recs.begin(), 4);
  // Four records precede the error line: the DL row with the first 12 values, two continuation
  // rows of 12, and one row with the 3 values left, 39 in all. Card 54's other nine values are not
  // echoed.
  EXPECT_EQ((err - 4)->substr(0, 9), "0DL     0");
  std::string twelve;
  for (int k = 0; k < 12; ++k) twelve += "    1.000";
  const std::string blank9(9, ' ');  // control character and 8X
  EXPECT_EQ(*(err - 3), blank9 + twelve);
  EXPECT_EQ(*(err - 2), blank9 + twelve);
  EXPECT_EQ(*(err - 1), blank9 + twelve.substr(0, 27));  // 39 = 3 * 12 + 3
  EXPECT_EQ(run.count("ERROR"), 1);
}

TEST(Reader, WrongSecondLoadCard) {
  Deck d = small_deck();
  // Column 1 has five top values and columns 2 and 3 copy it, so the list grows past one card of
  // 12.
  d.set(21, 3, 1, "5");
  d.card(51) = testing::load_card(51, "DL", 0, std::vector<std::string>(12, "1.0"));
  d.card(61) = testing::load_card(61, "LL1", 1, std::vector<std::string>(12, "2.0"));
  d.cards.insert(d.cards.begin() + 17, testing::load_card(52, "", 0, {"3.0"}));
  // The live load's second card is numbered 61 again where 62 is expected. Problem 11 is rejected
  // after the first live load card is echoed, and its 4.0 never appears.
  d.cards.push_back(testing::load_card(61, "", 0, {"4.0"}));
  ReaderRun run(d.text() + small_deck("  12").text());
  ASSERT_EQ(run.next(), 0);
  EXPECT_EQ(run.count("LL1    1    2.000"), 1);
  EXPECT_EQ(run.count(std::string(12, ' ') + "4.000"), 0);
  EXPECT_EQ(run.count("ERROR PROBLEM NUMBER   11, LINE 61 62"), 1);
}

TEST(Reader, FootingTableStartsANewPageForMoreThanFiveColumns) {
  for (int ncol : {5, 6, 8}) {
    // wide_deck(ncol) gives ncol columns with NPT 2 × ncol + 2, and its last footing copies
    // footing 1. The FOOTING DATA heading is written once, with control character 1, a new page,
    // for six or more columns and 0 for five.
    ReaderRun run(testing::wide_deck(ncol).text());
    ASSERT_EQ(run.next(), 0) << ncol << run.rep.stored();
    EXPECT_EQ(run.s->NCOL, ncol);
    EXPECT_EQ(run.s->NPT, 2 * ncol + 2);
    EXPECT_EQ(run.s->ftg.FSAME[ncol], 1);
    int headings = 0;
    for (const auto& r : run.records()) {
      if (r.substr(1) == std::string(48, ' ') + "FOOTING DATA") {
        ++headings;
        EXPECT_EQ(r[0], ncol > 5 ? '1' : '0') << ncol;
      }
    }
    EXPECT_EQ(headings, 1);
  }
}

}  // namespace
}  // namespace bent
