// Footings for the footing tests: stage constants of the two methods and
// a footing built field by field, as the footing deck would give it.
#pragma once

#include <initializer_list>

#include "footing/footing_work.hpp"
#include "footing/soil_pressure.hpp"

namespace bent::testing {

// The footing deck header of the tests: f'c 4 ksi, fy 60 ksi, fc 1.6 ksi, fs
// 24 ksi, n 8; soil 0.11 kcf; allowable soil pressure 5 ksf; 3 in cover;
// piles with an edge distance of 1.25 ft, spacings 2.5 to 5 ft, embedded
// 1 ft, the given capacity and allowable uplift (the smallest pile load
// allowed).
inline FootingHeader test_header(int nftg = 1, float ALLSP = 5.0f, float PILCAP = 0.0f, float PILUPL = 0.0f) {
  FootingHeader h;
  h.type = 1;
  h.N = 8.0f;
  h.FPC = 4.0f;
  h.FY = 60.0f;
  h.FC = 1.6f;
  h.FS = 24.0f;
  h.nftg = nftg;
  h.SOILWT = 0.11f;
  h.ALLSP = ALLSP;
  h.RBCLR = 3.0f;
  h.EDGE = 1.25f;
  h.MINPSP = 2.5f;
  h.MAXPSP = 5.0f;
  h.PDEPTH = 1.0f;
  h.PILCAP = PILCAP;
  h.PILUPL = PILUPL;
  return h;
}

// Stage constants of the two methods for a spread footing.
inline FootingConstants constants(bool loadFactor, bool design, float ALLSP = 5.0f) {
  return footing_constants(test_header(1, ALLSP), loadFactor ? 'L' : 'S', design ? 'D' : 'I');
}

// The same with the pile values.
inline FootingConstants pile_constants(bool loadFactor, bool design, float PILCAP, float PILUPL = 0.0f) {
  return footing_constants(test_header(1, 5.0f, PILCAP, PILUPL), loadFactor ? 'L' : 'S', design ? 'D' : 'I');
}

// A pile cap B x D x T on NP piles at spacings BP, DP under a CB x CD
// column, no soil on it, thickening by 0.25 ft.
inline FootingRec pile_record(int NP, float B, float D, float T, float BP = 0.0f, float DP = 0.0f, float CB = 2.0f,
                              float CD = 2.0f) {
  FootingRec r;
  r.type = 2;
  r.FTYPE = 'P';
  r.B = B;
  r.D = D;
  r.T = T;
  r.CB = CB;
  r.CD = CD;
  r.NP = NP;
  r.BP = BP;
  r.DP = DP;
  r.DELT = 0.25f;
  return r;
}

// A spread footing B x D x T on a CB x CD column, no soil on it, growing by
// 0.5 ft in plan and 0.25 ft in thickness, plan ratios up to 2.
inline FootingRec spread_record(float B, float D, float T, float CB = 2.0f, float CD = 2.0f) {
  FootingRec r;
  r.type = 2;
  r.FTYPE = 'S';
  r.B = B;
  r.D = D;
  r.T = T;
  r.CB = CB;
  r.CD = CD;
  r.DELB = 0.5f;
  r.DELD = 0.5f;
  r.DELT = 0.25f;
  r.RBD = 2.0f;
  r.RDB = 2.0f;
  return r;
}

// One combination: group, service loads (P, MT, VT, ML, VL) and factored loads.
inline FootingCombo combo(char group, std::initializer_list<float> service, std::initializer_list<float> factored = {}) {
  FootingCombo c;
  c.group = group;
  int i = 0;
  for (float x : service) c.service[i++] = x;
  i = 0;
  for (float x : factored) c.factored[i++] = x;
  c.column = 1.0f;
  return c;
}

inline FootingWork footing(const FootingRec& r, const FootingConstants& k, std::initializer_list<FootingCombo> combos) {
  FootingWork f = start_footing(r, 1, k);
  for (const FootingCombo& c : combos) f.combo[++f.ncombo] = c;
  reset_slots(f);
  if (r.FTYPE != 'P') plan_geometry(f, k);
  return f;
}

inline int count_messages(const FootingResult& r, FootingMsgKind kind) {
  int n = 0;
  for (int i = 0; i < r.nmsg; ++i) n += r.msg[i].kind == kind ? 1 : 0;
  return n;
}

}  // namespace bent::testing
