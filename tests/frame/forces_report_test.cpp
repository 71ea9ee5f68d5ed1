// The column forces report: line layouts and page control.
#include <gtest/gtest.h>

#include "frame/bent_fixture.hpp"
#include "frame/forces_report.hpp"
#include "frame/report_lines.hpp"

namespace bent {
namespace {

using testing::report_lines;

// The heading's title line, indented 38 print positions; the heading's lines are the first three
// stored lines of any block that opens a page.
const std::string kTitle = std::string(38, ' ') + "COLUMN MOMENTS(KIP-FEET), SHEARS(KIPS), REACTIONS(KIPS)";
const std::string kSides = std::string(51, ' ') + "TRANSVERSE" + std::string(30, ' ') + "*" + std::string(13, ' ') +
                           "LONGITUDINAL";
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
// MT, V and MB appear twice: first as transverse, then as longitudinal values, under the sides
// named by kSides.
const std::string kColumns = blanks(7) + "LOAD" + blanks(8) + "COL" + blanks(5) + "PC" + blanks(8) + "MT" + blanks(8) +
                             "V" + blanks(9) + "MB" + blanks(8) + "RF" + blanks(8) + "ML" + blanks(8) + "MR" +
                             blanks(8) + "MT" + blanks(9) + "V" + blanks(8) + "MB" + blanks(8) + "MF";

// Values go to column c in the order the report prints them; a shorter list leaves the remaining
// rows as they were.
void set_values(Store& s, int c, std::initializer_list<float> v) {
  const Row rows[] = {PC, MT, V, MB, RF, ML, MR, MTL, VL, MBL, MF};
  int i = 0;
  for (float x : v) s.fr.st.r[rows[i++]][c] = x;
}

// Each value fills a 10-position field with three decimals, so 12345.625 keeps one leading blank.
const std::string kValues =
    "     1.500    -2.250     0.125  1000.000 12345.625    -0.500     7.000     8.750     0.250   -99.125"
    "     3.000";

TEST(ForcesReport, FirstBlockOpensPageWithHeading) {
  auto sp = testing::make_bent(3, 0);
  Store& s = *sp;
  set_values(s, 1, {1.5f, -2.25f, 0.125f, 1000.0f, 12345.625f, -0.5f, 7.0f, 8.75f, 0.25f, -99.125f, 3.0f});
  set_values(s, 3, {1.5f, -2.25f, 0.125f, 1000.0f, 12345.625f, -0.5f, 7.0f, 8.75f, 0.25f, -99.125f, 3.0f});
  // A counter of 100 forces a new page, so the block opens with the three heading lines.
  s.fr.lines = 100;
  Report rep;
  rep.keep_copy(true);
  print_forces(s, rep, ForcesBlock::Case, "UNIT F.AT CL.CAP");
  const auto lines = report_lines(rep);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].control, '1');
  EXPECT_EQ(lines[0].text, kTitle);
  EXPECT_EQ(lines[1].control, '0');
  EXPECT_EQ(lines[1].text, kSides);
  EXPECT_EQ(lines[2].control, '0');
  EXPECT_EQ(lines[2].text, kColumns);
  EXPECT_EQ(lines[3].control, '0');
  EXPECT_EQ(lines[3].text, "UNIT F.AT CL.CAP   1" + kValues);
  EXPECT_EQ(lines[4].control, ' ');
  // Column 2 was never set, so its fields print as 0.000.
  EXPECT_EQ(lines[4].text.substr(0, 30), std::string(19, ' ') + "2     0.000");
  EXPECT_EQ(lines[5].text, std::string(19, ' ') + "3" + kValues);
  // The heading leaves the counter at 8; the block adds its 3 column lines plus 1 for the double
  // space before it: 8 + 3 + 1 = 12.
  EXPECT_EQ(s.fr.lines, 12);
}

TEST(ForcesReport, FirstLinesOfWindAndLiveBlocks) {
  auto sp = testing::make_bent(1, 0);
  Store& s = *sp;
  set_values(s, 1, {1.5f, -2.25f, 0.125f, 1000.0f, 12345.625f, -0.5f, 7.0f, 8.75f, 0.25f, -99.125f, 3.0f});
  s.fr.lines = 10;
  Report rep;
  rep.keep_copy(true);
  // The wind title is built from the three trailing numbers, giving "GROUP 2 WIND 1 2".
  print_forces(s, rep, ForcesBlock::Wind, {}, 2, 1, 2);
  // The identifier has no terminator; it is passed with an explicit length of 4.
  const char id[4] = {'H', 'S', '2', '0'};
  print_forces(s, rep, ForcesBlock::Live, std::string_view(id, 4));
  const auto lines = report_lines(rep);
  ASSERT_EQ(lines.size(), 2u);  // no heading: the page has room
  EXPECT_EQ(lines[0].control, '0');
  EXPECT_EQ(lines[0].text, "GROUP 2 WIND 1 2   1" + kValues);
  EXPECT_EQ(lines[1].text, "LIVE LOAD HS20     1" + kValues);
  // Each one-column block adds its line plus the double space: 10 + 2 + 2 = 14.
  EXPECT_EQ(s.fr.lines, 14);
}

// Eight columns: six ordinary blocks fill a page (counter 17 .. 62), the
// seventh starts a new one.
TEST(ForcesReport, EightColumnPageBreaks) {
  auto sp = testing::make_bent(8, 0);
  Store& s = *sp;
  s.fr.lines = 100;
  Report rep;
  rep.keep_copy(true);
  std::vector<int> counters;
  std::vector<size_t> headingsBefore;
  for (int b = 0; b < 7; ++b) {
    print_forces(s, rep, ForcesBlock::Case, "STREAM FLOW     ");
    counters.push_back(s.fr.lines);
  }
  // Each eight-column block adds 9 lines: 8 + 9 = 17, up to 53 + 9 = 62. The seventh block goes to
  // a new page, so the counter drops back to 17.
  EXPECT_EQ(counters, (std::vector<int>{17, 26, 35, 44, 53, 62, 17}));
  const auto lines = report_lines(rep);
  ASSERT_EQ(lines.size(), 3u + 6 * 8 + 3 + 8);
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].control == '1') headingsBefore.push_back(i);
  EXPECT_EQ(headingsBefore, (std::vector<size_t>{0, 3 + 6 * 8}));
  // The title is padded to 18 characters, so the column number sits at print position 19.
  EXPECT_EQ(lines[3 + 6 * 8 + 3].text.substr(0, 20), "STREAM FLOW" + blanks(8) + "1");
}

TEST(ForcesReport, DeadLoadBlockPrintsBottomAxialForces) {
  auto sp = testing::make_bent(8, 0);
  Store& s = *sp;
  for (int c = 1; c <= 8; ++c) {
    s.fr.st.r[PC][c] = 100.0f + c;
    s.fr.st.r[PB][c] = 110.5f + c;
  }
  s.fr.lines = 100;
  Report rep;
  rep.keep_copy(true);
  print_forces(s, rep, ForcesBlock::Dead, "DEAD LOAD TOTAL ");
  // With PB printed, each column takes two lines: 8 + 16 + 1 = 25.
  EXPECT_EQ(s.fr.lines, 8 + 17);
  const auto lines = report_lines(rep);
  ASSERT_EQ(lines.size(), 3u + 16);
  EXPECT_EQ(lines[3].text.substr(0, 30), "DEAD LOAD TOTAL    1   101.000");
  EXPECT_EQ(lines[4].control, ' ');
  // The bottom axial force line is 20 blanks and one field: 110.5 + 1 = 111.500.
  EXPECT_EQ(lines[4].text, std::string(20, ' ') + "   111.500");
  EXPECT_EQ(lines[17].text.substr(0, 30), std::string(19, ' ') + "8   108.000");
  EXPECT_EQ(lines[18].text, std::string(20, ' ') + "   118.500");
  // A following 8-column block still fits: 8 + 25 is not beyond 61.
  print_forces(s, rep, ForcesBlock::Case, "STREAM FLOW     ");
  // No heading: 25 + 9 = 34.
  EXPECT_EQ(s.fr.lines, 34);
  EXPECT_EQ(report_lines(rep).size(), 3u + 16 + 8);
}

}  // namespace
}  // namespace bent
