// Cap span properties: stiffness, carry-over, own-weight fixed-end moments,
// unit-load fixed-end moment coefficients, and simple-span (or cantilever)
// own-weight shears and moments at the load points.
//
// Units: feet, kips, kip-feet; EC in ksi (12*EC and 48*EC carry the 144 of
// ksf and the 1/12 of b*d^3/12).  Concrete weighs 0.15 kcf.

#include <cmath>

#include "properties/properties.hpp"

namespace bent {

namespace {

inline float cube(float v) { return v * v * v; }
inline float pow4(float v) {
  float t = v * v;
  return t * t;
}

}  // namespace

void interior_span_properties(Store& s, int sp) {
  const CapTable& cp = s.cap;
  CapProps& pr = s.capp;
  const float L = cp.L[sp], A = cp.A[sp], DE = cp.DE[sp], BC = cp.BC[sp], DH = cp.DH[sp];
  const float EC = s.EC;
  const int nlp = cp.NLP[sp];

  const float w = DE * BC * 0.15f;  // weight per foot of the prismatic section
  const float Ip = BC * cube(DE);   // twelve times the moment of inertia
  pr.CAPIL[sp] = Ip / (12.0f * L);
  const float R = w * L / 2.0f;

  float K, CO, FMWT, RWT;
  if (cp.C[sp] != 'P' && cp.C[sp] != 'L') {
    // Prismatic span: closed forms.
    K = Ip * 48.0f * EC / L;
    CO = 0.5f;
    FMWT = L * R / 6.0f;
    RWT = R;
    float a = 0.0f;
    for (int j = 1; j <= nlp; ++j) {
      a += cp.XB[sp][j];
      const float b = L - a;
      pr.XP[sp][j] = b;
      pr.VDP[sp][j] = R - a * w;
      pr.MDP[sp][j] = a * (R - a * w / 2.0f);
      pr.DPT[sp][j] = DE;
      pr.BPT[sp][j] = BC;
      const float t = a * b / (L * L);
      pr.FMLP[sp][j] = b * t;
      pr.FMRP[sp][j] = a * t;
    }
  } else {
    // Symmetric haunched span: rigid zones A at both ends, haunches LH
    // deepening from DE to DE+DH towards the supports, prismatic middle.
    const bool para = cp.C[sp] == 'P';
    const float c = L / 2.0f;
    const float e = c - A;
    const float LH = cp.LH[sp] == 0.0f ? e : cp.LH[sp];
    const float x0 = e - LH;  // half length of the prismatic middle part
    const float D1 = DE + DH;

    float rho = DH / (DE * LH);
    if (para) rho = rho / LH;
    const float alpha = para ? 0.3333333f : 0.5f;
    const float beta = para ? 0.25f : 0.3333333f;
    const float gamma = para ? 12.0f : 6.0f;

    const float wH = DH * BC * 0.15f;
    const float WH = wH * alpha * LH;  // extra weight of one haunch
    const float WA = wH * A;           // extra weight of one rigid zone
    const float MH = (A + beta * LH) * WH;
    const float MA = A * WA / 2.0f;
    const float q = alpha * w * rho;

    // Flexibility integrals over one haunch, Simpson's rule with 20 intervals
    // (x from mid-span, u from the inner end of the haunch).
    const float h = LH / 20.0f;
    float S1 = (x0 * x0 + c * c) / 2.0f;
    float S2 = (c * c - x0 * x0) / 2.0f;
    float S3 = 0.0f;
    float u = 0.0f, x = x0, r = 1.0f;
    float f1 = 0.0f, f2 = 0.0f, f3 = 0.0f;
    for (int i = 1; i <= 20; ++i) {
      x += h;
      u += h;
      const float g3 = para ? pow4(u) : cube(u);
      if (para)
        r = 1.0f + rho * (u * u);
      else
        r = r + rho * h;
      const float r3 = cube(r);
      f1 = (x * x + c * c) / r3;
      f2 = (c * c - x * x) / r3;
      f3 = g3 / r3;
      S1 += f1;
      S2 += f2;
      S3 += f3;
      if (i % 2 == 1) {
        S1 += f1;
        S2 += f2;
        S3 += f3;
      }
    }
    S1 -= f1 / 2.0f;
    S2 -= f2 / 2.0f;
    S3 -= f3 / 2.0f;

    const float T = cube(x0) / 3.0f;
    const float N2 = c * c * x0 + (h / 1.5f) * S2 - T;
    float F1 = (T + c * c * x0 + (h / 1.5f) * S1) / (L * L / 2.0f);
    float F2 = N2 / (L * L / 2.0f);
    const float Q = (DH * (A * A) / 2.0f + (A + LH * beta) * alpha * LH * DH) / DE;
    const float G = (F1 + F2) * Q;
    F1 = F1 / Ip;
    F2 = F2 / Ip;
    const float Zw = ((G + N2 / 2.0f) - rho * h * S3 / (gamma * 1.5f)) / Ip;
    FMWT = w * Zw / (F1 + F2);
    CO = F2 / F1;
    K = 12.0f * EC / (F1 - F2 * CO);

    const float m = L - A - LH;  // distance from a support to the far haunch's inner end
    float a = 0.0f;
    for (int j = 1; j <= nlp; ++j) {
      a += cp.XB[sp][j];
      const float b = L - a;
      float p = a;
      bool right = false;
      if (a > c) {
        p = b;
        right = true;
      }
      float V = R - p * w;
      float M = p * (R - p * w / 2.0f);
      float depth = DE;
      float t = 0.0f;
      if (p <= A) {
        V = V + WA + WH - wH * p;
        M = M + p * (WA + WH - wH * p / 2.0f);
        depth = D1;
      } else {
        M = M + MA + MH;
        t = (A + LH) - p;
        if (t > 0.0f) {
          const float tk = para ? cube(t) : t * t;
          V = V + q * tk;
          M = M - beta * t * q * tk;
          depth = (rho * tk / t + 1.0f) * DE;
        }
      }
      pr.XP[sp][j] = b;
      if (right) V = -V;

      // End rotations (times I') of the simple span under a unit load at the
      // point, measured from the near support.
      float th1 = F1 * p;
      float th2 = F2 * p;
      if (p > A) {
        float y, z, U, W, E1, E2, h2;
        if (t > 0.0f) {
          h2 = (p - A) / 20.0f;
          y = 0.0f;
          z = L - p;
          U = W = E1 = E2 = 0.0f;
        } else {
          y = p - (A + LH);
          z = m;
          U = y / 2.0f;
          E2 = U * y;
          E1 = E2 * (m - y / 3.0f);
          W = U * m;
          h2 = h;
        }
        float g = 0.0f, k = 0.0f;
        for (int i = 1; i <= 20; ++i) {
          y += h2;
          z += h2;
          float v = z - m;
          if (para) v = v * v;
          const float rr = rho * v + 1.0f;
          g = y / cube(rr);
          k = z * g;
          W += k;
          U += g;
          if (i % 2 == 1) {
            W += k;
            U += g;
          }
        }
        const float C1 = (E1 + h2 * (W - k / 2.0f) / 1.5f) / (L * Ip);
        th1 = th1 - C1;
        th2 = th2 - ((E2 + h2 * (U - g / 2.0f) / 1.5f) / Ip - C1);
      }
      const float phiL = right ? th2 : th1;
      const float phiR = right ? th1 : th2;
      pr.FMLP[sp][j] = K * (phiL - CO * phiR) / (12.0f * EC);
      pr.FMRP[sp][j] = K * (phiR - CO * phiL) / (12.0f * EC);
      pr.VDP[sp][j] = V;
      pr.MDP[sp][j] = M;
      pr.DPT[sp][j] = depth;
      pr.BPT[sp][j] = BC;
    }
    RWT = R + WA + WH;
  }

  pr.K[sp] = K;
  pr.CO[sp] = CO;
  pr.RWT[sp] = RWT;
  pr.FMWT[sp] = FMWT;
  pr.UFEM[sp] = K * (CO + 1.0f) / L;
}

void cantilever_properties(Store& s, int sp, int side) {
  const CapTable& cp = s.cap;
  CapProps& pr = s.capp;
  const float sigma = static_cast<float>(side);
  const float L = cp.L[sp], A = cp.A[sp], DE = cp.DE[sp], BC = cp.BC[sp], BE = cp.BE[sp], DH = cp.DH[sp],
              LH = cp.LH[sp];
  const char type = cp.C[sp];
  const int nlp = cp.NLP[sp];

  // Point positions from the column centre line.
  for (int j = 1; j <= nlp; ++j)
    pr.XP[sp][j] = j == 1 ? cp.XB[sp][1] : pr.XP[sp][j - 1] + sigma * cp.XB[sp][j];

  // Zones from the column outwards: [0,A) full depth DE+DH and width BC,
  // [A,A+LH) taper, [A+LH,L] depth DE and width BE.
  const float D1 = DH + DE;
  const float P1 = D1 * BC;
  const float P2 = DE * BE;
  const float L0 = A + LH;
  const float L1 = L + L0;
  float sb = 0.0f, sd = 0.0f;
  if (LH != 0.0f) {
    sb = (BC - BE) / LH;
    sd = DH / LH;
  }
  const float We = (L - L0) * P2 * 0.15f;

  // Taper weight and the distance of its centroid from the taper's inner end.
  float Wt = 0.0f, ct = 0.0f;
  const float u = LH * 0.15f;
  if (type == 'L') {
    const float P2x = DE * BC + D1 * BE;
    Wt = ((P2x + 2.0f * (P1 + P2)) * u) / 6.0f;
    const float Mt = (3.0f * P2 + P2x + P1) * (LH * LH) * 0.15f / 12.0f;
    ct = Mt / Wt;
  } else if (type == 'P') {
    Wt = ((DH * BE + 3.0f * DH * BC + 6.0f * (DE * BC + P2)) * u) / 12.0f;
    const float Mt = ((2.0f * DH * BE + 3.0f * DH * BC + 10.0f * DE * BC + 20.0f * P2) * (LH * LH) * 0.15f) / 60.0f;
    ct = Mt / Wt;
  }
  const bool tapered = type == 'L' || type == 'P';

  for (int j = 1; j <= nlp; ++j) {
    const float x = pr.XP[sp][j];
    float V, M, width, depth;
    if (x < A || (!tapered && x < L0)) {
      width = BC;
      depth = D1;
      const float t = A - x;
      const float Wz = t * P1 * 0.15f;
      V = Wz + Wt + We;
      M = t * Wz / 2.0f + (t + ct) * Wt + (L1 / 2.0f - x) * We;
    } else if (x >= L0) {
      width = BE;
      depth = DE;
      const float t = L - x;
      V = t * P2 * 0.15f;
      M = t * V / 2.0f;
    } else if (type == 'L') {
      const float v = x - A;
      const float bx = BC - sb * v;
      const float dx = D1 - sd * v;
      const float l = L0 - x;
      width = bx;
      depth = dx;
      V = We + (BE * dx + DE * bx + 2.0f * P2 + 2.0f * dx * bx) * l * 0.15f / 6.0f;
      M = (L1 / 2.0f - x) * We + (3.0f * P2 + DE * bx + BE * dx + dx * bx) * (l * l) * 0.15f / 12.0f;
    } else {
      const float l = L0 - x;
      const float rl = l / LH;
      const float dx = DE + (rl * rl) * DH;
      const float bx = BE + sb * l;
      const float ex = dx - DE;
      width = bx;
      depth = dx;
      V = We + (ex * BE + 3.0f * ex * bx + 6.0f * DE * bx + 6.0f * P2) * l * 0.15f / 12.0f;
      M = (L1 / 2.0f - x) * We + (2.0f * ex * BE + 3.0f * ex * bx + 10.0f * DE * bx + 20.0f * P2) * (l * l) * 0.15f / 60.0f;
    }
    pr.BPT[sp][j] = width;
    pr.DPT[sp][j] = depth;
    pr.MDP[sp][j] = -M;
    pr.VDP[sp][j] = sigma * V;
  }

  const float Wz0 = A * P1 * 0.15f;
  pr.RWT[sp] = Wz0 + Wt + We;
  pr.FMWT[sp] = A * Wz0 / 2.0f + (A + ct) * Wt + L1 * We / 2.0f;
  pr.CAPIL[sp] = 0.0f;
}

void cap_properties(Store& s) {
  const int ncol = s.NCOL;
  // An absent cantilever carries no weight; the cantilever positions never
  // carry cap stiffness for the slenderness restraint.
  s.capp.RWT[1] = s.capp.FMWT[1] = s.capp.CAPIL[1] = 0.0f;
  s.capp.RWT[ncol + 1] = s.capp.FMWT[ncol + 1] = s.capp.CAPIL[ncol + 1] = 0.0f;
  if (s.NCAN != 0) cantilever_properties(s, 1, -1);
  for (int sp = 2; sp <= ncol; ++sp) interior_span_properties(s, sp);
  if (s.NCAN > 1) cantilever_properties(s, ncol + 1, 1);
}

}  // namespace bent
