// The closed-form references of the frame cases checked against textbook
// formulas they must reduce to: the slope-deflection portal against the
// explicit portal formulas, and the numerical integrations of a haunched
// span, a tapered cantilever and a variable column against the prismatic
// member's constants.
#include <gtest/gtest.h>

#include <cmath>

#include "verify/frame_reference.hpp"

namespace bent::verify {
namespace {

TEST(PortalReference, ReproducesTheFrameFormulas) {
  for (double Ib : {2.0, 16.0, 120.0}) {
    Portal p;
    p.h = 20;
    p.L = 30;
    p.Ic = 6.75;
    p.Ib = Ib;
    const double k = (Ib / p.L) / (p.Ic / p.h);

    p.H = 100;  // fixed bases, lateral force
    PortalForces f = solve_portal(p);
    EXPECT_NEAR(f.MT[1], 1000.0 * 3 * k / (6 * k + 1), 1e-9);
    EXPECT_NEAR(f.MB[1], 1000.0 * (3 * k + 1) / (6 * k + 1), 1e-9);
    EXPECT_NEAR(f.MT[2], f.MT[1], 1e-9);
    EXPECT_NEAR(f.V[1] + f.V[2], 100.0, 1e-9);
    EXPECT_NEAR(f.PC[1], 2 * f.MT[1] / p.L, 1e-9);

    p.H = 0;  // fixed bases, the cap's weight
    p.w = 1.8;
    f = solve_portal(p);
    const double M = 1.8 * 900 / 12 * 2 / (2 + k);
    EXPECT_NEAR(f.MT[1], M, 1e-9);
    EXPECT_NEAR(f.MT[2], -M, 1e-9);
    EXPECT_NEAR(f.MB[1], M / 2, 1e-9);
    EXPECT_NEAR(f.Mend[1], -M, 1e-9);
    EXPECT_NEAR(f.Mend[2], -M, 1e-9);
    EXPECT_NEAR(f.Mmid, 1.8 * 900 / 8 - M, 1e-9);
    EXPECT_NEAR(f.PC[1], 27.0, 1e-9);

    p.pinned1 = p.pinned2 = true;  // pinned bases
    f = solve_portal(p);
    EXPECT_NEAR(f.MT[1], 1.8 * 900 / 12 * 3 / (3 + 2 * k), 1e-9);
    EXPECT_NEAR(f.MB[1], 0.0, 1e-12);
    p.w = 0;
    p.H = 100;
    f = solve_portal(p);
    EXPECT_NEAR(f.MT[1], 1000.0, 1e-9);
    EXPECT_NEAR(f.PC[1], 100.0 * 20 / 30, 1e-9);
  }
}

TEST(PortalReference, MixedBasesBalanceTheFrame) {
  Portal p;
  p.h = 20;
  p.L = 30;
  p.Ic = 6.75;
  p.Ib = 16;
  p.pinned2 = true;
  p.H = 100;
  p.w = 1.8;
  const PortalForces f = solve_portal(p);
  EXPECT_NEAR(f.MB[2], 0.0, 1e-12);
  EXPECT_NEAR(f.V[1] + f.V[2], 100.0, 1e-9);
  EXPECT_NEAR(f.PC[1] + f.PC[2], 54.0, 1e-9);
  // The joints balance: the cap's end moments are the columns' top moments.
  EXPECT_NEAR(f.Mend[1], -f.MT[1], 1e-9);
  EXPECT_NEAR(f.Mend[2], f.MT[2], 1e-9);
  // The fixed column is stiffer: it takes more of the lateral force.
  EXPECT_GT(f.V[1], f.V[2]);
}

TEST(MemberReference, PrismaticSpanGivesTheTextbookConstants) {
  HaunchedSpan s;
  s.L = 30;
  s.DE = 4;
  s.BC = 3;
  s.LH = 5;  // a haunch of no depth
  s.E = 144 * 3600.0;
  const double EI = s.E * 3 * 64 / 12.0, w = 0.15 * 12;
  const SpanConstants c = span_constants(s);
  EXPECT_NEAR(c.K / (4 * EI / 30), 1.0, 1e-9);
  EXPECT_NEAR(c.CO, 0.5, 1e-9);
  EXPECT_NEAR(c.FMWT / (w * 900 / 12), 1.0, 1e-6);
  double left, right;
  unit_load_moments(s, 7, left, right);
  EXPECT_NEAR(left, 7.0 * 23 * 23 / 900, 1e-9);
  EXPECT_NEAR(right, 7.0 * 7 * 23 / 900, 1e-9);
  const SpanStatics st = span_statics(s, 7);
  EXPECT_NEAR(st.R, w * 15, 1e-6);
  EXPECT_NEAR(st.M, w * 7 * 23 / 2, 1e-6);

  // Rigid end zones stiffen the span: K rises, and so does the carry-over.
  s.A = 1.5;
  const SpanConstants r = span_constants(s);
  EXPECT_GT(r.K, c.K);
  EXPECT_GT(r.CO, 0.5);
}

TEST(MemberReference, PrismaticCantileverAndColumn) {
  Cantilever c;
  c.L = 10;
  c.DE = 3;
  c.BC = c.BE = 4;
  c.LH = 4;
  double W, M;
  cantilever_statics(c, 2.0, W, M);
  EXPECT_NEAR(W, 0.15 * 12 * 8, 1e-9);
  EXPECT_NEAR(M, 0.15 * 12 * 64 / 2, 1e-9);

  TaperedColumn t;
  t.HT = 20;
  t.DT = t.DB = 3;
  t.BT = t.BB = 2;
  t.DL = 2;
  t.E = 144 * 3600.0;
  const ColumnConstants k = column_constants(t);
  const double EI = t.E * 2 * 27 / 12.0;
  EXPECT_NEAR(k.KT / (4 * EI / 20), 1.0, 1e-9);
  EXPECT_NEAR(k.KB / (4 * EI / 20), 1.0, 1e-9);
  EXPECT_NEAR(k.COTB, 0.5, 1e-9);
  EXPECT_NEAR(k.KL, 3 * 8 * 3 / 8000.0, 1e-12);
}

}  // namespace
}  // namespace bent::verify
