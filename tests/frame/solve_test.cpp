// The bent solution against an independent direct-stiffness solution, and
// the cap results against statics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame/bent_fixture.hpp"
#include "frame/reference_frame.hpp"
#include "frame/solve.hpp"
#include "frame/toolkit.hpp"
#include "properties/properties.hpp"

namespace bent {
namespace {

using testing::RefFrame;
using testing::RefResult;

// Reference frame of the same geometry as the store's bent.
RefFrame reference_of(const Store& s) {
  RefFrame f;
  f.n = s.NCOL;
  for (int c = 1; c <= s.NCOL; ++c) {
    f.EIc[c] = 12.0 * s.EC * s.col.BT[c] * std::pow(double(s.col.DT[c]), 3);
    f.h[c] = s.colp.HV[c];
    f.dx[c] = s.colp.HX[c];
    f.pinned[c] = s.col.FLEX[c] == 1.0f;
  }
  for (int sp = 2; sp <= s.NCOL; ++sp) {
    f.EIb[sp] = 12.0 * s.EC * s.cap.BC[sp] * std::pow(double(s.cap.DE[sp]), 3);
    f.L[sp] = s.cap.L[sp];
  }
  return f;
}

double scale_of(const RefResult& r, int n) {
  double m = 0;
  for (int c = 1; c <= n; ++c)
    for (double v : {r.ML[c], r.MR[c], r.MT[c], r.MB[c]}) m = std::max(m, std::fabs(v));
  return m;
}

// Member-end moments, shears and axial forces of the state against the reference.
void expect_matches(const Store& s, const RefResult& ref, const char* what) {
  const auto& r = s.fr.st.r;
  const double tolM = 1e-5 * scale_of(ref, s.NCOL) + 1e-6;
  double fmax = 0;
  for (int c = 1; c <= s.NCOL; ++c) fmax = std::max({fmax, std::fabs(ref.V[c]), std::fabs(ref.RF[c])});
  const double tolF = 1e-5 * fmax + tolM / 10.0;
  for (int c = 1; c <= s.NCOL; ++c) {
    SCOPED_TRACE(::testing::Message() << what << ", column " << c);
    EXPECT_NEAR(r[ML][c], ref.ML[c], tolM);
    EXPECT_NEAR(r[MR][c], ref.MR[c], tolM);
    EXPECT_NEAR(r[MT][c], ref.MT[c], tolM);
    EXPECT_NEAR(r[MB][c], ref.MB[c], tolM);
    EXPECT_NEAR(r[V][c], ref.V[c], tolF);
    EXPECT_NEAR(r[RF][c], ref.RF[c], tolF);
    EXPECT_NEAR(r[PC][c], ref.PC[c], tolF);
    EXPECT_EQ(r[PB][c], r[PC][c]);
  }
}

struct PortalCase {
  const char* name;
  float flex;        // base fixity of both columns
  float ht2, dt2;    // height and depth of column 2 (column 1: 18 x 3)
  float a, P;        // point load on the span: distance from the left column, kips
  float H;           // transverse force at the cap centre line
};

void PrintTo(const PortalCase& c, std::ostream* os) { *os << c.name; }

class Portal : public ::testing::TestWithParam<PortalCase> {};

TEST_P(Portal, AgreesWithStiffnessSolution) {
  const PortalCase& pc = GetParam();
  auto sp = testing::make_bent(2, 0);
  Store& s = *sp;
  s.cap.L[2] = 24.0f;
  s.col.HT[2] = pc.ht2;
  s.col.DT[2] = pc.dt2;
  s.col.FLEX[1] = s.col.FLEX[2] = pc.flex;
  s.cap.NLP[2] = 1;
  s.cap.XB[2][1] = pc.a;
  testing::count_loads(s);
  testing::prismatic_properties(s);
  s.PLIST[0][1] = pc.P;

  unit_force_case(s);
  RefFrame f = reference_of(s);
  if (pc.P != 0.0f) {
    clear_state(s);
    apply_cap_loads(s, s.PLIST[0]);
    solve_no_sway(s);
    correct_sway(s);
    f.loads[2] = {{pc.a, pc.P}};
  } else {
    s.fr.st.H = pc.H;
    s.fr.st.ARMT = 0.0f;
    transverse_force(s);
    f.F = -pc.H;  // positive H is the direction in which the column shears sum positive
  }
  const RefResult ref = testing::solve_reference(f);
  expect_matches(s, ref, pc.name);
  if (pc.flex == 1.0f) {
    for (int c = 1; c <= 2; ++c) EXPECT_NEAR(s.fr.st.r[MB][c], 0.0f, 1e-4f);
  }
  float sumV = s.fr.st.r[V][1] + s.fr.st.r[V][2];
  EXPECT_NEAR(sumV, pc.P != 0.0f ? 0.0f : pc.H, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Portal,
    ::testing::Values(PortalCase{"fixed, mid-span load", 0.0f, 18.0f, 3.0f, 12.0f, 100.0f, 0.0f},
                      PortalCase{"fixed, unequal columns, load off centre", 0.0f, 26.0f, 3.5f, 7.0f, 100.0f, 0.0f},
                      PortalCase{"pinned, mid-span load", 1.0f, 18.0f, 3.0f, 12.0f, 100.0f, 0.0f},
                      PortalCase{"pinned, unequal columns, load off centre", 1.0f, 26.0f, 3.5f, 7.0f, 100.0f, 0.0f},
                      PortalCase{"fixed, lateral load", 0.0f, 18.0f, 3.0f, 12.0f, 0.0f, 25.0f},
                      PortalCase{"fixed, unequal columns, lateral load", 0.0f, 26.0f, 3.5f, 12.0f, 0.0f, -25.0f},
                      PortalCase{"pinned, lateral load", 1.0f, 18.0f, 3.0f, 12.0f, 0.0f, 25.0f},
                      PortalCase{"pinned, unequal columns, lateral load", 1.0f, 26.0f, 3.5f, 12.0f, 0.0f, 25.0f}),
    [](const ::testing::TestParamInfo<PortalCase>& i) { return "case" + std::to_string(i.index); });

// The same agreement with the member properties computed by their own
// stage: three unequal columns, one pinned, loads on both spans.
TEST(BentSolution, ThreeColumnsWithComputedProperties) {
  auto sp = testing::make_bent(3, 0);
  Store& s = *sp;
  s.cap.L[2] = 18.0f;
  s.cap.L[3] = 25.0f;
  s.cap.DE[3] = 4.0f;
  s.col.HT[2] = 24.0f;
  s.col.DT[3] = 3.5f;
  s.col.FLEX[3] = 1.0f;
  s.cap.NLP[2] = 1;
  s.cap.XB[2][1] = 5.0f;
  s.cap.NLP[3] = 2;
  s.cap.XB[3][1] = 10.0f;
  s.cap.XB[3][2] = 9.0f;
  testing::count_loads(s);
  Report rep;
  ASSERT_TRUE(member_properties(s, rep));
  const float list[] = {0.0f, 120.0f, 70.0f, 45.0f};

  unit_force_case(s);
  RefFrame f = reference_of(s);
  clear_state(s);
  apply_cap_loads(s, list);
  solve_no_sway(s);
  correct_sway(s);
  f.loads[2] = {{5.0, 120.0}};
  f.loads[3] = {{10.0, 70.0}, {19.0, 45.0}};
  expect_matches(s, testing::solve_reference(f), "vertical loads");

  s.fr.st.H = 30.0f;
  s.fr.st.ARMT = 0.0f;
  transverse_force(s);
  RefFrame g = reference_of(s);
  g.F = -30.0;
  expect_matches(s, testing::solve_reference(g), "transverse force");
}

// Three columns, one battered, one pinned, with the sway held: the single
// pass of joint balancing is the exact restrained solution, and the
// restraint force is the sum of the column shears.
TEST(BentSolution, BatteredColumnWithSwayHeld) {
  auto sp = testing::make_bent(3, 0);
  Store& s = *sp;
  s.cap.L[2] = 18.0f;
  s.cap.L[3] = 22.0f;
  s.col.SLOPE[3] = 0.25f;
  s.col.HT[2] = 21.0f;
  s.col.FLEX[2] = 1.0f;
  s.cap.NLP[2] = 2;
  s.cap.XB[2][1] = 5.0f;
  s.cap.XB[2][2] = 8.0f;
  s.cap.NLP[3] = 1;
  s.cap.XB[3][1] = 15.0f;
  testing::count_loads(s);
  testing::prismatic_properties(s);
  s.PLIST[0][1] = 60.0f;
  s.PLIST[0][2] = 40.0f;
  s.PLIST[0][3] = 90.0f;

  clear_state(s);
  apply_cap_loads(s, s.PLIST[0]);
  solve_no_sway(s);

  RefFrame f = reference_of(s);
  f.swayFree = false;
  f.loads[2] = {{5.0, 60.0}, {13.0, 40.0}};
  f.loads[3] = {{15.0, 90.0}};
  const RefResult ref = testing::solve_reference(f);
  expect_matches(s, ref, "battered, sway held");
  EXPECT_NEAR(s.fr.st.H, ref.H, 1e-5 * scale_of(ref, 3));
  EXPECT_NEAR(s.fr.st.r[MB][2], 0.0f, 1e-3f);
}

// Two columns with both cantilevers, two points on every span and two
// values at the top of column 2: the column forces against the stiffness
// solution, then the completed cap moments and shears against statics.
TEST(BentSolution, CapResultsAlongCantileversAndSpan) {
  auto sp = testing::make_bent(2, 2);
  Store& s = *sp;
  CapTable& cap = s.cap;
  cap.L[1] = 8.0f;
  cap.L[2] = 24.0f;
  cap.L[3] = 6.0f;
  cap.NLP[1] = 2;
  cap.XB[1][1] = 7.0f;  // from the tip towards the column
  cap.XB[1][2] = 4.0f;
  cap.NLP[2] = 2;
  cap.XB[2][1] = 6.0f;
  cap.XB[2][2] = 10.0f;
  cap.NLP[3] = 2;
  cap.XB[3][1] = 2.0f;  // outwards from the column
  cap.XB[3][2] = 3.5f;
  s.col.P[2] = 2;
  s.col.HT[2] = 22.0f;
  testing::count_loads(s);
  ASSERT_EQ(s.NPT, 8);
  testing::prismatic_properties(s);
  // List order: left cantilever (tip first), span 2, column 2 top, right cantilever.
  const float list[] = {0.0f, 30.0f, 20.0f, 80.0f, 50.0f, 999.0f, 15.0f, 25.0f, 35.0f};
  unit_force_case(s);
  clear_state(s);
  apply_cap_loads(s, list);
  solve_no_sway(s);
  correct_sway(s);

  RefFrame f = reference_of(s);
  f.cantLeftLoad = 50.0;
  f.cantLeftMoment = 30.0 * 7.0 + 20.0 * 3.0;
  f.cantRightLoad = 60.0;
  f.cantRightMoment = 25.0 * 2.0 + 35.0 * 5.5;
  f.loads[2] = {{6.0, 80.0}, {16.0, 50.0}};
  f.Ptop[2] = 15.0;  // only the last of the column-top values reaches the joint
  const RefResult ref = testing::solve_reference(f);
  expect_matches(s, ref, "cantilevers");

  complete_cap(s);
  const FrameState& st = s.fr.st;
  const double tol = 1e-5 * scale_of(ref, 2);
  // Left cantilever: points at 7 and 3 ft from the column.
  EXPECT_NEAR(st.r[ML][1], -(30.0 * 7.0 + 20.0 * 3.0), tol);
  EXPECT_NEAR(st.MP[1][1], 0.0, tol);
  EXPECT_NEAR(st.MP[1][2], -30.0 * 4.0, tol);
  EXPECT_NEAR(st.VPL[1][1], 0.0, 1e-4);
  EXPECT_NEAR(st.VPR[1][1], -30.0, 1e-4);
  EXPECT_NEAR(st.VPL[1][2], -30.0, 1e-4);
  EXPECT_NEAR(st.VPR[1][2], -50.0, 1e-4);
  EXPECT_NEAR(st.VJL[1], -50.0, 1e-4);
  // Interior span: beam moments from the end moments and the loads.
  const double Mleft = ref.MR[1], Mright = -ref.ML[2];
  const double V0 = (80.0 * 18.0 + 50.0 * 8.0) / 24.0 - (ref.MR[1] + ref.ML[2]) / 24.0;
  EXPECT_NEAR(st.r[MR][1], Mleft, tol);
  EXPECT_NEAR(st.r[ML][2], Mright, tol);
  EXPECT_NEAR(st.MP[2][1], Mleft + V0 * 6.0, tol);
  EXPECT_NEAR(st.MP[2][2], Mleft + V0 * 16.0 - 80.0 * 10.0, tol);
  EXPECT_NEAR(Mright, Mleft + V0 * 24.0 - 80.0 * 18.0 - 50.0 * 8.0, tol);
  const double tolV = 1e-5 * 130.0;
  EXPECT_NEAR(st.VJR[1], V0, tolV);
  EXPECT_NEAR(st.VPL[2][1], V0, tolV);
  EXPECT_NEAR(st.VPR[2][1], V0 - 80.0, tolV);
  EXPECT_NEAR(st.VPL[2][2], V0 - 80.0, tolV);
  EXPECT_NEAR(st.VPR[2][2], V0 - 130.0, tolV);
  EXPECT_NEAR(st.VJL[2], V0 - 130.0, tolV);
  // Right cantilever: points at 2 and 5.5 ft from the column.
  EXPECT_NEAR(st.r[MR][2], -(25.0 * 2.0 + 35.0 * 5.5), tol);
  EXPECT_NEAR(st.MP[3][1], -35.0 * 3.5, tol);
  EXPECT_NEAR(st.MP[3][2], 0.0, tol);
  EXPECT_NEAR(st.VJR[2], 60.0, 1e-4);
  EXPECT_NEAR(st.VPL[3][1], 60.0, 1e-4);
  EXPECT_NEAR(st.VPR[3][1], 35.0, 1e-4);
  EXPECT_NEAR(st.VPR[3][2], 0.0, 1e-4);
  // The cap shear drops at each joint by what the column takes from the cap.
  EXPECT_NEAR(st.VJR[1] - st.VJL[1], ref.RF[1], tolV);
  EXPECT_NEAR(st.VJR[2] - st.VJL[2], ref.RF[2] - 15.0, tolV);
}

// A symmetric bent under symmetric load does not sway: the restraint force
// vanishes and the sway correction changes nothing.
TEST(BentSolution, SymmetricBentDoesNotSway) {
  auto sp = testing::make_bent(3, 2);
  Store& s = *sp;
  s.cap.L[1] = s.cap.L[4] = 6.0f;
  s.cap.L[2] = s.cap.L[3] = 20.0f;
  s.cap.NLP[1] = s.cap.NLP[4] = 1;
  s.cap.XB[1][1] = s.cap.XB[4][1] = 5.0f;
  s.cap.NLP[2] = s.cap.NLP[3] = 1;
  s.cap.XB[2][1] = 7.0f;
  s.cap.XB[3][1] = 13.0f;
  s.col.HT[2] = 16.0f;
  testing::count_loads(s);
  testing::prismatic_properties(s);
  const float list[] = {0.0f, 40.0f, 90.0f, 90.0f, 40.0f};

  unit_force_case(s);
  float sumV = 0.0f, sumRF = 0.0f;
  for (int c = 1; c <= 3; ++c) {
    sumV += s.fr.UV.r[V][c];
    sumRF += s.fr.UV.r[RF][c];
  }
  EXPECT_NEAR(sumV, 1.0f, 1e-6f);
  EXPECT_NEAR(sumRF, 0.0f, 1e-6f);

  clear_state(s);
  apply_cap_loads(s, list);
  solve_no_sway(s);
  const auto& r = s.fr.st.r;
  EXPECT_NEAR(r[V][1], -r[V][3], 1e-4f);
  EXPECT_NEAR(r[MT][1], -r[MT][3], 1e-3f);
  EXPECT_NEAR(s.fr.st.H, 0.0f, 1e-4f);
  EXPECT_GT(std::fabs(r[V][1]), 1.0f);  // the outer columns do carry shear
  float before[kRows + 1][kMaxCol + 1];
  std::copy(&r[0][0], &r[0][0] + (kRows + 1) * (kMaxCol + 1), &before[0][0]);
  correct_sway(s);
  for (int row = ML; row <= RF; ++row)
    for (int c = 1; c <= 3; ++c) EXPECT_NEAR(r[row][c], before[row][c], 1e-3f) << "row " << row << " col " << c;
}

// A single column: the cap moments go straight down the column, a
// transverse force above the cap bends it as a cantilever.
TEST(BentSolution, SingleColumn) {
  auto sp = testing::make_bent(1, 2);
  Store& s = *sp;
  s.cap.L[1] = 10.0f;
  s.cap.L[2] = 6.0f;
  s.cap.NLP[1] = 1;
  s.cap.XB[1][1] = 9.0f;
  s.cap.NLP[2] = 1;
  s.cap.XB[2][1] = 5.0f;
  s.col.SLOPE[1] = 0.0f;
  testing::count_loads(s);
  testing::prismatic_properties(s);
  const float list[] = {0.0f, 20.0f, 50.0f};
  clear_state(s);
  apply_cap_loads(s, list);
  solve_no_sway(s);
  const auto& r = s.fr.st.r;
  EXPECT_FLOAT_EQ(r[MT][1], -(180.0f - 250.0f));
  EXPECT_FLOAT_EQ(r[MB][1], 180.0f - 250.0f);
  EXPECT_FLOAT_EQ(r[RF][1], 70.0f);
  EXPECT_FLOAT_EQ(r[PC][1], 70.0f);
  EXPECT_FLOAT_EQ(r[V][1], 0.0f);

  s.fr.st.H = 4.0f;
  s.fr.st.ARMT = 6.0f;
  transverse_force(s);
  EXPECT_FLOAT_EQ(r[MB][1], (18.0f + 6.0f) * 4.0f);
  EXPECT_FLOAT_EQ(r[MT][1], -(1.75f + 6.0f) * 4.0f);
  EXPECT_FLOAT_EQ(r[V][1], 4.0f);
  EXPECT_FLOAT_EQ(r[RF][1], 0.0f);
}

// A longitudinal force is shared by the columns' longitudinal stiffness, each
// a vertical cantilever from its footing.
TEST(BentSolution, LongitudinalForceShares) {
  auto sp = testing::make_bent(2, 0);
  Store& s = *sp;
  s.col.BT[2] = 6.0f;  // twice as wide across the bent: 8 times the stiffness
  s.col.SLOPE[2] = 0.2f;
  testing::prismatic_properties(s);
  s.fr.st.HL = 9.0f;
  s.fr.st.ARML = 5.0f;
  longitudinal_force(s);
  const auto& r = s.fr.st.r;
  EXPECT_NEAR(r[VL][1], 1.0f, 1e-5f);
  EXPECT_NEAR(r[VL][2], 8.0f, 1e-5f);
  EXPECT_NEAR(r[MTL][1], (1.75f + 5.0f) * 1.0f, 1e-4f);
  EXPECT_NEAR(r[MBL][1], (18.0f + 5.0f) * 1.0f, 1e-4f);
  EXPECT_NEAR(r[MF][1], (18.0f + 5.0f) * 1.0f, 1e-4f);
  const float sec = std::sqrt(1.04f);
  EXPECT_NEAR(r[MTL][2], (1.75f + sec * 5.0f) * 8.0f, 1e-3f);
  EXPECT_NEAR(r[MBL][2], (18.0f + sec * 5.0f) * 8.0f, 1e-3f);
  EXPECT_NEAR(r[MF][2], (18.0f / sec + 5.0f) * 8.0f, 1e-3f);
}

}  // namespace
}  // namespace bent
