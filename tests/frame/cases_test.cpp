// The load cases of a problem: which are analysed and printed, equilibrium
// of every printed case, the sets and envelopes left for the combinations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame/analysis.hpp"
#include "frame/bent_fixture.hpp"
#include "frame/case_log.hpp"
#include "frame/cases.hpp"
#include "frame/report_lines.hpp"
#include "properties/properties.hpp"

namespace bent {
namespace {

using testing::Block;

// Four columns, both cantilevers, the outer columns battered, column 2
// pinned, a skewed bent with every lateral force, two group II wind cases.
// Member properties from closed forms for prismatic members; or, with
// `haunched`, from the member-properties stage with span 3 parabolically
// haunched and column 3 of variable section.
std::unique_ptr<Store> four_column_bent(bool haunched = false) {
  auto sp = testing::make_bent(4, 2);
  Store& s = *sp;
  const float L[] = {0, 7.0f, 20.0f, 24.0f, 20.0f, 6.0f};
  for (int i = 1; i <= 5; ++i) s.cap.L[i] = L[i];
  for (int i = 1; i <= 5; ++i) {
    s.cap.NLP[i] = 2;
    s.cap.XB[i][1] = 3.0f;
    s.cap.XB[i][2] = i == 1 ? 2.0f : 8.0f;
  }
  s.cap.XB[5][2] = 2.5f;
  s.col.SLOPE[1] = -0.15f;
  s.col.SLOPE[4] = 0.2f;
  s.col.FLEX[2] = 1.0f;
  s.col.HT[1] = 22.0f;
  s.col.HT[3] = 19.0f;
  s.col.DT[3] = 3.5f;
  s.col.P[3] = 2;
  testing::count_loads(s);  // 10 points and 2 column-top values
  const float dead[] = {0, 20, 25, 60, 70, 80, 75, 12, 30, 65, 70, 25, 20};
  std::copy(std::begin(dead), std::end(dead), s.PLIST[0]);

  s.FTGOPT = 'D';
  s.ftg.SET[2] = 0.01f;
  s.ftg.SET[4] = 0.025f;
  s.EXP = 0.00036f;
  s.SHR = 0.0002f;
  s.SKS = std::sin(0.35f);
  s.SKC = std::cos(0.35f);
  s.PTS = 3.0f;
  s.PLS = 5.0f;
  s.FT = 4.0f;
  s.FL = 6.0f;
  s.APTM = 6.0f;
  s.APLM = 6.0f;
  s.PT = 2.5f;
  s.PL = 1.5f;
  s.AT = 1500.0f;
  s.AL = 400.0f;
  s.APT = 5.0f;
  s.APL = 4.0f;
  s.NW2 = 2;
  s.FT2[1] = 0.05f;
  s.FL2[1] = 0.012f;
  s.FT2[2] = 0.04f;
  s.FL2[2] = 0.024f;
  if (!haunched) {
    testing::prismatic_properties(s);
    return sp;
  }
  s.cap.C[3] = 'P';
  s.cap.A[3] = 1.5f;
  s.cap.DH[3] = 1.5f;
  s.cap.LH[3] = 5.0f;
  s.col.I[3] = 'V';
  s.col.A[3] = 1.0f;
  s.col.DB[3] = 4.5f;
  s.col.BB[3] = 3.5f;
  Report rep;
  EXPECT_TRUE(member_properties(s, rep));
  return sp;
}

// Transverse and longitudinal forces of the group II wind case (n, m).
void wind2(const Store& s, int n, int m, double& H, double& HL) {
  const double a = s.AT * s.FT2[n], b = s.AL * s.FL2[n];
  H = m == 1 ? s.SKC * a + s.SKS * b : s.SKC * a - s.SKS * b;
  HL = m == 1 ? s.SKS * a - s.SKC * b : s.SKC * b + s.SKS * a;
}

// One kip more than the dead load: a load statement off by one kip.
double e_dead_plus_one(double vertical) { return vertical + 1.0; }

std::vector<Block> run_cases(Store& s) {
  Report rep;
  rep.keep_copy(true);
  load_cases(s, rep);  // the load cases alone, before any combination
  return testing::forces_blocks(testing::report_lines(rep));
}

std::vector<std::string> titles(const std::vector<Block>& blocks) {
  std::vector<std::string> t;
  for (const Block& b : blocks) t.push_back(b.title);
  return t;
}

// Every printed case: joints in balance, column shears summing to the
// applied transverse force, longitudinal shears to the longitudinal force,
// reactions to the vertical load.
class PrintedCases : public ::testing::TestWithParam<bool> {};

TEST_P(PrintedCases, AreInEquilibrium) {
  const bool haunched = GetParam();
  auto sp = four_column_bent(haunched);
  Store& s = *sp;
  const auto blocks = run_cases(s);
  ASSERT_EQ(titles(blocks),
            (std::vector<std::string>{"UNIT F.AT CL.CAP", "FOOT. SETTLEMENT", "EXPANSION OF CAP", "SHRINKAGE OF CAP",
                                      "DEAD LOAD TOTAL", "STREAM FLOW", "TRAC. FORCE 1 LN", "CENT. FORCE 1 LN",
                                      "WIND ON SUBSTR.", "GROUP 2 WIND 1 1", "GROUP 2 WIND 1 2", "GROUP 2 WIND 2 1",
                                      "GROUP 2 WIND 2 2"}));

  // Dead load: the superstructure list less the value passed over at the
  // top of column 3, the cap's and the columns' own weight (from the
  // geometry for prismatic members, else the weights of the member
  // properties: whole cantilevers, half of each interior span at each end).
  double vertical = 0;
  for (int k = 1; k <= 12; ++k) vertical += k == 7 ? 0.0 : s.PLIST[0][k];
  if (haunched) {
    vertical += s.capp.RWT[1] + s.capp.RWT[5];
    for (int i = 2; i <= 4; ++i) vertical += 2.0 * s.capp.RWT[i];
    for (int c = 1; c <= 4; ++c) vertical += s.colp.WCOL[c];
  } else {
    const double capLength = 7.0 + 20.0 + 24.0 + 20.0 + 6.0;
    vertical += 0.15 * 3.5 * 3.0 * capLength;
    for (int c = 1; c <= 4; ++c) vertical += 0.15 * s.col.DT[c] * s.col.BT[c] * (s.col.HT[c] - s.col.DL[c]);
  }

  struct Expect {
    double H, HL, W;
  };
  auto expected = [&](const std::string& t) -> Expect {
    if (t == "UNIT F.AT CL.CAP") return {1, 1, 0};
    if (t == "DEAD LOAD TOTAL") return {0, 0, vertical};
    if (t == "STREAM FLOW") return {s.PTS, s.PLS, 0};
    if (t == "TRAC. FORCE 1 LN") return {s.SKS * s.FL, -s.SKC * s.FL, 0};
    if (t == "CENT. FORCE 1 LN") return {s.SKC * s.FT, s.SKS * s.FT, 0};
    if (t == "WIND ON SUBSTR.") return {s.PT, -s.PL, 0};
    if (t.rfind("GROUP 2 WIND", 0) == 0) {
      const int n = t[13] - '0', m = t[15] - '0';
      double H, HL;
      wind2(s, n, m, H, HL);
      return {H + s.PT, HL + (m == 1 ? -s.PL : s.PL), 0};
    }
    return {0, 0, 0};  // settlement, expansion, shrinkage
  };

  for (const Block& b : blocks) {
    SCOPED_TRACE(b.title);
    ASSERT_EQ(b.cols.size(), 4u);
    const Expect e = expected(b.title);
    double sumV = 0, sumVL = 0, sumRF = 0, big = 0;
    for (int c = 0; c < 4; ++c) {
      const auto& v = b.cols[c];  // PC MT V MB RF ML MR MTL VL MBL MF
      for (double x : v) big = std::max(big, std::fabs(x));
      sumV += v[2];
      sumRF += v[4];
      sumVL += v[8];
    }
    const double tol = 0.004 + 4e-6 * big;
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(b.cols[c][5] + b.cols[c][6] + b.cols[c][1], 0.0, tol) << "joint " << c + 1;
    EXPECT_NEAR(sumV, e.H, tol);
    EXPECT_NEAR(sumVL, e.HL, tol);
    EXPECT_NEAR(sumRF, e.W, tol);
    EXPECT_NEAR(b.cols[1][3], 0.0, tol) << "pinned base of column 2";
  }
  // The log of the printed cases states the same loads as worked out here
  // and finds every case in balance to single-precision rounding.
  ASSERT_EQ(s.fr.log.count, static_cast<int>(blocks.size()));
  for (int k = 0; k < s.fr.log.count; ++k) {
    const CaseRecord& rec = s.fr.log.cases[k];
    SCOPED_TRACE(blocks[k].title);
    const Expect e = expected(blocks[k].title);
    EXPECT_NEAR(rec.load.V, e.W, 1e-3 + 1e-6 * std::fabs(e.W));
    EXPECT_NEAR(rec.load.H, e.H, 1e-5);
    EXPECT_NEAR(rec.load.HL, e.HL, 1e-5);
    EXPECT_FALSE(residual_unexplained(rec.residual.V, rec.scale.V)) << rec.residual.V;
    EXPECT_FALSE(residual_unexplained(rec.residual.H, rec.scale.H)) << rec.residual.H;
    EXPECT_FALSE(residual_unexplained(rec.residual.HL, rec.scale.HL)) << rec.residual.HL;
  }
  // A case that claimed a load it did not carry is caught.
  EXPECT_TRUE(residual_unexplained(s.fr.log.cases[4].sum.V - (e_dead_plus_one(vertical)), s.fr.log.cases[4].scale.V));

  // The dead-load block's bottom axial forces add the columns' weight along their axis.
  const Block& dead = blocks[4];
  ASSERT_EQ(dead.PB.size(), 4u);
  for (int c = 1; c <= 4; ++c) {
    EXPECT_GT(dead.PB[c - 1], dead.cols[c - 1][0]);
    EXPECT_NEAR(dead.PB[c - 1] - dead.cols[c - 1][0], s.colp.WCOL[c] * s.colp.COS[c], 0.003);
  }
}

INSTANTIATE_TEST_SUITE_P(Bents, PrintedCases, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "HaunchedSpanVariableColumn" : "PrismaticMembers");
                         });

// The kept sets carry exactly the case results (no print rounding).
TEST(LoadCases, KeptSetsAndDeadLoadCapResults) {
  auto sp = four_column_bent();
  Store& s = *sp;
  run_cases(s);
  const FrameData& fr = s.fr;
  auto sum = [&](const ColumnSet& set, int row) {
    double t = 0;
    for (int c = 1; c <= 4; ++c) t += set.r[row][c];
    return t;
  };
  // A sum against its expected value, within single precision of the terms.
  auto expect_sum = [&](const ColumnSet& set, int row, double want, const char* what) {
    double big = std::fabs(want);
    for (int c = 1; c <= 4; ++c) big = std::max(big, double(std::fabs(set.r[row][c])));
    EXPECT_NEAR(sum(set, row), want, 4e-6 * big + 1e-6) << what;
  };
  expect_sum(fr.UV, V, 1.0, "unit case shears");
  expect_sum(fr.UV, RF, 0.0, "unit case reactions");
  expect_sum(fr.DEAD, V, 0.0, "dead load shears");
  expect_sum(fr.unitStrain, V, 0.0, "unit strain shears");
  expect_sum(fr.unitStrain, RF, 0.0, "unit strain reactions");
  expect_sum(fr.EXPANSION, V, 0.0, "expansion shears");
  expect_sum(fr.SHRINKAGE, V, 0.0, "shrinkage shears");
  EXPECT_NEAR(fr.EXPANSION.r[MT][4], -s.EXP * fr.unitStrain.r[MT][4], 1e-6 * std::fabs(fr.unitStrain.r[MT][4]));
  EXPECT_NEAR(fr.SHRINKAGE.r[MB][1], s.SHR * fr.unitStrain.r[MB][1], 1e-6 * std::fabs(fr.unitStrain.r[MB][1]));
  expect_sum(fr.STREAM, V, s.PTS, "stream flow");
  expect_sum(fr.STREAM, VL, s.PLS, "stream flow, longitudinal");
  expect_sum(fr.TRACTION, V, s.SKS * s.FL, "traction");
  expect_sum(fr.TRACTION, VL, -s.SKC * s.FL, "traction, longitudinal");
  EXPECT_NEAR(fr.Htr, s.SKS * s.FL, 1e-6);
  expect_sum(fr.CENTRIF, V, s.SKC * s.FT, "centrifugal force");
  expect_sum(fr.CENTRIF, VL, s.SKS * s.FT, "centrifugal force, longitudinal");
  expect_sum(fr.WINDSUB, V, s.PT, "wind on the substructure");
  expect_sum(fr.WINDSUB, VL, -s.PL, "wind on the substructure, longitudinal");
  for (int n = 1; n <= 2; ++n)
    for (int m = 1; m <= 2; ++m) {
      double H, HL;
      wind2(s, n, m, H, HL);
      expect_sum(fr.W[n][m], V, H + s.PT, "group II wind");
      expect_sum(fr.W[n][m], VL, HL + (m == 1 ? -s.PL : s.PL), "group II wind, longitudinal");
      expect_sum(fr.W[n][m], RF, 0.0, "group II wind, reactions");
    }
  // The wind arm is carried by axial forces only: they turn the cap moment
  // H x APT about the bent's centre.
  double H11, HL11;
  wind2(s, 1, 1, H11, HL11);
  double x = 0, xsum = 0, moment = 0;
  double xs[5];
  for (int c = 1; c <= 4; ++c) {
    x += c == 1 ? 0.0 : s.cap.L[c];
    xs[c] = x;
    xsum += x;
  }
  for (int c = 1; c <= 4; ++c) {
    const double overturning = fr.W[1][1].r[RF][c] - (fr.UV.r[RF][c] * H11 + fr.WINDSUB.r[RF][c]);
    moment += overturning * (xs[c] - xsum / 4);
  }
  EXPECT_NEAR(moment, -H11 * s.APT, 1e-3 * H11 * s.APT);

  // Dead-load cap shears drop at each joint by what the column takes from
  // the cap (its reaction less its own weight and the load at its top).
  for (int c = 1; c <= 4; ++c) {
    const double top = c == 3 ? s.PLIST[0][8] : 0.0;
    EXPECT_NEAR(fr.deadV.VJR[c] - fr.deadV.VJL[c], fr.DEAD.r[RF][c] - s.colp.WCOL[c] - top, 2e-3) << c;
  }
  // Cap ends: shear and moment at the tips vanish once the cap weight is in.
  EXPECT_NEAR(fr.deadV.VJL[1], -(20.0 + 25.0 + 0.15 * 3.5 * 3.0 * 7.0), 1e-3);
  EXPECT_NEAR(fr.deadV.VJR[4], 25.0 + 20.0 + 0.15 * 3.5 * 3.0 * 6.0, 1e-3);
  const double w = 0.15 * 3.5 * 3.0;
  EXPECT_NEAR(fr.deadM.ML[1], -(20.0 * 3.0 + 25.0 * 1.0 + w * 7.0 * 3.5), 1e-3);
  EXPECT_NEAR(fr.deadM.MP[5][2], -(w * 0.5 * 0.25), 1e-4);  // 0.5 ft short of the tip
  // Every envelope starts from the dead-load cap results.
  for (const MomentEnvelope* e : {&fr.G1M, &fr.G3, &fr.U})
    for (int c = 1; c <= 4; ++c) {
      EXPECT_EQ(e->max.ML[c], fr.deadM.ML[c]);
      EXPECT_EQ(e->min.MR[c], fr.deadM.MR[c]);
    }
  EXPECT_EQ(fr.G1V.max.VPL[3][2], fr.deadV.VPL[3][2]);
  EXPECT_EQ(fr.G1V.min.VJR[2], fr.deadV.VJR[2]);
}

// The first group II wind case widens the G2 envelope on the interior spans
// by the unit-wind cap moments times its whole transverse force, around the
// dead load and around dead load plus stream flow; cantilevers stay at the
// dead load.
TEST(LoadCases, FirstWindCaseWidensGroupTwoEnvelope) {
  auto sp = four_column_bent();
  Store& s = *sp;
  run_cases(s);
  const FrameData& fr = s.fr;
  double H11, HL11;
  wind2(s, 1, 1, H11, HL11);
  const double Hw = H11 + s.PT;
  auto check = [&](double dead, double stream, double unit, float mx, float mn) {
    const double w = std::fabs(unit * Hw);
    EXPECT_NEAR(mx, std::max(dead + w, dead + stream + w), 1e-3);
    EXPECT_NEAR(mn, std::min(dead - w, dead + stream - w), 1e-3);
  };
  for (int sp2 = 2; sp2 <= 4; ++sp2) {
    SCOPED_TRACE(sp2);
    check(fr.deadM.MR[sp2 - 1], fr.streamM.MR[sp2 - 1], fr.unitWindM.MR[sp2 - 1], fr.G2.max.MR[sp2 - 1],
          fr.G2.min.MR[sp2 - 1]);
    check(fr.deadM.ML[sp2], fr.streamM.ML[sp2], fr.unitWindM.ML[sp2], fr.G2.max.ML[sp2], fr.G2.min.ML[sp2]);
    for (int j = 1; j <= 2; ++j)
      check(fr.deadM.MP[sp2][j], fr.streamM.MP[sp2][j], fr.unitWindM.MP[sp2][j], fr.G2.max.MP[sp2][j],
            fr.G2.min.MP[sp2][j]);
  }
  EXPECT_GT(fr.G2.max.MP[3][1], fr.deadM.MP[3][1] + 1.0f);
  EXPECT_EQ(fr.G2.max.ML[1], fr.deadM.ML[1]);
  EXPECT_EQ(fr.G2.min.MR[4], fr.deadM.MR[4]);
  for (int j = 1; j <= 2; ++j) {
    EXPECT_EQ(fr.G2.max.MP[1][j], fr.deadM.MP[1][j]);
    EXPECT_EQ(fr.G2.min.MP[5][j], fr.deadM.MP[5][j]);
  }
}

// Which cases are analysed and printed, by the problem's data.
struct CaseSelection {
  const char* name;
  void (*change)(Store&);
  std::vector<std::string> printed;
};

void PrintTo(const CaseSelection& c, std::ostream* os) { *os << c.name; }

class LoadCaseSelection : public ::testing::TestWithParam<CaseSelection> {};

TEST_P(LoadCaseSelection, PrintsTheCasesTheDataAsksFor) {
  auto sp = four_column_bent();
  Store& s = *sp;
  GetParam().change(s);
  testing::prismatic_properties(s);
  const auto blocks = run_cases(s);
  EXPECT_EQ(titles(blocks), GetParam().printed);
  // Traction is analysed even when it is not printed.
  double t = 0;
  for (int c = 1; c <= s.NCOL; ++c) t += s.fr.TRACTION.r[V][c];
  EXPECT_NEAR(t, s.SKS * s.FL, 1e-5);
  EXPECT_EQ(s.fr.SF, (s.PTS != 0.0f || s.PLS != 0.0f) ? 1 : 0);
  EXPECT_EQ(s.fr.CF, s.FT != 0.0f ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Data, LoadCaseSelection,
    ::testing::Values(
        CaseSelection{"no lateral data",
                      [](Store& s) {
                        s.FTGOPT = ' ';
                        s.EXP = s.SHR = s.PTS = s.PLS = s.FT = s.FL = s.PT = s.PL = 0.0f;
                        s.NW2 = 0;
                      },
                      {"UNIT F.AT CL.CAP", "DEAD LOAD TOTAL", "WIND ON SUBSTR."}},
        CaseSelection{"settlements all zero, shrinkage only, stream flow only longitudinal",
                      [](Store& s) {
                        s.ftg.SET[2] = s.ftg.SET[4] = 0.0f;
                        s.EXP = 0.0f;
                        s.PTS = 0.0f;
                        s.FT = 0.0f;
                        s.NW2 = 1;
                      },
                      {"UNIT F.AT CL.CAP", "SHRINKAGE OF CAP", "DEAD LOAD TOTAL", "STREAM FLOW", "TRAC. FORCE 1 LN",
                       "WIND ON SUBSTR.", "GROUP 2 WIND 1 1", "GROUP 2 WIND 1 2"}},
        CaseSelection{"coefficients and forces that cancel in a sum",
                      [](Store& s) {
                        s.EXP = 0.0003f;
                        s.SHR = -0.0003f;
                        s.PTS = 4.0f;
                        s.PLS = -4.0f;
                        s.FL = 0.0f;
                        s.NW2 = 0;
                      },
                      {"UNIT F.AT CL.CAP", "FOOT. SETTLEMENT", "EXPANSION OF CAP", "SHRINKAGE OF CAP",
                       "DEAD LOAD TOTAL", "STREAM FLOW", "CENT. FORCE 1 LN", "WIND ON SUBSTR."}},
        CaseSelection{"single column",
                      [](Store& s) {
                        s.NCOL = 1;
                        s.NSP = 2;
                        s.col.P[1] = 0;
                        s.cap.L[2] = 6.0f;
                        s.cap.XB[2][2] = 2.5f;
                        s.NW2 = 1;
                      },
                      {"UNIT F.AT CL.CAP", "DEAD LOAD TOTAL", "STREAM FLOW", "TRAC. FORCE 1 LN", "CENT. FORCE 1 LN",
                       "WIND ON SUBSTR.", "GROUP 2 WIND 1 1", "GROUP 2 WIND 1 2"}}),
    [](const ::testing::TestParamInfo<CaseSelection>& i) { return "case" + std::to_string(i.index); });

// A single column: the unit force case is a vertical cantilever.
TEST(LoadCases, SingleColumnUnitForce) {
  auto sp = testing::make_bent(1, 0);
  Store& s = *sp;
  testing::prismatic_properties(s);
  const auto blocks = run_cases(s);
  ASSERT_FALSE(blocks.empty());
  const auto& v = blocks[0].cols[0];  // PC MT V MB RF ML MR MTL VL MBL MF
  EXPECT_EQ(blocks[0].title, "UNIT F.AT CL.CAP");
  EXPECT_DOUBLE_EQ(v[1], -1.75);
  EXPECT_DOUBLE_EQ(v[2], 1.0);
  EXPECT_DOUBLE_EQ(v[3], 18.0);
  EXPECT_DOUBLE_EQ(v[7], 1.75);
  EXPECT_DOUBLE_EQ(v[8], 1.0);
  EXPECT_DOUBLE_EQ(v[9], 18.0);
  EXPECT_DOUBLE_EQ(v[10], 18.0);
}

// The capacity reduction factor of each column, set with the dead load.
TEST(LoadCases, CapacityReductionFactors) {
  struct Row {
    char T;
    float OC;
    char METHOD;
    float phi;
  };
  const Row rows[] = {{'T', 0.0f, 'L', 0.7f}, {'S', 0.0f, 'L', 0.75f}, {'R', 0.0f, 'L', 0.75f},
                      {'R', 0.8f, 'L', 0.8f}, {'T', 0.0f, 'S', 1.0f},  {'S', 0.35f, 'S', 1.0f}};
  for (const Row& r : rows) {
    auto sp = testing::make_bent(2, 0);
    Store& s = *sp;
    s.col.T[2] = r.T;
    if (r.T == 'R') s.col.BT[2] = s.col.BB[2] = 0.0f;  // a solid round column
    s.OC = r.OC;
    s.METHOD = r.METHOD;
    testing::prismatic_properties(s);
    run_cases(s);
    EXPECT_FLOAT_EQ(s.fr.PHI[2], r.phi) << r.T << " " << r.OC << " " << r.METHOD;
  }
}

}  // namespace
}  // namespace bent
