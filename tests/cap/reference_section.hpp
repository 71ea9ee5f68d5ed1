// Independent references for the cap section tests, in double precision and
// in the textbook's own terms: the transformed cracked section of working
// stress design (k, j, fs, fc), the closed-form root of a cubic, the
// rectangular stress block of strength design with and without compression
// steel, and the parabolic concrete stress-strain law.  None of them calls
// the program.
#pragma once

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace bent::testing::ref {

// Singly reinforced cracked section under moment M (lb-in): the textbook
// k = sqrt(2 rho n + (rho n)^2) - rho n, j = 1 - k/3, fs = M / (As j d),
// fc = 2 M / (k j b d^2).
struct Stresses {
  double kd = 0;  // neutral axis depth
  double fs = 0;  // tension steel stress
  double fc = 0;  // extreme fibre concrete stress
};

inline Stresses singly(double b, double d, double As, double n, double M) {
  const double rho = As / (b * d);
  const double k = std::sqrt(2.0 * rho * n + (rho * n) * (rho * n)) - rho * n;
  const double j = 1.0 - k / 3.0;
  return {k * d, M / (As * j * d), 2.0 * M / (k * j * b * d * d)};
}

// Doubly reinforced cracked section: compression steel Asc at dc, counted
// with the transformed area m Asc (2n - 1 for working stress design with
// creep, n - 1 for the elastic section).  Neutral axis from the first
// moment of the transformed section; fc from the moment of the concrete and
// steel forces about the tension steel; fs = n fc (d - x)/x.
inline Stresses doubly(double b, double d, double As, double Asc, double dc, double n, double m, double M) {
  // b x^2 / 2 + m Asc (x - dc) - n As (d - x) = 0
  const double A = b / 2.0, B = m * Asc + n * As, C = -(m * Asc * dc + n * As * d);
  const double x = (-B + std::sqrt(B * B - 4.0 * A * C)) / (2.0 * A);
  // Per unit fc: concrete b x / 2 at d - x/3, steel m Asc (x - dc)/x at d - dc.
  const double arm = b * x / 2.0 * (d - x / 3.0) + m * Asc * (x - dc) / x * (d - dc);
  const double fc = M / arm;
  return {x, n * fc * (d - x) / x, fc};
}

// Real roots of a x^3 + b x^2 + c x + d = 0 by the trigonometric (three real
// roots) or Cardano (one real root) formula.
inline std::vector<double> cubic_roots(double a, double b, double c, double d) {
  const double p = (3.0 * a * c - b * b) / (3.0 * a * a);
  const double q = (2.0 * b * b * b - 9.0 * a * b * c + 27.0 * a * a * d) / (27.0 * a * a * a);
  const double shift = -b / (3.0 * a);
  std::vector<double> roots;
  const double disc = q * q / 4.0 + p * p * p / 27.0;
  if (disc < 0.0) {
    const double r = 2.0 * std::sqrt(-p / 3.0);
    const double phi = std::acos(3.0 * q / (p * r));
    for (int k = 0; k < 3; ++k) roots.push_back(r * std::cos((phi - 2.0 * std::numbers::pi * k) / 3.0) + shift);
  } else {
    const double s = std::sqrt(disc);
    roots.push_back(std::cbrt(-q / 2.0 + s) + std::cbrt(-q / 2.0 - s) + shift);
  }
  return roots;
}

// Rectangular stress block, tension steel only: the steel that gives the
// nominal strength Mn, from Mn = As fy (d - a/2), a = As fy / (0.85 f'c b).
inline double block_steel(double b, double d, double fpc, double fy, double Mn) {
  const double a = d - std::sqrt(d * d - 2.0 * Mn / (0.85 * fpc * b));
  return 0.85 * fpc * b * a / fy;
}

// Nominal strength of tension steel As alone.
inline double block_strength(double b, double d, double fpc, double fy, double As) {
  const double a = As * fy / (0.85 * fpc * b);
  return As * fy * (d - a / 2.0);
}

// Whitney's block depth factor.
inline double beta1(double fpc) { return std::min(0.85, 0.85 - 0.05 * (fpc - 4000.0) / 1000.0); }

// The balanced steel ratio with a crushing strain of 0.003: the tension
// steel yields as the concrete crushes.
inline double balanced_ratio(double fpc, double fy, double Es) {
  return 0.85 * beta1(fpc) * fpc / fy * (0.003 * Es / (0.003 * Es + fy));
}

// Parabolic concrete stress at strain eps with the peak f'c at eps0
// (f'c beyond eps0): f'c (2 eps/eps0 - (eps/eps0)^2).
inline double parabola(double fpc, double eps, double eps0) {
  if (eps <= 0.0) return 0.0;
  if (eps >= eps0) return fpc;
  const double u = eps / eps0;
  return fpc * (2.0 * u - u * u);
}

// Stress block with compression steel Asc at dc and the neutral axis at
// depth c: the block 0.85 f'c b beta1 c and the compression steel force
// Asc (fs' - fcs), fs' = Es 0.003 (c - dc)/c up to fy, fcs the concrete
// stress the steel displaces (a function of c).  The moment they carry
// about the tension steel and the tension steel that balances them.
struct Doubly {
  double c = 0;
  double fsc = 0;  // compression steel stress
  double Mn = 0;
  double As = 0;
};

inline Doubly block_doubly_at(double b, double d, double fpc, double fy, double Es, double Asc, double dc, double c,
                              const std::function<double(double)>& fcs) {
  const double a = beta1(fpc) * c;
  Doubly out;
  out.c = c;
  out.fsc = c <= dc ? 0.0 : std::min(Es * 0.003 * (c - dc) / c, fy);
  const double Cs = Asc * (out.fsc - fcs(c));
  out.Mn = 0.85 * fpc * b * a * (d - a / 2.0) + Cs * (d - dc);
  out.As = (0.85 * fpc * b * a + Cs) / fy;
  return out;
}

// The same for a given Mn: the neutral axis found by bisection.
inline Doubly block_doubly(double b, double d, double fpc, double fy, double Es, double Asc, double dc, double Mn,
                           const std::function<double(double)>& fcs) {
  double lo = 1e-9, hi = d;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (block_doubly_at(b, d, fpc, fy, Es, Asc, dc, mid, fcs).Mn > Mn ? hi : lo) = mid;
  }
  return block_doubly_at(b, d, fpc, fy, Es, Asc, dc, 0.5 * (lo + hi), fcs);
}

}  // namespace bent::testing::ref
