// Cap span properties against closed forms and against an independent fine
// numerical integration of the beam flexibility and of the cap weight.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "properties/bent_fixture.hpp"
#include "properties/properties.hpp"

namespace bent {
namespace {

using test::make_bent;
using test::set_span;

// Composite Simpson over [a, b] split at the given breakpoints, double precision.
double integrate(const std::function<double(double)>& f, double a, double b, std::vector<double> breaks = {}) {
  // Adding a and b as breakpoints and sorting makes the pieces cover [a, b]. Breakpoints outside
  // the range are clipped by the max and min below, and a repeated breakpoint gives an empty piece
  // that is skipped.
  breaks.push_back(a);
  breaks.push_back(b);
  std::sort(breaks.begin(), breaks.end());
  double sum = 0.0;
  for (size_t k = 0; k + 1 < breaks.size(); ++k) {
    const double lo = std::max(a, breaks[k]), hi = std::min(b, breaks[k + 1]);
    if (hi <= lo) continue;
    // n must be even for Simpson's rule: the weights alternate 4, 2 and end with 4 at i = n - 1.
    // For a piece of width 4, h = 0.002.
    const int n = 2000;
    const double h = (hi - lo) / n;
    // The ends are taken just inside the piece: the integrand may jump there.
    const double eps = 1e-9 * (hi - lo);
    double s = f(lo + eps) + f(hi - eps);
    // Odd interior nodes take weight 4 and even ones weight 2, then the sum is scaled by h/3.
    for (int i = 1; i < n; ++i) s += f(lo + i * h) * (i % 2 ? 4.0 : 2.0);
    sum += s * h / 3.0;
  }
  return sum;
}

// The tolerance is rel times |expected|, but never less than rel itself. With rel 1e-6, an
// expected 0.2 allows 1e-6 and an expected 500 allows 5e-4.
void expect_rel(double actual, double expected, double rel, const char* what) {
  EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected))) << what;
}

// ---------------------------------------------------------------------------
// Prismatic interior spans.

TEST(CapProperties, PrismaticSpanMatchesClosedForms) {
  struct Case {
    float L, DE, BC;
    std::vector<float> xb;
  };
  const Case cases[] = {{24.0f, 3.5f, 3.0f, {4.0f, 8.0f, 6.0f}}, {30.0f, 4.0f, 3.5f, {15.0f}}};
  for (const Case& k : cases) {
    auto s = make_bent(2, 0);
    // Span 2 is the only interior span of a two-column bent without cantilevers. set_span with an
    // empty list leaves NLP at 0, so the spacings and count are written next.
    set_span(*s, 2, 'C', k.L, 0.0f, k.DE, k.BC, 0.0f, 0.0f, 0.0f, {});
    for (size_t j = 0; j < k.xb.size(); ++j) s->cap.XB[2][j + 1] = k.xb[j];
    s->cap.NLP[2] = static_cast<int>(k.xb.size());
    interior_span_properties(*s, 2);
    const CapProps& p = s->capp;

    // 144 converts a per-square-inch modulus to per square foot. EC = 3156 gives E = 454464.
    const double E = 144.0 * s->EC;  // ksf
    const double I = k.BC * std::pow(k.DE, 3) / 12.0;
    const double w = 0.15 * k.BC * k.DE;
    expect_rel(p.K[2], 4.0 * E * I / k.L, 1e-6, "K = 4EI/L");
    EXPECT_FLOAT_EQ(p.CO[2], 0.5f);
    expect_rel(p.FMWT[2], w * k.L * k.L / 12.0, 1e-6, "wL^2/12");
    expect_rel(p.RWT[2], w * k.L / 2.0, 1e-6, "wL/2");
    expect_rel(p.UFEM[2], 1.5 * p.K[2] / k.L, 1e-6, "1.5K/L");
    expect_rel(p.CAPIL[2], I / k.L, 1e-6, "I/L");
    // XB holds spacings from the previous point, so a accumulates them. For the first case a = 4,
    // 12, 18 and b = 20, 12, 6.
    double a = 0.0;
    for (int j = 1; j <= s->cap.NLP[2]; ++j) {
      a += k.xb[j - 1];
      const double b = k.L - a;
      expect_rel(p.XP[2][j], b, 1e-6, "XP");
      // These are the fixed-end moments per unit point load. At a = 4, b = 20, L = 24: FMLP =
      // 4·400/576 ≈ 2.778.
      expect_rel(p.FMLP[2][j], a * b * b / (k.L * k.L), 1e-6, "ab^2/L^2");
      expect_rel(p.FMRP[2][j], a * a * b / (k.L * k.L), 1e-6, "a^2b/L^2");
      expect_rel(p.VDP[2][j], w * k.L / 2.0 - w * a, 1e-5, "simple-span shear");
      expect_rel(p.MDP[2][j], w * a * b / 2.0, 1e-5, "simple-span moment");
      EXPECT_FLOAT_EQ(p.DPT[2][j], k.DE);
      EXPECT_FLOAT_EQ(p.BPT[2][j], k.BC);
    }
  }
}

// A haunched span without haunch depth or rigid zones is prismatic.
TEST(CapProperties, HaunchWithoutDepthReproducesPrismatic) {
  for (char type : {'P', 'L'}) {
    // LH = 0 is included because the haunch then runs to mid-span. It should still be prismatic,
    // since DH is 0.
    for (float LH : {0.0f, 5.0f}) {  // 0: the haunch runs to mid-span
      auto s = make_bent(2, 0);
      // DH = 0 and A = 0, so there is no extra depth and no rigid zone. The result is compared
      // against the same span typed 'C'.
      set_span(*s, 2, type, 28.0f, 0.0f, 3.5f, 3.0f, 0.0f, 0.0f, LH, {3.0f, 8.0f, 3.0f, 9.0f});
      auto r = make_bent(2, 0);
      set_span(*r, 2, 'C', 28.0f, 0.0f, 3.5f, 3.0f, 0.0f, 0.0f, 0.0f, {3.0f, 8.0f, 3.0f, 9.0f});
      interior_span_properties(*s, 2);
      interior_span_properties(*r, 2);
      const CapProps& p = s->capp;
      const CapProps& q = r->capp;
      SCOPED_TRACE(testing::Message() << type << " LH=" << LH);
      expect_rel(p.K[2], q.K[2], 2e-5, "K");
      EXPECT_NEAR(p.CO[2], 0.5, 2e-5);
      expect_rel(p.FMWT[2], q.FMWT[2], 2e-5, "FMWT");
      // RWT is checked more tightly than the other quantities.
      expect_rel(p.RWT[2], q.RWT[2], 1e-6, "RWT");
      expect_rel(p.UFEM[2], q.UFEM[2], 2e-5, "UFEM");
      for (int j = 1; j <= 4; ++j) {
        EXPECT_NEAR(p.FMLP[2][j], q.FMLP[2][j], 2e-4) << j;
        EXPECT_NEAR(p.FMRP[2][j], q.FMRP[2][j], 2e-4) << j;
        EXPECT_NEAR(p.VDP[2][j], q.VDP[2][j], 1e-4) << j;
        EXPECT_NEAR(p.MDP[2][j], q.MDP[2][j], 1e-3) << j;
        EXPECT_FLOAT_EQ(p.XP[2][j], q.XP[2][j]);
        EXPECT_FLOAT_EQ(p.DPT[2][j], 3.5f);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Haunched spans against a fine integration of the beam flexibility
// (I = b d^3 / 12, rigid end zones) and of the weight.

struct HaunchRef {
  // para chooses a parabolic haunch over a linear one. E is in the same units as the tested code's
  // 144·EC.
  double L, A, DE, BC, DH, LH, E;
  bool para;

  // The distance to the nearer end makes every section symmetric about mid-span.
  double nearest(double x) const { return std::min(x, L - x); }
  bool rigid(double x) const { return nearest(x) < A; }
  // t is how far the point still lies inside the haunch. With DE = 3, DH = 1.5, A = 1.5, LH = 7
  // and p = 5, t = 3.5. The parabolic depth is 3 + 1.5·0.25 = 3.375, and the linear depth is 3.75.
  double depth(double x) const {
    const double p = nearest(x);
    if (p < A) return DE + DH;
    const double t = A + LH - p;
    if (t <= 0.0) return DE;
    return DE + DH * (para ? (t / LH) * (t / LH) : t / LH);
  }
  double flex(double x) const {  // 1/EI, zero in the rigid zones
    if (rigid(x)) return 0.0;
    const double d = depth(x);
    return 12.0 / (E * BC * d * d * d);
  }
  // The integration is split where the depth or flexibility jumps or has a kink, so each Simpson
  // piece is smooth.
  std::vector<double> breaks() const { return {A, A + LH, L - A - LH, L - A}; }
  double weight(double x) const { return 0.15 * BC * depth(x); }

  // Flexibility coefficients of the simple span.
  void flexibility(double& f11, double& f12, double& f22) const {
    // These are virtual-work integrals of the unit end-moment diagrams 1 - x/L and x/L. For a
    // prismatic span they give f11 = f22 = L/3EI and f12 = L/6EI.
    f11 = integrate([&](double x) { return (1 - x / L) * (1 - x / L) * flex(x); }, 0, L, breaks());
    f22 = integrate([&](double x) { return (x / L) * (x / L) * flex(x); }, 0, L, breaks());
    f12 = integrate([&](double x) { return (x / L) * (1 - x / L) * flex(x); }, 0, L, breaks());
  }
  // Fixed-end moments (hogging magnitudes) of a simple-span moment diagram M0.
  void fem(const std::function<double(double)>& M0, std::vector<double> br, double& m1, double& m2) const {
    double f11, f12, f22;
    flexibility(f11, f12, f22);
    // The span's own breaks are added to the load's, for example the point a of a concentrated
    // load.
    for (double b : breaks()) br.push_back(b);
    const double t1 = integrate([&](double x) { return M0(x) * (1 - x / L) * flex(x); }, 0, L, br);
    const double t2 = integrate([&](double x) { return M0(x) * (x / L) * flex(x); }, 0, L, br);
    // Cramer's rule solves the compatibility equations [f11 f12; f12 f22]·[m1; m2] = [t1; t2].
    // This makes the end rotations of the fixed span vanish.
    const double det = f11 * f22 - f12 * f12;
    m1 = (f22 * t1 - f12 * t2) / det;
    m2 = (f11 * t2 - f12 * t1) / det;
  }
  double total_weight() const { return integrate([&](double x) { return weight(x); }, 0, L, breaks()); }
  double load_up_to(double x) const { return integrate([&](double u) { return weight(u); }, 0, x, breaks()); }

  // Simple-span moment of the weight, from cumulative tables of the load
  // and of its first moment (fine trapezoid, linear interpolation).
  std::vector<double> cumW, cumS;
  static constexpr int kGrid = 40000;
  void tabulate() {
    cumW.assign(kGrid + 1, 0.0);
    cumS.assign(kGrid + 1, 0.0);
    const double h = L / kGrid;
    for (int i = 1; i <= kGrid; ++i) {
      const double x0 = (i - 1) * h, x1 = i * h;
      // Each cell samples the weight 1e-12 inside its ends, so a jump at a grid node is taken from
      // the cell's own side.
      const double w0 = weight(x0 + 1e-12), w1 = weight(x1 - 1e-12);
      // cumW is the load from 0 to x, and cumS is its first moment about 0, both by the trapezoid
      // rule.
      cumW[i] = cumW[i - 1] + (w0 + w1) * h / 2.0;
      cumS[i] = cumS[i - 1] + (w0 * x0 + w1 * x1) * h / 2.0;
    }
  }
  double M0_weight(double x) const {
    const double h = L / kGrid;
    // i is clamped to kGrid - 1, so x = L falls in the last cell with f = 1 and does not read past
    // the table.
    const int i = std::min(kGrid - 1, static_cast<int>(x / h));
    const double f = (x - i * h) / h;
    const double W = cumW[i] + f * (cumW[i + 1] - cumW[i]);
    const double S = cumS[i] + f * (cumS[i + 1] - cumS[i]);
    // The left reaction of the simple span is half the total load. Subtracting x·W - S, which is
    // the integral of w(u)(x - u) over [0, x], gives the simple-span moment at x.
    return cumW[kGrid] / 2.0 * x - (x * W - S);
  }
};

TEST(CapProperties, HaunchedSpanAgainstNumericalIntegration) {
  struct Case {
    char type;
    float L, A, DE, BC, DH, LH;
  };
  const Case cases[] = {
      {'P', 32.0f, 1.5f, 3.0f, 3.5f, 1.5f, 7.0f},
      {'L', 30.0f, 1.25f, 3.5f, 3.0f, 1.0f, 6.0f},
      {'P', 26.0f, 1.0f, 3.0f, 3.0f, 2.0f, 0.0f},  // haunch to mid-span
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.type << " L=" << k.L);
    auto s = make_bent(2, 0);
    // Points in the left rigid zone, the left haunch, the middle, the right
    // haunch and the right rigid zone (each spacing from the previous point).
    set_span(*s, 2, k.type, k.L, k.A, k.DE, k.BC, 0.0f, k.DH, k.LH, {});
    // The points are absolute positions, turned into spacings below. For L = 32 the positions 1,
    // 4, 14.4, 26, 31.25 become spacings 1, 3, 10.4, 11.6, 5.25.
    const float at[5] = {1.0f, 4.0f, 0.45f * k.L, k.L - 6.0f, k.L - 0.75f};
    for (int j = 1; j <= 5; ++j) s->cap.XB[2][j] = at[j - 1] - (j == 1 ? 0.0f : at[j - 2]);
    s->cap.NLP[2] = 5;
    interior_span_properties(*s, 2);
    const CapProps& p = s->capp;

    // A zero LH means the haunch reaches mid-span: L/2 - A. For the third case that is 13 - 1 =
    // 12.
    const double LH = k.LH == 0.0f ? k.L / 2.0 - k.A : k.LH;
    // The two empty braces start cumW and cumS, which tabulate fills before any M0_weight call.
    HaunchRef ref{k.L, k.A, k.DE, k.BC, k.DH, LH, 144.0 * s->EC, k.type == 'P', {}, {}};
    ref.tabulate();
    double f11, f12, f22;
    ref.flexibility(f11, f12, f22);
    // K is the near-end moment for a unit rotation with the far end fixed, and CO is the
    // carry-over ratio. For a prismatic span they reduce to 4EI/L and 0.5.
    const double K = f22 / (f11 * f22 - f12 * f12);
    const double CO = f12 / f22;
    expect_rel(p.K[2], K, 5e-5, "K");
    EXPECT_NEAR(p.CO[2], CO, 5e-5);
    expect_rel(p.UFEM[2], K * (1 + CO) / k.L, 5e-5, "UFEM");

    double m1, m2;
    ref.fem([&](double x) { return ref.M0_weight(x); }, {}, m1, m2);
    expect_rel(p.FMWT[2], m1, 5e-5, "FMWT");
    expect_rel(p.RWT[2], ref.total_weight() / 2.0, 1e-4, "RWT");

    double a = 0.0;
    for (int j = 1; j <= 5; ++j) {
      a += s->cap.XB[2][j];
      SCOPED_TRACE(testing::Message() << "point " << j << " a=" << a);
      const double b = k.L - a;
      // A unit point load at a gives the triangular simple-span moment. Its peak a·b/L is a kink,
      // so a is passed as a break.
      ref.fem([&](double x) { return x < a ? x * b / k.L : a * (k.L - x) / k.L; }, {a}, m1, m2);
      EXPECT_NEAR(p.FMLP[2][j], m1, 5e-5 * std::max(1.0, m1));
      EXPECT_NEAR(p.FMRP[2][j], m2, 5e-5 * std::max(1.0, m2));
      EXPECT_NEAR(p.XP[2][j], b, 1e-5);
      // The shear at a is the left reaction minus the weight between 0 and a.
      const double V = ref.total_weight() / 2.0 - ref.load_up_to(a);
      EXPECT_NEAR(p.VDP[2][j], V, 2e-4 * std::max(1.0, std::fabs(V)));
      const double M = ref.M0_weight(a);
      EXPECT_NEAR(p.MDP[2][j], M, 5e-5 * std::max(1.0, std::fabs(M)));
      EXPECT_NEAR(p.DPT[2][j], ref.depth(a), 1e-5);
      EXPECT_FLOAT_EQ(p.BPT[2][j], k.BC);
    }
  }
}

TEST(CapProperties, MidSpanPointOfSymmetricSpanHasEqualEndMoments) {
  for (char type : {'C', 'P', 'L'}) {
    auto s = make_bent(2, 0);
    // The single point sits at 15, the middle of the 30-foot span. By symmetry both end moments
    // agree and the dead-load shear is zero.
    set_span(*s, 2, type, 30.0f, 1.0f, 3.0f, 3.0f, 0.0f, 1.2f, 6.0f, {15.0f});
    interior_span_properties(*s, 2);
    EXPECT_NEAR(s->capp.FMLP[2][1], s->capp.FMRP[2][1], 1e-5 * s->capp.FMLP[2][1]) << type;
    EXPECT_NEAR(s->capp.VDP[2][1], 0.0f, 1e-3) << type;
  }
}

// ---------------------------------------------------------------------------
// Cantilevers: weight, shear and moment against an integration of the
// section area along the cantilever.

struct CantileverRef {
  char type;
  double L, A, DE, BC, BE, DH, LH;

  // x runs outward from the column. Before A the section is rigid at DE + DH and width BC; from A
  // + LH it is the end section BE by DE. In between, 'L' varies both linearly and other types vary
  // the depth parabolically.
  void section(double x, double& b, double& d) const {
    const double L0 = A + LH;
    if (x < A) {
      b = BC;
      d = DE + DH;
    } else if (x >= L0) {
      b = BE;
      d = DE;
    } else if (type == 'L') {
      const double v = (x - A) / LH;
      b = BC + (BE - BC) * v;
      d = DE + DH - DH * v;
    } else {
      const double l = (L0 - x) / LH;
      b = BE + (BC - BE) * l;
      d = DE + DH * l * l;
    }
  }
  double area(double x) const {
    double b, d;
    section(x, b, d);
    return b * d;
  }
  double V(double x) const {
    // V is the weight outboard of x. M below is that weight's moment about x, split at the zone
    // boundaries.
    return integrate([&](double u) { return 0.15 * area(u); }, x, L, {A, A + LH});
  }
  double M(double x) const {
    return integrate([&](double u) { return 0.15 * area(u) * (u - x); }, x, L, {A, A + LH});
  }
};

TEST(CapProperties, CantileversAgainstIntegratedWeight) {
  struct Case {
    char type;
    int side;
    float L, A, DE, BC, BE, DH, LH;
    std::vector<float> xb;
  };
  // Left cantilever points run from the tip side towards the column; the
  // right cantilever's run outwards.  Points cover every zone.
  const Case cases[] = {
      {'C', -1, 6.0f, 0.0f, 3.0f, 3.0f, 3.0f, 0.0f, 0.0f, {5.0f, 2.0f, 2.5f}},
      {'C', 1, 6.0f, 1.0f, 3.0f, 3.5f, 2.5f, 0.5f, 0.0f, {0.5f, 2.0f, 3.5f}},
      {'L', -1, 9.0f, 1.0f, 2.5f, 3.5f, 2.5f, 1.5f, 4.0f, {8.0f, 3.0f, 2.0f, 2.5f}},
      {'P', 1, 9.0f, 1.0f, 2.5f, 3.5f, 2.5f, 1.5f, 4.0f, {0.5f, 1.5f, 2.0f, 2.0f, 3.0f}},
      {'L', 1, 8.0f, 0.0f, 2.5f, 3.0f, 3.0f, 2.0f, 8.0f, {2.0f, 6.0f}},  // taper to the tip
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.type << " side " << k.side);
    auto s = make_bent(2, 2);
    // A bent with two columns and two cantilevers has NSP = 3 spans: span 1 is the left cantilever
    // and span 3 the right.
    const int sp = k.side < 0 ? 1 : 3;
    s->cap.C[sp] = k.type;
    s->cap.L[sp] = k.L;
    s->cap.A[sp] = k.A;
    s->cap.DE[sp] = k.DE;
    s->cap.BC[sp] = k.BC;
    s->cap.BE[sp] = k.BE;
    s->cap.DH[sp] = k.DH;
    s->cap.LH[sp] = k.LH;
    for (size_t j = 0; j < k.xb.size(); ++j) s->cap.XB[sp][j + 1] = k.xb[j];
    s->cap.NLP[sp] = static_cast<int>(k.xb.size());
    cantilever_properties(*s, sp, k.side);
    const CapProps& p = s->capp;

    const CantileverRef ref{k.type, k.L, k.A, k.DE, k.BC, k.BE, k.DH, k.LH};
    expect_rel(p.RWT[sp], ref.V(0.0), 1e-5, "RWT");
    expect_rel(p.FMWT[sp], ref.M(0.0), 1e-5, "FMWT");
    EXPECT_EQ(p.CAPIL[sp], 0.0f);
    double x = 0.0;
    for (int j = 1; j <= s->cap.NLP[sp]; ++j) {
      // The first spacing is measured from the column. Later ones step by side, so the left case
      // 'L' gives x = 8, 5, 3, 0.5 and the right case 'P' gives 0.5, 2, 4, 6, 9.
      x = j == 1 ? k.xb[0] : x + k.side * k.xb[j - 1];
      SCOPED_TRACE(testing::Message() << "point " << j << " x=" << x);
      EXPECT_NEAR(p.XP[sp][j], x, 1e-5);
      // The shear takes the sign of the side, and the moment is the negated weight moment about
      // the point.
      EXPECT_NEAR(p.VDP[sp][j], k.side * ref.V(x), 1e-5 * std::max(1.0, ref.V(x)));
      EXPECT_NEAR(p.MDP[sp][j], -ref.M(x), 1e-5 * std::max(1.0, ref.M(x)));
      double b, d;
      ref.section(x, b, d);
      EXPECT_NEAR(p.BPT[sp][j], b, 1e-5);
      EXPECT_NEAR(p.DPT[sp][j], d, 1e-5);
    }
  }
}

TEST(CapProperties, CantileverTipPointCarriesNothing) {
  auto s = make_bent(1, 2);
  // In a one-column bent with two cantilevers, span 2 is the right cantilever. The point at x = 7
  // = L has no weight outboard of it.
  set_span(*s, 2, 'P', 7.0f, 0.5f, 2.5f, 3.0f, 2.5f, 1.0f, 3.0f, {7.0f});
  cantilever_properties(*s, 2, 1);
  EXPECT_EQ(s->capp.VDP[2][1], 0.0f);
  EXPECT_EQ(s->capp.MDP[2][1], 0.0f);
}

TEST(CapProperties, SpansOfABentAndAbsentCantilevers) {
  // Three columns, left cantilever only: the right cantilever position holds
  // no weight; a single-column bent has cantilever quantities only.
  auto s = make_bent(3, 1);
  set_span(*s, 1, 'C', 5.0f, 0.0f, 3.0f, 3.0f, 3.0f, 0.0f, 0.0f, {4.0f});
  set_span(*s, 2, 'C', 20.0f, 0.0f, 3.0f, 3.0f, 0.0f, 0.0f, 0.0f, {10.0f});
  set_span(*s, 3, 'C', 20.0f, 0.0f, 3.0f, 3.0f, 0.0f, 0.0f, 0.0f, {10.0f});
  // Index 4 would be the right cantilever's slot. Stale values there must be reset to zero because
  // this bent has none.
  s->capp.RWT[4] = 99.0f;  // an earlier problem's right cantilever
  s->capp.FMWT[4] = 99.0f;
  cap_properties(*s);
  // 5 ft × 3 × 3 × 0.15 = 6.75.
  EXPECT_NEAR(s->capp.RWT[1], 5.0 * 9.0 * 0.15, 1e-5);
  EXPECT_GT(s->capp.K[2], 0.0f);
  EXPECT_GT(s->capp.K[3], 0.0f);
  EXPECT_EQ(s->capp.RWT[4], 0.0f);
  EXPECT_EQ(s->capp.FMWT[4], 0.0f);
  EXPECT_EQ(s->capp.CAPIL[1], 0.0f);
  EXPECT_EQ(s->capp.CAPIL[4], 0.0f);

  auto one = make_bent(1, 2);
  set_span(*one, 1, 'C', 6.0f, 0.0f, 3.0f, 3.0f, 3.0f, 0.0f, 0.0f, {5.0f});
  set_span(*one, 2, 'C', 6.0f, 0.0f, 3.0f, 3.0f, 3.0f, 0.0f, 0.0f, {5.0f});
  one->capp.K[2] = 7.0f;  // would be an interior span with more columns
  cap_properties(*one);
  EXPECT_EQ(one->capp.K[2], 7.0f);  // not touched: no interior span
  EXPECT_NEAR(one->capp.RWT[2], 6.0 * 9.0 * 0.15, 1e-5);
  // One foot of cantilever lies beyond the point at 5: 1 × 9 × 0.15 = 1.35, negative on the left
  // side and positive on the right.
  EXPECT_NEAR(one->capp.VDP[1][1], -1.0 * 9.0 * 0.15, 1e-5);
  EXPECT_NEAR(one->capp.VDP[2][1], 1.0 * 9.0 * 0.15, 1e-5);
}

}  // namespace
}  // namespace bent
