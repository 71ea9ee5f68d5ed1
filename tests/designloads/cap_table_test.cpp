// The cap moments and shears table and the cap deck: row order, point
// numbering, page control and the design values of points and columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designloads/deck.hpp"
#include "designloads/designloads.hpp"
#include "designloads/fixture.hpp"

namespace bent {
namespace {

using testing::make_bent;
using testing::records_of;

// Row labels of the table ("P 1", "C 1L", ...), in report order.
std::vector<std::string> row_labels(const std::vector<std::string>& recs) {
  std::vector<std::string> out;
  for (const auto& r : recs) {
    if (r.size() < 5 || r[0] != '0') continue;
    if (r[1] != 'P' && r[1] != 'C') continue;
    if (r.compare(1, 5, "POINT") == 0) continue;
    std::string label = r.substr(1, 4);
    while (!label.empty() && label.back() == ' ') label.pop_back();
    out.push_back(label);
  }
  return out;
}

std::vector<std::string> deck_labels(const Deck& deck) {
  std::vector<std::string> out;
  for (int r = 2; r <= static_cast<int>(deck.size()); ++r) {
    CapPoint p;
    EXPECT_TRUE(read_cap_point(deck, r, p));
    out.emplace_back(p.label, 3);
  }
  return out;
}

struct OrderCase {
  const char* name;
  int ncol, ncan;
  std::vector<int> nlp, p;
  std::vector<std::string> rows;
  std::vector<std::string> records;
};

TEST(CapTable, RowOrderAndPointNumbering) {
  const OrderCase cases[] = {
      {"no left cantilever", 3, 0, {0, 2, 1}, {0, 0, 0},
       {"C 1R", "P 1", "P 2", "C 2L", "C 2R", "P 3", "C 3L"},
       {"C 1", "P 1", "P 2", "C 2", "P 3", "C 3"}},
      {"both cantilevers", 2, 2, {2, 1, 2}, {0, 0},
       {"P 1", "P 2", "C 1L", "C 1R", "P 3", "C 2L", "C 2R", "P 4", "P 5"},
       {"P 1", "P 2", "C 1", "P 3", "C 2", "P 4", "P 5"}},
      {"one column, two cantilevers", 1, 2, {1, 2}, {0},
       {"P 1", "C 1L", "C 1R", "P 2", "P 3"},
       {"P 1", "C 1", "P 2", "P 3"}},
      {"left cantilever only, loads at column tops", 3, 1, {1, 2, 1}, {1, 1, 0},
       {"P 1", "C 1L", "C 1R", "P 3", "P 4", "C 2L", "C 2R", "P 6", "C 3L"},
       {"P 1", "C 1", "P 3", "P 4", "C 2", "P 6", "C 3"}},
      {"column-top loads count as punched", 2, 0, {0, 1}, {2, 0},
       {"C 1R", "P 3", "C 2L"},
       {"C 1", "P 3", "C 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = make_bent(c.ncol, c.ncan, c.nlp, c.p);
    Report rep;
    rep.keep_copy(true);
    design_loads(*s, rep);
    auto recs = records_of(rep.stored());
    EXPECT_EQ(row_labels(recs), c.rows);
    ASSERT_TRUE(s->decks.capWritten);
    EXPECT_EQ(deck_labels(s->decks.cap), c.records);
    CapHeader h;
    ASSERT_TRUE(read_cap_header(s->decks.cap, 1, h));
    EXPECT_EQ(h.NREC, static_cast<int>(c.records.size()));
    EXPECT_EQ(h.lines, 6 + static_cast<int>(c.rows.size()));
    EXPECT_EQ(s->decks.cap.size(), c.records.size() + 1);
  }
}

TEST(CapTable, HeadingLines) {
  auto s = make_bent(2, 0, {0, 1}, {0, 0});
  Report rep;
  rep.keep_copy(true);
  design_loads(*s, rep);
  auto recs = records_of(rep.stored());
  ASSERT_GE(recs.size(), 4u);
  EXPECT_EQ(recs[0], std::string("1") + std::string(52, ' ') + "CAP ANALYSIS AND DESIGN DATA");
  EXPECT_EQ(recs[1], std::string("0") + std::string(55, ' ') + "CAP MOMENTS AND SHEARS");
  EXPECT_EQ(recs[2], std::string("0") + std::string(30, ' ') + "MOMENTS(KIP-FEET)" + std::string(29, ' ') + "**" +
                         std::string(21, ' ') + "SHEARS(KIPS)");
  EXPECT_EQ(recs[3],
            "0POINT   D.L.TOT.  G1 MAX.+  G1 MAX.-  G2 MAX.+  G2 MAX.-  G3 MAX.+  G3 MAX.-    "
            "DL T.LT  DL T.RT  G1 + LT  G1 + RT  G1 - LT  G1 - RT");
  // The shear columns of the rows stand under their headings: the heading
  // line ends at print position 132 like the point row.
  EXPECT_EQ(recs[3].size(), 133u);
}

// Eight columns, both cantilevers, eight points on every span: 72 point rows
// and 16 face rows.  The heading comes back on a new page before rows 26, 51
// and 76, and the cap deck keeps all 80 point records.
TEST(CapTable, LongCapRepeatsHeadingAndKeepsEveryRecord) {
  auto s = make_bent(8, 2, std::vector<int>(9, 8), std::vector<int>(8, 0));
  Report rep;
  rep.keep_copy(true);
  design_loads(*s, rep);
  auto recs = records_of(rep.stored());
  std::vector<int> heading_before_row;  // row index (1-based) following each heading
  int rows = 0;
  for (const auto& r : recs) {
    if (r[0] == '1') {
      EXPECT_EQ(r, std::string("1") + std::string(52, ' ') + "CAP ANALYSIS AND DESIGN DATA");
      heading_before_row.push_back(rows + 1);
    }
    if (r[0] == '0' && (r[1] == 'P' || r[1] == 'C') && r.compare(1, 5, "POINT") != 0) ++rows;
  }
  EXPECT_EQ(rows, 88);
  EXPECT_EQ(heading_before_row, (std::vector<int>{1, 26, 51, 76}));
  EXPECT_EQ(recs.size(), 88u + 4u * 4u);

  const Deck& deck = s->decks.cap;
  ASSERT_EQ(deck.size(), 81u);
  CapHeader h;
  ASSERT_TRUE(read_cap_header(deck, 1, h));
  EXPECT_EQ(h.NREC, 80);
  EXPECT_EQ(h.lines, 6 + 13);
  // Left to right: 8 points, C 1, 8 points, C 2, ..., C 8, 8 points.
  std::vector<std::string> expect;
  int number = 0;
  for (int sp = 1; sp <= 9; ++sp) {
    for (int j = 1; j <= 8; ++j) {
      ++number;
      expect.push_back(std::string("P") + (number < 10 ? " " : "") + std::to_string(number));
    }
    if (sp <= 8) expect.push_back("C " + std::to_string(sp));
  }
  EXPECT_EQ(deck_labels(deck), expect);
}

// Envelopes at point (2,1) and at the faces of column 2 of a three-column
// bent without cantilevers.
std::unique_ptr<Store> worked_bent(char method) {
  auto s = make_bent(3, 0, {0, 1, 1}, {0, 0, 0}, method);
  FrameData& fr = s->fr;
  fr.deadM.MP[2][1] = 50.0f;
  fr.G1M.max.MP[2][1] = 100.0f;
  fr.G1M.min.MP[2][1] = -20.0f;
  fr.G2.max.MP[2][1] = 140.0f;
  fr.G2.min.MP[2][1] = -10.0f;
  fr.G3.max.MP[2][1] = 120.0f;
  fr.G3.min.MP[2][1] = -60.0f;
  fr.U.max.MP[2][1] = 80.0f;
  fr.U.min.MP[2][1] = -15.0f;
  fr.deadV.VPL[2][1] = 10.0f;
  fr.deadV.VPR[2][1] = -12.0f;
  fr.G1V.max.VPL[2][1] = 30.0f;
  fr.G1V.max.VPR[2][1] = 5.0f;
  fr.G1V.min.VPL[2][1] = -45.0f;
  fr.G1V.min.VPR[2][1] = -40.0f;
  s->capp.BPT[2][1] = 3.5f;
  s->capp.DPT[2][1] = 4.25f;

  fr.deadM.ML[2] = -150.0f;
  fr.deadM.MR[2] = -160.0f;
  fr.G1M.max.ML[2] = 70.0f;
  fr.G1M.max.MR[2] = 65.0f;
  fr.G1M.min.ML[2] = -200.0f;
  fr.G1M.min.MR[2] = -210.0f;
  fr.G2.max.ML[2] = 90.0f;
  fr.G2.max.MR[2] = 80.0f;
  fr.G2.min.ML[2] = -250.0f;
  fr.G2.min.MR[2] = -300.0f;
  fr.G3.max.ML[2] = 85.0f;
  fr.G3.max.MR[2] = 100.0f;
  fr.G3.min.ML[2] = -240.0f;
  fr.G3.min.MR[2] = -270.0f;
  fr.U.max.ML[2] = 40.0f;
  fr.U.max.MR[2] = 45.0f;
  fr.U.min.ML[2] = -150.0f;
  fr.U.min.MR[2] = -160.0f;
  fr.deadV.VJL[2] = 60.0f;
  fr.deadV.VJR[2] = -62.0f;
  fr.G1V.max.VJL[2] = 120.0f;
  fr.G1V.min.VJL[2] = -5.0f;
  fr.G1V.max.VJR[2] = 8.0f;
  fr.G1V.min.VJR[2] = -130.0f;
  s->cap.DE[2] = 4.0f;
  s->cap.DH[2] = 0.5f;
  s->cap.BC[2] = 3.0f;
  s->cap.DE[3] = 3.5f;
  s->cap.DH[3] = 1.0f;
  s->cap.BC[3] = 4.0f;
  return s;
}

// Service load design: G2 and G3 divided by 1.25 before the comparison.
//   point: M+ = max(100, 140/1.25 = 112, 120/1.25 = 96) = 112
//          M- = min(-20, -10/1.25 = -8, -60/1.25 = -48) = -48
//          VL = max(|30|, |-45|) = 45, VR = max(|5|, |-40|) = 40
//   column 2: M+ = max(70, 72, 68, 65, 64, 100/1.25 = 80) = 80
//             M- = min(-200, -200, -192, -210, -300/1.25 = -240, -216) = -240
//             U+ = max(40, 45), U- = min(-150, -160); VL 120, VR 130
//             depth = ((4 + 0.5) + (3.5 + 1)) / 2 = 4.5, width = (3 + 4) / 2 = 3.5
// Load factor design: every envelope but U times 1.3, no divisor.
//   point: M+ = 140 x 1.3 = 182, M- = -60 x 1.3 = -78, VL = 58.5, VR = 52
//   column 2: M+ = 100 x 1.3 = 130, M- = -300 x 1.3 = -390, VL 156, VR 169
TEST(CapDesignValues, WorkedPointAndColumn) {
  struct Case {
    char method;
    const char* point;
    const char* column;
  };
  const Case cases[] = {
      {'S',
       "P 1   112.000   -48.000    80.000   -15.000   45.000   40.000  3.500  4.250",
       "C 2    80.000  -240.000    45.000  -160.000  120.000  130.000  3.500  4.500"},
      {'L',
       "P 1   182.000   -78.000    80.000   -15.000   58.500   52.000  3.500  4.250",
       "C 2   130.000  -390.000    45.000  -160.000  156.000  169.000  3.500  4.500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    auto s = worked_bent(c.method);
    Report rep;
    design_loads(*s, rep);
    const Deck& deck = s->decks.cap;
    ASSERT_EQ(deck.size(), 6u);  // header, C 1, P 1, C 2, P 2, C 3
    EXPECT_EQ(deck[2].text, c.point);
    EXPECT_EQ(deck[3].text, c.column);
    CapPoint p;
    ASSERT_TRUE(read_cap_point(deck, 3, p));
    EXPECT_EQ(std::string(p.label, 3), "P 1");
    EXPECT_FLOAT_EQ(p.UPOS, 80.0f);
    EXPECT_FLOAT_EQ(p.width, 3.5f);
  }
}

// Cap depth and width at a column: the mean of the spans on both sides, a
// missing span stood in for by the other side's.  Span s has DE = s,
// DH = 0.5, BC = 2 s.
TEST(CapDesignValues, ColumnDimensionsFromAdjacentSpans) {
  struct Case {
    const char* name;
    int ncol, ncan, column;
    float depth, width;
  };
  const Case cases[] = {
      {"one column, two cantilevers", 1, 2, 1, (1.5f + 2.5f) / 2.0f, (2.0f + 4.0f) / 2.0f},
      {"one column, left cantilever", 1, 1, 1, 1.5f, 2.0f},
      {"first column without left cantilever", 3, 0, 1, 2.5f, 4.0f},
      {"last column without right cantilever", 3, 1, 3, 3.5f, 6.0f},
      {"interior column", 3, 2, 2, (2.5f + 3.5f) / 2.0f, (4.0f + 6.0f) / 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = make_bent(c.ncol, c.ncan, std::vector<int>(static_cast<size_t>(c.ncol + 1), 0),
                       std::vector<int>(static_cast<size_t>(c.ncol), 0));
    for (int sp = 1; sp <= c.ncol + 1; ++sp) {
      s->cap.DE[sp] = static_cast<float>(sp);
      s->cap.DH[sp] = 0.5f;
      s->cap.BC[sp] = 2.0f * static_cast<float>(sp);
    }
    Report rep;
    design_loads(*s, rep);
    bool found = false;
    for (int r = 2; r <= static_cast<int>(s->decks.cap.size()); ++r) {
      CapPoint p;
      ASSERT_TRUE(read_cap_point(s->decks.cap, r, p));
      if (std::string(p.label, 3) != "C " + std::to_string(c.column)) continue;
      found = true;
      EXPECT_FLOAT_EQ(p.depth, c.depth);
      EXPECT_FLOAT_EQ(p.width, c.width);
    }
    EXPECT_TRUE(found);
  }
}

// The table prints the envelopes undivided; under load factor design they
// are the factored ones.
TEST(CapTable, RowsPrintStoredEnvelopes) {
  auto s = worked_bent('S');
  Report rep;
  rep.keep_copy(true);
  design_loads(*s, rep);
  auto recs = records_of(rep.stored());
  std::vector<std::string> rows;
  for (const auto& r : recs) {
    if (r.compare(0, 4, "0P 1") == 0 || r.compare(0, 4, "0C 2") == 0) rows.push_back(r);
  }
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0],
            "0P 1       50.000   100.000   -20.000   140.000   -10.000   120.000   -60.000"
            "     10.000  -12.000   30.000    5.000  -45.000  -40.000");
  EXPECT_EQ(rows[1],
            "0C 2L    -150.000    70.000  -200.000    90.000  -250.000    85.000  -240.000"
            "     60.000           120.000            -5.000");
  EXPECT_EQ(rows[2],
            "0C 2R    -160.000    65.000  -210.000    80.000  -300.000   100.000  -270.000"
            "             -62.000             8.000          -130.000");

  auto sl = worked_bent('L');
  Report repl;
  repl.keep_copy(true);
  design_loads(*sl, repl);
  bool found = false;
  for (const auto& r : records_of(repl.stored())) {
    if (r.compare(0, 4, "0P 1") != 0) continue;
    found = true;
    EXPECT_EQ(r,
              "0P 1       65.000   130.000   -26.000   182.000   -13.000   156.000   -78.000"
              "     13.000  -15.600   39.000    6.500  -58.500  -52.000");
  }
  EXPECT_TRUE(found);
}

// Group III at the cantilevers: under load factor design the cantilever
// points take 1.3 x U; under both methods the cantilever-side faces of the
// outer columns take gamma x U.  Interior points and faces keep their G3.
TEST(CapEnvelopes, GroupThreeSubstitutesAtCantilevers) {
  for (char method : {'S', 'L'}) {
    SCOPED_TRACE(method);
    const float g = method == 'L' ? 1.3f : 1.0f;
    auto s = make_bent(2, 2, {1, 1, 1}, {0, 0}, method);
    FrameData& fr = s->fr;
    for (int sp = 1; sp <= 3; ++sp) {
      fr.G3.max.MP[sp][1] = 7.0f;
      fr.G3.min.MP[sp][1] = -7.0f;
      fr.U.max.MP[sp][1] = 10.0f * static_cast<float>(sp);
      fr.U.min.MP[sp][1] = -10.0f * static_cast<float>(sp);
    }
    for (int c = 1; c <= 2; ++c) {
      fr.G3.max.ML[c] = fr.G3.max.MR[c] = 7.0f;
      fr.G3.min.ML[c] = fr.G3.min.MR[c] = -7.0f;
      fr.U.max.ML[c] = 100.0f + static_cast<float>(c);
      fr.U.max.MR[c] = 200.0f + static_cast<float>(c);
      fr.U.min.ML[c] = -100.0f - static_cast<float>(c);
      fr.U.min.MR[c] = -200.0f - static_cast<float>(c);
    }
    Report rep;
    design_loads(*s, rep);
    const float interior = 7.0f * g;
    EXPECT_FLOAT_EQ(fr.G3.max.MP[1][1], method == 'L' ? g * 10.0f : 7.0f);
    EXPECT_FLOAT_EQ(fr.G3.min.MP[3][1], method == 'L' ? g * -30.0f : -7.0f);
    EXPECT_FLOAT_EQ(fr.G3.max.MP[2][1], interior);
    EXPECT_FLOAT_EQ(fr.G3.max.ML[1], g * 101.0f);
    EXPECT_FLOAT_EQ(fr.G3.min.ML[1], g * -101.0f);
    EXPECT_FLOAT_EQ(fr.G3.max.MR[2], g * 202.0f);
    EXPECT_FLOAT_EQ(fr.G3.min.MR[2], g * -202.0f);
    EXPECT_FLOAT_EQ(fr.G3.max.MR[1], interior);
    EXPECT_FLOAT_EQ(fr.G3.max.ML[2], interior);
    // The unfactored group I envelope is never multiplied.
    EXPECT_FLOAT_EQ(fr.U.max.MP[1][1], 10.0f);
    EXPECT_FLOAT_EQ(fr.U.max.MR[2], 202.0f);
  }
}

// One column without cantilever: no table and no cap deck, whatever the cap
// option; the column and footing decks are still written.
TEST(CapTable, SingleColumnWithoutCantileverHasNoCap) {
  auto s = make_bent(1, 0, {0}, {0});
  s->COLOPT = 'D';
  s->FTGOPT = 'I';
  s->decks.cap.push_back(DeckRecord{"left by an earlier problem", {}});
  s->decks.capWritten = true;
  Report rep;
  rep.keep_copy(true);
  design_loads(*s, rep);
  EXPECT_EQ(rep.records(), 0);
  EXPECT_FALSE(s->decks.capWritten);
  EXPECT_TRUE(s->decks.columnWritten);
  EXPECT_TRUE(s->decks.footingWritten);
  EXPECT_EQ(s->decks.column.size(), 9u);
  EXPECT_EQ(s->decks.footing.size(), 2u);  // header and the footing record, no combinations examined
}

// A blank cap option prints the table but writes no cap deck.
TEST(CapTable, NoCapDeckWithoutCapOption) {
  auto s = make_bent(2, 0, {0, 1}, {0, 0});
  s->CAPOPT = ' ';
  Report rep;
  rep.keep_copy(true);
  design_loads(*s, rep);
  EXPECT_EQ(row_labels(records_of(rep.stored())), (std::vector<std::string>{"C 1R", "P 1", "C 2L"}));
  EXPECT_FALSE(s->decks.capWritten);
  EXPECT_TRUE(s->decks.cap.empty());
}

}  // namespace
}  // namespace bent
