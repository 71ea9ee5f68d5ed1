/*
 * Turns the Store of one problem into JSON objects: the input as read, the member properties, the
 * column forces and equilibrium of every logged load case, and the cap envelopes with the design
 * values read back from the cap deck. Every real passes through number, so a non-finite value is
 * written as null. Most objects are built by fields, which keeps keys in the order given. Cap and
 * column tables are indexed from 1, and spans that are absent (cantilevers the bent lacks) are
 * skipped through span_exists. Positions along the cap are derived from the interior span lengths
 * by column_x and point_x.
 */
#include "companion/json_export.hpp"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "designloads/deck.hpp"
#include "designloads/designloads.hpp"
#include "frame/forces_report.hpp"
#include "io/fields.hpp"

namespace bent::data {

json number(float v) {
  // JSON has no form for NaN or infinity, so those values become null rather than an invalid
  // number.
  if (!std::isfinite(v)) return nullptr;
  return v;
}

// Copies exactly width characters, even past a NUL, and then turns each NUL into a blank. For
// example, "AB\0 " with width 4 gives "AB", while "A\0B" gives "A B", because only trailing blanks
// are dropped.
std::string text(const char* chars, int width) {
  std::string t(chars, static_cast<size_t>(width));
  for (char& ch : t)
    if (ch == '\0') ch = ' ';
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

namespace {

// A one-character option field: a blank or a NUL gives the empty string.
std::string one(char c) { return text(&c, 1); }


// Spans 1 and NCOL+1 are the two ends of the cap. This is called only for spans that span_exists
// accepts, so a cantilever role is never named for a bent without one.
const char* span_role(const Store& s, int sp) {
  if (sp == 1) return "left cantilever";
  if (sp == s.NCOL + 1) return "right cantilever";
  return "interior span";
}

}  // namespace

// Entries are appended straight to the ordered map's vector, which keeps the given order and skips
// the key lookup that operator[] does. A name repeated in the list would therefore be stored
// twice. The reserve covers the list plus more keys that callers add afterwards with operator[].
json fields(std::initializer_list<std::pair<const char*, float>> list, size_t more) {
  json o = json::object();
  o.get_ref<json::object_t&>().reserve(list.size() + more);
  for (const auto& [name, v] : list) o.get_ref<json::object_t&>().emplace_back(name, number(v));
  return o;
}

// NCAN counts cantilevers: 1 means the left one only, and 2 means both. With NCOL=3 the spans are
// 1 to 4. Spans 2 and 3 always exist, span 1 exists when NCAN is at least 1, and span 4 only when
// NCAN is 2.
bool span_exists(const Store& s, int sp) {
  if (sp == 1) return s.NCAN >= 1;
  if (sp == s.NCOL + 1) return s.NCAN == 2;
  return sp >= 2 && sp <= s.NCOL;
}

// Column 1 is the origin. Interior span sp ends at column sp, so column c lies at the sum of
// L[2..c]. For example, L[2]=20 and L[3]=25 put column 3 at 45.
float column_x(const Store& s, int c) {
  float x = 0.0f;
  for (int sp = 2; sp <= c; ++sp) x = x + s.cap.L[sp];
  return x;
}

float point_x(const Store& s, int sp, int j) {
  // Interior points lie XP from the right end of their span; cantilever
  // points XP from the column.
  if (sp == 1) return -s.capp.XP[1][j];
  // The right cantilever runs outward from the last column. With columns at 0, 20 and 45 and XP=5,
  // the point lies at 50.
  if (sp == s.NCOL + 1) return column_x(s, s.NCOL) + s.capp.XP[sp][j];
  // Interior span sp ends at column sp. With column 3 at 45 and XP=5, a point of span 3 lies at
  // 40.
  return column_x(s, sp) - s.capp.XP[sp][j];
}

// Keys appear in the order assigned here. Single-character options go through one, so a blank
// option is written as an empty string.
json problem_input(const Store& s) {
  json in;
  json d = fields({{"F'C", s.FPC}, {"FC", s.FC}, {"N", s.N}, {"FY", s.FY}, {"FS", s.FS}, {"EC", s.EC}, {"ES", s.ES},
                   {"STRAIN", s.STRAIN}, {"Z", s.Z}, {"TOPCL", s.TOPCL}, {"MINSSP", s.MINSSP}, {"DINCR", s.DINCR},
                   {"BOTCL", s.BOTCL}});
  d["CAPOPT"] = one(s.CAPOPT);
  d["COLOPT"] = one(s.COLOPT);
  d["FTGOPT"] = one(s.FTGOPT);
  d["METHOD"] = one(s.METHOD);
  d["NCAN"] = s.NCAN;
  d["NCOL"] = s.NCOL;
  d["NLLC"] = s.NLLC;
  // The skew angle stays in its three input parts and is not converted to decimal degrees.
  d["SKEW"] = {{"degrees", s.SKDEG}, {"minutes", s.SKMIN}, {"seconds", s.SKSEC}};
  d["MAINSZ"] = s.MAINSZ;
  d["STRSZ"] = s.STRSZ;
  d["MAXTOP"] = s.MAXTOP;
  d["MAXBOT"] = s.MAXBOT;
  d["MINSZ"] = s.MINSZ;
  d["MINNO"] = s.MINNO;
  in["design_data"] = d;

  json st = fields({{"MINP", s.MINP}, {"MAXP", s.MAXP}, {"CLSP", s.CLSP}, {"CLEAR", s.CLEAR}, {"KLCOEF", s.KLCOEF},
                    {"OC", s.OC}, {"OF", s.OF}, {"CM", s.CM}, {"BD1", s.BD1}, {"BD2", s.BD2},
                    {"IMPACT", s.IMPACT}, {"SOILWT", s.SOILWT}, {"ALLSP", s.ALLSP}, {"MINPSP", s.MINPSP},
                    {"MAXPSP", s.MAXPSP}, {"EDGE", s.EDGE}, {"PDEPTH", s.PDEPTH}, {"RBCLR", s.RBCLR},
                    {"PILCAP", s.PILCAP}, {"PILUPL", s.PILUPL}});
  st["RMODE"] = s.RMODE;
  st["IP"] = one(s.IP);
  in["column_steel_soil_piles"] = st;

  json spans = json::array();
  for (int sp = 1; sp <= s.NSP; ++sp) {
    if (!span_exists(s, sp)) continue;
    const CapTable& t = s.cap;
    json o = fields({{"L", t.L[sp]}, {"A", t.A[sp]}, {"DE", t.DE[sp]}, {"BC", t.BC[sp]}, {"BE", t.BE[sp]},
                     {"DH", t.DH[sp]}, {"LH", t.LH[sp]}});
    o["span"] = sp;
    o["role"] = span_role(s, sp);
    o["C"] = one(t.C[sp]);
    json xb = json::array();
    for (int j = 1; j <= t.NLP[sp]; ++j) xb.push_back(number(t.XB[sp][j]));
    o["XB"] = xb;
    spans.push_back(o);
  }
  in["cap_spans"] = spans;

  json cols = json::array();
  for (int c = 1; c <= s.NCOL; ++c) {
    const ColumnTable& t = s.col;
    json o = fields({{"HT", t.HT[c]}, {"A", t.A[c]}, {"DT", t.DT[c]}, {"BT", t.BT[c]}, {"DB", t.DB[c]},
                     {"BB", t.BB[c]}, {"DL", t.DL[c]}, {"FLEX", t.FLEX[c]}, {"SLOPE", t.SLOPE[c]},
                     {"EP", t.EP[c]}, {"AP", t.AP[c]}});
    o["column"] = c;
    o["P"] = t.P[c];
    o["I"] = one(t.I[c]);
    o["T"] = one(t.T[c]);
    o["S"] = one(t.S[c]);
    json groups = json::array();
    for (int g = 1; g <= kBarGroups; ++g) groups.push_back({{"ND", t.ND[c][g]}, {"NB", t.NB[c][g]}, {"SZ", t.SZ[c][g]}});
    o["bar_groups"] = groups;
    cols.push_back(o);
  }
  in["columns"] = cols;

  json ftgs = json::array();
  // When FTGOPT is blank, no footing data is written and the array stays empty.
  if (s.FTGOPT != ' ') {
    for (int c = 1; c <= s.NCOL; ++c) {
      const FootingTable& t = s.ftg;
      json o = fields({{"B", t.B[c]}, {"D", t.D[c]}, {"T", t.T[c]}, {"DEL.B", t.DELB[c]}, {"DEL.D", t.DELD[c]},
                       {"DEL.T", t.DELT[c]}, {"R.B/D", t.RBD[c]}, {"R.D/B", t.RDB[c]}, {"S.HT.", t.SHT[c]},
                       {"BP", t.BP[c]}, {"DP", t.DP[c]}, {"SET.", t.SET[c]}});
      o["footing"] = c;
      o["FTYPE"] = one(t.FTYPE[c]);
      o["NP"] = t.NP[c];
      o["SYM."] = t.SYM[c];
      o["FSAME"] = t.FSAME[c];
      ftgs.push_back(o);
    }
  }
  in["footings"] = ftgs;

  json w2 = fields({{"AT", s.AT}, {"AL", s.AL}, {"APT", s.APT}, {"APL", s.APL}, {"PT", s.PT}, {"PL", s.PL}});
  w2["cases"] = json::array();
  // Wind cases are numbered 1 to NW2; the group III loop below runs likewise to NW3.
  for (int n = 1; n <= s.NW2; ++n) w2["cases"].push_back(fields({{"FT", s.FT2[n]}, {"FL", s.FL2[n]}}));
  in["group_II_wind"] = w2;
  json w3 = fields({{"LLT", s.LLT}, {"LLL", s.LLL}, {"APTL", s.APTL}, {"APLL", s.APLL}});
  w3["cases"] = json::array();
  for (int n = 1; n <= s.NW3; ++n)
    w3["cases"].push_back(fields({{"FT", s.FT3[n]}, {"FL", s.FL3[n]}, {"FTL", s.FTL[n]}, {"FLL", s.FLL[n]}}));
  in["group_III_wind"] = w3;
  in["miscellaneous_forces"] = fields({{"FT", s.FT}, {"FL", s.FL}, {"APTM", s.APTM}, {"APLM", s.APLM},
                                       {"EXP", s.EXP}, {"SHR", s.SHR}, {"PTS", s.PTS}, {"PLS", s.PLS}});

  json loads;
  loads["NPT"] = s.NPT;
  // Returns row m of PLIST with its NPT entries. Row 0 holds the dead load and rows 1 to NLLC hold
  // the live load cases.
  auto list = [&](int m) {
    json l = json::array();
    for (int k = 1; k <= s.NPT; ++k) l.push_back(number(s.PLIST[m][k]));
    return l;
  };
  loads["dead"] = list(0);
  loads["live"] = json::array();
  for (int m = 1; m <= s.NLLC; ++m)
    loads["live"].push_back({{"id", text(s.LLID[m], 4)}, {"lanes", s.NL[m]}, {"loads", list(m)}});
  in["loads"] = loads;
  return in;
}

// Each span has cap.NLP[sp] points, the same count problem_input uses for XB. Each point carries
// its cap position from point_x beside the tabulated XP.
json member_properties(const Store& s) {
  json out;
  json spans = json::array();
  const CapProps& k = s.capp;
  for (int sp = 1; sp <= s.NSP; ++sp) {
    if (!span_exists(s, sp)) continue;
    json o = fields({{"K", k.K[sp]}, {"CO", k.CO[sp]}, {"FMWT", k.FMWT[sp]}, {"RWT", k.RWT[sp]},
                     {"UFEM", k.UFEM[sp]}, {"CAPIL", k.CAPIL[sp]}, {"KML", k.KML[sp]}, {"KMR", k.KMR[sp]},
                     {"COMLR", k.COMLR[sp]}, {"COMRL", k.COMRL[sp]}});
    o["span"] = sp;
    o["role"] = span_role(s, sp);
    json pts = json::array();
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      json p = fields({{"XP", k.XP[sp][j]}, {"FMLP", k.FMLP[sp][j]}, {"FMRP", k.FMRP[sp][j]},
                       {"VDP", k.VDP[sp][j]}, {"MDP", k.MDP[sp][j]}, {"DPT", k.DPT[sp][j]}, {"BPT", k.BPT[sp][j]}});
      p["point"] = j;
      p["x"] = number(point_x(s, sp, j));
      pts.push_back(p);
    }
    o["points"] = pts;
    spans.push_back(o);
  }
  out["cap_spans"] = spans;

  json cols = json::array();
  const ColumnProps& q = s.colp;
  for (int c = 1; c <= s.NCOL; ++c) {
    json o = fields({{"WCOL", q.WCOL[c]},   {"UFMT", q.UFMT[c]},   {"UFMB", q.UFMB[c]},   {"KT", q.KT[c]},
                     {"KL", q.KL[c]},       {"COBT", q.COBT[c]},   {"COTB", q.COTB[c]},   {"HV", q.HV[c]},
                     {"HX", q.HX[c]},       {"FEMT", q.FEMT[c]},   {"FEMB", q.FEMB[c]},   {"ARMW", q.ARMW[c]},
                     {"FLU", q.FLU[c]},     {"FKBR", q.FKBR[c]},   {"FKUBR", q.FKUBR[c]}, {"FKL", q.FKL[c]},
                     {"PCUBR", q.PCUBR[c]}, {"PCBR", q.PCBR[c]},   {"PCL", q.PCL[c]},     {"SEC", q.SEC[c]},
                     {"COS", q.COS[c]},     {"KB", q.KB[c]},       {"KTM", q.KTM[c]},     {"COTBM", q.COTBM[c]},
                     {"COBTM", q.COBTM[c]}, {"DFC", q.DFC[c]},     {"DFL", q.DFL[c]},     {"DFR", q.DFR[c]},
                     {"TLR", q.TLR[c]},     {"TLC", q.TLC[c]},     {"TRL", q.TRL[c]},     {"TRC", q.TRC[c]},
                     {"TCR", q.TCR[c]},     {"TCL", q.TCL[c]},     {"PDF", q.PDF[c]},     {"OTF", q.OTF[c]},
                     {"RGTB", q.RGTB[c]},   {"EITTB", q.EITTB[c]}, {"PSIT", q.PSIT[c]},   {"PSIB", q.PSIB[c]},
                     {"RGL", q.RGL[c]},     {"EILTB", q.EILTB[c]}});
    o["column"] = c;
    o["x"] = number(column_x(s, c));
    // EMIN holds four values per column, written from indices 1 to 4.
    o["EMIN"] = {number(q.EMIN[c][1]), number(q.EMIN[c][2]), number(q.EMIN[c][3]), number(q.EMIN[c][4])};
    cols.push_back(o);
  }
  out["columns"] = cols;
  return out;
}

// Records are read from index 0 to count-1. The kind's integer value selects its name from kinds,
// and wind and live records get their extra identifying keys.
json load_cases(const Store& s) {
  json cases = json::array();
  const CaseLog& log = s.fr.log;
  static const char* const kinds[] = {"dead", "case", "wind", "live"};
  for (int k = 0; k < log.count; ++k) {
    const CaseRecord& rec = log.cases[k];
    json o;
    o["kind"] = kinds[static_cast<int>(rec.kind)];
    o["name"] = case_name(rec.kind, rec.label, rec.group, rec.n, rec.m);
    if (rec.kind == ForcesBlock::Wind) o["wind"] = {{"group", rec.group}, {"case", rec.n}, {"direction", rec.m}};
    if (rec.kind == ForcesBlock::Live) o["live_load_id"] = text(rec.label, 4);
    json cols = json::array();
    for (int c = 1; c <= s.NCOL; ++c) {
      json r = fields({{"PC", rec.r[PC][c]}, {"MT", rec.r[MT][c]}, {"V", rec.r[V][c]}, {"MB", rec.r[MB][c]},
                       {"RF", rec.r[RF][c]}, {"ML", rec.r[ML][c]}, {"MR", rec.r[MR][c]}, {"MTL", rec.r[MTL][c]},
                       {"VL", rec.r[VL][c]}, {"MBL", rec.r[MBL][c]}, {"MF", rec.r[MF][c]}});
      // Only dead load records carry PB.
      if (rec.kind == ForcesBlock::Dead) r["PB"] = number(rec.r[PB][c]);
      r["column"] = c;
      cols.push_back(r);
    }
    o["columns"] = cols;
    auto triple = [](const AppliedLoads& a) {
      return fields({{"vertical", a.V}, {"transverse", a.H}, {"longitudinal", a.HL}});
    };
    // Each of the four equilibrium quantities is split into its vertical, transverse and
    // longitudinal parts.
    o["equilibrium"] = {{"applied", triple(rec.load)},
                        {"reactions", triple(rec.sum)},
                        {"residual", triple(rec.residual)},
                        {"scale", triple(rec.scale)}};
    cases.push_back(o);
  }
  return cases;
}

// cap_rows fills the table and returns how many rows it used. Each row is either a cap point or
// one face of a column.
json cap_results(const Store& s) {
  const FrameData& fr = s.fr;
  json rows = json::array();
  CapRow table[kMaxCapRows];
  const int n = cap_rows(s, table);
  for (int k = 0; k < n; ++k) {
    const CapRow& row = table[k];
    json o;
    if (row.kind == CapRow::Point) {
      const int sp = row.sp, j = row.j;
      o = fields({{"D.L.TOT.", fr.deadM.MP[sp][j]},
                  {"G1 MAX.+", fr.G1M.max.MP[sp][j]},
                  {"G1 MAX.-", fr.G1M.min.MP[sp][j]},
                  {"G2 MAX.+", fr.G2.max.MP[sp][j]},
                  {"G2 MAX.-", fr.G2.min.MP[sp][j]},
                  {"G3 MAX.+", fr.G3.max.MP[sp][j]},
                  {"G3 MAX.-", fr.G3.min.MP[sp][j]},
                  {"U+", fr.U.max.MP[sp][j]},
                  {"U-", fr.U.min.MP[sp][j]},
                  {"DL T.LT", fr.deadV.VPL[sp][j]},
                  {"DL T.RT", fr.deadV.VPR[sp][j]},
                  {"G1 + LT", fr.G1V.max.VPL[sp][j]},
                  {"G1 + RT", fr.G1V.max.VPR[sp][j]},
                  {"G1 - LT", fr.G1V.min.VPL[sp][j]},
                  {"G1 - RT", fr.G1V.min.VPR[sp][j]}});
      o["label"] = format_record("('P',I2)", {row.number});
      o["span"] = sp;
      o["point"] = j;
      o["x"] = number(point_x(s, sp, j));
    } else {
      const int c = row.c;
      const bool left = row.kind == CapRow::LeftFace;
      const CapMoments* m[] = {&fr.deadM, &fr.G1M.max, &fr.G1M.min, &fr.G2.max, &fr.G2.min,
                               &fr.G3.max, &fr.G3.min, &fr.U.max,   &fr.U.min};
      const char* names[] = {"D.L.TOT.", "G1 MAX.+", "G1 MAX.-", "G2 MAX.+", "G2 MAX.-",
                             "G3 MAX.+", "G3 MAX.-", "U+",       "U-"};
      // The nine moment envelopes use the same names as the point rows. A left face takes ML and a
      // right face takes MR.
      for (int i = 0; i < 9; ++i) o[names[i]] = number(left ? m[i]->ML[c] : m[i]->MR[c]);
      // A face row carries only the three shears of its own side, while a point row carries both
      // sides (six shear keys).
      if (left) {
        o["DL T.LT"] = number(fr.deadV.VJL[c]);
        o["G1 + LT"] = number(fr.G1V.max.VJL[c]);
        o["G1 - LT"] = number(fr.G1V.min.VJL[c]);
      } else {
        o["DL T.RT"] = number(fr.deadV.VJR[c]);
        o["G1 + RT"] = number(fr.G1V.max.VJR[c]);
        o["G1 - RT"] = number(fr.G1V.min.VJR[c]);
      }
      // Under the format ('C',I2,A1), column 2's left face gives C, then the number
      // right-justified in two places, then L.
      o["label"] = format_record("('C',I2,A1)", {c, left ? "L" : "R"});
      o["column"] = c;
      o["face"] = left ? "left" : "right";
      o["x"] = number(column_x(s, c));
    }
    rows.push_back(o);
  }
  json out;
  out["envelopes"] = rows;

  // The design values the cap design received, one per point and column.
  json design = json::array();
  // Design values are read only when the cap deck was written. Record 1 is the header, and its
  // NREC points lie in records 2 to NREC+1. A header that cannot be read leaves the array empty.
  // The first point that fails to read ends the loop, and the points already read are kept.
  if (s.decks.capWritten) {
    CapHeader h;
    if (read_cap_header(s.decks.cap, 1, h)) {
      for (int r = 2; r <= h.NREC + 1; ++r) {
        CapPoint p;
        if (!read_cap_point(s.decks.cap, r, p)) break;
        json o = fields({{"M+", p.MPOS}, {"M-", p.MNEG}, {"U+", p.UPOS}, {"U-", p.UNEG}, {"VL", p.VL},
                         {"VR", p.VR}, {"width", p.width}, {"depth", p.depth}});
        o["label"] = text(p.label, 3);
        design.push_back(o);
      }
    }
  }
  out["design_values"] = design;
  return out;
}

}  // namespace bent::data
