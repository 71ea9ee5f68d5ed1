// Test fixtures for the frame analysis: bents of prismatic members with their
// member properties filled from closed forms (4EI/L stiffnesses, carry-over
// one half, a*b^2/L^2 fixed-end coefficients), and the joint factors of the
// left/right sweeps worked out here.
#pragma once

#include <cmath>
#include <memory>

#include "input/store.hpp"

namespace bent::testing {

// Member properties of a bent whose cap spans are of constant section ('C'),
// whose cantilevers are uniform (A = LH = DH = 0, BE = BC) and whose columns
// are constant rectangular sections.  Reads NCOL, NCAN, EC, the cap table
// (L, DE, BC, XB, NLP) and the column table (HT, DT, BT, DL, FLEX, SLOPE).
inline void prismatic_properties(Store& s) {
  CapProps& cp = s.capp;
  ColumnProps& q = s.colp;
  const int ncol = s.NCOL;
  const float EC = s.EC;

  for (int sp = 1; sp <= kMaxSpan; ++sp) {
    cp.RWT[sp] = 0.0f;
    cp.FMWT[sp] = 0.0f;
  }
  for (int sp = 2; sp <= ncol; ++sp) {
    const float L = s.cap.L[sp], DE = s.cap.DE[sp], BC = s.cap.BC[sp];
    const float w = DE * BC * 0.15f;
    const float Ip = BC * DE * DE * DE;
    const float R = w * L / 2.0f;
    cp.CAPIL[sp] = Ip / (12.0f * L);
    cp.K[sp] = Ip * 48.0f * EC / L;
    cp.CO[sp] = 0.5f;
    cp.FMWT[sp] = L * R / 6.0f;
    cp.RWT[sp] = R;
    cp.UFEM[sp] = cp.K[sp] * (cp.CO[sp] + 1.0f) / L;
    float a = 0.0f;
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      a = a + s.cap.XB[sp][j];
      const float b = L - a;
      cp.XP[sp][j] = b;
      cp.VDP[sp][j] = R - a * w;
      cp.MDP[sp][j] = a * (R - a * w / 2.0f);
      cp.DPT[sp][j] = DE;
      cp.BPT[sp][j] = BC;
      const float t = a * b / (L * L);
      cp.FMLP[sp][j] = b * t;
      cp.FMRP[sp][j] = a * t;
    }
  }
  auto cantilever = [&](int sp, float side) {
    const float L = s.cap.L[sp], DE = s.cap.DE[sp], BC = s.cap.BC[sp];
    const float P2 = DE * BC;
    const float We = L * P2 * 0.15f;
    cp.RWT[sp] = We;
    cp.FMWT[sp] = L * We / 2.0f;
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      cp.XP[sp][j] = j == 1 ? s.cap.XB[sp][1] : cp.XP[sp][j - 1] + side * s.cap.XB[sp][j];
      const float t = L - cp.XP[sp][j];
      const float Vw = t * P2 * 0.15f;
      cp.VDP[sp][j] = side * Vw;
      cp.MDP[sp][j] = -(t * Vw / 2.0f);
      cp.DPT[sp][j] = DE;
      cp.BPT[sp][j] = BC;
    }
  };
  if (s.NCAN > 0) cantilever(1, -1.0f);
  if (s.NCAN > 1) cantilever(ncol + 1, 1.0f);

  for (int c = 1; c <= ncol; ++c) {
    const float HT = s.col.HT[c], DT = s.col.DT[c], BT = s.col.BT[c];
    const float area = DT * BT;
    const float KB = area * DT * DT * 48.0f * EC / HT;
    q.KB[c] = KB;
    q.KT[c] = KB;
    q.KL[c] = area * BT * BT * 3.0f / (HT * HT * HT);
    q.COTB[c] = 0.5f;
    q.COBT[c] = 0.5f;
    q.FLU[c] = HT - s.col.DL[c];
    const float W = area * q.FLU[c];
    q.SEC[c] = std::sqrt(s.col.SLOPE[c] * s.col.SLOPE[c] + 1.0f);
    q.HV[c] = HT / q.SEC[c];
    q.COS[c] = 1.0f / q.SEC[c];
    q.HX[c] = q.HV[c] * s.col.SLOPE[c];
    q.UFMT[c] = (q.KT[c] + q.COBT[c] * KB) / q.HV[c];
    q.UFMB[c] = (KB + q.COTB[c] * q.KT[c]) / q.HV[c];
    const float sx = q.HX[c] / HT;
    q.FEMT[c] = sx * (HT * HT * area * 0.0125f);
    q.FEMB[c] = -q.FEMT[c];
    q.ARMW[c] = sx * (q.FLU[c] / 2.0f);
    q.WCOL[c] = 0.15f * W;
  }

  q.PDF[1] = 1.0f;
  if (ncol == 1) return;

  float x[kMaxCol + 1];
  x[1] = 0.0f;
  float sum = 0.0f;
  for (int c = 2; c <= ncol; ++c) x[c] = x[c - 1] + s.cap.L[c];
  for (int c = 1; c <= ncol; ++c) sum += x[c];
  const float mean = sum / static_cast<float>(ncol);
  float ss = 0.0f;
  for (int c = 1; c <= ncol; ++c) ss += (x[c] - mean) * (x[c] - mean);
  float kl = 0.0f;
  for (int c = 1; c <= ncol; ++c) {
    q.OTF[c] = (x[c] - mean) / ss;
    kl += q.KL[c];
  }
  for (int c = 1; c <= ncol; ++c) q.PDF[c] = q.KL[c] / kl;

  for (int c = 1; c <= ncol; ++c) {
    const float m = 1.0f - q.COBT[c] * q.COTB[c] * s.col.FLEX[c];
    q.COTBM[c] = q.COTB[c] * (1.0f - s.col.FLEX[c]) / m;
    q.KTM[c] = q.KT[c] * m;
  }
  cp.KMR[1] = 0.0f;
  for (int sp = 2; sp <= ncol; ++sp) {
    const float r = cp.K[sp] / (cp.KMR[sp - 1] + q.KTM[sp - 1] + cp.K[sp]);
    const float m = 1.0f - cp.CO[sp] * cp.CO[sp] * r;
    cp.KMR[sp] = cp.K[sp] * m;
    cp.COMRL[sp] = cp.CO[sp] * (1.0f - r) / m;
  }
  cp.KML[ncol + 1] = 0.0f;
  for (int sp = ncol; sp >= 2; --sp) {
    const float r = cp.K[sp] / (cp.KML[sp + 1] + q.KTM[sp] + cp.K[sp]);
    const float m = 1.0f - cp.CO[sp] * cp.CO[sp] * r;
    cp.KML[sp] = cp.K[sp] * m;
    cp.COMLR[sp] = cp.CO[sp] * (1.0f - r) / m;
  }
  for (int c = 1; c <= ncol; ++c) {
    const float r = q.KT[c] / (cp.KML[c + 1] + cp.KMR[c] + q.KT[c]);
    const float m = 1.0f - q.COBT[c] * q.COTB[c] * r;
    q.COBTM[c] = q.COBT[c] * (1.0f - r) / m;
    const float SL = cp.KMR[c], SR = cp.KML[c + 1], SC = q.KTM[c];
    const float S = SL + SR + SC;
    q.DFL[c] = SL / S;
    q.DFR[c] = SR / S;
    q.DFC[c] = 1.0f - q.DFR[c] - q.DFL[c];
    q.TLR[c] = SR / (SR + SC);
    q.TLC[c] = 1.0f - q.TLR[c];
    q.TRL[c] = SL / (SC + SL);
    q.TRC[c] = 1.0f - q.TRL[c];
    q.TCR[c] = SR / (SR + SL);
    q.TCL[c] = 1.0f - q.TCR[c];
  }
}

// A bent with the given columns and spans: every column DT x BT, every span
// DE x BC, cap ends as given by NCAN.  The caller sets lengths, load points
// and loads, then calls prismatic_properties.
inline std::unique_ptr<Store> make_bent(int ncol, int ncan) {
  auto s = std::make_unique<Store>();
  s->NCOL = ncol;
  s->NCAN = ncan;
  s->NSP = ncan > 0 ? ncol + ncan - 1 : ncol;
  s->NLLC = 1;
  s->EC = 3122.0f;
  s->METHOD = 'L';
  s->BD1 = 1.0f;
  for (int sp = 1; sp <= ncol + 1; ++sp) {
    s->cap.C[sp] = 'C';
    s->cap.L[sp] = 20.0f;
    s->cap.DE[sp] = 3.5f;
    s->cap.BC[sp] = 3.0f;
    s->cap.BE[sp] = 3.0f;
  }
  if (ncan == 0) s->cap.DE[1] = 0.0f;
  if (ncan < 2) s->cap.DE[ncol + 1] = 0.0f;
  for (int c = 1; c <= ncol; ++c) {
    s->col.I[c] = 'C';
    s->col.T[c] = 'T';
    s->col.HT[c] = 18.0f;
    s->col.DT[c] = 3.0f;
    s->col.BT[c] = 3.0f;
    s->col.DB[c] = 3.0f;
    s->col.BB[c] = 3.0f;
    s->col.DL[c] = 1.75f;
  }
  return s;
}

// Recounts NPT from the load points and column-top values.
inline void count_loads(Store& s) {
  int n = 0;
  for (int sp = 1; sp <= s.NSP; ++sp) n += s.cap.NLP[sp];
  for (int c = 1; c <= s.NCOL; ++c) n += s.col.P[c];
  s.NPT = n;
}

}  // namespace bent::testing
