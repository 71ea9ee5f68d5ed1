#include "column/capacity.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "column/concrete.hpp"

namespace bent::column {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kLn2 = 0.6931472f;
constexpr float kCos45 = 0.7071068f;

// Half-depth of the section along an axis.
float half_depth(const Section& s, int axis) {
  if (axis == kAxisT) return s.ax;
  if (axis == kAxisL) return s.ay;
  return s.az;
}

// Section dimension across an axis, the limit of the eccentricity short-cut.
float dimension(const Section& s, int axis) {
  if (axis == kAxisT) return s.D;
  if (axis == kAxisL) return s.B;
  return s.diag;
}

const float* coordinates(const Section& s, int axis) {
  if (axis == kAxisT) return s.bars.y;
  if (axis == kAxisL) return s.bars.x;
  return s.bars.z;
}

bool strictly_between(float v, float a, float b) { return v > std::min(a, b) && v < std::max(a, b); }

// The neutral-axis depth search at an axial load between two points whose
// loads bracket it (lo below, hi above), one trial at a time, so that the
// searches of several axes can run side by side.  The first trial
// interpolates the depth linearly between the brackets; every trial
// replaces the bracket on its side, and the next trial is the secant
// through it and the bracket it replaced, or the interpolation between the
// brackets when that secant leaves them.
class AxialSearch {
 public:
  AxialSearch() = default;
  AxialSearch(int axis, float target, Point lo, Point hi, float tol, float phif)
      : axis_(axis), target_(target), tol_(tol), phif_(phif), lo_(lo), hi_(hi), t_(lo) {
    c_ = interpolate_depth(lo.c, lo.P, hi.c, hi.P, target);
  }

  int axis() const { return axis_; }
  float depth() const { return c_; }  // of the next trial
  float phif() const { return phif_; }
  bool done() const { return done_; }
  const Point& result() const { return t_; }

  // Takes the point of the trial at depth(); sets the search limit of s
  // when the trials run out.
  void take(Section& s, const Point& t) {
    t_ = t;
    if (std::fabs(t.P - target_) < tol_) {
      done_ = true;
      return;
    }
    Point old;
    if (t.P > target_) {
      old = hi_;
      hi_ = t;
    } else {
      old = lo_;
      lo_ = t;
    }
    c_ = interpolate_depth(t.c, t.P, old.c, old.P, target_);
    if (!strictly_between(c_, lo_.c, hi_.c)) c_ = interpolate_depth(lo_.c, lo_.P, hi_.c, hi_.P, target_);
    if (!strictly_between(c_, lo_.c, hi_.c)) {
      // The brackets are adjacent depths of single precision: the nearer one
      // is the point, closer than any depth could give.
      t_ = std::fabs(lo_.P - target_) <= std::fabs(hi_.P - target_) ? lo_ : hi_;
      done_ = true;
      return;
    }
    if (++trials_ >= kSearchLimit) {
      s.searchLimit = true;
      done_ = true;
    }
  }

 private:
  int axis_ = kAxisT;
  float target_ = 0, tol_ = 0, phif_ = 0;
  Point lo_, hi_, t_;
  float c_ = 0;
  int trials_ = 0;
  bool done_ = false;
};

Point search_axial(Section& s, int axis, float target, Point lo, Point hi, float tol, float phif) {
  AxialSearch q(axis, target, lo, hi, tol, phif);
  while (!q.done()) q.take(s, point_at_depth(s, axis, q.depth(), phif));
  return q.result();
}

// The point about an axis at the axial load P: a characteristic point when P
// lies beyond the curve's ends, otherwise the search between the two points
// that bracket P (set up in q).
bool point_or_search(const Section& s, int axis, float P, float tol, Point& point, AxialSearch& q) {
  const Point* pt = s.pts[axis];
  if (P >= pt[1].P) {
    point = pt[1];
    return false;
  }
  if (P <= pt[3].P) {
    point = pt[3];
    return false;
  }
  if (P > pt[2].P)
    q = AxialSearch(axis, P, pt[2], pt[1], tol, s.phif);
  else
    q = AxialSearch(axis, P, pt[3], pt[2], tol, s.phif);
  return true;
}

}  // namespace

float root_sum_square(float a, float b) { return std::sqrt(a * a + b * b); }

float interpolate_depth(float c1, float P1, float c2, float P2, float P) {
  if (std::fabs(P2 - P1) <= 1e-30f) return (c1 + c2) / 2.0f;
  return c1 + (P - P1) * (c2 - c1) / (P2 - P1);
}

float load_on_line(float M1, float P1, float M2, float P2, float e) {
  const float den = (M2 - M1) - e * (P2 - P1);
  if (std::fabs(den) <= 1e-30f) return (P1 + P2) / 2.0f;
  return P1 - (M1 - e * P1) / den * (P2 - P1);
}

float steel_stress(const Section& s, float eps) {
  float f = s.ES * eps;
  if (f > s.FY) f = s.FY;
  if (f < -s.FY) f = -s.FY;
  if (eps > 0.0f) f -= concrete_stress(eps, s.FPPC, s.eps0);
  return f;
}

float reduction_factor(const Section& s, float Pn, float phif) {
  const float Pt = 0.1f * (s.FPPC / 0.85f) * s.Ag / s.phic;
  if (Pn > Pt) return s.phic;
  if (Pn > 0.0f) return phif - Pn * (phif - s.phic) / Pt;
  return phif;
}

namespace {

// a when cond holds, else b, chosen by a bit mask rather than a branch.
float pick(bool cond, float a, float b) {
  const std::uint32_t m = 0u - static_cast<std::uint32_t>(cond);
  return std::bit_cast<float>((std::bit_cast<std::uint32_t>(a) & m) | (std::bit_cast<std::uint32_t>(b) & ~m));
}

// Net force of every bar at the depth c, the strain of a bar at coordinate
// u being ecu (u - ac) / c: ES times the strain within +-FY, less the
// concrete it displaces when in compression, times the bar's area.  Each
// bar's arithmetic is exactly that of steel_stress; written without
// branches (both stresses of the concrete worked, one kept) so that the
// compiler works several bars at once.  The caller sums the forces in bar
// order.
void bar_forces(const Section& s, const float* u, const float* A, int n, float ac, float c, float* f) {
  const float ecu = s.ecu, ES = s.ES, FY = s.FY, fppc = s.FPPC, eps0 = s.eps0;
  for (int i = 0; i < n; ++i) {
    const float eps = ecu * (u[i] - ac) / c;
    float fs = ES * eps;
    fs = fs > FY ? FY : fs;
    fs = fs < -FY ? -FY : fs;
    const float x = eps / eps0;
    const float parabola = fppc * (2.0f * x - x * x);
    const float conc = pick(eps >= eps0, fppc, parabola);
    f[i] = pick(eps > 0.0f, fs - conc, fs) * A[i];
  }
}

}  // namespace

Point point_at_depth(const Section& s, int axis, float c, float phif) {
  const float a = half_depth(s, axis);
  // A depth of zero would put every strain at infinity.
  const float cmin = 1e-6f * a;
  if (!(c > cmin)) c = cmin;

  const BarList& b = s.bars;
  const float ac = a - c;
  float Fs = 0.0f, Mx = 0.0f, My = 0.0f;
  Resultant conc;
  const bool circle = s.type == kCircular;
  float f[kMaxBars];
  if (axis == kAxisT || axis == kAxisL) {
    const float* u = axis == kAxisT ? b.y : b.x;
    bar_forces(s, u, b.A, b.n, ac, c, f);
    float Ms = 0.0f;
    for (int i = 0; i < b.n; ++i) {
      Fs += f[i];
      Ms += f[i] * u[i];
    }
    if (circle)
      conc = concrete_circle(c, a, s.FPPC, s.k0);
    else if (axis == kAxisT)
      conc = concrete_rectangle(c, s.D, s.B, s.FPPC, s.k0);
    else
      conc = concrete_rectangle(c, s.B, s.D, s.FPPC, s.k0);
    if (axis == kAxisT)
      Mx = Ms + conc.M;
    else
      My = Ms + conc.M;
  } else {
    bar_forces(s, b.z, b.A, b.n, ac, c, f);
    for (int i = 0; i < b.n; ++i) {
      Fs += f[i];
      Mx += f[i] * b.y[i];
      My += f[i] * b.x[i];
    }
    if (circle) {
      conc = concrete_circle(c, a, s.FPPC, s.k0);
      Mx += kCos45 * conc.M;
      My += kCos45 * conc.M;
    } else {
      conc = concrete_diagonal(c, s.diag, s.az, s.FPPC, s.k0);
      Mx += conc.M * s.diag / (2.0f * s.B);
      My += conc.M * s.diag / (2.0f * s.D);
    }
  }
  const float Pn = Fs + conc.F;
  const float phi = reduction_factor(s, Pn, phif);
  Point p;
  p.c = c;
  p.P = phi * Pn;
  p.MX = phi * Mx / 12.0f;
  p.MY = phi * My / 12.0f;
  p.M = root_sum_square(p.MX, p.MY);
  if (p.MX < 0.0f || p.MY < 0.0f) p.M = -p.M;
  return p;
}

void characteristic_points(Section& s, int axis) {
  const float a = half_depth(s, axis);
  const float* u = coordinates(s, axis);
  float umin = a;
  for (int i = 0; i < s.bars.n; ++i) umin = std::min(umin, u[i]);
  if (s.bars.n == 0) umin = -a;
  const float d = a - umin;  // depth of the extreme tension bar

  // Near pure compression: the far fibre at e0, or every bar yielded in
  // compression when that needs a deeper axis.
  float c1 = s.k0 < 1.0f ? 2.0f * a / (1.0f - s.k0) : 10.0f * a;
  if (s.ky < 1.0f)
    c1 = std::max(c1, d / (1.0f - s.ky));
  else
    c1 = 2.0f * c1;
  Point* pt = s.pts[axis];
  pt[1] = point_at_depth(s, axis, c1, s.phic);
  // Balanced: the extreme tension bar at its yield strain.
  const float cb = d / (1.0f + s.ky);
  pt[2] = point_at_depth(s, axis, cb, s.phic);

  // Zero axial load.
  if (pt[2].P <= 0.0f) {
    pt[3] = point_at_depth(s, axis, pt[2].c, s.phif);
    return;
  }
  const Point v = point_at_depth(s, axis, pt[2].c, s.phif);
  const float phif = v.P <= pt[2].P / 100.0f ? s.phic : s.phif;
  Point pos = phif == s.phif ? v : pt[2];
  float c = pt[2].c;
  Point neg;
  bool found = false;
  for (int k = 0; k < kHalvingLimit; ++k) {
    c = c / 2.0f;
    const Point t = point_at_depth(s, axis, c, phif);
    if (t.P <= 0.0f) {
      neg = t;
      found = true;
      break;
    }
    pos = t;
  }
  if (!found) {
    s.searchLimit = true;
    pt[3] = point_at_depth(s, axis, c, s.phif);
    return;
  }
  if (neg.P < 0.0f) c = search_axial(s, axis, 0.0f, neg, pos, kInnerTolerance, phif).c;
  pt[3] = point_at_depth(s, axis, c, s.phif);
}

void points_for_case(Section& s, int bend) {
  if (bend == 1) {
    characteristic_points(s, kAxisT);
  } else if (bend == 2) {
    characteristic_points(s, kAxisL);
  } else {
    characteristic_points(s, kAxisDiag);
    characteristic_points(s, kAxisL);
    characteristic_points(s, kAxisT);
  }
}

Point point_at_axial_load(Section& s, int axis, float P, float tol) {
  Point point;
  AxialSearch q;
  if (!point_or_search(s, axis, P, tol, point, q)) return point;
  while (!q.done()) q.take(s, point_at_depth(s, axis, q.depth(), q.phif()));
  return q.result();
}

Point point_on_eccentricity(Section& s, int axis, float P, float M) {
  const Point* pt = s.pts[axis];
  // No axial load under a moment: an infinite eccentricity.
  if (!(P > 0.0f)) return pt[3];
  const float e = M / P;
  if (e >= dimension(s, axis)) return pt[3];
  if (e <= 0.0f) return pt[1];
  // lo: the bracket below the line M = e P (larger eccentricity, smaller
  // depth), hi: above it.  A balanced point without axial load leaves the
  // whole line above the balanced point.
  const float eb = pt[2].P > 0.0f ? pt[2].M / pt[2].P : kInf;
  Point lo = e > eb ? pt[3] : pt[2];
  Point hi = e > eb ? pt[2] : pt[1];
  Point A = lo, Bp = hi;
  Point t = lo;
  for (int it = 0; it < kSearchLimit; ++it) {
    float Pt = load_on_line(A.M, A.P, Bp.M, Bp.P, e);
    float c = interpolate_depth(A.c, A.P, Bp.c, Bp.P, Pt);
    if (!strictly_between(c, lo.c, hi.c)) {
      Pt = load_on_line(lo.M, lo.P, hi.M, hi.P, e);
      c = interpolate_depth(lo.c, lo.P, hi.c, hi.P, Pt);
    }
    if (!strictly_between(c, lo.c, hi.c)) c = (lo.c + hi.c) / 2.0f;
    if (!strictly_between(c, lo.c, hi.c)) return t;  // brackets at adjacent depths
    t = point_at_depth(s, axis, c, s.phif);
    const float ec = t.P > 0.0f ? t.M / t.P : kInf;
    if (t.P > 0.0f && std::fabs(ec - e) / e < 0.005f) return t;
    Point old;
    if (ec > e) {
      old = lo;
      lo = t;
    } else {
      old = hi;
      hi = t;
    }
    A = t;
    Bp = old;
  }
  s.searchLimit = true;
  return t;
}

Contour contour_at(Section& s, float P) {
  // The points of the three axes at P, as point_at_axial_load finds each;
  // their searches are independent and take their trials side by side, so
  // that one trial's arithmetic overlaps another's.
  Point at[3];
  AxialSearch q[3];
  bool searching[3];
  const int axes[3] = {kAxisT, kAxisL, kAxisDiag};
  for (int k = 0; k < 3; ++k) searching[k] = point_or_search(s, axes[k], P, kTolerance, at[k], q[k]);
  while (searching[0] || searching[1] || searching[2]) {
    Point trial[3];
    for (int k = 0; k < 3; ++k)
      if (searching[k]) trial[k] = point_at_depth(s, q[k].axis(), q[k].depth(), q[k].phif());
    for (int k = 0; k < 3; ++k) {
      if (!searching[k]) continue;
      q[k].take(s, trial[k]);
      if (q[k].done()) {
        at[k] = q[k].result();
        searching[k] = false;
      }
    }
  }
  return contour_of(at[0], at[1], at[2]);
}

Contour contour_of(const Point& X, const Point& Y, const Point& Z) {
  Contour k;
  k.Mox = X.MX;
  k.Moy = Y.MY;
  if (!(k.Mox > 0.0f && k.Moy > 0.0f)) return k;
  const float bx = Z.MX / k.Mox, by = Z.MY / k.Moy;
  const float sq = (bx - by) * (bx - by);
  const float den = 1.0f - sq;
  // Two relative capacities a whole unit apart leave no single beta: their mean.
  k.beta = std::fabs(den) > 1e-30f ? ((bx + by - sq) / den) / 2.0f : (bx + by) / 2.0f;
  if (!(k.beta > 0.0f)) {
    k.beta = 0.0f;  // no capacity off the axes
    k.alpha = 0.0f;
  } else if (k.beta >= 1.0f) {
    // The diagonal point reaches both axis capacities: the rectangular contour.
    k.beta = 1.0f;
    k.alpha = kMaxAlpha;
  } else {
    k.alpha = std::min(-kLn2 / std::log(k.beta), kMaxAlpha);
  }
  return k;
}

Moments moments_on_contour(const Contour& k, float MT, float ML) {
  Moments m;
  if (!(k.Mox > 0.0f && k.Moy > 0.0f) || !(k.beta > 0.0f)) return m;
  const float rx = MT / k.Mox, ry = ML / k.Moy;
  if (rx > ry) {
    m.MT = k.Mox / std::pow(1.0f + std::pow(ry / rx, k.alpha), 1.0f / k.alpha);
    m.ML = m.MT * ML / MT;
  } else if (rx < ry) {
    m.ML = k.Moy / std::pow(1.0f + std::pow(rx / ry, k.alpha), 1.0f / k.alpha);
    m.MT = m.ML * MT / ML;
  } else {
    m.MT = k.beta * k.Mox;
    m.ML = k.beta * k.Moy;
  }
  return m;
}

Moments moment_capacity(Section& s, float P, float MT, float ML) {
  Moments m;
  if (P >= s.bars.phiP0) return m;
  if (MT > 0.0f && ML > 0.0f) return moments_on_contour(contour_at(s, P), MT, ML);
  if (ML > 0.0f) {
    const Point Y = point_at_axial_load(s, kAxisL, P);
    m.MT = Y.MX;
    m.ML = Y.MY;
    return m;
  }
  const Point X = point_at_axial_load(s, kAxisT, P);
  m.MT = X.MX;
  m.ML = X.MY;
  return m;
}

Capacity biaxial_capacity(Section& s, float P, float MT, float ML, const Moments* known) {
  Capacity r;
  const float M = root_sum_square(MT, ML);
  const float phiP0 = s.bars.phiP0;
  if (M == 0.0f) {
    r.Pu = phiP0;
    // A load without axial force and moment has no ratio (such a row is
    // reported unstable before any capacity is asked for).
    r.ratio = P > 0.0f ? phiP0 / P : 0.0f;
    return r;
  }
  const Moments m0 = known ? *known : moment_capacity(s, P, MT, ML);
  const float Mu0 = root_sum_square(m0.MT, m0.ML);
  if (P <= 0.0f || Mu0 / P == M / P) {
    r.Pu = P;
    r.MTu = m0.MT;
    r.MLu = m0.ML;
    r.ratio = root_sum_square(P, Mu0) / root_sum_square(P, M);
    return r;
  }
  const float e = M / P;

  // Brackets in the (M, P) plane: lo below the line M = e P, hi above it.
  struct Trial {
    float P = 0, M = 0, MT = 0, ML = 0;
  };
  Trial lo, hi;
  const Trial atLoad{P, Mu0, m0.MT, m0.ML};
  if (Mu0 / P > e) {
    lo = atLoad;
    hi = Trial{phiP0, 0.0f, 0.0f, 0.0f};
  } else {
    hi = atLoad;
    const Moments z = moment_capacity(s, 0.0f, MT, ML);
    lo = Trial{0.0f, root_sum_square(z.MT, z.ML), z.MT, z.ML};
  }

  // First trial: the reciprocal load of the two single-axis capacities on
  // the same eccentricities.
  const float Pux = point_on_eccentricity(s, kAxisT, P, MT).P;
  const float Puy = point_on_eccentricity(s, kAxisL, P, ML).P;
  float Pu = -1.0f;
  if (Pux > 0.0f && Puy > 0.0f) {
    const float den = phiP0 / Puy + phiP0 / Pux - 1.0f;
    if (den > 0.0f) Pu = phiP0 / den;
  }
  if (!strictly_between(Pu, lo.P, hi.P)) Pu = load_on_line(lo.M, lo.P, hi.M, hi.P, e);
  if (!strictly_between(Pu, lo.P, hi.P)) Pu = (lo.P + hi.P) / 2.0f;

  Trial t = atLoad;
  for (int it = 0; it < kSearchLimit; ++it) {
    if (!strictly_between(Pu, lo.P, hi.P)) break;  // brackets at adjacent loads
    const float k = Pu / P;
    const Moments mu = moment_capacity(s, Pu, MT * k, ML * k);
    t = Trial{Pu, root_sum_square(mu.MT, mu.ML), mu.MT, mu.ML};
    const float ec = t.M / Pu;
    if (std::fabs(ec - e) / e <= 0.005f) {
      r.Pu = t.P;
      r.MTu = t.MT;
      r.MLu = t.ML;
      r.ratio = root_sum_square(t.P, t.M) / root_sum_square(P, M);
      return r;
    }
    Trial old;
    if (ec < e) {
      old = hi;
      hi = t;
    } else {
      old = lo;
      lo = t;
    }
    Pu = load_on_line(t.M, t.P, old.M, old.P, e);
    if (!strictly_between(Pu, lo.P, hi.P)) Pu = load_on_line(lo.M, lo.P, hi.M, hi.P, e);
    if (!strictly_between(Pu, lo.P, hi.P)) Pu = (lo.P + hi.P) / 2.0f;
  }
  // The brackets closed on single-precision neighbours, or the limit was
  // reached: the last trial stands, and a reached limit is marked.
  if (strictly_between(Pu, lo.P, hi.P)) s.searchLimit = true;
  r.Pu = t.P;
  r.MTu = t.MT;
  r.MLu = t.ML;
  r.ratio = root_sum_square(t.P, t.M) / root_sum_square(P, M);
  return r;
}

Capacity uniaxial_capacity(Section& s, int axis, float P, float M) {
  Capacity r;
  const Point t = point_on_eccentricity(s, axis, P, M);
  r.Pu = t.P;
  r.MTu = t.MX;
  r.MLu = t.MY;
  const float load = root_sum_square(P, M);
  r.ratio = load > 0.0f ? root_sum_square(t.P, t.M) / load : 0.0f;
  return r;
}

}  // namespace bent::column
