// The MEMBER PROPERTIES report: headings, two lines per column, the cap
// table for more than one column, page control, and a worked example whose
// figures are formatted by hand.

#include <gtest/gtest.h>

#include <string>

#include "properties/bent_fixture.hpp"
#include "properties/properties.hpp"

namespace bent {
namespace {

using test::make_bent;
using test::records_of;
using test::set_bars;
using test::set_column;
using test::set_span;

std::string sp(int n) { return std::string(n, ' '); }

// Two 2 ft square columns 20 ft high and one 2 ft square span 20 ft long,
// EC = 3000 ksi: K = KT = 48*3000*2*8/20 = 115200.
std::unique_ptr<Store> worked_bent() {
  auto s = make_bent(2, 0);
  s->EC = 3000.0f;
  s->IP = 'P';
  set_span(*s, 2, 'C', 20.0f, 0.0f, 2.0f, 2.0f, 0.0f, 0.0f, 0.0f, {5.0f});
  for (int c = 1; c <= 2; ++c) set_column(*s, c, 'C', 'T', 20.0f, 0.0f, 2.0f, 2.0f, 2.0f, 2.0f, 1.5f);
  return s;
}

TEST(PropertiesReport, WorkedTwoColumnBent) {
  auto s = worked_bent();
  Report rep;
  rep.keep_copy(true);
  ASSERT_TRUE(member_properties(*s, rep));
  const auto r = records_of(rep);
  ASSERT_EQ(r.size(), 13u);

  EXPECT_EQ(r[0], "1" + sp(57) + "MEMBER PROPERTIES");
  EXPECT_EQ(r[1], "0" + sp(57) + "COLUMN PROPERTIES");
  EXPECT_EQ(r[2], " " + sp(9) + "KT" + sp(4) + "COTB" + sp(3) + "COTBM" + sp(3) + "TLR" + sp(4) + "TRC" + sp(4) +
                      "TLC" + sp(4) + "DFC" + sp(8) + "KL" + sp(8) + "FKBR" + sp(7) + "PCBR" + sp(7) + "PCL" +
                      sp(7) + "UFMT" + sp(6) + "EITTB" + sp(3) + "PSIT" + sp(2) + "RGTB");
  EXPECT_EQ(r[3], " CN" + sp(7) + "KTM" + sp(3) + "COBT" + sp(3) + "COBTM" + sp(3) + "TRL" + sp(4) + "TCR" +
                      sp(4) + "TCL" + sp(4) + "DFL" + sp(8) + "PDF" + sp(7) + "FKUBR" + sp(6) + "PCUBR" + sp(6) +
                      "FLU" + sp(7) + "UFMB" + sp(6) + "EILTB" + sp(3) + "PSIB" + sp(2) + "RGL");

  // Joint 1: SL = 0, SR = KML(2) = 115200*(1 - 0.25*0.5) = 100800, SC = 115200;
  // DFR = TLR = 100800/216000, COBTM = 0.5*(1 - 0.5333)/(1 - 0.25*0.5333).
  // No column design: the slenderness fields are zero.
  const std::string zeros = "        0.0        0.0        0.0";
  EXPECT_EQ(r[4], "0 1   115200.0 0.5000 0.5000 0.4667 1.0000 0.5333 0.5333   0.006000" + zeros +
                      "     8640.0       0.0   0.0   0.0");
  EXPECT_EQ(r[5], "0     115200.0 0.5000 0.2692 0.0000 1.0000 0.0000 0.0000     0.5000        0.0        0.0"
                  "       18.5     8640.0       0.0   0.0   0.0");
  EXPECT_EQ(r[6], "0 2   115200.0 0.5000 0.5000 0.0000 0.5333 1.0000 0.5333   0.006000" + zeros +
                      "     8640.0       0.0   0.0   0.0");
  EXPECT_EQ(r[7], "0     115200.0 0.5000 0.2692 0.4667 0.0000 1.0000 0.4667     0.5000        0.0        0.0"
                  "       18.5     8640.0       0.0   0.0   0.0");

  std::string fmlp, fmrp;
  for (int j = 1; j <= 8; ++j) {
    fmlp += sp(6) + "FMLP" + std::to_string(j);
    fmrp += sp(6) + "FMRP" + std::to_string(j);
  }
  EXPECT_EQ(r[8], "0" + sp(59) + "CAP PROPERTIES");
  EXPECT_EQ(r[9], " " + sp(9) + "CO" + sp(8) + "KML" + sp(4) + "COMLR" + sp(5) + "FMWT " + fmlp);
  EXPECT_EQ(r[10], " CN" + sp(7) + "K" + sp(9) + "KMR" + sp(4) + "COMRL" + sp(5) + "UFEM " + fmrp);
  // Span 2 (CN is the span index): FMWT = 0.6*400/12, one point at 5 ft:
  // a b^2/L^2 = 2.8125, a^2 b/L^2 = 0.9375; UFEM = 1.5 K/L.
  EXPECT_EQ(r[11], "0 2     0.5000   100800.0 0.2857    20.0000     2.8125");
  EXPECT_EQ(r[12], "0     115200.0   100800.0 0.2857     8640.0     0.9375");
  for (const auto& rec : r) EXPECT_LE(rec.size(), 133u);
}

std::unique_ptr<Store> row_of_columns(int ncol) {
  auto s = make_bent(ncol, 0);
  s->IP = 'P';
  for (int sp2 = 2; sp2 <= ncol; ++sp2)
    set_span(*s, sp2, 'C', 20.0f, 0.0f, 3.0f, 3.0f, 0.0f, 0.0f, 0.0f, {4.0f, 4.0f, 4.0f});
  for (int c = 1; c <= ncol; ++c) set_column(*s, c, 'C', 'T', 18.0f, 0.0f, 3.0f, 3.0f, 3.0f, 3.0f, 1.5f);
  return s;
}

TEST(PropertiesReport, TablesAndPageControlByColumnCount) {
  struct Case {
    int ncol;
    size_t records;
    char capControl;
  };
  const Case cases[] = {{1, 4 + 2, 0}, {3, 4 + 6 + 3 + 4, '0'}, {7, 4 + 14 + 3 + 12, '0'}, {8, 4 + 16 + 3 + 14, '1'}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ncol);
    auto s = row_of_columns(k.ncol);
    if (k.ncol == 1) {
      set_span(*s, 1, 'C', 6.0f, 0.0f, 3.0f, 3.0f, 3.0f, 0.0f, 0.0f, {5.0f});
      s->NCAN = 1;
    }
    Report rep;
    rep.keep_copy(true);
    ASSERT_TRUE(member_properties(*s, rep));
    const auto r = records_of(rep);
    ASSERT_EQ(r.size(), k.records);
    EXPECT_EQ(r[0][0], '1');
    for (int c = 1; c <= k.ncol; ++c) {
      EXPECT_EQ(r[2 + 2 * c].substr(0, 3), (c < 10 ? "0 " : "0") + std::to_string(c));
      EXPECT_EQ(r[3 + 2 * c].substr(0, 3), "0  ");
    }
    if (k.ncol == 1) continue;
    const size_t cap = 4 + 2 * k.ncol;
    EXPECT_EQ(r[cap], std::string(1, k.capControl) + sp(59) + "CAP PROPERTIES");
    for (int s2 = 2; s2 <= k.ncol; ++s2) {
      const std::string& l1 = r[cap + 3 + 2 * (s2 - 2)];
      EXPECT_EQ(l1.substr(0, 3), "0 " + std::to_string(s2));
      // Three points: CO, KML, COMLR, FMWT and three FMLP values.
      EXPECT_EQ(l1.size(), 1u + 2 + 11 + 11 + 7 + 11 * 4);
    }
  }
}

TEST(PropertiesReport, PrintedOnlyWhenAskedFor) {
  auto s = worked_bent();
  s->IP = ' ';
  Report rep;
  rep.keep_copy(true);
  ASSERT_TRUE(member_properties(*s, rep));
  EXPECT_EQ(rep.records(), 0);
}

// A problem with column design followed, in the same store, by one without:
// the second prints zero slenderness, not the first problem's values; a
// two-column problem after a single-column one gets its own joint factors
// and a single-column problem after a two-column one prints none.
TEST(PropertiesReport, FieldsNotComputedForTheProblemPrintZero) {
  auto s = worked_bent();
  s->COLOPT = 'D';
  for (int c = 1; c <= 2; ++c) {
    set_bars(*s, c, 1, 2, 3, 8);
    set_bars(*s, c, 2, 2, 3, 8);
  }
  Report first;
  ASSERT_TRUE(member_properties(*s, first));
  ASSERT_GT(s->colp.FKBR[1], 0.0f);
  ASSERT_GT(s->colp.EMIN[2][4], 0.0f);

  s->COLOPT = ' ';
  Report second;
  second.keep_copy(true);
  ASSERT_TRUE(member_properties(*s, second));
  const auto r = records_of(second);
  EXPECT_EQ(r[4].substr(67, 33), "        0.0        0.0        0.0");
  EXPECT_EQ(r[4].substr(111), "       0.0   0.0   0.0");
  for (int c = 1; c <= 2; ++c) {
    EXPECT_EQ(s->colp.FKBR[c], 0.0f);
    EXPECT_EQ(s->colp.PCUBR[c], 0.0f);
    EXPECT_EQ(s->colp.RGL[c], 0.0f);
    EXPECT_EQ(s->colp.EMIN[c][4], 0.0f);
  }

  // Now a single column with both cantilevers.
  s->NCOL = 1;
  s->NCAN = 2;
  set_span(*s, 1, 'C', 6.0f, 0.0f, 2.0f, 2.0f, 2.0f, 0.0f, 0.0f, {5.0f});
  set_span(*s, 2, 'C', 6.0f, 0.0f, 2.0f, 2.0f, 2.0f, 0.0f, 0.0f, {5.0f});
  Report third;
  third.keep_copy(true);
  ASSERT_TRUE(member_properties(*s, third));
  const auto t = records_of(third);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[4], "0 1   115200.0 0.5000 0.0000 0.0000 0.0000 0.0000 0.0000   0.006000" + std::string(
                                                                                              "        0.0        0.0"
                                                                                              "        0.0") +
                      "     8640.0       0.0   0.0   0.0");
  EXPECT_EQ(t[5], "0          0.0 0.5000 0.0000 0.0000 0.0000 0.0000 0.0000     1.0000        0.0        0.0"
                  "       18.5     8640.0       0.0   0.0   0.0");
}

}  // namespace
}  // namespace bent
