/*
 * Turns a finished run's cap, column and footing designs into JSON objects, a list of design
 * ratios and SVG drawings. All of it reads one Store and nothing is changed. Each stage is shown
 * only when its predicate holds: the run reached designs, the stage's option asks for a design,
 * and its deck was written. When a predicate fails, the JSON builders return null and the drawing
 * functions return empty results. The helpers in the anonymous namespace are used by both the JSON
 * and the drawing code: label positions, steel provided, status texts and footing messages. So a
 * point or footing gets the same x position, steel figure and message text in the data as in the
 * pictures.
 */
#include "companion/design_export.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "column/column.hpp"
#include "companion/json_export.hpp"
#include "companion/svg.hpp"
#include "designloads/designloads.hpp"
#include "footing/footing_report.hpp"
#include "io/fields.hpp"
#include "store/bars.hpp"

namespace bent {

namespace {

using data::json;
using svg::Point;

// True only when the run reached the design stage, the cap option is 'D' and the cap deck was
// written. Every cap export, ratio and drawing below checks this first.
bool cap_designed(const Store& s) {
  return s.reached == Store::Reached::Designs && s.CAPOPT == 'D' && s.decks.capWritten;
}
// Columns count as designed for option 'D' or 'I', not only 'D' as the cap does.
bool columns_designed(const Store& s) {
  return s.reached == Store::Reached::Designs && (s.COLOPT == 'D' || s.COLOPT == 'I') && s.decks.columnWritten;
}
bool footings_designed(const Store& s) {
  return s.reached == Store::Reached::Designs && (s.FTGOPT == 'D' || s.FTGOPT == 'I') && s.decks.footingWritten;
}

using data::fields;

// Copies exactly three characters, with no search for a terminator, so l must point to at least
// three readable characters.
std::string label3(const char* l) { return std::string(l, 3); }

// x along the cap of a cap design point: "P n" is the load point numbered
// n, "C c" the centre line of column c.
float cap_label_x(const Store& s, const char* label) {
  // The number comes from the two characters after the kind letter. For example "P12" gives 12,
  // and "C 3" gives 3 because atoi skips the leading blank. Text that is not a number gives 0.
  const int n = std::atoi(std::string(label + 1, 2).c_str());
  if (label[0] == 'C') return data::column_x(s, n);
  // A load point label is found by searching the cap rows for a Point row with the same number. A
  // label that matches no row falls through to x = 0.
  CapRow rows[kMaxCapRows];
  const int count = cap_rows(s, rows);
  for (int k = 0; k < count; ++k)
    if (rows[k].kind == CapRow::Point && rows[k].number == n) return data::point_x(s, rows[k].sp, rows[k].j);
  return 0.0f;
}

// CapFailure::None maps to an empty string, so the reason key is empty for a point that failed
// without a recorded cause.
const char* cap_failure_text(CapFailure f) {
  switch (f) {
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

// Steel provided on a face: its bars times the bar area.
float provided(const CapPointResult& p, int face) { return static_cast<float>(p.NBR[face]) * bar_area(p.barSize); }

// Index 0 is an empty label, so a slot number k from 1 to kFootingSlots indexes the array
// directly.
const char* const kFootingSlotLabels[kFootingSlots + 1] = {"",       "MAX.P1", "MAX.MT", "MAX.VT",
                                                            "MAX.VP", "MAX.ML", "MAX.VL", "MAX.P3"};

const char* footing_status(FootingStatus st) {
  switch (st) {
    case FootingStatus::NotReached: return "not reached";
    case FootingStatus::Designed: return "designed";
    case FootingStatus::SameAs: return "same as";
    case FootingStatus::Failed: return "failed";
    case FootingStatus::OutOfOrder: return "data out of order";
  }
  return "";
}

// A footing message as the report prints it, its lines joined.
std::string footing_message(const FootingResult& r, const FootingMessage& m) {
  RecordList lines;
  write_message(lines, r, m);
  std::string t;
  for (const std::string& l : lines.records) {
    std::string_view v = l.empty() ? std::string_view() : std::string_view(l).substr(1);
    while (!v.empty() && v.front() == ' ' && !t.empty()) v.remove_prefix(1);
    if (!t.empty()) t += ' ';
    t += v;
  }
  return t;
}

json combo_json(const FootingCombo& t) {
  json o;
  o["group"] = std::string(1, t.group);
  o["live_load_id"] = data::text(t.LLID, 4);
  o["wind"] = data::number(t.wind);
  // The four one-character flags are concatenated in the order R, ES, CF, SF into one string.
  o["flags"] = data::text(&t.R, 1) + data::text(&t.ES, 1) + data::text(&t.CF, 1) + data::text(&t.SF, 1);
  o["column"] = static_cast<int>(t.column);
  // Both the service and factored arrays hold five values in the order P, MT, VT, ML, VL.
  o["service"] = fields({{"PS", t.service[0]}, {"MTS", t.service[1]}, {"VTS", t.service[2]}, {"MLS", t.service[3]},
                         {"VLS", t.service[4]}});
  o["factored"] = fields({{"PF", t.factored[0]}, {"MTF", t.factored[1]}, {"VTF", t.factored[2]},
                          {"MLF", t.factored[3]}, {"VLF", t.factored[4]}});
  return o;
}

json bar_row_json(const FootingBarRow& b) {
  json o = fields({{"AS", b.AS}, {"spacing", b.spacing}, {"MT", b.MT}, {"VB", b.VB}, {"VP", b.VP}, {"DS", b.DS},
                   {"FC", b.FC}});
  o["count"] = b.count;
  o["size"] = b.size;
  o["placement"] = data::text(b.label, 4);
  o["fits_at_minimum_clear_spacing"] = b.fits;
  o["no_flexural_steel_required"] = b.noSteel;
  return o;
}

}  // namespace

namespace data {

// Points are one-based, from 1 to npoints. Every point gets its moments, shears, size, label and
// x. Only designed points add steel, stirrups, depth and the method-specific checks.
json cap_design(const Store& s) {
  if (!cap_designed(s)) return nullptr;
  const CapData& cd = s.capd;
  json out;
  out["method"] = std::string(1, cd.method);
  json pts = json::array();
  for (int i = 1; i <= cd.npoints; ++i) {
    const CapPointResult& p = cd.pt[i];
    json o = fields({{"M+", p.M1}, {"M-", p.M2}, {"M+ UNF.", p.M3}, {"M- UNF.", p.M4}, {"VL", p.V1}, {"VR", p.V2},
                     {"width", p.width}, {"depth", p.depth}});
    o["label"] = label3(p.label);
    o["x"] = number(cap_label_x(s, p.label));
    o["designed"] = p.designed;
    // An undesigned point is pushed at once with the fixed message and its reason, so it has no
    // bar, stirrup or depth keys.
    if (!p.designed) {
      o["message"] = "SECTION AT THIS POINT CANNOT BE DESIGNED";
      o["reason"] = cap_failure_text(p.failure);
      pts.push_back(o);
      continue;
    }
    o["bar_size"] = p.barSize;
    const char* faces[] = {"top", "bottom"};
    for (int f = 0; f < 2; ++f) {
      o[faces[f]] = fields({{"AS", p.As[f]}, {"AS provided", provided(p, f)}});
      o[faces[f]]["bars"] = p.NBR[f];
    }
    json st = json::array();
    const char* sides[] = {"left", "right"};
    // Stirrup entry 0 is the left side and entry 1 the right. A mark of 'D' is reported as
    // doubled.
    for (int k = 0; k < 2; ++k) {
      json x = fields({{"M.SP.", p.stirrups[k].maxSpacing}, {"AV/IN", p.stirrups[k].AVIN},
                       {"spacing", p.stirrups[k].spacing}});
      x["side"] = sides[k];
      x["doubled"] = p.stirrups[k].mark == 'D';
      st.push_back(x);
    }
    o["stirrups"] = st;
    o["stirrup_size"] = p.stirrupSize;
    o["D"] = number(p.h);
    o["depth_increments"] = p.increments;
    o["depth_flag"] = std::string(1, p.flagChar);
    // Method 'S' adds FC, and method 'L' adds PS and the two stress ratios. Any other method adds
    // neither.
    if (cd.method == 'S') o["FC"] = p.FC;
    if (cd.method == 'L') {
      o["PS"] = number(p.PS);
      o["FS/FF"] = number(p.FSFF);
      o["FS/FZ"] = number(p.FSFZ);
    }
    pts.push_back(o);
  }
  out["points"] = pts;
  // These notes are run-wide flags for the whole cap, not per-point values.
  out["notes"] = {{"depth_incremented", cd.depthIncremented},
                  {"FS/FF_exceeds_1", cd.fsffExceeded},
                  {"FS/FZ_exceeds_1", cd.fsfzExceeded}};
  return out;
}

// Walks columns 1 to ncol, with end 1 as the top and end 2 as the bottom. Sections that never ran
// are left out.
json column_design(const Store& s) {
  if (!columns_designed(s)) return nullptr;
  const ColumnData& cd = s.columns;
  json secs = json::array();
  const char* status[] = {"designed", "input error", "unstable or no design possible"};
  for (int c = 1; c <= cd.ncol; ++c)
    for (int e = 1; e <= 2; ++e) {
      const ColumnSectionData& d = cd.sec[c][e];
      if (d.status == ColumnStatus::NotRun) continue;
      json o = fields({{"B", d.B}, {"D", d.D}, {"F'C", d.FPC}, {"FY", d.FY}, {"EC", d.EC}, {"ES", d.ES},
                       {"PHIC", d.PHIC}, {"PHIF", d.PHIF}});
      o["column"] = c;
      o["section"] = e == 1 ? "top" : "bottom";
      // The status text is taken by the enum's integer value. So the first three ColumnStatus
      // values must be in the same order as these strings, and NotRun is skipped above.
      o["status"] = status[static_cast<int>(d.status)];
      o["reason"] = column_reason_text(d.reason);
      o["option"] = std::string(1, d.option);
      o["type"] = std::string(1, d.type);
      o["mode"] = d.mode;
      // Only a finished section carries faces, steel, the bar layout and the governing load.
      // Failed sections list just their properties, status, reason and loads.
      if (d.status == ColumnStatus::Done) {
        json faces = json::array();
        for (int f = 1; f <= 4; ++f) faces.push_back({{"bars", d.faceBars[f]}, {"size", d.faceSize[f]}});
        o["faces"] = faces;
        o["AS"] = number(d.AS);
        o["PS"] = number(d.PS);
        o["phiP0"] = number(d.phiP0);
        o["maximum_axial_strength"] = number(d.PMAX);
        json bars = json::array();
        for (int b = 0; b < d.nbar; ++b) bars.push_back(fields({{"A", d.bar[b].A}, {"x", d.bar[b].x}, {"y", d.bar[b].y}}));
        o["bars"] = bars;
        o["governing_row"] = d.govRow;
        o["governing"] = fields({{"PM", d.PM}, {"MTM", d.MTM}, {"MLM", d.MLM}, {"PU", d.PU}, {"MTU", d.MTU},
                                 {"MLU", d.MLU}, {"PU/PM", d.PUPM}});
      }
      json rows = json::array();
      for (int r = 1; r <= d.nrows; ++r) {
        const ColumnLoadRow& row = d.row[r];
        json x = fields({{"P", row.P}, {"MT", row.MT}, {"ML", row.ML}, {"PU", row.Pu}, {"MTU", row.MTu},
                         {"MLU", row.MLu}, {"capacity/load", row.ratio}, {"allowable overstress", row.AOS}});
        // A load row is tied back to its combination in the design-load list only when its slot is
        // within 1 to kListSlots. Other rows get no group, live load or wind keys.
        if (row.slot >= 1 && row.slot <= kListSlots) {
          const ComboTag& t = s.fr.colList[c][e].slot[row.slot].tag;
          x["group"] = std::string(1, t.group);
          x["live_load_id"] = text(t.LLID, 4);
          x["wind"] = t.wind;
        }
        rows.push_back(x);
      }
      o["loads"] = rows;
      secs.push_back(o);
    }
  json out;
  out["sections"] = secs;
  out["unstable_blocks"] = cd.unstable;
  if (cd.errorColumn != 0) out["input_error"] = {{"column", cd.errorColumn}, {"section", cd.errorSection}};
  return out;
}

json footing_design(const Store& s) {
  if (!footings_designed(s)) return nullptr;
  const FootingData& fd = s.footing;
  json ftgs = json::array();
  // The loop is bounded by both nftg and kMaxCol, so a footing count larger than the array never
  // reads past it.
  for (int c = 1; c <= fd.nftg && c <= kMaxCol; ++c) {
    const FootingResult& r = fd.ftg[c];
    json o = fields({{"B", r.B}, {"D", r.D}, {"T", r.T}, {"P1/PA", r.P1PA}});
    o["footing"] = c;
    // A footing the stage designed but whose design does not hold (bars
    // that do not fit, a layer without bars) stands as failed.
    const bool holds = !s.msgs.failed(MessageMember::Footing, c);
    o["status"] = r.status == FootingStatus::Designed && !holds ? "failed" : footing_status(r.status);
    o["type"] = std::string(1, r.FTYPE);
    o["FSAME"] = r.FSAME;
    o["SYM."] = r.SYM;
    // Design-load slots appear only when the stage filled them. Each slot is labelled by its
    // number through kFootingSlotLabels and carries its governing combination.
    if (r.slotsFilled) {
      json slots = json::array();
      for (int k = 1; k <= kFootingSlots; ++k) {
        const FootingCriticalSlot& sl = r.slot[k];
        const float* v = sl.state.v;
        json x = fields({{"P", v[kP]}, {"MT", v[kMT]}, {"VT", v[kVT]}, {"ML", v[kML]}, {"VL", v[kVL]},
                         {"P4", v[kP4]}, {"P3", v[kP3]}, {"P2", v[kP2]}, {"P1", v[kP1]}, {"MAX MT", v[kMaxMT]},
                         {"MAX VT", v[kMaxVT]}, {"MAX VP", v[kMaxVP]}, {"MAX ML", v[kMaxML]},
                         {"MAX VL", v[kMaxVL]}, {"GF", v[kGF]}});
        x["slot"] = kFootingSlotLabels[k];
        x["combination"] = combo_json(sl.tag);
        slots.push_back(x);
      }
      o["design_loads"] = slots;
    }
    if (r.barsFilled) o["bars"] = {{"top", bar_row_json(r.top)}, {"bottom", bar_row_json(r.bot)}};
    // The own-loads check is reported only when done. P1/PA appears only when it was investigated,
    // and the uplift result only for a pile footing ('P').
    if (r.own.done) {
      json own = {{"investigated", r.own.ok}, {"passes", r.own.passes()}};
      if (r.own.ok) own["P1/PA"] = number(r.own.P1PA);
      if (r.FTYPE == 'P') own["uplift_within_allowable"] = r.own.upliftOk;
      o["under_its_own_loads"] = own;
    }
    if (r.FTYPE == 'P' && r.pile.laidOut) {
      const PileFootingResult& pl = r.pile;
      json pj = fields({{"BP", pl.BP}, {"DP", pl.DP}, {"PILCAP", pl.PILCAP}, {"PILUPL", pl.PILUPL}});
      pj["NP"] = pl.NP;
      pj["NP of the footing record"] = pl.NPrecord;
      json piles = json::array();
      // Piles are listed up to NP but never past kMaxPiles, which also bounds the stored
      // coordinate arrays.
      for (int k = 0; k < pl.NP && k < kMaxPiles; ++k)
        piles.push_back(fields({{"x", pl.x[k]}, {"y", pl.y[k]}, {"load", pl.load[k]}}));
      pj["piles"] = piles;
      pj["passes"] = pl.passes;
      o["piles"] = pj;
    }
    json msgs = json::array();
    for (int m = 0; m < r.nmsg; ++m) msgs.push_back(footing_message(r, r.msg[m]));
    o["messages"] = msgs;
    ftgs.push_back(o);
  }
  json out;
  out["footings"] = ftgs;
  out["data_out_of_order"] = fd.outOfOrder;
  out["ended_by_a_failed_footing"] = fd.errorEnded;
  return out;
}

}  // namespace data

// Collects one ratio per checked quantity from the same results as the JSON, labelled with where
// it applies. Cap steel is required over provided, for example 2.4 / 3.16 = 0.76. Columns use the
// inverse of PU/PM. Footings use P1/PA.
std::vector<DesignRatio> design_ratios(const Store& s) {
  std::vector<DesignRatio> out;
  if (cap_designed(s)) {
    const CapData& cd = s.capd;
    for (int i = 1; i <= cd.npoints; ++i) {
      const CapPointResult& p = cd.pt[i];
      if (!p.designed) continue;
      const std::string at = "cap " + label3(p.label);
      for (int f = 0; f < 2; ++f)
        if (provided(p, f) > 0.0f)
          out.push_back({p.As[f] / provided(p, f), at + (f == 0 ? ", top steel" : ", bottom steel")});
      if (cd.method == 'L') {
        out.push_back({p.FSFF, at + ", FS/FF"});
        out.push_back({p.FSFZ, at + ", FS/FZ"});
      } else if (s.FC > 0.0f) {
        out.push_back({p.fc / (1000.0f * s.FC), at + ", FC"});
      }
    }
  }
  if (columns_designed(s)) {
    const ColumnData& cd = s.columns;
    for (int c = 1; c <= cd.ncol; ++c)
      for (int e = 1; e <= 2; ++e) {
        const ColumnSectionData& d = cd.sec[c][e];
        // The test !(PUPM > 0) also rejects NaN. A PU/PM of 1.25 gives the listed ratio 0.8.
        if (d.status != ColumnStatus::Done || !(d.PUPM > 0.0f)) continue;
        out.push_back({1.0f / d.PUPM, format_record("('column',I2,1X,A6,', load',I3)",
                                                    {c, e == 1 ? "top" : "bottom", d.govRow})});
      }
  }
  if (footings_designed(s)) {
    const FootingData& fd = s.footing;
    for (int c = 1; c <= fd.nftg && c <= kMaxCol; ++c) {
      const FootingResult& r = fd.ftg[c];
      // A designed footing's P1/PA is listed only if no message marks it failed, matching the
      // "failed" status in footing_design.
      if (r.status == FootingStatus::Designed && !s.msgs.failed(MessageMember::Footing, c))
        out.push_back({r.P1PA, format_record("('footing',I2,', P1/PA')", {c})});
      if (r.own.done && r.own.ok)
        out.push_back({r.own.P1PA, format_record("('footing',I2,', P1/PA under its own loads')", {c})});
    }
  }
  // Non-finite ratios are set to 0 so that they can never be chosen as the governing ratio.
  for (DesignRatio& r : out)
    if (!std::isfinite(r.ratio)) r.ratio = 0.0f;
  return out;
}

// Returns the largest ratio, or nullopt for an empty list. Because the comparison is strict, a tie
// keeps the earlier entry.
std::optional<DesignRatio> governing_ratio(const std::vector<DesignRatio>& ratios) {
  std::optional<DesignRatio> g;
  for (const DesignRatio& r : ratios)
    if (!g || r.ratio > g->ratio) g = r;
  return g;
}

namespace draw {

std::string cap_design_strip(const Store& s) {
  if (!cap_designed(s)) return "";
  const CapData& cd = s.capd;
  // The x range starts at 0 so it always includes the reference at column 1. The steel and spacing
  // scales start at 1 so an axis never has zero height, even when no point is designed.
  float xmin = 0.0f, xmax = 0.0f, amax = 1.0f, smax = 1.0f;
  for (int i = 1; i <= cd.npoints; ++i) {
    const CapPointResult& p = cd.pt[i];
    const float x = cap_label_x(s, p.label);
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x);
    if (!p.designed) continue;
    // Every point widens the x range, but only designed points size the steel and stirrup scales.
    amax = std::max({amax, provided(p, 0), provided(p, 1)});
    smax = std::max({smax, p.stirrups[0].spacing, p.stirrups[1].spacing});
  }
  const float W = 900.0f, H = 520.0f;
  svg::Drawing d(W, H, "Cap design along the cap");
  // Upper chart: steel provided, top face up, bottom face down.
  svg::Axes a{xmin - 1.0f, xmax + 1.0f, -amax * 1.25f, amax * 1.25f, "distance along the cap from column 1 (ft)",
              "steel provided (sq in): top +, bottom -"};
  // The steel axis is symmetric at ±1.25 × the largest steel, so top steel rises and bottom steel
  // hangs from the zero line with a quarter of headroom.
  svg::Mapping m = svg::draw_axes(d, a, 70.0f, 20.0f, W - 100.0f, 250.0f);
  // Lower chart: stirrup spacing left and right of each point.
  svg::Axes b{a.x0, a.x1, 0.0f, smax * 1.2f, "distance along the cap from column 1 (ft)", "stirrup spacing (in)"};
  // The lower chart reuses the upper chart's x range so each point's stirrups line up under its
  // steel bars.
  svg::Mapping n = svg::draw_axes(d, b, 70.0f, 330.0f, W - 100.0f, 140.0f);
  for (int c = 1; c <= s.NCOL; ++c)
    for (float side : {-1.0f, 1.0f}) {
      // Column faces are drawn at the centre line plus or minus half the top depth DT, on both
      // charts.
      const float xf = data::column_x(s, c) + side * s.col.DT[c] / 2.0f;
      d.line(m.at(xf, a.y0), m.at(xf, a.y1), "face");
      d.line(n.at(xf, b.y0), n.at(xf, b.y1), "face");
    }
  for (int i = 1; i <= cd.npoints; ++i) {
    const CapPointResult& p = cd.pt[i];
    const float x = cap_label_x(s, p.label);
    const float px = m.x(x);
    d.text({px, m.y(a.y1) - 4.0f}, label3(p.label), "small", "middle");
    // An undesigned point is marked with a cross on the zero line and vertical text, and gets no
    // bars or stirrups.
    if (!p.designed) {
      d.line({px - 5.0f, m.y(0.0f) - 5.0f}, {px + 5.0f, m.y(0.0f) + 5.0f}, "failmark");
      d.line({px - 5.0f, m.y(0.0f) + 5.0f}, {px + 5.0f, m.y(0.0f) - 5.0f}, "failmark");
      d.text({px + 3.0f, m.y(0.0f) - 8.0f}, "CANNOT BE DESIGNED", "failtext", "start", -90.0f);
      continue;
    }
    const float top = provided(p, 0), bot = provided(p, 1);
    d.rect(px - 4.0f, m.y(top), 8.0f, m.y(0.0f) - m.y(top), "steel");
    d.rect(px - 4.0f, m.y(0.0f), 8.0f, m.y(-bot) - m.y(0.0f), "steel");
    const std::string size = std::to_string(p.barSize);
    d.text({px, m.y(top) - 3.0f}, std::to_string(p.NBR[0]) + "#" + size, "small", "middle");
    d.text({px, m.y(-bot) + 11.0f}, std::to_string(p.NBR[1]) + "#" + size, "small", "middle");
    // The depth flag and the depth h in inches are printed only when flagChar is not a blank.
    if (p.flagChar != ' ')
      d.text({px + 6.0f, m.y(a.y1) + 12.0f}, std::string(1, p.flagChar) + " " + svg::num(p.h, 1) + " in", "flag");
    for (int k = 0; k < 2; ++k) {
      const float sp = p.stirrups[k].spacing;
      // A spacing that is not positive, including NaN, draws nothing. Left stirrups are offset 3
      // px left of the point and right ones 3 px right.
      if (!(sp > 0.0f)) continue;
      const float sx = px + (k == 0 ? -3.0f : 3.0f);
      d.line({sx, n.y(0.0f)}, {sx, n.y(sp)}, k == 0 ? "stirrup" : "stirrup2");
      if (p.stirrups[k].mark == 'D') d.text({sx, n.y(sp) - 3.0f}, "D", "small", "middle");
    }
  }
  d.text({W - 30.0f, 345.0f}, "left | right of each point", "small", "end");
  return d.str();
}

namespace {

// The section outline and its bars, to scale (inches).
void draw_section(svg::Drawing& d, const ColumnSectionData& sec, float left, float top, float size) {
  const float B = sec.B, D = sec.D;
  // Types 'R' and 'S' are drawn as a circle of diameter D. Every other type is a B × D rectangle.
  const bool round = sec.type == 'R' || sec.type == 'S';
  svg::Mapping m(-B / 2.0f, B / 2.0f, -D / 2.0f, D / 2.0f, left, top, size, size, true);
  if (round)
    d.circle(m.at(0.0f, 0.0f), m.length(D / 2.0f), "colsec");
  else
    d.rect(m.x(-B / 2.0f), m.y(D / 2.0f), m.length(B), m.height(D), "colsec");
  for (int b = 0; b < sec.nbar; ++b) {
    // The radius of a bar's circle comes from its area, r = √(A/π). For example, A = 1.00 sq in
    // gives r ≈ 0.564 in. The circle is never smaller than 1.5 px.
    const float r = std::sqrt(sec.bar[b].A / 3.14159265f);
    d.circle(m.at(sec.bar[b].x, sec.bar[b].y), std::max(1.5f, m.length(r)), "bar");
  }
  d.text({left + size / 2.0f, top + size + 14.0f},
         (round ? "diameter " + svg::num(D, 1) + " in" : svg::num(B, 1) + " x " + svg::num(D, 1) + " in (B x D)"),
         "small", "middle");
}

// One interaction curve (axis 1: P against MT, axis 2: P against ML) with
// the section's loads and the governing one.
void draw_curve(svg::Drawing& d, const ColumnSectionData& sec, int axis, float left, float top, float w, float h) {
  std::vector<Point> curve;
  constexpr int n = 40;
  ColumnCurvePoint pts[n + 1];
  // Asks for up to n + 1 = 41 capacity points. Moments are plotted as absolute values, and points
  // with a non-finite M or P are dropped.
  const int count = column_capacity_curve(sec, axis, n, pts);
  float mmax = 1.0f;
  for (int k = 0; k < count; ++k) {
    const ColumnCurvePoint& cp = pts[k];
    const float M = std::fabs(axis == 1 ? cp.MT : cp.ML);
    if (!std::isfinite(M) || !std::isfinite(cp.P)) continue;
    curve.push_back({M, cp.P});
    mmax = std::max(mmax, M);
  }
  // The P scale covers at least 1, phiP0 and every load row. The M scale covers every curve point
  // and every load row, so all loads stay inside the plot.
  float pmax = std::max(1.0f, sec.phiP0);
  for (int r = 1; r <= sec.nrows; ++r) {
    mmax = std::max(mmax, std::fabs(axis == 1 ? sec.row[r].MT : sec.row[r].ML));
    pmax = std::max(pmax, sec.row[r].P);
  }
  svg::Axes ax{0.0f, mmax * 1.1f, 0.0f, pmax * 1.05f,
               axis == 1 ? "MT, about the axis across the bent (kip-ft)" : "ML, about the axis along the bent (kip-ft)",
               "axial load P (kips)"};
  svg::Mapping m = svg::draw_axes(d, ax, left, top, w, h);
  std::vector<Point> px;
  for (const Point& p : curve) px.push_back(m.at(p.x, p.y));
  d.polyline(px, "g1");
  // The code's maximum axial strength, which the classic capacity does not
  // cut: loads above the line are warned about.
  if (sec.PMAX > 0.0f && std::isfinite(sec.PMAX)) {
    d.line(m.at(0.0f, sec.PMAX), m.at(mmax * 1.1f, sec.PMAX), "limit");
    const Point end = m.at(mmax * 1.1f, sec.PMAX);
    // The label prints a factor of 0.80 for type 'T' and 0.85 otherwise. The line itself is drawn
    // at the stored PMAX.
    d.text({end.x - 2.0f, end.y - 3.0f},
           format_record("('maximum axial strength',F5.2,' phi P0 =',F8.1,' kips')",
                         {sec.type == 'T' ? 0.80f : 0.85f, sec.PMAX}),
           "small", "end");
  }
  for (int r = 1; r <= sec.nrows; ++r) {
    const Point at = m.at(std::fabs(axis == 1 ? sec.row[r].MT : sec.row[r].ML), sec.row[r].P);
    // The governing row is drawn as a square with a note, and every other row as a small dot.
    if (r == sec.govRow) {
      d.rect(at.x - 4.0f, at.y - 4.0f, 8.0f, 8.0f, "governing");
      d.text({at.x + 6.0f, at.y - 5.0f}, "governing (load " + std::to_string(r) + ")", "small");
    } else {
      d.circle(at, 2.5f, "loadpt");
    }
  }
}

}  // namespace

// Makes one SVG per section that ran. A failed section gets a 40 px strip with its status and
// reason. Any status other than Unstable reads as an input error there. A finished section gets
// its outline and both interaction curves.
std::vector<std::string> column_sections(const Store& s) {
  std::vector<std::string> out;
  if (!columns_designed(s)) return out;
  const ColumnData& cd = s.columns;
  for (int c = 1; c <= cd.ncol; ++c)
    for (int e = 1; e <= 2; ++e) {
      const ColumnSectionData& sec = cd.sec[c][e];
      if (sec.status == ColumnStatus::NotRun) continue;
      const std::string title = format_record("('Column',I2,1X,A6,' section')", {c, e == 1 ? "top" : "bottom"});
      if (sec.status != ColumnStatus::Done) {
        svg::Drawing d(900.0f, 40.0f, title);
        d.text({10.0f, 24.0f},
               title + ": " +
                   std::string(sec.status == ColumnStatus::Unstable ? "UNSTABLE OR NO DESIGN POSSIBLE"
                                                                     : "ERROR IN INPUT") +
                   (sec.reason != ColumnReason::None ? std::string(": ") + column_reason_text(sec.reason) : ""),
               "failtext");
        out.push_back(d.str());
        continue;
      }
      svg::Drawing d(900.0f, 320.0f, title);
      d.text({10.0f, 14.0f},
             title + format_record("(': AS',F7.2,' SQ IN, PS',F6.3,' %, PU/PM',F7.3,' (capacity over load)')",
                                   {sec.AS, sec.PS, sec.PUPM}),
             "label");
      draw_section(d, sec, 10.0f, 40.0f, 220.0f);
      draw_curve(d, sec, 1, 300.0f, 40.0f, 250.0f, 230.0f);
      draw_curve(d, sec, 2, 630.0f, 40.0f, 250.0f, 230.0f);
      out.push_back(d.str());
    }
  return out;
}

// Makes one SVG per footing. A footing that is not designed gets a one-line strip with its status,
// the footing it copies when it is "same as", and all its messages except the LoadsAre kind. A
// failed footing uses the failure style.
std::vector<std::string> footing_plans(const Store& s) {
  std::vector<std::string> out;
  if (!footings_designed(s)) return out;
  const FootingData& fd = s.footing;
  for (int c = 1; c <= fd.nftg && c <= kMaxCol; ++c) {
    const FootingResult& r = fd.ftg[c];
    const std::string title = format_record("('Footing',I2,' plan')", {c});
    if (r.status != FootingStatus::Designed) {
      svg::Drawing d(900.0f, 40.0f, title);
      std::string t = format_record("('FOOTING',I2,': ')", {c}) + footing_status(r.status);
      if (r.status == FootingStatus::SameAs) t += format_record("(' FOOTING',I2)", {r.FSAME});
      for (int m = 0; m < r.nmsg; ++m)
        if (r.msg[m].kind != FootingMsgKind::LoadsAre) t += "; " + footing_message(r, r.msg[m]);
      d.text({10.0f, 24.0f}, t, r.status == FootingStatus::Failed ? "failtext" : "label");
      out.push_back(d.str());
      continue;
    }
    // Plan with the bent's plane across: D horizontal, B vertical.
    const float B = r.B, D = r.D;
    svg::Drawing d(900.0f, 440.0f, title);
    d.text({10.0f, 14.0f}, title, "label");
    // The plan mapping leaves 1.5 ft of margin around each footing edge, with D horizontal and B
    // vertical.
    svg::Mapping m(-D / 2.0f - 1.5f, D / 2.0f + 1.5f, -B / 2.0f - 1.5f, B / 2.0f + 1.5f, 10.0f, 30.0f, 560.0f, 400.0f,
                   true);
    d.rect(m.x(-D / 2.0f), m.y(B / 2.0f), m.length(D), m.height(B), "ftgplan");
    // The column at its bottom (a round column has no width).
    const float CD = s.col.DB[c] > 0.0f ? s.col.DB[c] : s.col.DT[c];
    const float CB = s.col.BB[c];
    if (CB > 0.0f)
      d.rect(m.x(-CD / 2.0f), m.y(CB / 2.0f), m.length(CD), m.height(CB), "col");
    else
      d.circle(m.at(0.0f, 0.0f), m.length(CD / 2.0f), "col");
    // Bottom bars: LONG bars run along B, TRAN bars along D.
    for (const FootingBarRow* row : {&r.bot, &r.top}) {
      if (row->count <= 0) continue;
      // Only a label whose first four characters are exactly "LONG" is drawn along B. Every other
      // label is drawn along D.
      const bool longBars = std::string_view(row->label, 4) == "LONG";
      const int n = std::min(row->count, 60);
      for (int k = 0; k < n; ++k) {
        const float f = n == 1 ? 0.5f : static_cast<float>(k) / static_cast<float>(n - 1);
        if (longBars) {
          const float h = -D / 2.0f + 0.25f + f * (D - 0.5f);
          d.line(m.at(h, -B / 2.0f + 0.25f), m.at(h, B / 2.0f - 0.25f), "rebar");
        } else {
          const float v = -B / 2.0f + 0.25f + f * (B - 0.5f);
          d.line(m.at(-D / 2.0f + 0.25f, v), m.at(D / 2.0f - 0.25f, v), "rebar");
        }
      }
    }
    const bool piles = r.FTYPE == 'P' && r.pile.laidOut;
    if (piles) {
      // Piles at x along B, y along D from the cap centre, with their loads
      // under the combination with the largest P1.
      for (int k = 0; k < r.pile.NP && k < kMaxPiles; ++k) {
        // A pile's y goes on the horizontal D axis and its x on the vertical B axis, matching the
        // plan's orientation. A pile circle has a 0.5 ft radius, and never less than 4 px.
        const Point at = m.at(r.pile.y[k], r.pile.x[k]);
        d.circle(at, std::max(4.0f, m.length(0.5f)), "pile");
        d.text({at.x, at.y + 3.5f}, svg::num(r.pile.load[k], 1), "pileload", "middle");
      }
    }
    // Corner pressures of the combination with the largest P1 (slot 1):
    // P1 at (+B/2, +D/2), P2 at (-B/2, +D/2), P3 at (-B/2, -D/2), P4 at (+B/2, -D/2).
    const float* v = r.slot[1].state.v;
    const struct {
      const char* name;
      float value, b, dd;
    } corners[] = {{"P1", v[kP1], 1.0f, 1.0f}, {"P2", v[kP2], -1.0f, 1.0f}, {"P3", v[kP3], -1.0f, -1.0f},
                   {"P4", v[kP4], 1.0f, -1.0f}};
    // Each corner's dd sign places it along D (horizontal) and its b sign along B (vertical).
    // Labels are pushed outward from the corner they name.
    for (const auto& k : corners) {
      if (piles) break;  // a pile cap shows its piles' loads instead
      const Point at = m.at(k.dd * D / 2.0f, k.b * B / 2.0f);
      d.circle(at, 3.0f, "loadpt");
      d.text({at.x + (k.dd > 0 ? 6.0f : -6.0f), at.y + (k.b > 0 ? -6.0f : 14.0f)},
             std::string(k.name) + " " + svg::num(k.value, 3) + " ksf", "small", k.dd > 0 ? "start" : "end");
    }
    // The notes column starts at x = 600, and each call to line moves down 15 px.
    const float tx = 600.0f;
    float ty = 30.0f;
    auto line = [&](const std::string& t) {
      d.text({tx, ty}, t, "small");
      ty += 15.0f;
    };
    line("B " + svg::num(B, 3) + " ft (vertical), D " + svg::num(D, 3) + " ft, T " + svg::num(r.T, 3) + " ft");
    // P1/PA is flagged only when it is strictly above 1.
    line("P1/PA " + svg::num(r.P1PA, 3) + (r.P1PA > 1.0f ? "  EXCEEDS 1" : ""));
    if (piles)
      line(std::to_string(r.pile.NP) + " piles, BP " + svg::num(r.pile.BP, 3) + " ft, DP " + svg::num(r.pile.DP, 3) +
           " ft; pile loads in kips, allowable " + svg::num(r.pile.PILCAP, 1));
    for (const FootingBarRow* row : {&r.top, &r.bot})
      if (row->count > 0)
        line(std::string(row == &r.top ? "TOP " : "BOT. ") + std::to_string(row->count) + " #" +
             std::to_string(row->size) + " @ " + svg::num(row->spacing, 3) + " in " + data::text(row->label, 4));
    // The combination named in the notes is slot 1's, the same one whose pressures or pile loads
    // the plan shows.
    const FootingCombo& t = r.slot[1].tag;
    line(std::string(piles ? "pile loads" : "pressures") + ": MAX.P1 combination, group " + t.group + " " + data::text(t.LLID, 4) +
         (t.wind != 0.0f ? " wind " + svg::num(t.wind, 1) : ""));
    // SYM equal to 2 adds a note that the footing was turned 90 degrees for the design.
    if (r.SYM == 2) line("turned 90 degrees for the design");
    out.push_back(d.str());
  }
  return out;
}

}  // namespace draw

}  // namespace bent
