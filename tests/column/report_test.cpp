// The CRITICAL COLUMN LOADS and COLUMN DESIGN DATA tables: exact lines,
// page control, the UNSTABLE block and the input error, on whole problems
// and on the formatting functions alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column/column_report.hpp"
#include "column/fixture.hpp"

namespace bent {
namespace {

using testing::Pipeline;

const char* const kHeading1 = "1                                        COLUMN ANALYSIS AND DESIGN OUTPUT";
const char* const kHeading2 = "0                                             CRITICAL COLUMN LOADS";
const char* const kHeading3 = "     T                  E  C  S";
const char* const kHeading4 =
    " CN  B  GR  LLC  WC  R  S  F  F    PF     MTF    MLF     PM      MTM     MLM     PU      MTU     MLU   PU/PM    "
    "B      D";
const char* const kDesign1 = "                                           COLUMN DESIGN DATA";
const char* const kDesign2 = "     T  B FACE 1  B FACE 2  D FACE 3  D FACE 4";
const char* const kDesign3 =
    " CN  B   NO.SIZE   NO.SIZE   NO.SIZE   NO.SIZE   AS     PS    BD12   BD     SUMPU     SUMPC   DEL.T     DEL.L"
    "      CM    R  PHIC";

std::vector<std::string> records(const Report& rep) { return testing::report_records(rep.stored()); }

// The label of a section line: column number and T or B.
std::string label(const std::string& rec) { return rec.substr(0, 6); }

TEST(ColumnTables, EightColumns) {
  Pipeline p(testing::wide_deck(8).text());
  ASSERT_TRUE(p.ok);
  const std::vector<std::string> r = p.columns();
  ASSERT_EQ(r.size(), 4u + 16u + 4u + 16u);
  EXPECT_EQ(r[0], kHeading1);
  EXPECT_EQ(r[1], kHeading2);
  EXPECT_EQ(r[2], kHeading3);
  EXPECT_EQ(r[3], kHeading4);
  // 16 double-spaced lines, column by column, top before bottom; 10 + 32
  // lines stay below 62, so the heading is not repeated.
  for (int k = 0; k < 16; ++k) {
    const int c = k / 2 + 1;
    const std::string expect = std::string("0 ") + char('0' + c) + "  " + (k % 2 == 0 ? 'T' : 'B');
    EXPECT_EQ(label(r[4 + k]), expect);
    EXPECT_EQ(r[4 + k].size(), 122u);
    EXPECT_EQ(r[4 + k].substr(108), "  36.00  36.00");  // B and D of the 3 ft square columns
  }
  // The design data table: 42 + 4 x 8 + 5 lines exceed the page, so it
  // starts a new page; its first line is preceded by the empty record.
  EXPECT_EQ(r[20], "1");
  EXPECT_EQ(r[21], kDesign1);
  EXPECT_EQ(r[22], kDesign2);
  EXPECT_EQ(r[23], kDesign3);
  for (int k = 0; k < 16; ++k) {
    const std::string& line = r[24 + k];
    EXPECT_EQ(label(line), label(r[4 + k]));
    // Mode 1 design with the card's (3, 3, #8) group: 6 bars per B face
    // from NB + ND = 6, four per D face, #8; 20 x 0.79 = 15.80 in2,
    // 1.219 % of 36 x 36; R 1, PHIC 0.70.
    EXPECT_EQ(line.substr(6, 40), "    6 #  8    6 #  8    4 #  8    4 #  8");
    EXPECT_EQ(line.substr(46, 14), "  15.80  1.219");
    EXPECT_EQ(line.substr(line.size() - 9), "  1  0.70");
  }
  const ColumnData& cd = p.store().columns;
  EXPECT_EQ(cd.ncol, 8);
  EXPECT_TRUE(cd.designTable);
  for (int c = 1; c <= 8; ++c)
    for (int e = 1; e <= 2; ++e) {
      EXPECT_EQ(cd.sec[c][e].status, ColumnStatus::Done);
      EXPECT_GT(cd.sec[c][e].PUPM, 1.0f);
    }
}

TEST(ColumnTables, InvestigatedBarNumbers) {
  // Investigation, mode 2: faces 1 and 2 three #14, face 3 two #18 (the
  // D faces take the fourth group's size), face 4 no bars.
  testing::Deck d = testing::wide_deck(2);
  d.set(1, 4, 1, "I");
  d.set(21, 45, 2, "2").set(21, 47, 2, "3").set(21, 49, 2, "14");
  d.set(21, 57, 2, "0").set(21, 59, 2, "3").set(21, 61, 2, "18");
  d.set(2, 16, 1, "2");
  Pipeline p(d.text());
  ASSERT_TRUE(p.ok);
  const std::vector<std::string> r = p.columns();
  ASSERT_EQ(r.size(), 4u + 4u + 4u + 4u);
  for (int k = 0; k < 4; ++k) {
    const std::string& line = r[12 + k];
    EXPECT_EQ(line.substr(6, 40), "    3 # 14    3 # 14    2 # 18    0 #  0");
    EXPECT_EQ(line.substr(46, 7), "  21.50");  // 6 x 2.25 + 2 x 4.00
    EXPECT_EQ(line.substr(line.size() - 9), "  2  0.70");
  }
}

TEST(ColumnTables, UnstableBlockThenHeadingOnANewPage) {
  Pipeline p(testing::wide_deck(3).text());
  ASSERT_TRUE(p.ok);
  Store& s = p.store();
  const int n = s.fr.NCOMBC;
  ASSERT_GT(n, 0);
  // The most critical combination of column 1's top beyond its critical load.
  ColumnSlot& q = s.fr.colList[1][1].slot[s.fr.colList[1][1].pos[1]];
  q.MTM = -q.MTM;
  const std::vector<std::string> r = p.columns();
  ASSERT_EQ(r.size(), 4u + 2u + static_cast<size_t>(n) + 4u + 5u + 4u + 5u);
  EXPECT_EQ(r[4], "0COLUMN 1 T UNSTABLE OR NO DESIGN POSSIBLE");
  EXPECT_EQ(r[5], "0LOADS  PM        MTM        MLM     GR.AOS");
  const std::string row1 = format_record("(' ',3F11.3,F8.2)", {q.PM, q.MTM, q.MLM, 1.0f});
  EXPECT_EQ(r[6], row1);
  // The next section's line comes after the heading on a new page.
  EXPECT_EQ(r[6 + n], kHeading1);
  EXPECT_EQ(label(r[10 + n]), "0 1  B");
  EXPECT_EQ(label(r[14 + n]), "0 3  B");
  // No design data line for the unstable section; 10 + 4 + n + ... lines.
  const size_t t = 15u + static_cast<size_t>(n);
  EXPECT_EQ(r[t + 1], kDesign1);
  EXPECT_EQ(label(r[t + 4]), "0 1  B");
  EXPECT_EQ(s.columns.sec[1][1].status, ColumnStatus::Unstable);
  EXPECT_EQ(s.columns.sec[1][1].reason, ColumnReason::NegativeLoad);
  EXPECT_EQ(s.columns.unstable, 1);
}

TEST(ColumnTables, InputErrorInTheBottomOfTheThirdColumn) {
  Pipeline p(testing::wide_deck(4).text());
  ASSERT_TRUE(p.ok);
  Store& s = p.store();
  // Column 3, bottom section: option record 2 + 8 x 2 + 4.
  s.decks.column[21].text[0] = 'X';
  const std::vector<std::string> r = p.columns();
  ASSERT_EQ(r.size(), 4u + 5u + 1u);
  EXPECT_EQ(label(r[4]), "0 1  T");
  EXPECT_EQ(label(r[8]), "0 3  T");
  EXPECT_EQ(r[9], "0ERROR IN INPUT FOR COLUMN 3 B");
  EXPECT_EQ(s.columns.errorColumn, 3);
  EXPECT_EQ(s.columns.errorSection, 2);
  EXPECT_FALSE(s.columns.designTable);
  EXPECT_EQ(s.columns.sec[3][2].reason, ColumnReason::BadOption);
  EXPECT_EQ(s.columns.sec[4][1].status, ColumnStatus::NotRun);
}

// ---------------------------------------------------------------------------
// Formatting and page control alone.

ColumnSectionData section_values() {
  ColumnSectionData d;
  d.status = ColumnStatus::Done;
  d.PM = 130.0f;
  d.MTM = 50.0f;
  d.MLM = 10.0f;
  d.PU = 260.0f;
  d.MTU = 100.0f;
  d.MLU = 20.0f;
  d.PUPM = 2.0f;
  d.B = 36.0f;
  d.D = 42.0f;
  return d;
}

ColumnSlot slot_values() {
  ColumnSlot q;
  q.PF = 123.3f;
  q.MTF = -45.6f;
  q.MLF = 7.8f;
  q.tag.group = '3';
  q.tag.LLID[0] = 'L';
  q.tag.LLID[1] = 'L';
  q.tag.LLID[2] = '1';
  q.tag.LLID[3] = '2';
  q.tag.wind = 21;
  q.tag.R = 'R';
  q.tag.ES = 'E';
  q.tag.CF = 'C';
  q.tag.SF = 'S';
  q.BD12 = 1.0f;
  q.BD = 0.5f;
  q.SUMPU = 1234.0f;
  q.SUMPC = 45678.0f;
  q.DELT = 1.25f;
  q.DELL = 1.0f;
  q.CM = 0.85f;
  return q;
}

TEST(ColumnTables, SectionLineLayout) {
  Report rep;
  rep.keep_copy(true);
  column::LoadsPage page;
  page.lines = 20;
  column::print_section_line(rep, page, 3, 2, slot_values(), section_values());
  const std::vector<std::string> r = records(rep);
  ASSERT_EQ(r.size(), 1u);
  // Wind case 2, direction 1 prints 2.1.
  EXPECT_EQ(r[0],
            "0 3  B   3 LL12 2.1  R  E  C  S  123.3   -45.6    7.8   130.0    50.0    10.0   260.0   100.0    20.0  "
            "2.000  36.00  42.00");
  EXPECT_EQ(page.lines, 22);
}

TEST(ColumnTables, DesignLineLayout) {
  ColumnData cd;
  cd.ncol = 3;
  cd.R[3] = 2;
  cd.PHIC[3] = 0.70f;
  ColumnSectionData& d = cd.sec[3][2];
  d = section_values();
  const int nb[5] = {0, 3, 3, 2, 0}, sz[5] = {0, 14, 14, 18, 0};
  for (int f = 1; f <= 4; ++f) {
    d.faceBars[f] = nb[f];
    d.faceSize[f] = sz[f];
  }
  d.AS = 21.5f;
  d.PS = 1.659f;
  d.slot = 4;
  FrameData fr;
  fr.colList[3][2].slot[4] = slot_values();
  Report rep;
  rep.keep_copy(true);
  column::LoadsPage page;
  page.lines = 20;
  column::print_design_data(rep, page, cd, fr);
  const std::vector<std::string> r = records(rep);
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0], "0");  // 20 + 12 + 5 stays on the page
  EXPECT_EQ(r[4],
            "0 3  B    3 # 14    3 # 14    2 # 18    0 #  0  21.50  1.659  1.00  0.500    1234.    45678.  1.250     "
            "1.000     0.850  2  0.70");
}

// The code caps a tied column's axial strength at 0.80 phiP0; the classic
// capacity does not, so a heavily loaded section can pass above the cap.
// Such a load is a warning for the page and the data file (the report's
// lines stay as they are), one per section, naming its largest load.  A
// 20 x 24 in tied section under 1500 kips: its bars must give phiP0 of
// about 1500 / 0.99, far above 1500 / 0.80.
TEST(ColumnTables, LoadsAboveTheMaximumAxialStrengthAreWarnedAbout) {
  testing::SectionSpec sp = testing::tied_spec();
  sp.reinf.nbars[1] = 2;
  sp.reinf.sizes[1] = 6;
  sp.reinf.nbars[2] = 10;
  sp.reinf.sizes[2] = 11;
  sp.rows = {{800.0f, 20.0f, 20.0f}, {1500.0f, 10.0f, 10.0f}};
  auto s = testing::store_with_section(sp);
  Report rep;
  rep.keep_copy(true);
  design_columns(*s, rep);
  for (int e = 1; e <= 2; ++e) {
    const ColumnSectionData& d = s->columns.sec[1][e];
    ASSERT_EQ(d.status, ColumnStatus::Done);
    // phiP0 = 0.70 (AS fy + (Ag - AS) 0.85 f'c), here with f'c 4 and fy 60 ksi.
    const float phiP0 = 0.70f * (d.AS * 60.0f + (480.0f - d.AS) * 3.4f);
    EXPECT_NEAR(d.phiP0, phiP0, 1e-3f * phiP0);
    EXPECT_NEAR(d.PMAX, 0.80f * phiP0, 1e-3f * phiP0);
    EXPECT_GT(1500.0f, d.PMAX);
    EXPECT_LT(800.0f, d.PMAX);
  }
  ASSERT_EQ(s->msgs.count, 2);
  for (int i = 0; i < 2; ++i) {
    const ProblemMessage& m = s->msgs.m[i];
    EXPECT_EQ(m.kind, MessageKind::Warning);
    EXPECT_FALSE(m.printed);
    EXPECT_EQ(m.section, i + 1);
    const std::string w(m.words());
    EXPECT_EQ(w.rfind(i == 0 ? "COLUMN 1 T LOAD  2: PM =  1500.0 KIPS IS ABOVE THE MAXIMUM AXIAL STRENGTH 0.80 PHI P0 ="
                             : "COLUMN 1 B LOAD  2: PM =  1500.0 KIPS IS ABOVE THE MAXIMUM AXIAL STRENGTH 0.80 PHI P0 =",
                      0),
              0u)
        << w;
  }
  EXPECT_EQ(rep.stored().find("MAXIMUM AXIAL STRENGTH"), std::string::npos);
}

TEST(ColumnTables, PageRules) {
  // The heading again when the counter has reached 62.
  {
    Report rep;
    rep.keep_copy(true);
    column::LoadsPage page;
    page.lines = 60;
    column::print_section_line(rep, page, 1, 1, slot_values(), section_values());
    column::print_section_line(rep, page, 1, 2, slot_values(), section_values());
    const std::vector<std::string> r = records(rep);
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(label(r[0]), "0 1  T");
    EXPECT_EQ(r[1], kHeading1);
    EXPECT_EQ(label(r[5]), "0 1  B");
    EXPECT_EQ(page.lines, 12);
  }
  // An UNSTABLE block whose rows would reach line 63 starts a new page.
  for (int rows : {12, 13}) {
    Report rep;
    rep.keep_copy(true);
    column::LoadsPage page;
    page.lines = 50;
    ColumnSectionData d = section_values();
    d.nrows = rows;
    column::print_unstable(rep, page, 2, 1, d);
    const std::vector<std::string> r = records(rep);
    ASSERT_EQ(r.size(), 2u + static_cast<size_t>(rows));
    EXPECT_EQ(r[0][0], rows == 13 ? '1' : '0');
    EXPECT_EQ(page.lines, rows == 13 ? 4 + 4 + 13 : 50 + 4 + 12);
    EXPECT_TRUE(page.afterUnstable);
    EXPECT_EQ(page.unstable, 1);
  }
  // The design data table starts a new page when lines + 4n + 5 - 2u > 62.
  struct Case {
    int lines, ncol, unstable;
    char control;
  };
  for (const Case& c : {Case{40, 2, 0, '0'}, Case{50, 2, 0, '1'}, Case{50, 2, 1, '0'}, Case{42, 8, 0, '1'}, Case{10, 8, 0, '0'}}) {
    Report rep;
    rep.keep_copy(true);
    column::LoadsPage page;
    page.lines = c.lines;
    page.unstable = c.unstable;
    ColumnData cd;
    cd.ncol = c.ncol;
    FrameData fr;
    column::print_design_data(rep, page, cd, fr);
    EXPECT_EQ(records(rep)[0], std::string(1, c.control)) << c.lines << " " << c.ncol << " " << c.unstable;
  }
}

}  // namespace
}  // namespace bent
