// An independent reference for the column section: the parabolic-
// rectangular concrete and the elastic-plastic steel summed over a fine
// grid of fibres in double precision (a rectangular grid over a rectangle,
// a polar grid over a circle), with the neutral axis in any direction.  It
// shares nothing with the closed forms of the program but the stress law.
//
// Conventions as the program's: x along B, y along D from the centroid;
// the unit vector (nx, ny) points to the compressed side; the extreme
// compression fibre lies at u_top = max(nx x + ny y) over the shape and the
// neutral axis at u_top - c.  Forces in kips (compression positive),
// moments in inch-kips: Mx = sum of f y dA (resists MT), My = sum of f x dA.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace bent::testing {

struct RefMaterial {
  double fppc = 3.4;   // f''c, ksi
  double eps0 = 0.0;   // strain at f''c
  double ecu = 0.003;
  double ES = 29000.0;
  double FY = 60.0;
};

inline double ref_concrete_stress(double eps, const RefMaterial& m) {
  if (eps <= 0.0) return 0.0;
  if (eps >= m.eps0) return m.fppc;
  const double x = eps / m.eps0;
  return m.fppc * (2.0 * x - x * x);
}

inline double ref_steel_stress(double eps, const RefMaterial& m) {
  double f = m.ES * eps;
  if (f > m.FY) f = m.FY;
  if (f < -m.FY) f = -m.FY;
  if (eps > 0.0) f -= ref_concrete_stress(eps, m);
  return f;
}

struct RefForces {
  double F = 0, Mx = 0, My = 0;
};

struct RefBar {
  double A, x, y;
};

// Strain field of a neutral axis at depth c below the extreme fibre u_top.
struct StrainField {
  double nx, ny, utop, c, ecu;
  double at(double x, double y) const { return ecu * ((nx * x + ny * y) - (utop - c)) / c; }
};

// Concrete of a B x D rectangle on an n x n grid of fibres.
inline RefForces ref_concrete_rectangle(double B, double D, double nx, double ny, double c, const RefMaterial& m,
                                        int n = 1000) {
  const StrainField f{nx, ny, std::fabs(nx) * B / 2 + std::fabs(ny) * D / 2, c, m.ecu};
  const double hx = B / n, hy = D / n, dA = hx * hy;
  RefForces r;
  for (int i = 0; i < n; ++i) {
    const double x = -B / 2 + (i + 0.5) * hx;
    for (int j = 0; j < n; ++j) {
      const double y = -D / 2 + (j + 0.5) * hy;
      const double s = ref_concrete_stress(f.at(x, y), m) * dA;
      r.F += s;
      r.Mx += s * y;
      r.My += s * x;
    }
  }
  return r;
}

// Concrete of a circle of radius R on a polar grid of nr rings by nt sectors.
inline RefForces ref_concrete_circle(double R, double nx, double ny, double c, const RefMaterial& m, int nr = 400,
                                     int nt = 800) {
  const double norm = std::sqrt(nx * nx + ny * ny);
  const StrainField f{nx / norm, ny / norm, R, c, m.ecu};
  const double dr = R / nr, dt = 2.0 * std::numbers::pi / nt;
  RefForces r;
  for (int i = 0; i < nr; ++i) {
    const double rho = (i + 0.5) * dr;
    const double dA = rho * dr * dt;
    for (int j = 0; j < nt; ++j) {
      const double t = (j + 0.5) * dt;
      const double x = rho * std::cos(t), y = rho * std::sin(t);
      const double s = ref_concrete_stress(f.at(x, y), m) * dA;
      r.F += s;
      r.Mx += s * y;
      r.My += s * x;
    }
  }
  return r;
}

// Bars in the same strain field (utop of the section's outline).
inline RefForces ref_steel(const std::vector<RefBar>& bars, double nx, double ny, double utop, double c,
                           const RefMaterial& m) {
  const double norm = std::sqrt(nx * nx + ny * ny);
  const StrainField f{nx / norm, ny / norm, utop, c, m.ecu};
  RefForces r;
  for (const RefBar& b : bars) {
    const double s = ref_steel_stress(f.at(b.x, b.y), m) * b.A;
    r.F += s;
    r.Mx += s * b.y;
    r.My += s * b.x;
  }
  return r;
}

// Capacity reduction factor as the design rules give it.
inline double ref_phi(double Pn, double phic, double phif, double fpc, double Ag) {
  const double Pt = 0.1 * fpc * Ag / phic;
  if (Pn > Pt) return phic;
  if (Pn > 0) return phif - Pn * (phif - phic) / Pt;
  return phif;
}

// Bisection for a monotone function g(c) = target between lo and hi.
template <class G>
double ref_solve(G g, double target, double lo, double hi) {
  for (int k = 0; k < 60; ++k) {
    const double mid = 0.5 * (lo + hi);
    if (g(mid) < target)
      lo = mid;
    else
      hi = mid;
  }
  return 0.5 * (lo + hi);
}

}  // namespace bent::testing
