// Test fixtures for the frame analysis: bents of prismatic members with their
// member properties filled from closed forms (4EI/L stiffnesses, carry-over
// one half, a*b^2/L^2 fixed-end coefficients), and the joint factors of the
// left/right sweeps worked out here.
#pragma once

#include <cmath>
#include <memory>

#include "store/store.hpp"
#include "properties/properties.hpp"
#include "io/report.hpp"
#include <cstdlib>

namespace bent::testing {

// Member properties of the bent from the member-properties stage (whose
// own tests check them against closed forms and independent integrations).
inline void prismatic_properties(Store& s) {
  Report rep;
  if (!member_properties(s, rep)) std::abort();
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
