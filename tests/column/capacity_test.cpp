// Section capacity: the characteristic points of a tied rectangle and of a
// round section worked by hand, every design point against the fibre
// reference and, to the last bit, against the stress of each bar, the
// searches of a contour side by side against each alone, the biaxial
// capacity of a square section, and the edge cases of the capacity rules.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "column/concrete.hpp"
#include "column/fixture.hpp"
#include "column/search.hpp"
#include "store/bars.hpp"

namespace bent {
namespace {

using column::Point;
using column::Section;
using testing::make_section;
using testing::ref_phi;
using testing::ref_section;
using testing::ref_solve;

// A 20 x 24 tied section with three #9 bars on each B face (no D-face
// bars), 2.5 in cover.
std::unique_ptr<Section> tied_20x24() {
  auto s = make_section(column::kTied, 20.0f, 24.0f);
  testing::set_core(*s, 2.5f);
  EXPECT_GT(column::lay_out_tied(*s, 3, 0, 9), 0.0f);
  return s;
}

// A 36 in round section with ten #9 bars on a circle, 2.5 in cover.
std::unique_ptr<Section> round_36() {
  auto s = make_section(column::kCircular, 36.0f, 36.0f);
  testing::set_core(*s, 2.5f);
  EXPECT_GT(column::lay_out_circle(*s, 10, 9), 0.0f);
  return s;
}

// Hand calculation of the tied section about axis 1 with the textbook
// parabolic-rectangular block: force f''c b c (1 - k0/3) with its
// resultant gamma c below the compressed face, gamma = (1/2 - k0/3 +
// k0^2/12) / (1 - k0/3); two layers of three #9 bars at +-yB.
struct HandTied {
  double b = 20, h = 24, fppc = 3.4, fy = 60, es = 29000, ecu = 0.003, eps0, k0, A = 3.0, yB;
  explicit HandTied(const Section& s) : eps0(s.eps0), k0(s.eps0 / 0.003), yB((24.0 - 5.0 - 1.128) / 2.0) {}
  double stress(double eps) const {
    double f = std::clamp(es * eps, -fy, fy);
    if (eps > 0) f -= eps >= eps0 ? fppc : fppc * (2 * eps / eps0 - (eps / eps0) * (eps / eps0));
    return f;
  }
  // Nominal force and moment (inch-kips) for c <= h.
  void nominal(double c, double& Pn, double& Mn) const {
    const double Fc = fppc * b * c * (1 - k0 / 3);
    const double gamma = (0.5 - k0 / 3 + k0 * k0 / 12) / (1 - k0 / 3);
    const double a = h / 2;
    const double top = stress(ecu * (yB - (a - c)) / c) * A;
    const double bot = stress(ecu * (-yB - (a - c)) / c) * A;
    Pn = Fc + top + bot;
    Mn = Fc * (a - gamma * c) + top * yB - bot * yB;
  }
};

TEST(CharacteristicPoints, TiedRectangleByHand) {
  auto sp = tied_20x24();
  Section& s = *sp;
  column::characteristic_points(s, column::kAxisT);
  const HandTied hand(s);
  const double As = 6.0, Ag = 480.0;

  // Pure compression: every bar yielded, all concrete at f''c.
  const double P0 = 0.70 * (As * 60.0 + (Ag - As) * 3.4);
  EXPECT_NEAR(s.pts[1][1].P, P0, 1e-5 * P0);
  EXPECT_NEAR(s.pts[1][1].M, 0.0, 0.05);
  EXPECT_NEAR(s.bars.phiP0, P0, 1e-5 * P0);

  // Balanced: the extreme tension bar at its yield strain.
  const double d = 12.0 + hand.yB;
  const double cb = d / (1.0 + 60.0 / 29000.0 / 0.003);
  double Pn, Mn;
  hand.nominal(cb, Pn, Mn);
  EXPECT_NEAR(s.pts[1][2].c, cb, 1e-5 * cb);
  EXPECT_NEAR(s.pts[1][2].P, 0.70 * Pn, 1e-4 * std::fabs(Pn));
  EXPECT_NEAR(s.pts[1][2].M, 0.70 * Mn / 12.0, 1e-4 * Mn / 12.0);
  EXPECT_NEAR(s.pts[1][2].MY, 0.0, 1e-6);

  // Pure bending: the depth of zero axial force, with phi = phif.
  const double c3 = ref_solve(
      [&](double c) {
        double p, m;
        hand.nominal(c, p, m);
        return p;
      },
      0.0, 0.5, 12.0);
  hand.nominal(c3, Pn, Mn);
  EXPECT_NEAR(s.pts[1][3].P, 0.0, 0.05);
  EXPECT_NEAR(s.pts[1][3].c, c3, 1e-3 * c3);
  EXPECT_NEAR(s.pts[1][3].M, 0.90 * Mn / 12.0, 1e-3 * Mn / 12.0);
}

TEST(CharacteristicPoints, RoundSectionByHand) {
  auto sp = round_36();
  Section& s = *sp;
  column::characteristic_points(s, column::kAxisT);
  const double r = 18.0, A = 1.0, R = (31.0 - 1.128) / 2.0, Ag = 3.141593 * r * r, As = 10.0;
  // Steel by hand: ten bars at 36 degree steps from the top.
  const testing::RefMaterial m = testing::ref_material(s);
  auto nominal = [&](double c, double& Pn, double& Mn) {
    const testing::RefForces conc = testing::ref_concrete_circle(r, 0, 1, c, m);
    Pn = conc.F;
    Mn = conc.Mx;
    for (int i = 0; i < 10; ++i) {
      const double y = R * std::cos(i * 2.0 * std::numbers::pi / 10.0);
      const double f = testing::ref_steel_stress(0.003 * (y - (r - c)) / c, m) * A;
      Pn += f;
      Mn += f * y;
    }
  };
  const double P0 = 0.75 * (As * 60.0 + (Ag - As) * 3.4);
  EXPECT_NEAR(s.pts[1][1].P, P0, 1e-5 * P0);
  EXPECT_NEAR(s.pts[1][1].M, 0.0, 0.05);

  const double cb = (r + R) / (1.0 + 60.0 / 29000.0 / 0.003);
  double Pn, Mn;
  nominal(cb, Pn, Mn);
  EXPECT_NEAR(s.pts[1][2].P, 0.75 * Pn, 1e-4 * std::fabs(Pn));
  EXPECT_NEAR(s.pts[1][2].M, 0.75 * Mn / 12.0, 1e-4 * Mn / 12.0);

  const double c3 = ref_solve(
      [&](double c) {
        double p, mm;
        nominal(c, p, mm);
        return p;
      },
      0.0, 1.0, r);
  nominal(c3, Pn, Mn);
  EXPECT_NEAR(s.pts[1][3].P, 0.0, 0.05);
  EXPECT_NEAR(s.pts[1][3].M, 0.90 * Mn / 12.0, 1e-3 * Mn / 12.0);
}

// Every design point equals the fibre reference at its own depth, with
// the reduction factor of its nominal force: tied, spiral (rectangular
// outline, bars on a circle) and round sections, about all three axes.
TEST(DesignPoint, MatchesTheFibreReferenceOnEveryAxis) {
  std::vector<std::unique_ptr<Section>> sections;
  sections.push_back(tied_20x24());
  {
    auto s = make_section(column::kTied, 18.0f, 30.0f);
    testing::set_core(*s, 2.0f);
    EXPECT_GT(column::lay_out_tied(*s, 3, 4, 8), 0.0f);
    sections.push_back(std::move(s));
  }
  {
    auto s = make_section(column::kSpiral, 24.0f, 28.0f);
    testing::set_core(*s, 2.0f);
    EXPECT_GT(column::lay_out_circle(*s, 8, 10), 0.0f);
    sections.push_back(std::move(s));
  }
  sections.push_back(round_36());
  for (auto& sp : sections) {
    Section& s = *sp;
    for (int axis = 1; axis <= 3; ++axis) {
      const double h = axis == 1 ? s.D : axis == 2 ? s.B : 2.0 * s.az;
      for (double f : {0.15, 0.4, 0.8, 1.3, 3.0}) {
        SCOPED_TRACE(::testing::Message() << "type " << s.type << " axis " << axis << " c/h " << f);
        const double c = f * h;
        const Point p = column::point_at_depth(s, axis, static_cast<float>(c), s.phif);
        const testing::RefForces r = ref_section(s, axis, c);
        const double phi = ref_phi(r.F, s.phic, s.phif, s.FPC, s.Ag);
        const double scale = std::fabs(r.F) + s.FPPC * s.Ag * 0.01;
        EXPECT_NEAR(p.P, phi * r.F, 2e-4 * scale);
        EXPECT_NEAR(p.MX, phi * r.Mx / 12.0, 2e-4 * scale * h / 12.0);
        EXPECT_NEAR(p.MY, phi * r.My / 12.0, 2e-4 * scale * h / 12.0);
      }
    }
  }
}

// Sections of every type for the identities below: light and heavy
// reinforcement, weak steel (both stress limits reached) and a wide range
// of depths.
std::vector<std::unique_ptr<Section>> sample_sections() {
  std::vector<std::unique_ptr<Section>> out;
  out.push_back(tied_20x24());
  {
    auto s = make_section(column::kTied, 18.0f, 30.0f, 5.0f, 20.0f);
    testing::set_core(*s, 2.0f);
    EXPECT_GT(column::lay_out_tied(*s, 3, 4, 8), 0.0f);
    out.push_back(std::move(s));
  }
  {
    auto s = make_section(column::kSpiral, 24.0f, 28.0f);
    testing::set_core(*s, 2.0f);
    EXPECT_GT(column::lay_out_circle(*s, 8, 10), 0.0f);
    out.push_back(std::move(s));
  }
  out.push_back(round_36());
  for (auto& s : out) column::points_for_case(*s, 3);
  return out;
}

// The bar forces of a design point are worked several bars at once; each
// must be the stress of its bar by steel_stress, summed in bar order, to the
// last bit.
TEST(DesignPoint, BarForcesAreEachBarsOwnStress) {
  for (auto& sp : sample_sections()) {
    Section& s = *sp;
    const column::BarList& b = s.bars;
    for (int axis = 1; axis <= 3; ++axis) {
      const float a = axis == 1 ? s.ax : axis == 2 ? s.ay : s.az;
      const float* u = axis == 1 ? b.y : axis == 2 ? b.x : b.z;
      for (int k = 1; k <= 300; ++k) {
        const float c = a * 0.01f * static_cast<float>(k) * (k % 2 == 0 ? 1.0f : 1.37f);
        SCOPED_TRACE(::testing::Message() << "type " << s.type << " axis " << axis << " c " << c);
        float Fs = 0.0f, Ms = 0.0f, Mx = 0.0f, My = 0.0f;
        for (int i = 0; i < b.n; ++i) {
          const float f = column::steel_stress(s, s.ecu * (u[i] - (a - c)) / c) * b.A[i];
          Fs += f;
          Ms += f * u[i];
          Mx += f * b.y[i];
          My += f * b.x[i];
        }
        column::Resultant conc;
        if (s.type == column::kCircular)
          conc = column::concrete_circle(c, a, s.FPPC, s.k0);
        else if (axis == 1)
          conc = column::concrete_rectangle(c, s.D, s.B, s.FPPC, s.k0);
        else if (axis == 2)
          conc = column::concrete_rectangle(c, s.B, s.D, s.FPPC, s.k0);
        else
          conc = column::concrete_diagonal(c, s.diag, s.az, s.FPPC, s.k0);
        const Point p = column::point_at_depth(s, axis, c, s.phif);
        const float Pn = Fs + conc.F;
        const float phi = column::reduction_factor(s, Pn, s.phif);
        EXPECT_EQ(p.P, phi * Pn);
        float MX = phi * Mx / 12.0f, MY = phi * My / 12.0f;
        if (axis == 1) {
          MX = phi * (Ms + conc.M) / 12.0f;
          MY = 0.0f;
        } else if (axis == 2) {
          MX = 0.0f;
          MY = phi * (Ms + conc.M) / 12.0f;
        } else if (s.type == column::kCircular) {
          MX = phi * (Mx + 0.7071068f * conc.M) / 12.0f;
          MY = phi * (My + 0.7071068f * conc.M) / 12.0f;
        } else {
          MX = phi * (Mx + conc.M * s.diag / (2.0f * s.B)) / 12.0f;
          MY = phi * (My + conc.M * s.diag / (2.0f * s.D)) / 12.0f;
        }
        EXPECT_EQ(p.MX, MX);
        EXPECT_EQ(p.MY, MY);
      }
    }
  }
}

// The depth search at an axial load, step by step as the capacity rules
// state it: interpolation between the brackets, then the secant through
// the latest point and the bracket it replaced.
Point reference_search(const Section& s, int axis, float target, Point lo, Point hi) {
  float c = column::interpolate_depth(lo.c, lo.P, hi.c, hi.P, target);
  Point t = lo;
  for (int it = 0; it < column::kSearchLimit; ++it) {
    t = column::point_at_depth(s, axis, c, s.phif);
    if (std::fabs(t.P - target) < column::kTolerance) return t;
    Point old = t.P > target ? hi : lo;
    (t.P > target ? hi : lo) = t;
    auto inside = [&](float v) { return v > std::min(lo.c, hi.c) && v < std::max(lo.c, hi.c); };
    c = column::interpolate_depth(t.c, t.P, old.c, old.P, target);
    if (!inside(c)) c = column::interpolate_depth(lo.c, lo.P, hi.c, hi.P, target);
    if (!inside(c)) return std::fabs(lo.P - target) <= std::fabs(hi.P - target) ? lo : hi;
  }
  return t;
}

// The three axes' searches of a contour take their trials side by side;
// each point must be the one its own search finds alone.
TEST(Contour, SearchesSideBySideFindWhatEachFindsAlone) {
  for (auto& sp : sample_sections()) {
    Section& s = *sp;
    for (int k = 0; k <= 40; ++k) {
      const float P = s.bars.phiP0 * (-0.05f + 0.027f * static_cast<float>(k));
      SCOPED_TRACE(::testing::Message() << "type " << s.type << " P " << P);
      Point alone[4];
      for (int axis = 1; axis <= 3; ++axis) {
        const Point* pt = s.pts[axis];
        alone[axis] = P >= pt[1].P   ? pt[1]
                      : P <= pt[3].P ? pt[3]
                      : P > pt[2].P  ? reference_search(s, axis, P, pt[2], pt[1])
                                     : reference_search(s, axis, P, pt[3], pt[2]);
        const Point q = column::point_at_axial_load(s, axis, P);
        EXPECT_EQ(q.c, alone[axis].c) << "axis " << axis;
        EXPECT_EQ(q.P, alone[axis].P) << "axis " << axis;
      }
      s.searchLimit = false;
      const column::Contour side = column::contour_at(s, P);
      const column::Contour one = column::contour_of(alone[1], alone[2], alone[3]);
      EXPECT_FALSE(s.searchLimit);
      EXPECT_EQ(side.Mox, one.Mox);
      EXPECT_EQ(side.Moy, one.Moy);
      EXPECT_EQ(side.beta, one.beta);
      EXPECT_EQ(side.alpha, one.alpha);
    }
  }
}

// The reference capacity about an axis at an axial load: the depth whose
// design force is P.
testing::RefForces ref_at_load(const Section& s, int axis, double P, double& phi) {
  const double h = axis == 1 ? s.D : axis == 2 ? s.B : 2.0 * s.az;
  auto design_P = [&](double c) {
    const testing::RefForces r = ref_section(s, axis, c);
    return ref_phi(r.F, s.phic, s.phif, s.FPC, s.Ag) * r.F;
  };
  const double c = ref_solve(design_P, P, 0.05 * h, 3.0 * h);
  const testing::RefForces r = ref_section(s, axis, c);
  phi = ref_phi(r.F, s.phic, s.phif, s.FPC, s.Ag);
  return r;
}

// A 24 in square with four #9 bars on every face.
std::unique_ptr<Section> square_24() {
  auto s = make_section(column::kTied, 24.0f, 24.0f);
  testing::set_core(*s, 2.5f);
  EXPECT_GT(column::lay_out_tied(*s, 4, 2, 9), 0.0f);
  column::points_for_case(*s, 3);
  return s;
}

TEST(BiaxialCapacity, SquareSection) {
  auto sp = square_24();
  Section& s = *sp;
  for (float P : {100.0f, 400.0f, 900.0f}) {
    SCOPED_TRACE(P);
    // A load on one axis: the uniaxial capacity at P.
    double phi;
    const testing::RefForces rx = ref_at_load(s, column::kAxisT, P, phi);
    const column::Moments one = column::moment_capacity(s, P, 150.0f, 0.0f);
    EXPECT_NEAR(one.MT, phi * rx.Mx / 12.0, 2e-3 * phi * rx.Mx / 12.0);
    EXPECT_EQ(one.ML, 0.0f);
    const column::Moments other = column::moment_capacity(s, P, 0.0f, 150.0f);
    EXPECT_NEAR(other.ML, one.MT, 2e-3 * one.MT);

    // Equal relative moments: the contour passes through the diagonal
    // point, so the capacity is beta times each axis capacity, beta being
    // the diagonal point's own relative moment.
    const column::Contour k = column::contour_at(s, P);
    EXPECT_NEAR(k.Mox, k.Moy, 2e-3 * k.Mox);
    const testing::RefForces rd = ref_at_load(s, column::kAxisDiag, P, phi);
    const column::Moments diag = column::moment_capacity(s, P, 150.0f, 150.0f);
    EXPECT_NEAR(diag.MT, phi * rd.Mx / 12.0, 3e-3 * phi * rd.Mx / 12.0);
    EXPECT_NEAR(diag.ML, phi * rd.My / 12.0, 3e-3 * phi * rd.My / 12.0);
    EXPECT_NEAR(diag.MT, k.beta * k.Mox, 1e-4 * k.Mox);
    EXPECT_NEAR(k.alpha, -std::log(2.0) / std::log(k.beta), 1e-4 * k.alpha);
  }
}

// The capacity on a load's line against the reference curve of the same
// axis: the point whose eccentricity is the load's.
TEST(BiaxialCapacity, OnTheLoadLine) {
  auto sp = square_24();
  Section& s = *sp;
  struct Case {
    float P, MT, ML;
    int axis;  // the reference axis: 1 transverse, 3 the diagonal
  };
  const Case cases[] = {{300.0f, 300.0f, 0.0f, 1}, {600.0f, 150.0f, 0.0f, 1}, {200.0f, 250.0f, 250.0f, 3},
                        {500.0f, 100.0f, 100.0f, 3}};
  for (const Case& cs : cases) {
    SCOPED_TRACE(::testing::Message() << cs.P << " " << cs.MT << " " << cs.ML);
    const column::Capacity cap = column::biaxial_capacity(s, cs.P, cs.MT, cs.ML);
    EXPECT_FALSE(s.searchLimit);
    const double e = std::hypot(cs.MT, cs.ML) / cs.P;  // feet
    const double h = cs.axis == 1 ? s.D : 2.0 * s.az;
    // M - e P of the reference, decreasing as the depth grows.
    auto off_line = [&](double c) {
      const testing::RefForces r = ref_section(s, cs.axis, c);
      return e * r.F - std::hypot(r.Mx, r.My) / 12.0;
    };
    const double c = ref_solve(off_line, 0.0, 0.05 * h, 3.0 * h);
    const testing::RefForces r = ref_section(s, cs.axis, c);
    const double phi = ref_phi(r.F, s.phic, s.phif, s.FPC, s.Ag);
    EXPECT_NEAR(cap.Pu, phi * r.F, 0.01 * phi * r.F);
    EXPECT_NEAR(std::hypot(cap.MTu, cap.MLu) / cap.Pu, e, 0.005 * e);
    EXPECT_NEAR(cap.ratio, std::hypot(cap.Pu, std::hypot(cap.MTu, cap.MLu)) / std::hypot(cs.P, std::hypot(cs.MT, cs.ML)),
                1e-5 * cap.ratio);
    EXPECT_NEAR(cap.ratio, cap.Pu / cs.P, 0.006 * cap.ratio);
    // The capacity keeps the load's direction.
    EXPECT_NEAR(cap.MTu * cs.ML, cap.MLu * cs.MT, 1e-3 * cap.MTu * cs.MT + 1e-6);
  }
}

TEST(CapacityEdges, LoadsWithoutMomentOrBeyondPureCompression) {
  auto sp = square_24();
  Section& s = *sp;
  const float phiP0 = s.bars.phiP0;
  // No moment: (phi P0, 0, 0) and the ratio phi P0 / P.
  const column::Capacity c0 = column::biaxial_capacity(s, 500.0f, 0.0f, 0.0f);
  EXPECT_EQ(c0.Pu, phiP0);
  EXPECT_EQ(c0.MTu, 0.0f);
  EXPECT_EQ(c0.MLu, 0.0f);
  EXPECT_FLOAT_EQ(c0.ratio, phiP0 / 500.0f);
  // At or above phi P0: no moment capacity in any direction.
  for (float P : {phiP0, phiP0 * 1.01f}) {
    for (auto [MT, ML] : {std::pair{10.0f, 0.0f}, {0.0f, 10.0f}, {10.0f, 10.0f}}) {
      const column::Moments m = column::moment_capacity(s, P, MT, ML);
      EXPECT_EQ(m.MT, 0.0f);
      EXPECT_EQ(m.ML, 0.0f);
    }
  }
  // Eccentricities not smaller than the section dimension (compared as
  // given) take the zero-axial-load point; none takes point 1.
  const Point far = column::point_on_eccentricity(s, column::kAxisT, 10.0f, 240.0f);
  EXPECT_EQ(far.c, s.pts[1][3].c);
  const Point none = column::point_on_eccentricity(s, column::kAxisT, 10.0f, 0.0f);
  EXPECT_EQ(none.c, s.pts[1][1].c);
  // An axial load beyond the curve's ends gives the end points.
  EXPECT_EQ(column::point_at_axial_load(s, column::kAxisL, phiP0 * 2.0f).c, s.pts[2][1].c);
  EXPECT_EQ(column::point_at_axial_load(s, column::kAxisL, -50.0f).c, s.pts[2][3].c);
}

TEST(CapacityEdges, PureCompressionDepth) {
  // k0 = e0/ecu against 1 (through EC) and ky = ey/ecu against 1 (through FY).
  struct Case {
    float EC, FY;
    bool k0ge1, kyge1;
  };
  const Case cases[] = {
      {3644.0f, 60.0f, false, false},
      {1500.0f, 60.0f, true, false},
      {3644.0f, 100.0f, false, true},
      {1500.0f, 100.0f, true, true},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(::testing::Message() << "EC " << cs.EC << " FY " << cs.FY);
    auto sp = make_section(column::kTied, 20.0f, 24.0f, 4.0f, cs.FY);
    Section& s = *sp;
    s.EC = cs.EC;
    column::set_section_properties(s);
    testing::set_core(s, 2.5f);
    ASSERT_GT(column::lay_out_tied(s, 3, 0, 9), 0.0f);
    ASSERT_EQ(s.k0 >= 1.0f, cs.k0ge1);
    ASSERT_EQ(s.ky >= 1.0f, cs.kyge1);
    column::characteristic_points(s, column::kAxisT);
    const float a = 12.0f, d = 12.0f + (19.0f - 1.128f) / 2.0f;
    float c1 = cs.k0ge1 ? 10.0f * a : 2.0f * a / (1.0f - s.k0);
    if (!cs.kyge1)
      c1 = std::max(c1, d / (1.0f - s.ky));
    else
      c1 = 2.0f * c1;
    EXPECT_NEAR(s.pts[1][1].c, c1, 1e-4f * c1);
    // Every point stays finite and in order along the curve.
    EXPECT_GT(s.pts[1][1].P, s.pts[1][2].P);
    EXPECT_GT(s.pts[1][2].P, s.pts[1][3].P);
    EXPECT_TRUE(std::isfinite(s.pts[1][3].M));
  }
}

// Bars of 100 ksi (yield strain above the ultimate concrete strain) in a
// heavily reinforced section: the balanced point has no axial load, so
// every eccentricity lies between the pure-compression and the balanced
// point, and the search on an eccentricity still finds it.
TEST(CapacityEdges, BalancedPointWithoutAxialLoad) {
  auto sp = make_section(column::kTied, 16.0f, 16.0f, 4.0f, 100.0f);
  Section& s = *sp;
  testing::set_core(s, 1.5f);
  s.clsp = 1.0f;
  ASSERT_GT(column::lay_out_tied(s, 3, 1, 11), 0.0f);
  column::points_for_case(s, 3);
  ASSERT_LE(s.pts[1][2].P, 0.0f);
  EXPECT_EQ(s.pts[1][3].c, s.pts[1][2].c);
  for (float e : {0.05f, 0.5f, 2.0f}) {
    const Point p = column::point_on_eccentricity(s, column::kAxisT, 100.0f, 100.0f * e);
    EXPECT_FALSE(s.searchLimit);
    ASSERT_GT(p.P, 0.0f) << e;
    EXPECT_NEAR(p.M / p.P, e, 0.005f * e);
  }
}

// A section without bars never reaches zero axial load by halving its
// depth: the halving stops at its limit and says so; the points stay
// finite and a design trial in that state is rejected.
TEST(CapacityEdges, HalvingLimit) {
  auto sp = make_section(column::kTied, 20.0f, 20.0f);
  Section& s = *sp;
  s.bars.n = 0;
  s.bars.As = 0.0f;
  s.bars.phiP0 = s.phic * s.Ag * s.FPPC;
  s.bend = 1;
  s.nrows = 1;
  s.rows[1].P = 100.0f;
  s.rows[1].MT = 1.0f;
  s.rows[1].AOS = 1.0f;
  EXPECT_FALSE(column::check_trial(s));
  EXPECT_TRUE(s.searchLimit);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_TRUE(std::isfinite(s.pts[1][p].P) && std::isfinite(s.pts[1][p].M)) << p;
  }
  EXPECT_GT(s.pts[1][3].P, 0.0f);
}

// A sweep of sections and loads: every capacity is finite, no search
// reaches its limit, and the ratio is above 1 exactly when the moment
// capacity at the load's axial level exceeds the load's moment.
TEST(CapacityEdges, SweepStaysFiniteAndConsistent) {
  std::vector<std::unique_ptr<Section>> sections;
  sections.push_back(square_24());
  {
    auto s = make_section(column::kTied, 16.0f, 40.0f);
    testing::set_core(*s, 2.0f);
    EXPECT_GT(column::lay_out_tied(*s, 2, 6, 11), 0.0f);  // heavily reinforced, narrow
    column::points_for_case(*s, 3);
    sections.push_back(std::move(s));
  }
  {
    auto s = round_36();
    column::points_for_case(*s, 3);
    sections.push_back(std::move(s));
  }
  {
    auto s = make_section(column::kSpiral, 30.0f, 30.0f);
    testing::set_core(*s, 2.0f);
    EXPECT_GT(column::lay_out_circle(*s, 6, 5), 0.0f);  // lightly reinforced
    column::points_for_case(*s, 3);
    sections.push_back(std::move(s));
  }
  for (auto& sp : sections) {
    Section& s = *sp;
    const float P0 = s.bars.phiP0;
    for (float fp : {0.0f, 0.02f, 0.2f, 0.5f, 0.8f, 0.99f}) {
      for (float m : {1.0f, 50.0f, 400.0f, 3000.0f}) {
        for (float ang : {0.0f, 0.3f, 0.785398f, 1.2f, 1.570796f}) {
          const float P = fp * P0, MT = m * std::cos(ang), ML = m * std::sin(ang);
          SCOPED_TRACE(::testing::Message() << "type " << s.type << " P " << P << " MT " << MT << " ML " << ML);
          s.searchLimit = false;
          const column::Capacity c = column::biaxial_capacity(s, P, MT > 0.01f ? MT : 0.0f, ML > 0.01f ? ML : 0.0f);
          const column::Moments mu = column::moment_capacity(s, P, MT > 0.01f ? MT : 0.0f, ML > 0.01f ? ML : 0.0f);
          EXPECT_FALSE(s.searchLimit);
          EXPECT_TRUE(std::isfinite(c.Pu) && std::isfinite(c.MTu) && std::isfinite(c.MLu) && std::isfinite(c.ratio));
          EXPECT_GT(c.ratio, 0.0f);
          const float Mu = std::hypot(mu.MT, mu.ML);
          if (Mu > 1.02f * m) {
            EXPECT_GT(c.ratio, 1.0f);
          }
          if (Mu < 0.98f * m) {
            EXPECT_LT(c.ratio, 1.0f);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace bent
