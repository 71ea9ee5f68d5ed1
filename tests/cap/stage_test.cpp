// The cap design stage: its table line by line, page control, the line of
// a point that cannot be designed, the notes, the results kept in the store,
// and when the stage runs at all.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cap/cap.hpp"
#include "cap/cap_fixture.hpp"
#include "input/deck_fixture.hpp"
#include "run/run_loop.hpp"

namespace bent {
namespace {

using testing::cap_store;
using testing::plain_header;
using testing::point;
using testing::report_records;

std::vector<std::string> run_stage(Store& s) {
  Report rep;
  rep.keep_copy(true);
  design_cap(s, rep);
  return report_records(rep.stored());
}

const std::string kTitle = std::string(58, ' ') + "CAP DESIGN DATA";
const std::string kDepthNote =
    "0NOTE: *** CAP DEPTH HAD TO BE INCREMENTED FOR DESIGN!  REVIEW REBAR CONSTRAINTS!  RE-ANALYZE IF NEW DEPTH IS "
    "USED!";
const std::string kUnits =
    "       K-FT.     K-FT.     AS  NO.SIZE     AS  NO.SIZE   M.SP. AV/IN BAR&SPAC  M.SP. AV/IN BAR&SPAC   IN.    PSI";

TEST(CapDesignStage, ServiceLoadTable) {
  auto s = cap_store('S', plain_header(), {point(0.0f, 0.0f, 0.0f, 0.0f)});
  const auto recs = run_stage(*s);
  ASSERT_EQ(recs.size(), 4u);
  EXPECT_EQ(recs[0], "0" + kTitle);
  EXPECT_EQ(recs[1],
            " PT.   G1 M+SL   G1 M-SL  TOP REINFORCE.  BOT.REINFORCE.     LEFT STIRRUPS         RIGHT STIRRUPS"
            "       D     FC");
  EXPECT_EQ(recs[2], " " + kUnits);
  // No moment: the top face with the minimum steel (0.88 sq. in., one #9),
  // the bottom face with the minimum steel and bars; no shear, no stirrups.
  EXPECT_EQ(recs[3],
            "0P 1     0.000     0.000   0.88  1 #  9    0.88  2 #  9    0.00 0.000 #5@ 0.00   0.00 0.000 #5@ 0.00"
            "  48.00      0");
}

TEST(CapDesignStage, LoadFactorTable) {
  auto s = cap_store('L', plain_header(), {point(0.0f, 0.0f, 0.0f, 0.0f)});
  const auto recs = run_stage(*s);
  ASSERT_EQ(recs.size(), 4u);
  EXPECT_EQ(recs[0], "0" + kTitle);
  EXPECT_EQ(recs[1],
            " PT.   M+ UNF.   M- UNF.  TOP REINFORCE.  BOT.REINFORCE.     LEFT STIRRUPS         RIGHT STIRRUPS"
            "       D     FC    PS   FS/FF  FS/FZ");
  EXPECT_EQ(recs[2], " " + kUnits + "    %   RATIO  RATIO");
  EXPECT_EQ(recs[2].size(), 133u);
  // The top face's one bar is raised to the minimum two, its steel stays
  // 0.88 sq. in. at d = 48 - (2 + 0.625 + 1.128) = 44.247 in.:
  // PS = 100 x 0.88 / (48 x 44.247) = 0.04.
  EXPECT_EQ(recs[3],
            "0P 1     0.000     0.000   0.88  2 #  9    0.88  2 #  9    0.00 0.000 #5@ 0.00   0.00 0.000 #5@ 0.00"
            "  48.00        0.04  0.000  0.000");
  EXPECT_EQ(recs[3].size(), 133u);
}

// A designed line shows what the store keeps for the point.
TEST(CapDesignStage, StoreKeepsWhatIsPrinted) {
  CapHeader h = plain_header();
  h.DINCR = 2.5f;
  // Flexure first, then shear: depth flag B; stirrups on both sides.
  auto s = cap_store('S', h, {point(0.0f, 0.0f, 0.0f, -250.0f, 300.0f, 120.0f, 2.0f, 2.0f)});
  const auto recs = run_stage(*s);
  ASSERT_EQ(recs.size(), 5u);
  const CapData& d = s->capd;
  ASSERT_EQ(d.npoints, 1);
  const CapPointResult& p = d.pt[1];
  ASSERT_TRUE(p.designed);
  EXPECT_EQ(std::string(p.label, 3), "P 1");
  EXPECT_EQ(p.flagChar, 'B');
  EXPECT_EQ(p.M4, -250.0f);
  const std::string line = format_record(
      "('0',A3,2F10.3,F7.2,I3,' #',I3,F8.2,I3,' #',I3,1X,2(F7.2,F6.3,A1,'#',I1,'@',F5.2),F7.2,A1,I6)",
      {"P 1", p.M3, p.M4, p.As[0], p.NBR[0], 9, p.As[1], p.NBR[1], 9, p.stirrups[0].maxSpacing, p.stirrups[0].AVIN,
       p.stirrups[0].mark, 5, p.stirrups[0].spacing, p.stirrups[1].maxSpacing, p.stirrups[1].AVIN,
       p.stirrups[1].mark, 5, p.stirrups[1].spacing, p.h, 'B', p.FC});
  EXPECT_EQ(recs[3], line);
  EXPECT_GT(p.stirrups[0].AVIN, 0.0f);
  EXPECT_GT(p.stirrups[1].AVIN, 0.0f);
  EXPECT_TRUE(d.depthIncremented);
  EXPECT_EQ(recs[4], kDepthNote);
}

// A point no depth within the bound can carry gets one line; the next
// point is designed as usual.  The depth note follows.
TEST(CapDesignStage, PointThatCannotBeDesigned) {
  auto s = cap_store('L', plain_header(),
                     {point(0.0f, -50.0f, 0.0f, -40.0f, 5000.0f, 0.0f, 2.0f, 2.0f), point(0.0f, 0.0f, 0.0f, 0.0f),
                      point(0.0f, -20000.0f, 0.0f, -15000.0f)});
  const auto recs = run_stage(*s);
  ASSERT_EQ(recs.size(), 7u);
  EXPECT_EQ(recs[3], "0P 1 *** SECTION AT THIS POINT CANNOT BE DESIGNED ***");
  EXPECT_EQ(recs[4].substr(0, 4), "0P 2");
  EXPECT_NE(recs[4].find("48.00"), std::string::npos);
  EXPECT_EQ(recs[5], "0P 3 *** SECTION AT THIS POINT CANNOT BE DESIGNED ***");
  EXPECT_EQ(recs[6], kDepthNote);
  EXPECT_FALSE(s->capd.pt[1].designed);
  EXPECT_EQ(s->capd.pt[1].failure, CapFailure::DepthLimit);
  EXPECT_TRUE(s->capd.pt[2].designed);
  EXPECT_EQ(s->capd.pt[3].failure, CapFailure::Section);
}

// Notes of the load factor method: crack control, then fatigue, then depth.
TEST(CapDesignStage, NotesInOrder) {
  auto s = cap_store('L', plain_header(),
                     {point(0.0f, -300.0f, 0.0f, -300.0f), point(0.0f, -50.0f, 0.0f, -40.0f, 400.0f, 0.0f, 2.0f, 2.0f)});
  const auto recs = run_stage(*s);
  ASSERT_EQ(recs.size(), 8u);
  EXPECT_GT(s->capd.pt[1].FSFZ, 1.0f);
  EXPECT_GT(s->capd.pt[1].FSFF, 1.0f);
  EXPECT_EQ(recs[5], "0NOTE: *** FS/FZ RATIO EXCEEDS 1.0! ***");
  EXPECT_EQ(recs[6], "0NOTE: *** FS/FF RATIO EXCEEDS 1.0! ***");
  EXPECT_EQ(recs[7], kDepthNote);
}

// The table starts on the current page while at most 28 lines are used;
// a point line is printed at a count of 30 and starts a new page at 31.
TEST(CapDesignStage, PageControl) {
  struct Case {
    int lines;       // used on the page before the table
    int points;
    std::vector<int> new_page_before;  // point numbers preceded by a heading on a new page
    char first;      // carriage control of the first heading
  };
  const Case cases[] = {
      {28, 3, {2}, '0'},        // 30 before point 1, 31 before point 2
      {27, 4, {3}, '0'},
      {29, 30, {28}, '1'},      // new page, count 4: 27 points fill it
      {0, 60, {30, 57}, '0'},   // count 2: 29 points to 31, then 27 a page
      {10, 0, {}, '0'},         // no points: the heading alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    CapHeader h = plain_header();
    h.lines = c.lines;
    auto s = cap_store('S', h, std::vector<CapPoint>(static_cast<size_t>(c.points), point(0.0f, 0.0f, 0.0f, 0.0f)));
    const auto recs = run_stage(*s);
    ASSERT_GE(recs.size(), 3u);
    EXPECT_EQ(recs[0], std::string(1, c.first) + kTitle);
    std::vector<int> pages;
    int points = 0;
    for (size_t i = 3; i < recs.size(); ++i) {
      if (recs[i] == "1" + kTitle) pages.push_back(points + 1);
      if (recs[i].rfind("0P", 0) == 0) ++points;
    }
    EXPECT_EQ(points, c.points);
    EXPECT_EQ(pages, c.new_page_before);
    EXPECT_EQ(s->capd.npoints, c.points);
  }
}

// Whatever the point, nothing undefined reaches the report: a point without
// width or depth gets a line of its own like any other.
TEST(CapDesignStage, DegenerateSectionsPrintNoUndefinedFigures) {
  for (char method : {'S', 'L'}) {
    SCOPED_TRACE(method);
    auto s = cap_store(method, plain_header(),
                       {point(100.0f, -100.0f, 80.0f, -80.0f, 50.0f, 50.0f, 0.0f, 4.0f),
                        point(100.0f, -100.0f, 80.0f, -80.0f, 50.0f, 50.0f, 4.0f, 0.0f),
                        point(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f), point(0.0f, 0.0f, 0.0f, 0.0f)});
    const auto recs = run_stage(*s);
    int lines = 0;
    for (const auto& r : recs) {
      EXPECT_EQ(r.find("nan"), std::string::npos) << r;
      EXPECT_EQ(r.find("inf"), std::string::npos) << r;
      if (r.rfind("0P", 0) == 0) ++lines;
    }
    EXPECT_EQ(lines, 4);
    EXPECT_TRUE(s->capd.pt[4].designed);
  }
}

// The minimum number of bars may be zero (a minimum bar size punched
// without a number): no minimum steel at all.
TEST(CapDesignStage, NoMinimumSteel) {
  CapHeader h = plain_header();
  h.MINNO = 0;
  for (char method : {'S', 'L'}) {
    SCOPED_TRACE(method);
    auto s = cap_store(method, h, {point(0.0f, 0.0f, 0.0f, 0.0f), point(0.0f, -200.0f, 0.0f, -150.0f)});
    const auto recs = run_stage(*s);
    ASSERT_EQ(recs.size(), 5u);
    EXPECT_TRUE(s->capd.pt[1].designed);
    EXPECT_EQ(s->capd.pt[1].NBR[0], 0);
    EXPECT_EQ(s->capd.pt[1].As[1], 0.0f);
    EXPECT_TRUE(s->capd.pt[2].designed);
    EXPECT_GT(s->capd.pt[2].NBR[0], 0);
  }
}

// Without a cap deck of this problem the stage prints nothing.
TEST(CapDesignStage, NothingWithoutACapDeck) {
  auto s = cap_store('S', plain_header(), {point(0.0f, 0.0f, 0.0f, 0.0f)});
  s->decks.capWritten = false;
  EXPECT_TRUE(run_stage(*s).empty());
  s->decks.capWritten = true;
  s->CAPOPT = ' ';
  EXPECT_TRUE(run_stage(*s).empty());
}

// A bent of one column without cantilever has no cap: after a problem that
// designed its cap, the next problem prints no cap table of the old deck.
TEST(CapDesignStage, RunLoopSkipsABentWithoutCap) {
  using testing::make_card;
  testing::Deck one;
  one.cards = {
      "*B03  12ONE COLUMN WITHOUT CAP",
      make_card({{1, 2, "1"}, {3, 1, "D"}, {6, 1, "L"}, {7, 1, "0"}, {8, 2, "1"}, {10, 2, "1"}}),
      make_card({{1, 2, "2"}}),
      make_card({{1, 2, "21"}, {3, 1, "1"}, {4, 1, "C"}, {5, 1, "T"}, {7, 5, "20.0"}, {17, 5, "3.0"}, {22, 5, "3.0"}}),
      make_card({{1, 2, "41"}}),
      make_card({{1, 2, "42"}}),
      make_card({{1, 2, "43"}}),
      testing::load_card(51, "DL", 0, {"100.0"}),
      testing::load_card(61, "LL1", 1, {"50.0"}),
  };
  auto s = std::make_unique<Store>();
  Report rep;
  rep.keep_copy(true);
  CardInput cards(testing::small_deck("  11").text() + one.text() + testing::small_deck("  13").text(), "fixture.dat");
  std::ostringstream err;
  ASSERT_EQ(run_problems(*s, rep, cards, "01-JAN-99", "12:00:00", err), 0);
  std::vector<std::string> order;  // banners and cap tables in report order
  for (const auto& r : report_records(rep.stored())) {
    if (r.find("PROB. NO.") != std::string::npos) order.push_back("problem " + r.substr(r.size() - 4));
    // The first heading of each table (a long table repeats it).
    if (r.substr(1) == kTitle && order.back() != "cap design") order.push_back("cap design");
    if (r.find("ERROR") != std::string::npos) order.push_back(r);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"problem   11", "cap design", "problem   12", "problem   13",
                                             "cap design"}));
}

}  // namespace
}  // namespace bent
