#include "column/concrete.hpp"

#include <algorithm>
#include <cmath>

namespace bent::column {

namespace {

// Integrals of the parabola 2x - x^2 (x = strain / e0) times 1, x and x^2:
// G0 = x^2 - x^3/3, G1 = 2x^3/3 - x^4/4, G2 = x^4/2 - x^5/5.
float g0(float x) { return x * x * (1.0f - x / 3.0f); }
float g1(float x) { return x * x * x * (2.0f / 3.0f - x / 4.0f); }
float g2(float x) {
  const float x2 = x * x;
  return x2 * x2 * (0.5f - x / 5.0f);
}

// Force and first moment about the compressed fibre, per unit f''c, of a
// strip whose width is w0 + w1 t at the depth t, over tlo <= t <= thi.  The
// neutral axis lies at the depth c and the stress reaches f''c at the depth
// c - L.  Worked in the depth t (not about the centroid) so that a small
// compressed zone keeps its precision.
struct Sums {
  float F = 0;
  float S = 0;
};

Sums strip(float c, float L, float tlo, float thi, float w0, float w1) {
  Sums out;
  const float tc = std::min(thi, c);  // concrete below the neutral axis is in tension
  if (!(tc > tlo)) return out;
  // Constant stress between tlo and the depth c - L.
  const float tp = c - L;
  if (tp > tlo) {
    const float t1 = tlo, t2 = std::min(tc, tp);
    const float dt = t2 - t1;
    const float d2 = dt * (t2 + t1);                     // t2^2 - t1^2
    const float d3 = dt * (t2 * t2 + t2 * t1 + t1 * t1); // t2^3 - t1^3
    out.F += w0 * dt + w1 * d2 * 0.5f;
    out.S += w0 * d2 * 0.5f + w1 * d3 / 3.0f;
  }
  // Parabola in x = (c - t)/L from the depth tc up to min(c - L, thi) ...
  // that is x from (c - tc)/L to min(1, (c - tlo)/L); the width there is
  // p - q x and the depth c - L x.
  if (L > 0.0f) {
    const float xa = (c - tc) / L;
    const float xb = std::min(1.0f, (c - tlo) / L);
    if (xb > xa) {
      const float p = w0 + w1 * c, q = w1 * L;
      const float dg0 = g0(xb) - g0(xa), dg1 = g1(xb) - g1(xa), dg2 = g2(xb) - g2(xa);
      out.F += L * (p * dg0 - q * dg1);
      out.S += L * (p * c * dg0 - (p * L + q * c) * dg1 + q * L * dg2);
    }
  }
  return out;
}

// Integrals of u^k sqrt(1 - u^2), k = 0 .. 3, at u (|u| <= 1).
struct CircleInts {
  float i0, i1, i2, i3;
};

CircleInts circle_ints(float u) {
  const float w = std::max(0.0f, 1.0f - u * u);
  const float s = std::sqrt(w);
  const float as = angle_of(u, s);
  const float s3 = w * s;
  return {(u * s + as) / 2.0f, -s3 / 3.0f, (as - u * s * (1.0f - 2.0f * u * u)) / 8.0f,
          -s3 / 3.0f + s3 * w / 5.0f};
}

}  // namespace

float concrete_stress(float eps, float fppc, float eps0) {
  if (!(eps > 0.0f)) return 0.0f;
  if (eps >= eps0) return fppc;
  const float x = eps / eps0;
  return fppc * (2.0f * x - x * x);
}

float angle_of(float y, float x) {
  if (y == 0.0f) return 0.0f;
  if (std::fabs(y) <= x) return std::atan(y / x);
  return (y > 0.0f ? 1.5707963f : -1.5707963f) - std::atan(x / y);
}

Resultant concrete_rectangle(float c, float h, float b, float fppc, float k0) {
  const float L = k0 * c;
  // The far face at e0 or beyond: the whole rectangle at f''c.
  if (c - L >= h) return {fppc * b * h, 0.0f};
  const Sums s = strip(c, L, 0.0f, h, b, 0.0f);
  return {fppc * s.F, fppc * (0.5f * h * s.F - s.S)};
}

Resultant concrete_diagonal(float c, float diag, float az, float fppc, float k0) {
  const float L = k0 * c;
  if (c - L >= 2.0f * az) return {fppc * diag * az, 0.0f};
  // Width along the diagonal at the depth t from the compressed corner:
  // diag t/az up to the diagonal, diag (2 az - t)/az beyond it.
  const float w1 = diag / az;
  const Sums near = strip(c, L, 0.0f, az, 0.0f, w1);
  const Sums far = strip(c, L, az, 2.0f * az, 2.0f * diag, -w1);
  const float F = near.F + far.F;
  const float S = near.S + far.S;
  return {fppc * F, fppc * (az * F - S)};
}

Resultant concrete_circle(float c, float r, float fppc, float k0) {
  // The integrals at the two ends of the circle do not depend on the depth.
  static const CircleInts top = circle_ints(1.0f);
  static const CircleInts bottom = circle_ints(-1.0f);
  // Normalised coordinate u = y/r across the circle, compression towards
  // u = 1: neutral axis at un, stress f''c from up = un + l on.
  const float cr = c / r;
  const float un = 1.0f - cr;
  const float l = k0 * cr;
  const float up = un + l;
  if (up <= -1.0f) return {3.141593f * fppc * r * r, 0.0f};
  float F = 0.0f, M = 0.0f;  // per f''c r^2 and f''c r^3
  // The integrals at up (above -1 here) serve both the constant-stress cap
  // and the upper end of the parabolic band.
  const bool capped = up < 1.0f;
  CircleInts atUp{};
  if (capped) {
    atUp = circle_ints(up);
    F += 2.0f * (top.i0 - atUp.i0);
    M += 2.0f * (top.i1 - atUp.i1);
  }
  const float ua = std::max(un, -1.0f), ub = std::min(up, 1.0f);
  if (ub > ua && l > 0.0f) {
    // 2x - x^2 with x = (u - un)/l, as a quadratic in u over l^2.
    const float a2 = -1.0f, a1 = 2.0f * (l + un), a0 = -un * (2.0f * l + un);
    const CircleInts A = ua == -1.0f ? bottom : circle_ints(ua);
    const CircleInts& Bq = capped ? atUp : top;
    const float d0 = Bq.i0 - A.i0, d1 = Bq.i1 - A.i1, d2 = Bq.i2 - A.i2, d3 = Bq.i3 - A.i3;
    const float k = 2.0f / (l * l);
    F += k * (a2 * d2 + a1 * d1 + a0 * d0);
    M += k * (a2 * d3 + a1 * d2 + a0 * d1);
  }
  return {fppc * r * r * F, fppc * r * r * r * M};
}

}  // namespace bent::column
