// Design loads: cap design envelopes, the cap moments and shears table and
// the three design decks.
//
// Where the table's envelopes live in the store (frame analysis results):
//
//   table column        at cap point (s, j)          at column face (c, L)   at face (c, R)
//   D.L.TOT.            fr.deadM.MP[s][j]            fr.deadM.ML[c]          fr.deadM.MR[c]
//   DL T.LT / DL T.RT   fr.deadV.VPL / VPR[s][j]     fr.deadV.VJL[c]         fr.deadV.VJR[c]
//   G1 MAX.+ / MAX.-    fr.G1M.max / min .MP[s][j]   G1M.max/min.ML[c]       G1M.max/min.MR[c]
//   G1 + LT / + RT      fr.G1V.max.VPL / VPR[s][j]   G1V.max.VJL[c]          G1V.max.VJR[c]
//   G1 - LT / - RT      fr.G1V.min.VPL / VPR[s][j]   G1V.min.VJL[c]          G1V.min.VJR[c]
//   G2 MAX.+ / MAX.-    fr.G2.max / min .MP[s][j]    G2.max/min.ML[c]        G2.max/min.MR[c]
//   G3 MAX.+ / MAX.-    fr.G3.max / min .MP[s][j]    G3.max/min.ML[c]        G3.max/min.MR[c]
//   U+ / U-             fr.U.max / min .MP[s][j]     U.max/min.ML[c]         U.max/min.MR[c]
//
// The left face of column c is the right end of span c (the joint's ML and
// the shear just left of it, VJL); the right face is the left end of span
// c + 1 (MR and VJR).
#include "designloads/designloads.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "designloads/deck.hpp"
#include "frame/analysis.hpp"
#include "properties/properties.hpp"

namespace bent {

namespace {

constexpr std::string_view kHeading =
    "('1',52X,'CAP ANALYSIS AND DESIGN DATA'"
    "/'0',55X,'CAP MOMENTS AND SHEARS'"
    "/'0',30X,'MOMENTS(KIP-FEET)',29X,'**',21X,'SHEARS(KIPS)'"
    "/'0','POINT   D.L.TOT.  G1 MAX.+  G1 MAX.-  G2 MAX.+  G2 MAX.-  G3 MAX.+  G3 MAX.-',4X,"
    "'DL T.LT  DL T.RT  G1 + LT  G1 + RT  G1 - LT  G1 - RT')";
constexpr std::string_view kPointRow = "('0','P',I2,3X,7F10.3,2X,6F9.3)";
constexpr std::string_view kLeftRow = "('0','C',I2,'L',2X,7F10.3,2X,F9.3,2(9X,F9.3))";
constexpr std::string_view kRightRow = "('0','C',I2,'R',2X,7F10.3,2X,9X,F9.3,2(9X,F9.3))";

constexpr int kMaxCombos = 25;  // slots of a critical list

// First span that carries cap: span 1 only when there is a left cantilever.
int first_span(const Store& s) { return s.NCAN >= 1 ? 1 : 2; }

bool has_cap(const Store& s) { return !(s.NCOL == 1 && s.NCAN == 0); }

void scale_faces(CapMoments& m, int ncol, float g) {
  for (int c = 1; c <= ncol; ++c) {
    m.ML[c] = m.ML[c] * g;
    m.MR[c] = m.MR[c] * g;
  }
}

void scale_faces(CapShears& v, int ncol, float g) {
  for (int c = 1; c <= ncol; ++c) {
    v.VJL[c] = v.VJL[c] * g;
    v.VJR[c] = v.VJR[c] * g;
  }
}

void scale_points(const Store& s, CapMoments& m, float g) {
  for (int sp = first_span(s); sp <= s.NSP; ++sp) {
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) m.MP[sp][j] = m.MP[sp][j] * g;
  }
}

void scale_points(const Store& s, CapShears& v, float g) {
  for (int sp = first_span(s); sp <= s.NSP; ++sp) {
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      v.VPL[sp][j] = v.VPL[sp][j] * g;
      v.VPR[sp][j] = v.VPR[sp][j] * g;
    }
  }
}

// Load factor design: every envelope but the unfactored group I one times
// gamma, then group III at the cantilever points replaced by gamma times the
// unfactored group I envelope.
void apply_load_factor(Store& s, float gamma) {
  FrameData& fr = s.fr;
  for (CapMoments* m : {&fr.deadM, &fr.G1M.max, &fr.G1M.min, &fr.G2.max, &fr.G2.min, &fr.G3.max, &fr.G3.min}) {
    scale_faces(*m, s.NCOL, gamma);
  }
  for (CapShears* v : {&fr.deadV, &fr.G1V.max, &fr.G1V.min}) scale_faces(*v, s.NCOL, gamma);
  for (CapMoments* m : {&fr.deadM, &fr.G1M.max, &fr.G1M.min, &fr.G2.max, &fr.G2.min, &fr.G3.max, &fr.G3.min}) {
    scale_points(s, *m, gamma);
  }
  for (CapShears* v : {&fr.deadV, &fr.G1V.max, &fr.G1V.min}) scale_points(s, *v, gamma);

  auto cantilever = [&](int sp) {
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      fr.G3.max.MP[sp][j] = gamma * fr.U.max.MP[sp][j];
      fr.G3.min.MP[sp][j] = gamma * fr.U.min.MP[sp][j];
    }
  };
  if (s.NCAN >= 1) cantilever(1);
  if (s.NCAN == 2) cantilever(s.NSP);
}

// The cap moments and shears table.  Returns the final line count and the
// number of point rows.
struct TableResult {
  int lines = 0;
  int points = 0;
};

TableResult print_table(Store& s, Report& rep, float gamma) {
  FrameData& fr = s.fr;
  // At the faces of the columns next to a cantilever group III is taken
  // from the unfactored group I envelope, as at the cantilever points.
  if (s.NCAN >= 1) {
    fr.G3.max.ML[1] = gamma * fr.U.max.ML[1];
    fr.G3.min.ML[1] = gamma * fr.U.min.ML[1];
  }
  if (s.NCAN == 2) {
    fr.G3.max.MR[s.NCOL] = gamma * fr.U.max.MR[s.NCOL];
    fr.G3.min.MR[s.NCOL] = gamma * fr.U.min.MR[s.NCOL];
  }

  TableResult out;
  rep.put(kHeading);
  int lines = 6;
  CapStation* rows = s.stations.row;
  const int n = s.stations.nrows = cap_rows(s, rows);
  for (int k = 0; k < n; ++k) {
    if (lines > 30) {
      rep.put(kHeading);
      lines = 6;
    }
    const CapStation& row = rows[k];
    const int c = row.c, sp = row.sp, j = row.j;
    if (row.kind == CapStation::LeftFace) {
      rep.put(kLeftRow, {c, fr.deadM.ML[c], fr.G1M.max.ML[c], fr.G1M.min.ML[c], fr.G2.max.ML[c], fr.G2.min.ML[c],
                         fr.G3.max.ML[c], fr.G3.min.ML[c], fr.deadV.VJL[c], fr.G1V.max.VJL[c], fr.G1V.min.VJL[c]});
    } else if (row.kind == CapStation::RightFace) {
      rep.put(kRightRow, {c, fr.deadM.MR[c], fr.G1M.max.MR[c], fr.G1M.min.MR[c], fr.G2.max.MR[c], fr.G2.min.MR[c],
                          fr.G3.max.MR[c], fr.G3.min.MR[c], fr.deadV.VJR[c], fr.G1V.max.VJR[c], fr.G1V.min.VJR[c]});
    } else {
      rep.put(kPointRow, {row.number, fr.deadM.MP[sp][j], fr.G1M.max.MP[sp][j], fr.G1M.min.MP[sp][j],
                          fr.G2.max.MP[sp][j], fr.G2.min.MP[sp][j], fr.G3.max.MP[sp][j], fr.G3.min.MP[sp][j],
                          fr.deadV.VPL[sp][j], fr.deadV.VPR[sp][j], fr.G1V.max.VPL[sp][j], fr.G1V.max.VPR[sp][j],
                          fr.G1V.min.VPL[sp][j], fr.G1V.min.VPR[sp][j]});
      ++out.points;
    }
    ++lines;
  }
  out.lines = lines;
  return out;
}

float larger_abs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// Design values of cap point (sp, j); f divides the group II and III moments.
CapPoint point_values(const Store& s, int sp, int j, float f) {
  const FrameData& fr = s.fr;
  CapPoint p;
  p.MPOS = std::max({fr.G1M.max.MP[sp][j], fr.G2.max.MP[sp][j] / f, fr.G3.max.MP[sp][j] / f});
  p.MNEG = std::min({fr.G1M.min.MP[sp][j], fr.G2.min.MP[sp][j] / f, fr.G3.min.MP[sp][j] / f});
  p.UPOS = fr.U.max.MP[sp][j];
  p.UNEG = fr.U.min.MP[sp][j];
  p.VL = larger_abs(fr.G1V.max.VPL[sp][j], fr.G1V.min.VPL[sp][j]);
  p.VR = larger_abs(fr.G1V.max.VPR[sp][j], fr.G1V.min.VPR[sp][j]);
  p.width = s.capp.BPT[sp][j];
  p.depth = s.capp.DPT[sp][j];
  return p;
}

// Design values of the cap at column c, over both faces.
CapPoint column_values(const Store& s, int c, float f) {
  const FrameData& fr = s.fr;
  CapPoint p;
  p.MPOS = std::max({fr.G1M.max.ML[c], fr.G2.max.ML[c] / f, fr.G3.max.ML[c] / f, fr.G1M.max.MR[c],
                     fr.G2.max.MR[c] / f, fr.G3.max.MR[c] / f});
  p.MNEG = std::min({fr.G1M.min.ML[c], fr.G2.min.ML[c] / f, fr.G3.min.ML[c] / f, fr.G1M.min.MR[c],
                     fr.G2.min.MR[c] / f, fr.G3.min.MR[c] / f});
  p.UPOS = std::max(fr.U.max.ML[c], fr.U.max.MR[c]);
  p.UNEG = std::min(fr.U.min.ML[c], fr.U.min.MR[c]);
  p.VL = larger_abs(fr.G1V.max.VJL[c], fr.G1V.min.VJL[c]);
  p.VR = larger_abs(fr.G1V.max.VJR[c], fr.G1V.min.VJR[c]);
  // Span c lies left of the column, span c + 1 right of it; a missing span
  // is stood in for by the one on the other side.
  int left = c, right = c + 1;
  if (c == 1 && s.NCAN == 0) left = 2;
  if (c == s.NSP) right = c;
  const CapTable& cap = s.cap;
  p.depth = ((cap.DE[left] + cap.DH[left]) + (cap.DE[right] + cap.DH[right])) / 2.0f;
  p.width = (cap.BC[left] + cap.BC[right]) / 2.0f;
  return p;
}

void write_cap_deck(Store& s, const TableResult& table, float f) {
  Deck& deck = s.decks.cap;
  deck.clear();
  CapHeader h;
  h.NREC = s.NCOL + table.points;
  h.FY = s.FY;
  h.FS = s.FS;
  h.FPC = s.FPC;
  h.FC = s.FC;
  h.N = s.N;
  h.TOPCL = s.TOPCL;
  h.DINCR = s.DINCR;
  h.MINSSP = s.MINSSP;
  h.MINSZ = s.MINSZ;
  h.MINNO = s.MINNO;
  h.MAINSZ = s.MAINSZ;
  h.MAXTOP = s.MAXTOP;
  h.MAXBOT = s.MAXBOT;
  h.STRSZ = s.STRSZ;
  h.BOTCL = s.BOTCL;
  h.Z = s.Z;
  h.ES = s.ES;
  h.lines = table.lines;
  put_cap_header(deck, h);

  // Where each record stands on the cap is kept for the readers after the
  // cap design (its points follow the deck's order).
  CapStations& kept = s.stations;
  kept.npoints = 0;
  auto put = [&](char letter, int number, int sp, int j, int c, const CapPoint& values) {
    put_cap_point(deck, letter, number, values);
    if (kept.npoints >= kMaxCapPoints) return;
    CapDesignPoint& d = kept.pt[++kept.npoints];
    d = CapDesignPoint{{letter, number >= 10 ? static_cast<char>('0' + number / 10 % 10) : ' ',
                        static_cast<char>('0' + number % 10)},
                       sp, j, c};
  };
  int number = 0;
  for (int sp = 1; sp <= s.NSP; ++sp) {
    if (sp == 1 && s.NCAN == 0) {
      put('C', 1, 0, 0, 1, column_values(s, 1, f));
      continue;
    }
    if (sp != 1) number += s.col.P[sp - 1];
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      ++number;
      put('P', number, sp, j, 0, point_values(s, sp, j, f));
    }
    if (sp <= s.NCOL) put('C', sp, 0, 0, sp, column_values(s, sp, f));
  }
}

// The section reinforcement record of column c, section sec (1 top, 2 bottom).
ColumnReinf section_reinf(const Store& s, int c, int sec) {
  const ColumnTable& col = s.col;
  int mode = s.RMODE != 0 ? s.RMODE : (col.T[c] == 'T' ? 2 : 1);
  int g = sec == 1 ? 1 : 2;  // group of faces 1 and 3
  int h = sec == 1 ? 3 : 4;  // group of faces 2 and 4
  int NDg = col.ND[c][g], NBg = col.NB[c][g], SZg = col.SZ[c][g];
  int NDh = col.ND[c][h], NBh = col.NB[c][h], SZh = col.SZ[c][h];
  const bool investigate = s.COLOPT == 'I';

  ColumnReinf r;
  r.mode = mode;
  r.CLEAR = s.CLEAR;
  if (mode != 2) {
    if (investigate) {
      r.total = NDg + NBg + NBh + NDh;
      r.size = SZg;
    } else {
      r.nbars[1] = NBg + NDg;
      r.sizes[1] = SZg;
      r.nbars[2] = NBh + NDh;
      r.sizes[2] = SZh;
    }
  } else {
    r.nbars[1] = NBg;
    r.sizes[1] = SZg;
    r.nbars[2] = NBh;
    r.sizes[2] = investigate ? SZg : SZh;
    r.nbars[3] = NDg;
    r.sizes[3] = investigate ? SZh : SZg;
    r.nbars[4] = NDh;
    r.sizes[4] = SZh;
    if (NDg == 0) r.sizes[3] = 0;
    if (NDh == 0) r.sizes[4] = 0;
  }
  return r;
}

void write_column_deck(Store& s) {
  s.fr.NCOMBC = std::min(s.fr.NCOMBC, kMaxCombos);
  s.MINP = s.MINP / 100.0f;
  s.MAXP = s.MAXP / 100.0f;
  Deck& deck = s.decks.column;
  deck.clear();
  put_column_count(deck, s.NCOL);
  const ColumnTable& col = s.col;
  for (int c = 1; c <= s.NCOL; ++c) {
    for (int sec = 1; sec <= 2; ++sec) {
      put_column_option(deck, s.COLOPT, col.T[c]);
      ColumnMaterial m;
      m.B = (sec == 1 ? col.BT[c] : col.BB[c]) * 12.0f;
      m.D = (sec == 1 ? col.DT[c] : col.DB[c]) * 12.0f;
      m.FPC = s.FPC;
      m.FY = s.FY;
      m.PHIC = s.OC != 0.0f ? s.OC : (col.T[c] == 'T' ? 0.70f : 0.75f);
      m.PHIF = s.OF;
      m.MINP = s.MINP;
      m.MAXP = s.MAXP;
      m.CLSP = s.CLSP;
      m.FPPC = 0.85f * s.FPC;
      m.EC = s.EC;
      m.ES = s.ES;
      m.STRAIN = s.STRAIN;
      put_column_material(deck, m);
      put_column_reinf(deck, section_reinf(s, c, sec));
      put_column_load(deck, s.fr.NCOMBC);
    }
  }
}

// One load combination of a footing's design list: the slot of a column's
// footing list.
struct LoadItem {
  int slot = 0;
  int column = 0;
};

int slot_at(const FootingList& list, int r) {
  int k = list.pos[r];
  return k >= 1 && k <= kListSlots ? k : 0;
}

void write_footing_deck(Store& s) {
  s.fr.NCOMBF = std::min(s.fr.NCOMBF, kMaxCombos);
  const int nf = std::max(s.fr.NCOMBF, 0);
  Deck& deck = s.decks.footing;
  deck.clear();
  FootingHeader h;
  h.N = s.N;
  h.FPC = s.FPC;
  h.FY = s.FY;
  h.FC = s.FC;
  h.FS = s.FS;
  h.nftg = s.NCOL;
  h.SOILWT = s.SOILWT;
  h.ALLSP = s.ALLSP;
  h.EDGE = s.EDGE;
  h.MINPSP = s.MINPSP;
  h.MAXPSP = s.MAXPSP;
  h.RBCLR = s.RBCLR;
  h.PDEPTH = s.PDEPTH;
  h.PILCAP = s.PILCAP;
  h.PILUPL = s.PILUPL;
  put_footing_header(deck, h);

  const FootingTable& ftg = s.ftg;
  auto score = [&](const LoadItem& it) {
    return it.slot == 0 ? 0 : s.fr.ftgList[it.column].slot[it.slot].score;
  };
  auto put_item = [&](Deck& d, const LoadItem& it) {
    const FootingSlot& slot = s.fr.ftgList[it.column].slot[it.slot];
    if (score(it) > 0) {
      put_footing_load(d, slot.tag, slot, it.column);
    } else {
      // A slot no combination of this problem reached (every examined
      // combination scored below 1) holds nothing of this problem: pass a
      // combination without loads rather than another problem's figures.
      put_footing_load(d, ComboTag{}, FootingSlot{}, it.column);
    }
  };
  auto own_list = [&](int c) {
    std::vector<LoadItem> items;
    for (int r = 1; r <= nf; ++r) items.push_back({slot_at(s.fr.ftgList[c], r), c});
    return items;
  };

  for (int c = 1; c <= s.NCOL; ++c) {
    // The footing design takes a zero column width as the mark of a round column.
    if (s.col.T[c] == 'R') s.col.BB[c] = 0.0f;
    FootingRec f;
    f.FTYPE = ftg.FTYPE[c];
    f.B = ftg.B[c];
    f.D = ftg.D[c];
    f.T = ftg.T[c];
    f.CB = s.col.BB[c];
    f.CD = s.col.DB[c];
    f.SHT = ftg.SHT[c];
    f.NP = ftg.NP[c];
    f.SYM = ftg.SYM[c];
    f.BP = ftg.BP[c];
    f.DP = ftg.DP[c];
    f.DELB = ftg.DELB[c];
    f.DELD = ftg.DELD[c];
    f.DELT = ftg.DELT[c];
    f.RBD = ftg.RBD[c];
    f.RDB = ftg.RDB[c];
    f.nloads = nf;
    f.FSAME = ftg.FSAME[c];
    put_footing(deck, f);
    if (ftg.FSAME[c] != 0) continue;

    // Footings that repeat this one bring their combinations into its list:
    // merge by score, the later footing's item first among equals.
    std::vector<LoadItem> list = own_list(c);
    for (int k = c + 1; k <= s.NCOL; ++k) {
      if (ftg.FSAME[k] != c) continue;
      std::vector<LoadItem> other = own_list(k);
      std::vector<LoadItem> merged;
      size_t a = 0, b = 0;
      while (static_cast<int>(merged.size()) < nf) {
        bool take_current = b >= other.size() || (a < list.size() && score(list[a]) > score(other[b]));
        merged.push_back(take_current ? list[a++] : other[b++]);
      }
      list = merged;
    }
    for (const LoadItem& it : list) put_item(deck, it);
  }

  // A footing designed once for others is checked under each footing's own
  // combinations: they go to a deck of their own.
  Deck& own = s.decks.footingOwn;
  own.clear();
  s.decks.ownLoads = 0;
  bool shared = false;
  for (int c = 1; c <= s.NCOL; ++c) shared = shared || ftg.FSAME[c] != 0;
  if (!shared) return;
  s.decks.ownLoads = nf;
  for (int c = 1; c <= s.NCOL; ++c)
    for (const LoadItem& it : own_list(c)) put_item(own, it);
}

}  // namespace

int cap_rows(const Store& s, CapStation rows[kMaxCapRows]) {
  int n = 0;
  const bool right_cantilever = s.NCAN == 2;
  int number = 0;
  for (int sp = first_span(s); sp <= s.NSP; ++sp) {
    if (sp != 1) {
      const int c = sp - 1;
      rows[n++] = {CapStation::RightFace, 0, 0, 0, c};
      number += s.col.P[c];
    }
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      ++number;
      rows[n++] = {CapStation::Point, number, sp, j, 0};
    }
    if (!(sp == s.NSP && right_cantilever)) rows[n++] = {CapStation::LeftFace, 0, 0, 0, sp};
  }
  return n;
}

bool design_loads(Store& s, Report& rep) {
  // Design stresses from psi to ksi.
  s.FY = s.FY / 1000.0f;
  s.FPC = s.FPC / 1000.0f;
  s.FC = s.FC / 1000.0f;
  s.FS = s.FS / 1000.0f;

  float gamma = 1.0f;  // load factor
  float f = 1.0f;      // overstress divisor of groups II and III
  if (s.METHOD == 'S') f = 1.25f;
  if (s.METHOD == 'L') gamma = 1.3f;
  if (s.METHOD == 'L') apply_load_factor(s, gamma);

  s.decks.capWritten = false;
  s.decks.columnWritten = false;
  s.decks.footingWritten = false;

  // The load factor can carry an envelope that was barely finite past the
  // largest single-precision value.
  if (!cap_envelopes_finite(s)) {
    problem_error::plain(s, rep, "CAP DESIGN VALUES", 0, "ARE NOT FINITE, CHECK THE LOADS");
    return false;
  }

  if (has_cap(s)) {
    TableResult table = print_table(s, rep, gamma);
    if (s.CAPOPT != ' ') {
      write_cap_deck(s, table, f);
      s.decks.capWritten = true;
    }
  }
  if (s.COLOPT == 'D' || s.COLOPT == 'I') {
    write_column_deck(s);
    s.decks.columnWritten = true;
  }
  if (s.FTGOPT == 'D' || s.FTGOPT == 'I') {
    write_footing_deck(s);
    s.decks.footingWritten = true;
  }
  return true;
}

}  // namespace bent
