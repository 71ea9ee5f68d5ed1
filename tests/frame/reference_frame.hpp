// An independent plane-frame solution by the direct stiffness method, in
// double precision: joint rotations of the column tops, base rotations of
// pinned columns and one sway freedom of the cap (optionally held), prismatic
// members, axial deformations ignored.  Member-end moments are clockwise
// positive (slope-deflection sign rules); the column shear V is the
// horizontal force the column exerts on the cap, (MT + MB + dx*RF)/h.
#pragma once

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace bent::testing {

struct RefLoad {
  double a;  // distance from the left end of the span
  double P;  // downward
};

struct RefFrame {
  int n = 0;                      // columns 1..n
  std::array<double, 10> EIc{};   // column EI
  std::array<double, 10> h{};     // vertical height
  std::array<double, 10> dx{};    // horizontal offset of the top from the base (batter)
  std::array<bool, 10> pinned{};  // base pinned (else fixed)
  std::array<double, 10> EIb{};   // span s = 2..n
  std::array<double, 10> L{};
  std::array<std::vector<RefLoad>, 10> loads;  // per interior span
  double cantLeftLoad = 0, cantLeftMoment = 0;    // total load and its moment about joint 1
  double cantRightLoad = 0, cantRightMoment = 0;  // about joint n
  std::array<double, 10> Ptop{};  // loads applied directly at the column tops
  double F = 0;                   // horizontal force at the cap centre line, to the right
  bool swayFree = true;
};

struct RefResult {
  std::array<double, 10> ML{}, MR{}, MT{}, MB{}, V{}, RF{}, PC{};
  double H = 0;  // sum of the column shears
};

namespace detail {

// Affine form c0 + sum(c[i] * u[i]) in the unknowns.
struct Form {
  double c0 = 0;
  std::array<double, 24> c{};
  Form& add(const Form& o, double k = 1.0) {
    c0 += k * o.c0;
    for (size_t i = 0; i < c.size(); ++i) c[i] += k * o.c[i];
    return *this;
  }
  double eval(const std::vector<double>& u) const {
    double v = c0;
    for (size_t i = 0; i < u.size(); ++i) v += c[i] * u[i];
    return v;
  }
};

inline std::vector<double> solve_dense(std::vector<std::vector<double>> A, std::vector<double> b) {
  const size_t n = b.size();
  for (size_t k = 0; k < n; ++k) {
    size_t p = k;
    for (size_t i = k + 1; i < n; ++i)
      if (std::fabs(A[i][k]) > std::fabs(A[p][k])) p = i;
    if (std::fabs(A[p][k]) < 1e-300) throw std::runtime_error("singular reference frame");
    std::swap(A[k], A[p]);
    std::swap(b[k], b[p]);
    for (size_t i = k + 1; i < n; ++i) {
      const double f = A[i][k] / A[k][k];
      for (size_t j = k; j < n; ++j) A[i][j] -= f * A[k][j];
      b[i] -= f * b[k];
    }
  }
  std::vector<double> x(n);
  for (size_t k = n; k-- > 0;) {
    double v = b[k];
    for (size_t j = k + 1; j < n; ++j) v -= A[k][j] * x[j];
    x[k] = v / A[k][k];
  }
  return x;
}

}  // namespace detail

inline RefResult solve_reference(const RefFrame& f) {
  using detail::Form;
  const int n = f.n;
  // Unknowns: theta of joints 1..n, then base rotations of pinned columns,
  // then the sway.
  int nu = n;
  std::array<int, 10> baseIdx{};
  for (int c = 1; c <= n; ++c) baseIdx[c] = f.pinned[c] ? nu++ : -1;
  const int swayIdx = f.swayFree ? nu++ : -1;

  std::array<Form, 10> ML{}, MR{}, MT{}, MB{};
  ML[1].c0 = f.cantLeftMoment;
  MR[n].c0 = -f.cantRightMoment;
  for (int sp = 2; sp <= n; ++sp) {
    const double L = f.L[sp], k = 2.0 * f.EIb[sp] / L;
    Form& left = MR[sp - 1];
    Form& right = ML[sp];
    for (const RefLoad& ld : f.loads[sp]) {
      const double a = ld.a, b = L - a;
      left.c0 -= ld.P * a * b * b / (L * L);
      right.c0 += ld.P * a * a * b / (L * L);
    }
    left.c[sp - 2] += 2 * k;
    left.c[sp - 1] += k;
    right.c[sp - 1] += 2 * k;
    right.c[sp - 2] += k;
  }
  for (int c = 1; c <= n; ++c) {
    const double Lc = std::sqrt(f.h[c] * f.h[c] + f.dx[c] * f.dx[c]);
    const double k = 2.0 * f.EIc[c] / Lc;
    MT[c].c[c - 1] += 2 * k;
    MB[c].c[c - 1] += k;
    if (baseIdx[c] >= 0) {
      MT[c].c[baseIdx[c]] += k;
      MB[c].c[baseIdx[c]] += 2 * k;
    }
    if (swayIdx >= 0) {  // chord rotation delta/h, clockwise for a sway to the right
      MT[c].c[swayIdx] += -3 * k / f.h[c];
      MB[c].c[swayIdx] += -3 * k / f.h[c];
    }
  }

  std::vector<Form> eqs;
  for (int c = 1; c <= n; ++c) {
    Form e;
    e.add(ML[c]).add(MR[c]).add(MT[c]);
    eqs.push_back(e);
  }
  for (int c = 1; c <= n; ++c)
    if (baseIdx[c] >= 0) eqs.push_back(MB[c]);
  if (swayIdx >= 0) {  // the columns' forces on the cap balance the applied force
    Form e;
    e.c0 = f.F;
    for (int c = 1; c <= n; ++c) {
      e.add(MT[c], 1.0 / f.h[c]);
      e.add(MB[c], 1.0 / f.h[c]);
    }
    eqs.push_back(e);
  }
  std::vector<std::vector<double>> A(nu, std::vector<double>(nu));
  std::vector<double> b(nu);
  for (int i = 0; i < nu; ++i) {
    for (int j = 0; j < nu; ++j) A[i][j] = eqs[i].c[j];
    b[i] = -eqs[i].c0;
  }
  const std::vector<double> u = detail::solve_dense(A, b);

  RefResult r;
  for (int c = 1; c <= n; ++c) {
    r.ML[c] = ML[c].eval(u);
    r.MR[c] = MR[c].eval(u);
    r.MT[c] = MT[c].eval(u);
    r.MB[c] = MB[c].eval(u);
    r.RF[c] = f.Ptop[c];
  }
  r.RF[1] += f.cantLeftLoad;
  r.RF[n] += f.cantRightLoad;
  for (int sp = 2; sp <= n; ++sp) {
    const double L = f.L[sp];
    for (const RefLoad& ld : f.loads[sp]) {
      r.RF[sp - 1] += ld.P * (L - ld.a) / L;
      r.RF[sp] += ld.P * ld.a / L;
    }
    const double se = -(r.MR[sp - 1] + r.ML[sp]) / L;
    r.RF[sp - 1] += se;
    r.RF[sp] -= se;
  }
  for (int c = 1; c <= n; ++c) {
    const double Lc = std::sqrt(f.h[c] * f.h[c] + f.dx[c] * f.dx[c]);
    r.V[c] = (r.MT[c] + r.MB[c] + f.dx[c] * r.RF[c]) / f.h[c];
    r.PC[c] = (f.dx[c] * r.V[c] + f.h[c] * r.RF[c]) / Lc;  // the top force along the column axis
    r.H += r.V[c];
  }
  return r;
}

}  // namespace bent::testing
