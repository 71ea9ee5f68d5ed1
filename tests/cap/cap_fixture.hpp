// Cap decks for the cap design tests: a header record with plain design
// data and point records written by the design-load stage's own writers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cap/mechanics.hpp"
#include "designloads/deck.hpp"
#include "io/report.hpp"
#include "store/store.hpp"

namespace bent::testing {

// f'c 4 ksi, fy 60 ksi, fs 24 ksi, fc 1.6 ksi, n 8; #9 main bars, two #6
// minimum bars, #5 stirrups; covers 2 in.; at most 6 bars a layer; depth
// increment 3 in.; minimum stirrup spacing 3 in.; Z 170 kips/in.
inline CapHeader plain_header() {
  CapHeader h;
  h.FY = 60.0f;
  h.FS = 24.0f;
  h.FPC = 4.0f;
  h.FC = 1.6f;
  h.N = 8.0f;
  h.TOPCL = 2.0f;
  h.DINCR = 3.0f;
  h.MINSSP = 3.0f;
  h.MINSZ = 6;
  h.MINNO = 2;
  h.MAINSZ = 9;
  h.MAXTOP = 6;
  h.MAXBOT = 6;
  h.STRSZ = 5;
  h.BOTCL = 2.0f;
  h.Z = 170.0f;
  h.ES = 29000.0f;
  h.lines = 10;
  return h;
}

// A point record: moments in kip-feet (design +, design -, unfactored +,
// unfactored -), shears in kips, width and depth in feet.
inline CapPoint point(float MPOS, float MNEG, float UPOS, float UNEG, float VL = 0.0f, float VR = 0.0f,
                      float width = 4.0f, float depth = 4.0f) {
  CapPoint p;
  p.label[0] = 'P';
  p.label[1] = ' ';
  p.label[2] = '1';
  p.MPOS = MPOS;
  p.MNEG = MNEG;
  p.UPOS = UPOS;
  p.UNEG = UNEG;
  p.VL = VL;
  p.VR = VR;
  p.width = width;
  p.depth = depth;
  return p;
}

// A store whose cap deck holds the header and the points (numbered 1, 2,
// ... as "P" records), as the design-load stage leaves it.
inline std::unique_ptr<Store> cap_store(char method, CapHeader h, const std::vector<CapPoint>& pts) {
  auto s = std::make_unique<Store>();
  s->METHOD = method;
  s->CAPOPT = 'D';
  h.NREC = static_cast<int>(pts.size());
  put_cap_header(s->decks.cap, h);
  for (size_t i = 0; i < pts.size(); ++i) put_cap_point(s->decks.cap, 'P', static_cast<int>(i + 1), pts[i]);
  s->decks.capWritten = true;
  return s;
}

// A tension face as the point design sets it up: bottom face in tension
// (cover 2 in. + #5 stirrup), compression steel Asc at dc from the top.
inline FaceDesign bottom_face(const CapConstants& k, float M, float Asc = 0.0f, float dc = 2.0f) {
  FaceDesign f;
  f.M = M;
  f.Asc = Asc;
  f.dc = dc;
  f.CVT = k.CBOT;
  f.DTS = k.CBOT + k.Dm;
  f.NBMAX = k.MAXBOT;
  return f;
}

}  // namespace bent::testing
