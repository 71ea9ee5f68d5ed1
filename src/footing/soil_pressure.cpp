#include "footing/soil_pressure.hpp"

#include <algorithm>
#include <cmath>

namespace bent {

namespace {

constexpr int kMaxPasses = 20;        // passes of the partial-contact iteration
constexpr float kSettled = 0.001f;    // ksf: change of every corner pressure that ends it

bool finite4(const CornerPressures& p) {
  return std::isfinite(p.P1) && std::isfinite(p.P2) && std::isfinite(p.P3) && std::isfinite(p.P4);
}

}  // namespace

void plan_geometry(FootingWork& f, const FootingConstants& k) {
  f.A = f.B * f.D;
  f.IB = f.A * f.B * f.B / 12.0f;
  f.ID = f.A * f.D * f.D / 12.0f;
  f.B2 = f.B / 2.0f;
  f.D2 = f.D / 2.0f;
  const float t12 = 12.0f * f.T;
  f.T2 = t12 * t12;
  f.TEFF = t12 - k.RBCLR;
  f.d = f.TEFF - 0.375f;
  f.dft = f.d / 12.0f;
  f.BCR = std::min(f.CB + f.dft, f.B);
  f.DCR = std::min(f.CD + f.dft, f.D);
  f.BETAC = std::max(f.BCR, f.DCR) / std::min(f.BCR, f.DCR);
}

CornerPressures corner_pressures(float B, float D, float Ptot, float Mx, float My) {
  CornerPressures p;
  const float A = B * D;
  const float B2 = B / 2.0f, D2 = D / 2.0f;
  // Full contact first: moments of the whole plan about its centre.
  float Ia = A * D * D / 12.0f;  // about the x axis (pressure varying along D)
  float Ib = A * B * B / 12.0f;  // about the y axis (pressure varying along B)
  float Iab = 0.0f;
  float cy1 = D2, cy2 = D2, cx1 = B2, cx2 = B2;
  float Ac = A;
  float Mxc = Mx, Myc = My;  // moments about the centroid of the contact zone
  float prev[4] = {0, 0, 0, 0};
  while (true) {
    const float det = Ia * Ib - Iab * Iab;
    const float kx = (Mxc * Ia - Myc * Iab) / det;
    const float ky = (Myc * Ib - Mxc * Iab) / det;
    const float q0 = Ptot / Ac;
    p.P1 = q0 + kx * cx1 + ky * cy1;
    p.P2 = q0 - kx * cx2 + ky * cy1;
    p.P3 = q0 - kx * cx2 - ky * cy2;
    p.P4 = q0 + kx * cx1 - ky * cy2;
    ++p.passes;
    if (!finite4(p)) {
      p.status = kSoilNoConvergence;
      return p;
    }
    if (p.partial) {
      if (p.passes >= kMaxPasses) {
        p.status = kSoilNoConvergence;
        return p;
      }
      if (std::fabs(p.P1 - prev[0]) <= kSettled && std::fabs(p.P2 - prev[1]) <= kSettled &&
          std::fabs(p.P3 - prev[2]) <= kSettled && std::fabs(p.P4 - prev[3]) <= kSettled) {
        return p;
      }
    } else {
      if (p.P3 >= 0.0f) return p;  // the whole base is in contact
      p.partial = true;
      // A base without net compression cannot lose contact in part: its
      // resultant is nowhere on the footing.
      if (!(Ptot > 0.0f) || Mx / Ptot > B2 || My / Ptot > D2) {
        p.status = kSoilUnstable;
        return p;
      }
    }
    prev[0] = p.P1;
    prev[1] = p.P2;
    prev[2] = p.P3;
    prev[3] = p.P4;

    // Compressed zone, lengths measured from the corner of P1: a rectangle
    // u x v along the edge y = +D/2, a rectangle z x w along the edge
    // x = +B/2 below it and a right triangle (u - z) x w beside that.
    float u, v, w, z;
    if (p.P2 > 0.0f) {
      u = B;
      v = D * p.P2 / (p.P2 - p.P3);
    } else {
      v = 0.0f;
      u = B * p.P1 / (p.P1 - p.P2);
    }
    if (p.P4 > 0.0f) {
      w = D;
      z = B * p.P4 / (p.P4 - p.P3);
    } else {
      z = 0.0f;
      w = D * p.P1 / (p.P1 - p.P4);
    }
    w = w - v;
    const float A1 = u * v, A2 = z * w, A3 = (u - z) * w / 2.0f;
    const float y1 = D2 - v / 2.0f, y2 = -v / 2.0f, y3 = (D2 - v) - w / 3.0f;
    const float x2 = B2 - z / 2.0f, x3 = (B2 - z) - (u - z) / 3.0f;
    Ac = A1 + A2 + A3;
    const float ybar = (A1 * y1 + A2 * y2 + A3 * y3) / Ac;
    const float xbar = (A2 * x2 + A3 * x3) / Ac;
    Ia = (v * v * A1 + w * w * A2) / 12.0f + w * w * A3 / 18.0f + A1 * y1 * y1 + A2 * y2 * y2 + A3 * y3 * y3 -
         Ac * ybar * ybar;
    Ib = (u * u * A1 + z * z * A2) / 12.0f + (u - z) * (u - z) * A3 / 18.0f + A2 * x2 * x2 + A3 * x3 * x3 -
         Ac * xbar * xbar;
    Iab = (A2 * y2 * x2 + A3 * y3 * x3) - A3 * A3 / 18.0f - Ac * ybar * xbar;
    Mxc = Mx - xbar * Ptot;
    Myc = My - ybar * Ptot;
    cy1 = D2 - ybar;
    cy2 = D2 + ybar;
    cx1 = B2 - xbar;
    cx2 = B2 + xbar;
  }
}

int soil_pressure(FootingWork& f, const FootingConstants& k) {
  FootingLoadState& st = f.st;
  // Moments at the footing base.
  const float Mx = std::fabs(st.v[kML] + f.T * st.v[kVL]);
  const float My = std::fabs(st.v[kMT] + f.T * st.v[kVT]);
  const CornerPressures p = corner_pressures(f.B, f.D, st.v[kP] + f.W, Mx, My);
  st.v[kP1] = p.P1;
  st.v[kP2] = p.P2;
  st.v[kP3] = p.P3;
  st.v[kP4] = p.P4;
  if (p.status == kSoilFound) return kSoilFound;
  if (f.DELB + f.DELD > 0.0f && k.design) return kSoilEnlarge;
  note(f, p.status == kSoilUnstable ? FootingMsgKind::Unstable : FootingMsgKind::SoilIterations);
  return p.status;
}

void spread_sections(FootingWork& f) {
  float* v = f.st.v;
  if (v[kP1] == 0.0f) {
    for (int j = kMaxMT; j <= kMaxVL; ++j) v[j] = 0.0f;
    return;
  }
  const float pB = (v[kP4] + v[kP1]) / 2.0f;  // mean pressure on the edge x = +B/2
  const float pD = (v[kP2] + v[kP1]) / 2.0f;  // mean pressure on the edge y = +D/2
  const float pc = (v[kP3] + v[kP1]) / 2.0f;  // pressure at the centre

  // Longitudinal bars: cantilever along B from the column face.
  const float sB = (pB - pc) / f.B2;
  v[kMaxVL] = std::max(0.0f, f.B2 - (f.CB2 + f.dft)) * ((pB + pc + (f.CB2 + f.dft) * sB) / 2.0f - f.WU);
  const float LB = f.B2 - f.CB2;
  v[kMaxML] = (pB / 3.0f + (pc + f.CB2 * sB) / 6.0f - f.WU / 2.0f) * LB * LB;

  // Transverse bars: cantilever along D.
  const float sD = (pD - pc) / f.D2;
  v[kMaxVT] = std::max(0.0f, f.D2 - (f.CD2 + f.dft)) * ((pD + pc + (f.CD2 + f.dft) * sD) / 2.0f - f.WU);
  const float LD = f.D2 - f.CD2;
  v[kMaxMT] = (pD / 3.0f + (pc + f.CD2 * sD) / 6.0f - f.WU / 2.0f) * LD * LD;

  // Punching: the column load less the net pressure inside the critical
  // perimeter, per foot of that perimeter.
  if (f.BCR >= f.B || f.DCR >= f.D) {
    v[kMaxVP] = 0.0f;
  } else {
    v[kMaxVP] = (v[kP] - f.BCR * f.DCR * (pc - f.W / f.A)) / (2.0f * (f.BCR + f.DCR));
  }
}

}  // namespace bent
