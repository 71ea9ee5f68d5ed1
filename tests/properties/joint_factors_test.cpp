// Joint factors: the modified stiffnesses, carry-overs, distribution and
// transfer factors of the cap sweeps against a direct stiffness solution of
// the non-swaying bent, and the simple two-column cases.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "properties/bent_fixture.hpp"
#include "properties/properties.hpp"

namespace bent {
namespace {

using test::make_bent;
using test::set_column;
using test::set_span;

std::unique_ptr<Store> two_equal_columns(float flex) {
  auto s = make_bent(2, 0);
  set_span(*s, 2, 'C', 24.0f, 0.0f, 3.5f, 3.0f, 0.0f, 0.0f, 0.0f, {12.0f});
  for (int c = 1; c <= 2; ++c) set_column(*s, c, 'C', 'T', 18.0f, 0.0f, 3.0f, 3.0f, 3.0f, 3.0f, 1.5f, flex);
  return s;
}

TEST(JointFactors, TwoEqualColumnsOneSpan) {
  auto s = two_equal_columns(0.0f);
  Report rep;
  ASSERT_TRUE(member_properties(*s, rep));
  const ColumnProps& p = s->colp;
  for (int c = 1; c <= 2; ++c) {
    EXPECT_NEAR(p.DFC[c] + p.DFL[c] + p.DFR[c], 1.0f, 1e-6) << c;
    EXPECT_FLOAT_EQ(p.PDF[c], 0.5f);
    EXPECT_EQ(p.KTM[c], p.KT[c]);
    EXPECT_EQ(p.COTBM[c], 0.5f);
  }
  EXPECT_EQ(p.DFL[1], 0.0f);
  EXPECT_EQ(p.DFR[2], 0.0f);
  // The column and the span far-end-restrained by the other column (Cross):
  // K' = K (1 - CO^2 K / (K + KT)).
  const double K = s->capp.K[2], KT = p.KT[1];
  const double Kmod = K * (1.0 - 0.25 * K / (K + KT));
  EXPECT_NEAR(p.DFR[1], Kmod / (Kmod + KT), 1e-6);
  EXPECT_NEAR(p.DFC[1], KT / (Kmod + KT), 1e-6);
  // Overturning: axial shares of a unit moment about the column group.
  EXPECT_FLOAT_EQ(p.OTF[1], -1.0f / 24.0f);
  EXPECT_FLOAT_EQ(p.OTF[2], 1.0f / 24.0f);
}

TEST(JointFactors, PinnedBaseOfPrismaticColumn) {
  auto s = two_equal_columns(1.0f);
  Report rep;
  ASSERT_TRUE(member_properties(*s, rep));
  for (int c = 1; c <= 2; ++c) {
    EXPECT_FLOAT_EQ(s->colp.KTM[c], 0.75f * s->colp.KT[c]);
    EXPECT_EQ(s->colp.COTBM[c], 0.0f);
  }
}

TEST(JointFactors, SingleColumnHasOnlyItsLongitudinalShare) {
  auto s = make_bent(1, 2);
  set_span(*s, 1, 'C', 6.0f, 0.0f, 3.0f, 3.0f, 3.0f, 0.0f, 0.0f, {5.0f});
  set_span(*s, 2, 'C', 6.0f, 0.0f, 3.0f, 3.0f, 3.0f, 0.0f, 0.0f, {5.0f});
  set_column(*s, 1, 'C', 'T', 18.0f, 0.0f, 3.0f, 3.0f, 3.0f, 3.0f, 1.5f);
  s->colp.DFC[1] = 0.4f;  // left over from an earlier problem
  Report rep;
  ASSERT_TRUE(member_properties(*s, rep));
  EXPECT_EQ(s->colp.PDF[1], 1.0f);
  EXPECT_EQ(s->colp.DFC[1], 0.0f);
  EXPECT_EQ(s->colp.KTM[1], 0.0f);
  EXPECT_EQ(s->colp.OTF[1], 0.0f);
}

// ---------------------------------------------------------------------------
// Direct stiffness model of the non-swaying bent: joint rotations and column
// base rotations, members with their end stiffness matrices.

struct Member {
  int i, j;  // degrees of freedom of the two ends, -1 when held fixed
  double kii, kij, kji, kjj;
};

// Solves for the free rotations under applied moments; 'fixed' rotations
// are prescribed.  Returns all rotations.
std::vector<double> solve(const std::vector<Member>& ms, int ndof, const std::vector<double>& load,
                          const std::vector<int>& prescribed, const std::vector<double>& value) {
  std::vector<double> th(ndof, 0.0);
  std::vector<bool> isfixed(ndof, false);
  for (size_t k = 0; k < prescribed.size(); ++k) {
    isfixed[prescribed[k]] = true;
    th[prescribed[k]] = value[k];
  }
  std::vector<int> fr;
  for (int d = 0; d < ndof; ++d)
    if (!isfixed[d]) fr.push_back(d);
  const int n = static_cast<int>(fr.size());
  std::vector<std::vector<double>> A(ndof, std::vector<double>(ndof, 0.0));
  for (const Member& m : ms) {
    if (m.i >= 0) A[m.i][m.i] += m.kii;
    if (m.j >= 0) A[m.j][m.j] += m.kjj;
    if (m.i >= 0 && m.j >= 0) {
      A[m.i][m.j] += m.kij;
      A[m.j][m.i] += m.kji;
    }
  }
  std::vector<std::vector<double>> M(n, std::vector<double>(n + 1, 0.0));
  for (int r = 0; r < n; ++r) {
    M[r][n] = load[fr[r]];
    for (int d = 0; d < ndof; ++d) {
      if (isfixed[d])
        M[r][n] -= A[fr[r]][d] * th[d];
    }
    for (int c = 0; c < n; ++c) M[r][c] = A[fr[r]][fr[c]];
  }
  for (int c = 0; c < n; ++c) {
    for (int r = c + 1; r < n; ++r) {
      const double f = M[r][c] / M[c][c];
      for (int k = c; k <= n; ++k) M[r][k] -= f * M[c][k];
    }
  }
  for (int r = n - 1; r >= 0; --r) {
    double v = M[r][n];
    for (int c = r + 1; c < n; ++c) v -= M[r][c] * th[fr[c]];
    th[fr[r]] = v / M[r][r];
  }
  return th;
}

double end_i(const Member& m, const std::vector<double>& th) {
  return m.kii * (m.i >= 0 ? th[m.i] : 0.0) + m.kij * (m.j >= 0 ? th[m.j] : 0.0);
}
double end_j(const Member& m, const std::vector<double>& th) {
  return m.kji * (m.i >= 0 ? th[m.i] : 0.0) + m.kjj * (m.j >= 0 ? th[m.j] : 0.0);
}

// Three columns of different kinds (prismatic, tapered, round with a pinned
// base) under a prismatic and a parabolic-haunched span.
std::unique_ptr<Store> three_column_bent() {
  auto s = make_bent(3, 0);
  set_span(*s, 2, 'C', 20.0f, 0.0f, 3.5f, 3.0f, 0.0f, 0.0f, 0.0f, {10.0f});
  set_span(*s, 3, 'P', 26.0f, 1.0f, 3.0f, 3.0f, 0.0f, 1.5f, 6.0f, {13.0f});
  set_column(*s, 1, 'C', 'T', 18.0f, 0.0f, 3.0f, 3.0f, 3.0f, 3.0f, 1.5f, 0.0f);
  set_column(*s, 2, 'V', 'T', 22.0f, 1.5f, 3.0f, 2.5f, 4.0f, 3.0f, 1.5f, 0.0f);
  set_column(*s, 3, 'C', 'R', 16.0f, 0.0f, 3.5f, 0.0f, 3.5f, 0.0f, 1.5f, 1.0f);
  return s;
}

// Degrees of freedom: joints 0..2, column bases 3..5.
std::vector<Member> members(const Store& s, bool spans2, bool spans3, const bool cols[3], const bool baseFree[3]) {
  std::vector<Member> ms;
  const CapProps& k = s.capp;
  if (spans2) ms.push_back({0, 1, k.K[2], k.CO[2] * k.K[2], k.CO[2] * k.K[2], k.K[2]});
  if (spans3) ms.push_back({1, 2, k.K[3], k.CO[3] * k.K[3], k.CO[3] * k.K[3], k.K[3]});
  for (int c = 0; c < 3; ++c) {
    if (!cols[c]) continue;
    const ColumnProps& p = s.colp;
    const int n = c + 1;
    ms.push_back({c, baseFree[c] ? 3 + c : -1, p.KT[n], p.COBT[n] * p.KB[n], p.COTB[n] * p.KT[n], p.KB[n]});
  }
  return ms;
}

TEST(JointFactors, SweepsAgainstStiffnessSolution) {
  auto s = three_column_bent();
  Report rep;
  ASSERT_TRUE(member_properties(*s, rep));
  const ColumnProps& p = s->colp;
  const CapProps& k = s->capp;
  ASSERT_NE(k.CO[3], 0.5f);
  ASSERT_NE(p.COTB[2], p.COBT[2]);
  const std::vector<double> none(6, 0.0);
  const bool pinned[3] = {false, false, true};
  const double tol = 2e-5;

  // Span 2 seen from joint 2 with column 1 behind it; span 3 from joint 3
  // with columns 1, 2 and span 2 behind it.
  {
    const bool cols[3] = {true, false, false};
    auto ms = members(*s, true, false, cols, pinned);
    auto th = solve(ms, 6, none, {1, 2, 3, 4, 5}, {1.0, 0.0, 0.0, 0.0, 0.0});
    EXPECT_NEAR(end_j(ms[0], th), k.KMR[2], tol * k.KMR[2]);
    EXPECT_NEAR(end_i(ms[0], th) / end_j(ms[0], th), k.COMRL[2], tol);
  }
  {
    const bool cols[3] = {true, true, false};
    auto ms = members(*s, true, true, cols, pinned);
    auto th = solve(ms, 6, none, {2, 3, 4, 5}, {1.0, 0.0, 0.0, 0.0});
    EXPECT_NEAR(end_j(ms[1], th), k.KMR[3], tol * k.KMR[3]);
    EXPECT_NEAR(end_i(ms[1], th) / end_j(ms[1], th), k.COMRL[3], tol);
  }
  // Span 3 seen from joint 2 with the pinned column 3 behind it; span 2 from
  // joint 1 with columns 2, 3 and span 3 behind it.
  {
    const bool cols[3] = {false, false, true};
    auto ms = members(*s, false, true, cols, pinned);
    auto th = solve(ms, 6, none, {0, 1, 3, 4}, {0.0, 1.0, 0.0, 0.0});
    EXPECT_NEAR(end_i(ms[0], th), k.KML[3], tol * k.KML[3]);
    EXPECT_NEAR(end_j(ms[0], th) / end_i(ms[0], th), k.COMLR[3], tol);
  }
  {
    const bool cols[3] = {false, true, true};
    auto ms = members(*s, true, true, cols, pinned);
    auto th = solve(ms, 6, none, {0, 3, 4}, {1.0, 0.0, 0.0});
    EXPECT_NEAR(end_i(ms[0], th), k.KML[2], tol * k.KML[2]);
    EXPECT_NEAR(end_j(ms[0], th) / end_i(ms[0], th), k.COMLR[2], tol);
  }

  // Distribution of a unit moment applied at each joint of the whole bent.
  const bool all[3] = {true, true, true};
  auto ms = members(*s, true, true, all, pinned);  // span 2, span 3, columns 1..3
  for (int c = 1; c <= 3; ++c) {
    std::vector<double> load(6, 0.0);
    load[c - 1] = 1.0;
    auto th = solve(ms, 6, load, {3, 4}, {0.0, 0.0});
    const double left = c >= 2 ? end_j(ms[c - 2], th) : 0.0;
    const double right = c <= 2 ? end_i(ms[c - 1], th) : 0.0;
    const double col = end_i(ms[2 + c - 1], th);
    SCOPED_TRACE(c);
    EXPECT_NEAR(p.DFL[c], left, tol);
    EXPECT_NEAR(p.DFR[c], right, tol);
    EXPECT_NEAR(p.DFC[c], col, tol);
  }

  // Carry-over from a rotated column base to the column top, everything
  // else free to rotate.
  for (int c = 1; c <= 3; ++c) {
    const bool freeBase[3] = {c == 1, c == 2, true};
    auto mc = members(*s, true, true, all, freeBase);
    std::vector<int> pres;
    std::vector<double> val;
    for (int b = 1; b <= 3; ++b) {
      if (b == c) {
        pres.push_back(2 + b);
        val.push_back(1.0);
      } else if (!pinned[b - 1]) {
        pres.push_back(2 + b);
        val.push_back(0.0);
      }
    }
    auto th = solve(mc, 6, none, pres, val);
    const Member& col = mc[2 + c - 1];
    EXPECT_NEAR(p.COBTM[c], end_i(col, th) / end_j(col, th), tol) << c;
  }
}

// The single pass of the no-sway solution with the joint factors, applied to
// fixed-end moments of both spans, gives the member end moments of the
// stiffness solution.
TEST(JointFactors, OnePassDistributionIsExact) {
  auto s = three_column_bent();
  Report rep;
  ASSERT_TRUE(member_properties(*s, rep));
  const ColumnProps& p = s->colp;
  const CapProps& k = s->capp;
  const int n = 3;
  // Fixed-end moments, clockwise positive: span 2 (-100 | +80), span 3 (-60 | +70).
  double ML[5] = {0, 0, 80, 70, 0}, MR[5] = {0, -100, -60, 0, 0}, MT[5] = {}, MB[5] = {};
  double X3[5], X4[5], X5[5], X6[5] = {}, X7[5] = {};
  for (int c = 1; c <= n; ++c) {
    const double U = -ML[c] - MR[c] - MT[c];
    X3[c] = p.DFR[c] * U;
    X4[c] = p.DFL[c] * U;
    X5[c] = p.DFC[c] * U;
  }
  for (int sp = 2; sp <= n; ++sp) {
    X6[sp] = k.COMLR[sp] * X3[sp - 1];
    X3[sp] -= p.TLR[sp] * X6[sp];
    X5[sp] -= p.TLC[sp] * X6[sp];
  }
  for (int sp = n; sp >= 2; --sp) {
    X7[sp - 1] = k.COMRL[sp] * X4[sp];
    X5[sp - 1] -= p.TRC[sp - 1] * X7[sp - 1];
    X4[sp - 1] -= p.TRL[sp - 1] * X7[sp - 1];
  }
  for (int c = 1; c <= n; ++c) {
    MB[c] += p.COTBM[c] * X5[c];
    MT[c] += X5[c];
    ML[c] += X6[c] + X4[c];
    MR[c] += X7[c] + X3[c];
  }

  const bool all[3] = {true, true, true};
  const bool pinned[3] = {false, false, true};
  auto ms = members(*s, true, true, all, pinned);
  std::vector<double> load = {100.0 - 0.0, -80.0 + 60.0, -70.0, 0.0, 0.0, 0.0};
  auto th = solve(ms, 6, load, {3, 4}, {0.0, 0.0});
  const double tol = 1e-3;
  EXPECT_NEAR(MR[1], -100.0 + end_i(ms[0], th), tol);
  EXPECT_NEAR(ML[2], 80.0 + end_j(ms[0], th), tol);
  EXPECT_NEAR(MR[2], -60.0 + end_i(ms[1], th), tol);
  EXPECT_NEAR(ML[3], 70.0 + end_j(ms[1], th), tol);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_NEAR(MT[c], end_i(ms[1 + c], th), tol) << c;
    EXPECT_NEAR(MB[c], end_j(ms[1 + c], th), tol) << c;
    EXPECT_NEAR(ML[c] + MR[c] + MT[c], 0.0, tol) << c;
  }
  EXPECT_EQ(MB[3], 0.0);  // pinned base
}

}  // namespace
}  // namespace bent
