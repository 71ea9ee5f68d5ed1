#include "verify/frame_reference.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace bent::verify {

// ---------------------------------------------------------------------------
// Portal by slope-deflection: with i = I/length, a member end moment is
// 2i (2 theta_near + theta_far - 3 psi) plus its fixed-end moment (a column
// pinned at its base: 3i (theta - psi) at the top, nothing at the base),
// psi the chord rotation, clockwise positive.  The unknowns are the joint
// rotations and the sway psi = delta/h of the columns; the equations are
// the balance of each joint and the horizontal balance of the cap.

PortalForces solve_portal(const Portal& p) {
  const double ic = p.Ic / p.h, ib = p.Ib / p.L, F = p.w * p.L * p.L / 12.0;
  struct Ends {
    double M12, M21, Mt[3], Mb[3];
  };
  auto ends = [&](const double u[3]) {
    Ends e{};
    const double t[3] = {0, u[0], u[1]}, psi = u[2];
    for (int c = 1; c <= 2; ++c) {
      const bool pinned = c == 1 ? p.pinned1 : p.pinned2;
      if (pinned) {
        e.Mt[c] = 3 * ic * (t[c] - psi);
        e.Mb[c] = 0;
      } else {
        e.Mt[c] = 2 * ic * (2 * t[c] - 3 * psi);
        e.Mb[c] = 2 * ic * (t[c] - 3 * psi);
      }
    }
    e.M12 = 2 * ib * (2 * t[1] + t[2]) - F;
    e.M21 = 2 * ib * (t[1] + 2 * t[2]) + F;
    return e;
  };
  auto residual = [&](const double u[3], double r[3]) {
    const Ends e = ends(u);
    r[0] = e.M12 + e.Mt[1];
    r[1] = e.M21 + e.Mt[2];
    r[2] = e.Mt[1] + e.Mb[1] + e.Mt[2] + e.Mb[2] - p.H * p.h;
  };
  // The equations are linear: their matrix from unit values of each unknown.
  double A[3][4], r0[3];
  const double zero[3] = {0, 0, 0};
  residual(zero, r0);
  for (int k = 0; k < 3; ++k) {
    double u[3] = {0, 0, 0}, r[3];
    u[k] = 1;
    residual(u, r);
    for (int i = 0; i < 3; ++i) A[i][k] = r[i] - r0[i];
  }
  for (int i = 0; i < 3; ++i) A[i][3] = -r0[i];
  for (int col = 0; col < 3; ++col) {
    int piv = col;
    for (int i = col + 1; i < 3; ++i)
      if (std::fabs(A[i][col]) > std::fabs(A[piv][col])) piv = i;
    for (int k = 0; k < 4; ++k) std::swap(A[col][k], A[piv][k]);
    for (int i = 0; i < 3; ++i) {
      if (i == col) continue;
      const double f = A[i][col] / A[col][col];
      for (int k = col; k < 4; ++k) A[i][k] -= f * A[col][k];
    }
  }
  const double u[3] = {A[0][3] / A[0][0], A[1][3] / A[1][1], A[2][3] / A[2][2]};
  const Ends e = ends(u);

  PortalForces f;
  for (int c = 1; c <= 2; ++c) {
    f.MT[c] = e.Mt[c];
    f.MB[c] = e.Mb[c];
    f.V[c] = (e.Mt[c] + e.Mb[c]) / p.h;
  }
  f.PC[1] = p.w * p.L / 2.0 - (e.M12 + e.M21) / p.L;
  f.PC[2] = p.w * p.L - f.PC[1];
  // A clockwise end moment sags the left end of the cap and hogs its right end.
  f.Mend[1] = e.M12;
  f.Mend[2] = -e.M21;
  f.Mmid = p.w * p.L * p.L / 8.0 + (e.M12 - e.M21) / 2.0;
  return f;
}

// ---------------------------------------------------------------------------
// Haunched span: the simple span's flexibility and end rotations integrated
// with Simpson's rule on a fine grid whose segments end at every change of
// the section (and at the load), 1/EI = 0 in the rigid end zones.

namespace {

constexpr int kIntervals = 20000;  // per segment (even)

double depth(const HaunchedSpan& s, double x) {
  const double p = s.parabolic ? 2.0 : 1.0;
  if (x <= s.A || x >= s.L - s.A) return s.DE + s.DH;
  if (x < s.A + s.LH) return s.DE + s.DH * std::pow((s.A + s.LH - x) / s.LH, p);
  if (x > s.L - s.A - s.LH) return s.DE + s.DH * std::pow((x - (s.L - s.A - s.LH)) / s.LH, p);
  return s.DE;
}

struct Segment {
  double x0, x1;
  bool rigid;
};

std::vector<Segment> segments(const HaunchedSpan& s, double extra) {
  std::vector<double> b = {0.0, s.A, s.A + s.LH, s.L - s.A - s.LH, s.L - s.A, s.L};
  if (extra > 0 && extra < s.L) b.push_back(extra);
  std::sort(b.begin(), b.end());
  std::vector<Segment> out;
  for (size_t i = 0; i + 1 < b.size(); ++i) {
    if (b[i + 1] - b[i] <= 1e-12) continue;
    const double mid = 0.5 * (b[i] + b[i + 1]);
    out.push_back({b[i], b[i + 1], mid < s.A || mid > s.L - s.A});
  }
  return out;
}

// Integral over the span of f(x) / EI(x) (zero in the rigid zones).
template <class F>
double integrate_flexible(const HaunchedSpan& s, const std::vector<Segment>& segs, F f) {
  double total = 0;
  for (const Segment& g : segs) {
    if (g.rigid) continue;
    const double h = (g.x1 - g.x0) / kIntervals;
    double sum = 0;
    for (int k = 0; k <= kIntervals; ++k) {
      const double x = g.x0 + k * h;
      const double d = depth(s, x);
      const double EI = s.E * s.BC * d * d * d / 12.0;
      const double w = (k == 0 || k == kIntervals) ? 1 : (k % 2 ? 4 : 2);
      sum += w * f(x) / EI;
    }
    total += sum * h / 3.0;
  }
  return total;
}

struct Flexibility {
  double f11, f12;
};

Flexibility flexibility(const HaunchedSpan& s, const std::vector<Segment>& segs) {
  const double L = s.L;
  return {integrate_flexible(s, segs, [&](double x) { return (1 - x / L) * (1 - x / L); }),
          integrate_flexible(s, segs, [&](double x) { return (x / L) * (1 - x / L); })};
}

// End moments (magnitudes) of the fixed span from the simple span's end
// rotations theta1, theta2: [f11 f12; f12 f11] [M1; M2] = [theta1; theta2].
void fixed_end(const Flexibility& f, double theta1, double theta2, double& M1, double& M2) {
  const double det = f.f11 * f.f11 - f.f12 * f.f12;
  M1 = (f.f11 * theta1 - f.f12 * theta2) / det;
  M2 = (f.f11 * theta2 - f.f12 * theta1) / det;
}

}  // namespace

SpanConstants span_constants(const HaunchedSpan& s) {
  const std::vector<Segment> segs = segments(s, -1);
  const Flexibility f = flexibility(s, segs);
  SpanConstants c;
  c.K = f.f11 / (f.f11 * f.f11 - f.f12 * f.f12);
  c.CO = f.f12 / f.f11;

  // Simple-span moment of the own weight q = 0.15 BC d(x), from the
  // cumulative load Q(x) and its first moment S(x) on a fine grid:
  // M0(x) = R1 x - (x Q(x) - S(x)).
  const int n = 400000;
  const double h = s.L / n;
  std::vector<double> Q(n + 1), S(n + 1);
  auto q = [&](double x) { return 0.15 * s.BC * depth(s, x); };
  for (int k = 0; k < n; ++k) {
    const double x0 = k * h, x1 = x0 + h, xm = x0 + h / 2;
    // Simpson on each small interval (the depth is smooth within it except
    // where a section change falls inside, which the fine grid makes negligible).
    const double q0 = q(x0), qm = q(xm), q1 = q(x1);
    Q[k + 1] = Q[k] + h / 6 * (q0 + 4 * qm + q1);
    S[k + 1] = S[k] + h / 6 * (q0 * x0 + 4 * qm * xm + q1 * x1);
  }
  const double R1 = (s.L * Q[n] - S[n]) / s.L;
  auto M0 = [&](double x) {
    const int k = std::clamp(static_cast<int>(std::floor(x / h)), 0, n - 1);
    const double t = (x - k * h) / h;
    const double Qx = Q[k] + t * (Q[k + 1] - Q[k]), Sx = S[k] + t * (S[k + 1] - S[k]);
    return R1 * x - (x * Qx - Sx);
  };
  const double theta1 = integrate_flexible(s, segs, [&](double x) { return M0(x) * (1 - x / s.L); });
  const double theta2 = integrate_flexible(s, segs, [&](double x) { return M0(x) * (x / s.L); });
  double M2;
  fixed_end(f, theta1, theta2, c.FMWT, M2);
  return c;
}

void unit_load_moments(const HaunchedSpan& s, double a, double& left, double& right) {
  const std::vector<Segment> segs = segments(s, a);
  const Flexibility f = flexibility(s, segs);
  auto M0 = [&](double x) { return x <= a ? (1 - a / s.L) * x : a * (1 - x / s.L); };
  const double theta1 = integrate_flexible(s, segs, [&](double x) { return M0(x) * (1 - x / s.L); });
  const double theta2 = integrate_flexible(s, segs, [&](double x) { return M0(x) * (x / s.L); });
  fixed_end(f, theta1, theta2, left, right);
}

}  // namespace bent::verify

namespace bent::verify {

namespace {

// Simpson's rule of f over [a, b] with n (even) intervals.
template <class F>
double simpson(double a, double b, int n, F f) {
  if (!(b > a)) return 0.0;
  const double h = (b - a) / n;
  double sum = f(a) + f(b);
  for (int k = 1; k < n; ++k) sum += (k % 2 ? 4 : 2) * f(a + k * h);
  return sum * h / 3.0;
}

// Simpson's rule over [a, b] split at the given interior points.
template <class F>
double simpson_split(double a, double b, std::vector<double> at, F f) {
  at.push_back(a);
  at.push_back(b);
  std::sort(at.begin(), at.end());
  double total = 0;
  for (size_t i = 0; i + 1 < at.size(); ++i) {
    const double x0 = std::max(a, at[i]), x1 = std::min(b, at[i + 1]);
    total += simpson(x0, x1, kIntervals, f);
  }
  return total;
}

}  // namespace

SpanStatics span_statics(const HaunchedSpan& s, double x) {
  const std::vector<double> at = {s.A, s.A + s.LH, s.L - s.A - s.LH, s.L - s.A};
  auto q = [&](double t) { return 0.15 * s.BC * depth(s, t); };
  SpanStatics r;
  const double W = simpson_split(0, s.L, at, q);
  r.R = W / 2.0;  // symmetric
  const double left = simpson_split(0, x, at, q);
  const double moment = simpson_split(0, x, at, [&](double t) { return q(t) * (x - t); });
  r.V = r.R - left;
  r.M = r.R * x - moment;
  return r;
}

void cantilever_statics(const Cantilever& c, double x, double& W, double& M) {
  const double L0 = c.A + c.LH;
  auto q = [&](double t) {
    double b = c.BE, d = c.DE;
    if (t < c.A) {
      b = c.BC;
      d = c.DE + c.DH;
    } else if (t < L0) {
      const double r = (L0 - t) / c.LH;  // 1 at the inner end of the taper, 0 at its outer end
      b = c.BE + (c.BC - c.BE) * r;
      d = c.DE + c.DH * (c.parabolic ? r * r : r);
    }
    return 0.15 * b * d;
  };
  const std::vector<double> at = {c.A, L0};
  W = simpson_split(x, c.L, at, q);
  M = simpson_split(x, c.L, at, [&](double t) { return q(t) * (t - x); });
}

ColumnConstants column_constants(const TaperedColumn& c) {
  const double flu = c.HT - c.DL;
  const double sb = (c.BB - c.BT) / flu, sd = (c.DB - c.DT) / flu;
  auto b = [&](double x) { return c.BT + (x - c.DL) * sb; };
  auto d = [&](double x) { return c.DT + (x - c.DL) * sd; };
  auto EI = [&](double x) { return c.E * b(x) * d(x) * d(x) * d(x) / 12.0; };
  const double H = c.HT;
  const std::vector<double> at = {};
  const double fTT = simpson_split(c.A, H, at, [&](double x) { return (1 - x / H) * (1 - x / H) / EI(x); });
  const double fBB = simpson_split(c.A, H, at, [&](double x) { return (x / H) * (x / H) / EI(x); });
  const double fTB = simpson_split(c.A, H, at, [&](double x) { return (x / H) * (1 - x / H) / EI(x); });
  const double det = fTT * fBB - fTB * fTB;
  ColumnConstants r;
  r.KT = fBB / det;
  r.KB = fTT / det;
  r.COTB = fTB / fBB;
  r.COBT = fTB / fTT;
  r.KL = 1.0 / simpson_split(c.A, H, at, [&](double x) { return x * x / (b(x) * b(x) * b(x) * d(x)); });
  return r;
}

}  // namespace bent::verify
