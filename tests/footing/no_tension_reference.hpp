// An independent soil pressure reference for the footing tests: a base that
// cannot take tension, solved on a fine grid of the footing plan in double
// precision.  The pressure is the plane p = a + b x + c y where it is
// positive and zero elsewhere; (a, b, c) are found by Newton's method on
// the three equilibrium equations (vertical force, moment about the y axis,
// moment about the x axis), the Jacobian being the area moments of the
// current contact zone.
#pragma once

#include <cmath>

namespace bent::testing {

struct PlanePressure {
  double a = 0, b = 0, c = 0;  // p = a + b x + c y (origin at the centre, x along B, y along D)
  bool converged = false;
  double at(double x, double y) const { return a + b * x + c * y; }
};

// Ptot downward, the resultant at (Mx / Ptot, My / Ptot) from the centre.
inline PlanePressure no_tension_pressure(double B, double D, double Ptot, double Mx, double My, int n = 600) {
  PlanePressure p;
  const double A = B * D;
  // Full contact as the start.
  p.a = Ptot / A;
  p.b = Mx / (A * B * B / 12.0);
  p.c = My / (A * D * D / 12.0);
  const double hx = B / n, hy = D / n, dA = hx * hy;
  for (int it = 0; it < 100; ++it) {
    double F = 0, Fx = 0, Fy = 0;                  // force and moments of the positive part
    double S = 0, Sx = 0, Sy = 0, Sxx = 0, Sxy = 0, Syy = 0;  // moments of the contact zone
    for (int i = 0; i < n; ++i) {
      const double x = -B / 2 + (i + 0.5) * hx;
      for (int j = 0; j < n; ++j) {
        const double y = -D / 2 + (j + 0.5) * hy;
        const double q = p.at(x, y);
        if (q <= 0) continue;
        F += q * dA;
        Fx += q * x * dA;
        Fy += q * y * dA;
        S += dA;
        Sx += x * dA;
        Sy += y * dA;
        Sxx += x * x * dA;
        Sxy += x * y * dA;
        Syy += y * y * dA;
      }
    }
    const double r0 = F - Ptot, r1 = Fx - Mx, r2 = Fy - My;
    if (std::fabs(r0) < 1e-8 * Ptot && std::fabs(r1) < 1e-8 * Ptot * B && std::fabs(r2) < 1e-8 * Ptot * D) {
      p.converged = true;
      return p;
    }
    // Solve [S Sx Sy; Sx Sxx Sxy; Sy Sxy Syy] (da, db, dc) = -(r0, r1, r2) by Cramer's rule.
    const double m[3][3] = {{S, Sx, Sy}, {Sx, Sxx, Sxy}, {Sy, Sxy, Syy}};
    const double r[3] = {-r0, -r1, -r2};
    auto det3 = [](const double q[3][3]) {
      return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) - q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
             q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
    };
    const double det = det3(m);
    double step[3];
    for (int col = 0; col < 3; ++col) {
      double q[3][3];
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) q[a][b] = b == col ? r[a] : m[a][b];
      step[col] = det3(q) / det;
    }
    p.a += step[0];
    p.b += step[1];
    p.c += step[2];
  }
  return p;
}

}  // namespace bent::testing
