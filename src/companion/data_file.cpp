/*
 * Writes a problem's input and results into the JSON data file through a JsonWriter. write_number,
 * write_input, write_messages and write_results are the entry points; the helpers in the unnamed
 * namespace each write one block of results from the store (member properties, load cases, cap
 * envelopes, cap, column and footing designs, design ratios) using the report's own column names
 * as keys. Each helper closes every object and array it opens, so the writer stays balanced
 * between calls. write_results chooses the blocks from how far the problem's stages reached.
 */
#include "companion/data_file.hpp"

#include <algorithm>
#include <cmath>
#include <charconv>

namespace bent::data {

namespace {

// A one-character option or flag as text ("" when blank).
void flag(JsonWriter& w, std::string_view k, char c) {
  w.key(k);
  // Blank and NUL both stand for an option left empty, so neither reaches the file as a control or
  // space character.
  if (c == ' ' || c == '\0')
    w.value("");
  else
    w.value(std::string_view(&c, 1));
}

// Span 1 is the left cantilever and span NCOL + 1 the right one; every other span lies between two
// columns.
const char* span_role(const Store& s, int sp) {
  if (sp == 1) return "left_cantilever";
  if (sp == s.NCOL + 1) return "right_cantilever";
  return "interior";
}

// The left cantilever exists when NCAN is at least 1, the right one only when NCAN is 2; spans 2
// .. NCOL always exist. With NCOL = 3, NCAN = 1, spans 1, 2 and 3 exist and span 4 does not.
bool span_exists(const Store& s, int sp) {
  if (sp == 1) return s.NCAN >= 1;
  if (sp == s.NCOL + 1) return s.NCAN == 2;
  return sp >= 2 && sp <= s.NCOL;
}

// The parts of a combination as the report's columns show them.
void combination(JsonWriter& w, char group, const char* LLID, int windCase, int windDirection, char R, char ES,
                 char CF, char SF) {
  flag(w, "GR", group);
  w.text_field("LLID", std::string_view(LLID, 4));
  w.field("wind_case", windCase);
  w.field("wind_direction", windDirection);
  // R, CF and SF become booleans, true only for the letters 'R', 'C' and 'S'; any other character,
  // blank included, gives false.
  w.field("R", R == 'R');
  flag(w, "ES", ES);
  w.field("CF", CF == 'C');
  w.field("SF", SF == 'S');
}

void member(JsonWriter& w, const MemberData& m) {
  w.begin_object();
  // Each item goes out as a number or as text, as its isNumber says, in the order the member data
  // holds them.
  for (const MemberData::Item& it : m.items()) {
    w.key(it.key);
    if (it.isNumber)
      w.value(it.number);
    else
      w.value(it.text);
  }
  w.end_object();
}

void member_properties(JsonWriter& w, const Store& s) {
  const CapProps& k = s.capp;
  w.key("member_properties").begin_object();
  w.key("cap_spans").begin_array();
  // Absent cantilever spans are skipped, so the array holds only real spans, each with its span
  // number.
  for (int sp = 1; sp <= s.NSP; ++sp) {
    if (!span_exists(s, sp)) continue;
    w.begin_object();
    w.field("span", sp);
    w.field("K", k.K[sp]);
    w.field("CO", k.CO[sp]);
    w.field("FMWT", k.FMWT[sp]);
    w.field("RWT", k.RWT[sp]);
    w.field("UFEM", k.UFEM[sp]);
    w.field("CAPIL", k.CAPIL[sp]);
    w.field("KML", k.KML[sp]);
    w.field("KMR", k.KMR[sp]);
    w.field("COMLR", k.COMLR[sp]);
    w.field("COMRL", k.COMRL[sp]);
    w.key("points").begin_array();
    // Points run 1 .. NLP of the span, the count taken from the input cap table.
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      w.begin_object();
      w.field("point", j);
      w.field("x", k.X[sp][j]);
      w.field("XP", k.XP[sp][j]);
      w.field("FMLP", k.FMLP[sp][j]);
      w.field("FMRP", k.FMRP[sp][j]);
      w.field("VDP", k.VDP[sp][j]);
      w.field("MDP", k.MDP[sp][j]);
      w.field("DPT", k.DPT[sp][j]);
      w.field("BPT", k.BPT[sp][j]);
      w.end_object();
    }
    w.end_array();
    w.end_object();
  }
  w.end_array();

  const ColumnProps& q = s.colp;
  w.key("columns").begin_array();
  for (int c = 1; c <= s.NCOL; ++c) {
    w.begin_object();
    w.field("column", c);
    w.field("x", q.X[c]);
    // The names in this table are the keys written, in table order; RGTB and RGL are written
    // divided by twelve.
    const std::pair<const char*, float> values[] = {
        {"WCOL", q.WCOL[c]},   {"UFMT", q.UFMT[c]},   {"UFMB", q.UFMB[c]},   {"KT", q.KT[c]},
        {"KL", q.KL[c]},       {"COBT", q.COBT[c]},   {"COTB", q.COTB[c]},   {"HV", q.HV[c]},
        {"HX", q.HX[c]},       {"FEMT", q.FEMT[c]},   {"FEMB", q.FEMB[c]},   {"ARMW", q.ARMW[c]},
        {"FLU", q.FLU[c]},     {"FKBR", q.FKBR[c]},   {"FKUBR", q.FKUBR[c]}, {"FKL", q.FKL[c]},
        {"PCUBR", q.PCUBR[c]}, {"PCBR", q.PCBR[c]},   {"PCL", q.PCL[c]},     {"SEC", q.SEC[c]},
        {"COS", q.COS[c]},     {"KB", q.KB[c]},       {"KTM", q.KTM[c]},     {"COTBM", q.COTBM[c]},
        {"COBTM", q.COBTM[c]}, {"DFC", q.DFC[c]},     {"DFL", q.DFL[c]},     {"DFR", q.DFR[c]},
        {"TLR", q.TLR[c]},     {"TLC", q.TLC[c]},     {"TRL", q.TRL[c]},     {"TRC", q.TRC[c]},
        {"TCR", q.TCR[c]},     {"TCL", q.TCL[c]},     {"PDF", q.PDF[c]},     {"OTF", q.OTF[c]},
        {"RGTB", q.RGTB[c] / 12.0f}, {"EITTB", q.EITTB[c]}, {"PSIT", q.PSIT[c]}, {"PSIB", q.PSIB[c]},
        {"RGL", q.RGL[c] / 12.0f},   {"EILTB", q.EILTB[c]}};
    for (const auto& [name, v] : values) w.field(name, v);
    w.key("EMIN").begin_array();
    // EMIN holds four values per column, indices 1 .. 4, written as a plain array.
    for (int i = 1; i <= 4; ++i) w.value(q.EMIN[c][i]);
    w.end_array();
    w.end_object();
  }
  w.end_array();
  w.end_object();
}

void load_cases(JsonWriter& w, const Store& s) {
  // Indexed by the case's kind, so this order must match the order of that enumeration.
  static const char* const kinds[] = {"dead", "case", "wind", "live"};
  const CaseLog& log = s.fr.log;
  w.key("load_cases").begin_array();
  for (int k = 0; k < log.count; ++k) {
    const CaseRecord& rec = log.cases[k];
    w.begin_object();
    w.field("kind", kinds[static_cast<int>(rec.kind)]);
    w.field("name", rec.name);
    w.key("columns").begin_array();
    // Each pair maps a key to the row of the case record that holds it; PB is added after the
    // loop, and only for the dead case.
    static const std::pair<const char*, Row> rows[] = {{"PC", PC}, {"MT", MT},   {"V", V},   {"MB", MB},
                                                       {"RF", RF}, {"ML", ML},   {"MR", MR}, {"MTL", MTL},
                                                       {"VL", VL}, {"MBL", MBL}, {"MF", MF}};
    for (int c = 1; c <= s.NCOL; ++c) {
      w.begin_object();
      w.field("column", c);
      for (const auto& [name, row] : rows) w.field(name, rec.r[row][c]);
      if (rec.kind == ForcesBlock::Dead) w.field("PB", rec.r[PB][c]);
      w.end_object();
    }
    w.end_array();
    auto triple = [&](const char* name, const AppliedLoads& a) {
      w.key(name).begin_object();
      w.field("vertical", a.V);
      w.field("transverse", a.H);
      w.field("longitudinal", a.HL);
      w.end_object();
    };
    // The reactions are the sums of the columns' RF, V and VL above: only
    // the loads the case applied and the outcome of the check are new.
    w.key("equilibrium").begin_object();
    triple("applied", rec.load);
    // True only when none of the three directions is flagged unexplained.
    w.field("rounding_explains", !(rec.unexplained.V || rec.unexplained.H || rec.unexplained.HL));
    w.end_object();
    w.end_object();
  }
  w.end_array();
}

float station_x(const Store& s, const CapStation& r) {
  // Cap points take their x from the cap properties of their span and point; faces take their
  // column's x.
  return r.kind == CapStation::Point ? s.capp.X[r.sp][r.j] : s.colp.X[r.c];
}

void cap_envelopes(JsonWriter& w, const Store& s) {
  const FrameData& fr = s.fr;
  w.key("cap").begin_object();
  w.key("envelopes").begin_array();
  for (int k = 0; k < s.stations.nrows; ++k) {
    const CapStation& row = s.stations.row[k];
    const int sp = row.sp, j = row.j, c = row.c;
    w.begin_object();
    // The label is 'P' or 'C', a tens digit only from 10 up, the units digit, and for a face an L
    // or R. Point 7 gives "P 7" (three characters); column 12's left face gives "C12L" (four).
    char label[4] = {row.kind == CapStation::Point ? 'P' : 'C', ' ', ' ', ' '};
    const int n = row.kind == CapStation::Point ? row.number : c;
    if (n >= 10) label[1] = static_cast<char>('0' + n / 10 % 10);
    label[2] = static_cast<char>('0' + n % 10);
    if (row.kind == CapStation::LeftFace) label[3] = 'L';
    if (row.kind == CapStation::RightFace) label[3] = 'R';
    w.key("label").value(std::string_view(label, row.kind == CapStation::Point ? 3 : 4));
    w.field("x", station_x(s, row));
    // The nine envelopes and the nine names below pair by index; adding one means adding to both
    // arrays in the same place.
    const CapMoments* m[] = {&fr.deadM, &fr.G1M.max, &fr.G1M.min, &fr.G2.max, &fr.G2.min,
                             &fr.G3.max, &fr.G3.min, &fr.U.max,   &fr.U.min};
    static const char* const names[] = {"DL_TOT", "G1_POS", "G1_NEG", "G2_POS", "G2_NEG",
                                        "G3_POS", "G3_NEG", "U_POS",  "U_NEG"};
    for (int i = 0; i < 9; ++i) {
      // A cap point reads its span-and-point entry; a face reads the column entry of the left-face
      // or right-face array.
      const float v = row.kind == CapStation::Point       ? m[i]->MP[sp][j]
                      : row.kind == CapStation::LeftFace ? m[i]->ML[c]
                                                          : m[i]->MR[c];
      w.field(names[i], v);
    }
    const CapShears* v[] = {&fr.deadV, &fr.G1V.max, &fr.G1V.min};
    static const char* const left[] = {"DL_LT", "G1_POS_LT", "G1_NEG_LT"};
    static const char* const right[] = {"DL_RT", "G1_POS_RT", "G1_NEG_RT"};
    for (int i = 0; i < 3; ++i) {
      // A cap point has a shear on each side; a left face writes only the left-side keys and a
      // right face only the right-side ones.
      if (row.kind == CapStation::Point) {
        w.field(left[i], v[i]->VPL[sp][j]);
        w.field(right[i], v[i]->VPR[sp][j]);
      } else if (row.kind == CapStation::LeftFace) {
        w.field(left[i], v[i]->VJL[c]);
      } else {
        w.field(right[i], v[i]->VJR[c]);
      }
    }
    w.end_object();
  }
  w.end_array();
  w.end_object();
}

const char* cap_failure_text(CapFailure f) {
  switch (f) {
    // No failure gives the empty text; callers write a reason only for undesigned points.
    case CapFailure::None: return "";
    case CapFailure::Section: return "no section of this size carries the moment";
    case CapFailure::NeutralAxis: return "neutral axis iteration did not settle";
    case CapFailure::BarCount: return "bar count did not settle";
    case CapFailure::DepthLimit: return "still too shallow after the largest number of depth increments";
    case CapFailure::NoIncrement: return "needs a greater depth but the depth increment is zero";
    case CapFailure::NotFinite: return "a result was not finite";
  }
  return "";
}

void cap_design(JsonWriter& w, const Store& s) {
  const CapData& cd = s.capd;
  w.key("cap_design").begin_object();
  w.key("points").begin_array();
  for (int i = 1; i <= cd.npoints; ++i) {
    const CapPointResult& p = cd.pt[i];
    w.begin_object();
    w.key("label").value(std::string_view(p.label, 3));
    // Only the first npoints design points have a station, so later points are written without x.
    if (i <= s.stations.npoints) {
      const CapDesignPoint& at = s.stations.pt[i];
      // A point placed at a column (at.c > 0) takes the column's x; any other takes the cap
      // point's x.
      w.field("x", at.c > 0 ? s.colp.X[at.c] : s.capp.X[at.sp][at.j]);
    }
    w.field("MPOS", p.M1);
    w.field("MNEG", p.M2);
    w.field("UPOS", p.M3);
    w.field("UNEG", p.M4);
    w.field("VL", p.V1);
    w.field("VR", p.V2);
    w.field("width", p.width);
    w.field("depth", p.depth);
    w.field("designed", p.designed);
    // An undesigned point ends after its reason: bars, stirrups and depth are written only for a
    // designed point.
    if (!p.designed) {
      w.field("reason", cap_failure_text(p.failure));
      w.end_object();
      continue;
    }
    w.field("SIZE", p.barSize);
    const char* faces[] = {"top", "bottom"};
    for (int f = 0; f < 2; ++f) {
      w.key(faces[f]).begin_object();
      w.field("AS", p.As[f]);
      w.field("NO", p.NBR[f]);
      w.end_object();
    }
    w.field("stirrup_SIZE", p.stirrupSize);
    const char* sides[] = {"left_stirrups", "right_stirrups"};
    for (int k = 0; k < 2; ++k) {
      w.key(sides[k]).begin_object();
      w.field("MSP", p.stirrups[k].maxSpacing);
      // AVIN is scaled by twelve before it is written as AV.
      w.field("AV", 12.0f * p.stirrups[k].AVIN);
      w.field("SPAC", p.stirrups[k].spacing);
      w.field("doubled", p.stirrups[k].mark == 'D');
      w.end_object();
    }
    w.field("D", p.h / 12.0f);
    w.field("depth_increments", p.increments);
    flag(w, "depth_flag", p.flagChar);
    // The stress keys depend on the design method: FC (divided by a thousand) only for 'S'; PS,
    // FSFF and FSFZ only for 'L', and under strict rules the bars added to each face.
    if (cd.method == 'S') w.field("FC", p.fc / 1000.0f);
    if (cd.method == 'L') {
      w.field("PS", p.PS);
      w.field("FSFF", p.FSFF);
      w.field("FSFZ", p.FSFZ);
      if (s.strict) {
        w.field("bars_added_top", p.added[0]);
        w.field("bars_added_bottom", p.added[1]);
      }
    }
    w.end_object();
  }
  w.end_array();
  w.end_object();
}

const char* column_status(ColumnStatus st) {
  switch (st) {
    case ColumnStatus::NotRun: return "not_reached";
    case ColumnStatus::Done: return "designed";
    case ColumnStatus::InputError: return "input_error";
    case ColumnStatus::Unstable: return "unstable";
  }
  return "";
}

void column_design(JsonWriter& w, const Store& s) {
  const ColumnData& cd = s.columns;
  w.key("column_design").begin_object();
  w.key("sections").begin_array();
  // Each column has two sections, e = 1 the top and e = 2 the bottom; a section the stage never
  // reached is left out.
  for (int c = 1; c <= cd.ncol; ++c)
    for (int e = 1; e <= 2; ++e) {
      const ColumnSectionData& d = cd.sec[c][e];
      if (d.status == ColumnStatus::NotRun) continue;
      w.begin_object();
      w.field("column", c);
      w.field("section", e == 1 ? "top" : "bottom");
      w.field("status", column_status(d.status));
      // A reason is written only when one is set, which can happen even on a designed section.
      if (d.reason != ColumnReason::None) w.field("reason", column_reason_text(d.reason));
      // Faces, steel and bar coordinates are written only for a section that finished; its load
      // rows follow in every case, so a failed section still shows the loads it met.
      if (d.status == ColumnStatus::Done) {
        w.field("R", d.mode);
        w.field("PHIC", d.PHIC);
        w.key("faces").begin_array();
        for (int f = 1; f <= 4; ++f) {
          w.begin_object();
          w.field("NO", d.faceBars[f]);
          w.field("SIZE", d.faceSize[f]);
          w.end_object();
        }
        w.end_array();
        w.field("AS", d.AS);
        w.field("PS", d.PS);
        w.field("phiP0", d.phiP0);
        w.field("PMAX", d.PMAX);
        w.key("bars").begin_array();
        for (int b = 0; b < d.nbar; ++b) {
          w.begin_object();
          w.field("A", d.bar[b].A);
          w.field("x", d.bar[b].x);
          w.field("y", d.bar[b].y);
          w.end_object();
        }
        w.end_array();
      }
      w.key("loads").begin_array();
      for (int r = 1; r <= d.nrows; ++r) {
        const ColumnLoadRow& row = d.row[r];
        const ComboTag& t = row.tag;
        w.begin_object();
        // The column's wind code packs case and direction as two decimal digits: 23 is case 2,
        // direction 3.
        combination(w, t.group, t.LLID, t.wind / 10, t.wind % 10, t.R, t.ES, t.CF, t.SF);
        w.field("PF", row.PF);
        w.field("MTF", row.MTF);
        w.field("MLF", row.MLF);
        w.field("PM", row.P);
        w.field("MTM", row.MT);
        w.field("MLM", row.ML);
        // The capacities and the ratio are scaled by the row's allowable overstress factor, as
        // they are when the governing row is kept.
        w.field("PU", row.AOS * row.Pu);
        w.field("MTU", row.AOS * row.MTu);
        w.field("MLU", row.AOS * row.MLu);
        w.field("PUPM", row.AOS * row.ratio);
        w.field("AOS", row.AOS);
        // Rows number from 1, so a govRow of 0 marks no row as governing.
        if (d.status == ColumnStatus::Done && r == d.govRow) w.field("governing", true);
        w.end_object();
      }
      w.end_array();
      w.end_object();
    }
  w.end_array();
  w.end_object();
}

const char* footing_status(FootingStatus st) {
  switch (st) {
    case FootingStatus::NotReached: return "not_reached";
    case FootingStatus::Designed: return "designed";
    case FootingStatus::SameAs: return "same_as";
    case FootingStatus::Failed: return "failed";
    case FootingStatus::OutOfOrder: return "out_of_order";
  }
  return "";
}

void bar_row(JsonWriter& w, const char* name, const FootingBarRow& b) {
  w.key(name).begin_object();
  w.field("AS", b.AS);
  w.field("NO", b.count);
  w.field("SIZE", b.size);
  w.field("SPAC", b.spacing);
  w.text_field("PLACEMENT", std::string_view(b.label, 4));
  w.field("MT", b.MT);
  w.field("VB", b.VB);
  w.field("VP", b.VP);
  w.field("DS", b.DS);
  w.field("FC", b.FC);
  w.field("fits", b.fits);
  w.field("no_flexural_steel", b.noSteel);
  w.end_object();
}

void footing_design(JsonWriter& w, const Store& s) {
  static const char* const slots[kFootingSlots + 1] = {"",       "MAX_P1", "MAX_MT", "MAX_VT",
                                                       "MAX_VP", "MAX_ML", "MAX_VL", "MAX_P3"};
  const FootingData& fd = s.footing;
  w.key("footing_design").begin_object();
  w.key("footings").begin_array();
  // The count is also held to kMaxCol, the size of the footing table.
  for (int c = 1; c <= fd.nftg && c <= kMaxCol; ++c) {
    const FootingResult& r = fd.ftg[c];
    w.begin_object();
    w.field("footing", c);
    // A footing the stage designed but whose design does not hold (bars
    // that do not fit, a layer without bars) stands as failed.
    const bool holds = !s.msgs.failed(MessageMember::Footing, c);
    // A stage message marked as a failure for this footing turns a Designed status into "failed";
    // every other status is written as it stands.
    w.field("status", r.status == FootingStatus::Designed && !holds ? "failed" : footing_status(r.status));
    if (r.status == FootingStatus::SameAs) w.field("same_as", r.FSAME);
    w.field("B", r.B);
    w.field("D", r.D);
    w.field("T", r.T);
    w.field("P1PA", r.P1PA);
    if (r.band.banded) {
      w.key("band").begin_object();
      w.field("layer", r.band.top ? "top" : "bottom");
      w.field("beta", r.band.beta);
      w.field("width", r.band.bandWidth);
      w.field("in_band", r.band.inBand);
      w.field("per_side", r.band.perSide);
      w.field("band_SPAC", r.band.bandSpacing);
      w.field("side_SPAC", r.band.sideSpacing);
      w.end_object();
    }
    if (r.slotsFilled) {
      w.key("design_loads").begin_array();
      for (int k = 1; k <= kFootingSlots; ++k) {
        const FootingCriticalSlot& sl = r.slot[k];
        const float* v = sl.state.v;
        const FootingCombo& t = sl.tag;
        // The printed MTF and VBF are the longitudinal section's values in
        // the MAX.ML and MAX.VL slots, the transverse one's elsewhere.
        const bool longitudinal = k == 5 || k == 6;
        // The footing's wind code is a decimal, case before the point and direction after: 2.3
        // gives n = 2 and m = int(0.3 * 10 + 0.5) = 3. Adding 0.05 keeps a value held as 2.9999
        // from truncating to 2.
        const int n = static_cast<int>(t.wind + 0.05f);
        const int m = static_cast<int>((t.wind - static_cast<float>(n)) * 10.0f + 0.5f);
        w.begin_object();
        w.field("LOAD", slots[k]);
        w.field("F", static_cast<int>(t.column));
        combination(w, t.group, t.LLID, n, m, t.R, t.ES, t.CF, t.SF);
        const std::pair<const char*, float> values[] = {
            {"P", v[kP]},     {"MT", v[kMT]}, {"VT", v[kVT]}, {"ML", v[kML]}, {"VL", v[kVL]},
            {"P4", v[kP4]},   {"P3", v[kP3]}, {"P2", v[kP2]}, {"P1", v[kP1]},
            {"MTF", longitudinal ? v[kMaxML] : v[kMaxMT]}, {"VBF", longitudinal ? v[kMaxVL] : v[kMaxVT]},
            {"VPF", v[kMaxVP]}, {"GF", v[kGF]}};
        for (const auto& [name, x] : values) w.field(name, x);
        w.end_object();
      }
      w.end_array();
    }
    if (r.barsFilled) {
      w.key("bars").begin_object();
      bar_row(w, "top", r.top);
      bar_row(w, "bottom", r.bot);
      w.end_object();
    }
    if (r.own.done) {
      w.key("under_its_own_loads").begin_object();
      w.field("investigated", r.own.ok);
      w.field("passes", r.own.passes());
      // P1PA is written only when the investigation under its own loads succeeded; the uplift
      // check applies only to pile footings.
      if (r.own.ok) w.field("P1PA", r.own.P1PA);
      if (r.FTYPE == 'P') w.field("uplift_within_allowable", r.own.upliftOk);
      w.end_object();
    }
    if (r.FTYPE == 'P' && r.pile.laidOut) {
      const PileFootingResult& pl = r.pile;
      w.key("piles").begin_object();
      w.field("NP", pl.NP);
      w.field("BP", pl.BP);
      w.field("DP", pl.DP);
      w.field("passes", pl.passes);
      w.key("piles").begin_array();
      // The pile list is held to kMaxPiles even if NP says more.
      for (int k = 0; k < pl.NP && k < kMaxPiles; ++k) {
        w.begin_object();
        w.field("x", pl.x[k]);
        w.field("y", pl.y[k]);
        w.field("load", pl.load[k]);
        w.end_object();
      }
      w.end_array();
      w.end_object();
    }
    // Only the first LoadsAre message counts; its ten values are the five service loads and then
    // the five factored ones, in the order of names.
    for (int m = 0; m < r.nmsg; ++m) {
      if (r.msg[m].kind != FootingMsgKind::LoadsAre) continue;
      w.key("loads_at_failure").begin_object();
      const char* parts[] = {"service", "factored"};
      for (int h = 0; h < 2; ++h) {
        w.key(parts[h]).begin_object();
        const char* names[] = {"P", "MT", "VT", "ML", "VL"};
        for (int i = 0; i < 5; ++i) w.field(names[i], r.loadsAre[5 * h + i]);
        w.end_object();
      }
      w.end_object();
      break;
    }
    w.end_object();
  }
  w.end_array();
  w.end_object();
}

void design_ratios(JsonWriter& w, const ProblemResults& r) {
  w.key("design_ratios").begin_array();
  for (size_t k = 0; k < r.ratios.size(); ++k) {
    const DesignRatio& d = r.ratios[k];
    w.begin_object();
    w.key("member").begin_object();
    // Cap points are named by their label, columns by number and section, footings by number; any
    // other member is written as the problem.
    switch (d.member) {
      case MessageMember::CapPoint:
        w.field("type", "cap_point");
        w.field("point", std::string_view(d.label, 3));
        break;
      case MessageMember::Column:
        w.field("type", "column");
        w.field("column", d.number);
        w.field("section", d.section == 1 ? "top" : "bottom");
        break;
      case MessageMember::Footing:
        w.field("type", "footing");
        w.field("footing", d.number);
        break;
      default: w.field("type", "problem");
    }
    w.end_object();
    w.field("quantity", d.quantity);
    w.field("ratio", d.ratio);
    // governing is an index into ratios, compared with each element's position to mark at most
    // one.
    if (static_cast<int>(k) == r.governing) w.field("governing", true);
    w.end_object();
  }
  w.end_array();
}

}  // namespace

void write_number(JsonWriter& w, std::string_view number) {
  int n = 0;
  const char* end = number.data() + number.size();
  // The number is written as an integer only when the whole text parses: "12" becomes 12, while
  // "12A", "" or text with a sign or blank stays a string.
  const auto res = std::from_chars(number.data(), end, n);
  if (!number.empty() && res.ec == std::errc() && res.ptr == end)
    w.value(n);
  else
    w.value(number);
}

void write_input(JsonWriter& w, const Store& s) {
  w.begin_object();
  w.key("design_data").begin_object();
  flag(w, "CAPOPT", s.CAPOPT);
  flag(w, "COLOPT", s.COLOPT);
  flag(w, "FTGOPT", s.FTGOPT);
  flag(w, "METHOD", s.METHOD);
  w.field("NCAN", s.NCAN);
  w.field("NCOL", s.NCOL);
  w.field("NLLC", s.NLLC);
  // Degrees, minutes and seconds combine into decimal degrees: 10° 30' 0" gives 10.5.
  w.field("SKEW", static_cast<float>(s.SKDEG) + static_cast<float>(s.SKMIN) / 60.0f +
                      static_cast<float>(s.SKSEC) / 3600.0f);
  // Design stresses are punched in psi: ksi here, as everywhere in the file.
  w.field("FPC", s.FPC / 1000.0f);
  w.field("FC", s.FC / 1000.0f);
  w.field("N", s.N);
  w.field("FY", s.FY / 1000.0f);
  w.field("FS", s.FS / 1000.0f);
  w.field("EC", s.EC);
  w.field("ES", s.ES);
  w.field("STRAIN", s.STRAIN);
  w.field("Z", s.Z);
  w.field("MAINSZ", s.MAINSZ);
  w.field("STRSZ", s.STRSZ);
  w.field("MAXTOP", s.MAXTOP);
  w.field("MAXBOT", s.MAXBOT);
  w.field("MINSZ", s.MINSZ);
  w.field("MINNO", s.MINNO);
  w.field("TOPCL", s.TOPCL);
  w.field("MINSSP", s.MINSSP);
  w.field("DINCR", s.DINCR);
  w.field("BOTCL", s.BOTCL);
  w.end_object();

  w.key("column_steel_soil_piles").begin_object();
  w.field("MINP", s.MINP);
  w.field("MAXP", s.MAXP);
  w.field("CLSP", s.CLSP);
  w.field("CLEAR", s.CLEAR);
  w.field("RMODE", s.RMODE);
  const std::pair<const char*, float> steel[] = {
      {"KLCOEF", s.KLCOEF}, {"OC", s.OC},         {"OF", s.OF},         {"CM", s.CM},
      {"BD1", s.BD1},       {"BD2", s.BD2},       {"IMPACT", s.IMPACT}, {"SOILWT", s.SOILWT},
      {"ALLSP", s.ALLSP},   {"MINPSP", s.MINPSP}, {"MAXPSP", s.MAXPSP}, {"EDGE", s.EDGE},
      {"PDEPTH", s.PDEPTH}, {"RBCLR", s.RBCLR},   {"PILCAP", s.PILCAP}, {"PILUPL", s.PILUPL}};
  for (const auto& [name, v] : steel) w.field(name, v);
  flag(w, "IP", s.IP);
  w.end_object();

  w.key("cap_spans").begin_array();
  for (int sp = 1; sp <= s.NSP; ++sp) {
    // Spans that do not exist are skipped, as in the member properties, and each kept span names
    // its role.
    if (!span_exists(s, sp)) continue;
    const CapTable& t = s.cap;
    w.begin_object();
    w.field("span", sp);
    w.field("role", span_role(s, sp));
    flag(w, "C", t.C[sp]);
    const std::pair<const char*, float> values[] = {{"L", t.L[sp]},   {"A", t.A[sp]},   {"DE", t.DE[sp]},
                                                    {"BC", t.BC[sp]}, {"BE", t.BE[sp]}, {"DH", t.DH[sp]},
                                                    {"LH", t.LH[sp]}};
    for (const auto& [name, v] : values) w.field(name, v);
    w.key("XB").begin_array();
    for (int j = 1; j <= t.NLP[sp]; ++j) w.value(t.XB[sp][j]);
    w.end_array();
    w.end_object();
  }
  w.end_array();

  w.key("columns").begin_array();
  for (int c = 1; c <= s.NCOL; ++c) {
    const ColumnTable& t = s.col;
    w.begin_object();
    w.field("column", c);
    w.field("P", t.P[c]);
    flag(w, "I", t.I[c]);
    flag(w, "T", t.T[c]);
    flag(w, "S", t.S[c]);
    const std::pair<const char*, float> values[] = {
        {"HT", t.HT[c]}, {"A", t.A[c]},   {"DT", t.DT[c]},       {"BT", t.BT[c]},       {"DB", t.DB[c]},
        {"BB", t.BB[c]}, {"DL", t.DL[c]}, {"FLEX", t.FLEX[c]},   {"SLOPE", t.SLOPE[c]}, {"EP", t.EP[c]},
        {"AP", t.AP[c]}};
    for (const auto& [name, v] : values) w.field(name, v);
    w.key("bar_groups").begin_array();
    // Every column writes all kBarGroups groups, used or not, numbered from 1.
    for (int g = 1; g <= kBarGroups; ++g) {
      w.begin_object();
      w.field("ND", t.ND[c][g]);
      w.field("NB", t.NB[c][g]);
      w.field("SZ", t.SZ[c][g]);
      w.end_object();
    }
    w.end_array();
    w.end_object();
  }
  w.end_array();

  w.key("footings").begin_array();
  // With no footing option the footings array is still written, empty.
  if (s.FTGOPT != ' ') {
    for (int c = 1; c <= s.NCOL; ++c) {
      const FootingTable& t = s.ftg;
      w.begin_object();
      w.field("footing", c);
      flag(w, "FTYPE", t.FTYPE[c]);
      const std::pair<const char*, float> values[] = {
          {"B", t.B[c]},       {"D", t.D[c]},       {"T", t.T[c]},     {"DELB", t.DELB[c]},
          {"DELD", t.DELD[c]}, {"DELT", t.DELT[c]}, {"RBD", t.RBD[c]}, {"RDB", t.RDB[c]},
          {"SHT", t.SHT[c]},   {"BP", t.BP[c]},     {"DP", t.DP[c]},   {"SET", t.SET[c]}};
      for (const auto& [name, v] : values) w.field(name, v);
      w.field("NP", t.NP[c]);
      w.field("SYM", t.SYM[c]);
      w.field("FSAME", t.FSAME[c]);
      w.end_object();
    }
  }
  w.end_array();

  w.key("group_II_wind").begin_object();
  const std::pair<const char*, float> w2[] = {{"AT", s.AT},   {"AL", s.AL}, {"APT", s.APT},
                                              {"APL", s.APL}, {"PT", s.PT}, {"PL", s.PL}};
  for (const auto& [name, v] : w2) w.field(name, v);
  w.key("cases").begin_array();
  // Group II cases run 1 .. NW2, group III cases below 1 .. NW3, each one object of its factors.
  for (int n = 1; n <= s.NW2; ++n) {
    w.begin_object();
    w.field("FT", s.FT2[n]);
    w.field("FL", s.FL2[n]);
    w.end_object();
  }
  w.end_array();
  w.end_object();

  w.key("group_III_wind").begin_object();
  const std::pair<const char*, float> w3[] = {{"LLT", s.LLT}, {"LLL", s.LLL}, {"APTL", s.APTL}, {"APLL", s.APLL}};
  for (const auto& [name, v] : w3) w.field(name, v);
  w.key("cases").begin_array();
  for (int n = 1; n <= s.NW3; ++n) {
    w.begin_object();
    w.field("FT", s.FT3[n]);
    w.field("FL", s.FL3[n]);
    w.field("FTL", s.FTL[n]);
    w.field("FLL", s.FLL[n]);
    w.end_object();
  }
  w.end_array();
  w.end_object();

  w.key("miscellaneous_forces").begin_object();
  const std::pair<const char*, float> misc[] = {{"FT", s.FT},     {"FL", s.FL},   {"APTM", s.APTM},
                                                {"APLM", s.APLM}, {"EXP", s.EXP}, {"SHR", s.SHR},
                                                {"PTS", s.PTS},   {"PLS", s.PLS}};
  for (const auto& [name, v] : misc) w.field(name, v);
  w.end_object();

  w.key("loads").begin_object();
  w.field("NPT", s.NPT);
  w.key("dead").begin_array();
  // PLIST[0] holds the dead loads and PLIST[1 .. NLLC] the live load cases, each with NPT points
  // numbered from 1.
  for (int k = 1; k <= s.NPT; ++k) w.value(s.PLIST[0][k]);
  w.end_array();
  w.key("live").begin_array();
  for (int m = 1; m <= s.NLLC; ++m) {
    w.begin_object();
    w.text_field("LLID", std::string_view(s.LLID[m], 4));
    w.field("NL", s.NL[m]);
    w.key("loads").begin_array();
    for (int k = 1; k <= s.NPT; ++k) w.value(s.PLIST[m][k]);
    w.end_array();
    w.end_object();
  }
  w.end_array();
  w.end_object();
  w.end_object();
}

void write_messages(JsonWriter& w, const std::vector<Message>& messages) {
  w.key("messages").begin_array();
  for (const Message& m : messages) {
    w.begin_object();
    // Only the failure flag, member, text and printed flag are written; the deck flag of a message
    // is not.
    w.field("kind", m.failure ? "failure" : "warning");
    w.key("member");
    member(w, m.where);
    w.field("text", m.text);
    w.field("printed", m.printed);
    w.end_object();
  }
  w.end_array();
}

void write_results(JsonWriter& w, const Store& s, const ProblemResults& r) {
  using R = Store::Reached;
  // Each block is written only when its stage ran. Cap envelopes need more than one column or a
  // cantilever, that is, a cap span, while the design ratios are always written, possibly empty.
  if (s.reached >= R::Properties) member_properties(w, s);
  if (s.fr.log.count > 0) load_cases(w, s);
  if (s.reached >= R::DesignLoads && (s.NCOL > 1 || s.NCAN > 0)) cap_envelopes(w, s);
  if (cap_designed(s)) cap_design(w, s);
  if (columns_designed(s)) column_design(w, s);
  if (footings_designed(s)) footing_design(w, s);
  design_ratios(w, r);
}

}  // namespace bent::data
