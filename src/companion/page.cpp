/*
 * Builds the results page as HTML appended to a caller's string. head writes the document start
 * with the style sheet and the run's rules, problem writes one section per finished problem, and
 * tail writes the status counts and closes the document, so the three must be called in that
 * order. Every text from the deck or the store is escaped before it enters the markup. A problem
 * section shows its messages and its equilibrium and design-ratio lines. It then shows only the
 * drawings and tables of the stages the store reached or designed.
 */
#include "companion/page.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "companion/svg.hpp"

namespace bent::page {

namespace {

// The class names here are the ones the page and the drawings write. In print, each problem
// section starts a new page except the first, and headings, figures and tables are kept from
// splitting across pages.
const char* const kStyle = R"(
body { font-family: sans-serif; margin: 1.5em; color: #000; background: #fff; }
h1 { font-size: 1.4em; } h2 { font-size: 1.2em; border-bottom: 1px solid #444; margin-top: 2em; }
h3 { font-size: 1.0em; margin-bottom: 0.2em; }
h1, h2, h3, figcaption { break-after: avoid; page-break-after: avoid; }
figure, table, div.failures, div.warnings { break-inside: avoid; page-break-inside: avoid; }
section.problem { page-break-before: always; break-before: page; }
section.problem:first-of-type { page-break-before: auto; break-before: auto; }
p.checks { margin: 0.3em 0; }
.bad { color: #b00000; font-weight: bold; }
.warn { color: #8a5a00; font-weight: bold; }
div.failures, div.warnings { margin: 0.4em 0; } div.failures ul, div.warnings ul { margin: 0.2em 0; }
div.failures li { color: #b00000; } span.member { font-weight: bold; }
.ok { color: #000; }
figure { margin: 0.8em 0; } figcaption { font-weight: bold; margin-bottom: 0.3em; }
svg { max-width: 100%; height: auto; background: #fff; }
table { border-collapse: collapse; font-size: 0.85em; margin: 0.5em 0; }
td, th { border: 1px solid #888; padding: 0.15em 0.5em; text-align: right; }
th { background: #eee; } td.name { text-align: left; white-space: nowrap; }
svg .cap { fill: #d9d9d9; stroke: #000; stroke-width: 1.2; }
svg .col { fill: #bfbfbf; stroke: #000; stroke-width: 1.2; }
svg .ftg { fill: #a6a6a6; stroke: #000; stroke-width: 1.2; }
svg .soil { stroke: #555; stroke-width: 1; stroke-dasharray: 6 3; }
svg .pile { fill: #fff; stroke: #000; stroke-width: 1.2; }
svg .load { stroke: #000; fill: #000; stroke-width: 1.2; }
svg .dim { stroke: #444; stroke-width: 0.8; fill: none; }
svg .dimtext, svg .small { font-size: 10px; fill: #000; }
svg .label { font-size: 12px; font-weight: bold; fill: #000; }
svg .grid { stroke: #ddd; stroke-width: 0.7; }
svg .axis { stroke: #666; stroke-width: 1; }
svg .frame { fill: none; stroke: #000; stroke-width: 1; }
svg .tick { font-size: 10px; fill: #000; }
svg .axistitle { font-size: 11px; fill: #000; }
svg .face { stroke: #777; stroke-width: 0.8; stroke-dasharray: 8 3 2 3; }
svg .dl { fill: none; stroke: #888; stroke-width: 1.2; }
svg .g1 { fill: none; stroke: #000; stroke-width: 1.8; }
svg .g2 { fill: none; stroke: #333; stroke-width: 1.3; stroke-dasharray: 6 3; }
svg .g3 { fill: none; stroke: #333; stroke-width: 1.3; stroke-dasharray: 2 2; }
svg .steel { fill: #555; stroke: #000; stroke-width: 0.5; }
svg .stirrup { stroke: #000; stroke-width: 3; }
svg .stirrup2 { stroke: #888; stroke-width: 3; }
svg .flag { font-size: 10px; font-weight: bold; fill: #000; }
svg .limit { stroke: #b00000; stroke-width: 1; stroke-dasharray: 5 3; }
svg .failmark { stroke: #b00000; stroke-width: 2.5; }
svg .failtext { font-size: 11px; font-weight: bold; fill: #b00000; }
svg .warntext { font-size: 10px; font-weight: bold; fill: #b00000; }
svg .colsec { fill: #e6e6e6; stroke: #000; stroke-width: 1.2; }
svg .bar { fill: #000; stroke: none; }
svg .loadpt { fill: #fff; stroke: #000; stroke-width: 1; }
svg .governing { fill: #000; stroke: #000; }
svg .ftgplan { fill: #ececec; stroke: #000; stroke-width: 1.2; }
svg .rebar { stroke: #666; stroke-width: 0.6; }
svg .pileload { font-size: 9px; fill: #000; }
@media print { body { margin: 0.5cm; } }
)";

// Every deck or store text goes through the svg module's escaping before it is placed in the page.
void esc(std::string& out, std::string_view t) { svg::append_escaped(out, t); }

// The failures first, in red, then the warnings: each with its member and
// its words as the report prints them.
void message_lines(std::string& t, const std::vector<Message>& messages) {
  // Makes two passes over the same messages, failures first, so each kind gets its own block; a
  // kind with no messages writes nothing.
  for (bool failures : {true, false}) {
    int n = 0;
    // The count comes first because the heading states it: 1 gives "1 failure", 3 gives "3
    // failures".
    for (const auto& m : messages) n += m.failure == failures ? 1 : 0;
    if (n == 0) continue;
    t += failures ? "<div class=\"failures\"><p class=\"bad\">" : "<div class=\"warnings\"><p class=\"warn\">";
    t += std::to_string(n);
    t += failures ? " failure" : " warning";
    t += n == 1 ? "" : "s";
    t += failures ? ": not designed, or the design does not hold" : ": look at these";
    t += "</p>\n<ul>\n";
    for (const auto& m : messages) {
      if (m.failure != failures) continue;
      t += "<li><span class=\"member\">";
      esc(t, m.member);
      t += "</span>: <code>";
      esc(t, m.text);
      t += "</code>";
      // A message the report does not print says where its words came from: the deck reader, or
      // this page's own checks.
      if (!m.printed)
        t += m.deck ? " <small>(the reader's words about the deck; the report does not print them)</small>"
                    : " <small>(a check of this page and the data file; the report does not print it)</small>";
      t += "</li>\n";
    }
    t += "</ul></div>\n";
  }
}

// The footings designed once for others, each investigated under its own
// combinations: the largest of their own P1/PA and whether all pass.
void shared_footing_line(std::string& t, const Store& s) {
  // Writes the line only when footings were designed and at least one footing ran its
  // own-combinations check (see the return at checked == 0).
  if (!footings_designed(s)) return;
  float worst = -1.0f;
  int where = 0, checked = 0;
  bool all = true;
  // Footings are numbered from 1, and the loop stops at kMaxCol even when nftg is larger.
  for (int c = 1; c <= s.footing.nftg && c <= kMaxCol; ++c) {
    const OwnLoadsCheck& own = s.footing.ftg[c].own;
    if (!own.done) continue;
    ++checked;
    // all follows passes() for every checked footing, while the largest ratio is taken only among
    // checks that are ok. where stays 0 when none is ok, and the ratio is then left out of the
    // line.
    all = all && own.passes();
    if (own.ok && own.P1PA > worst) {
      worst = own.P1PA;
      where = c;
    }
  }
  if (checked == 0) return;
  t += "<p class=\"checks\">Shared footing designs under each footing's own combinations: <span class=\"";
  t += all ? "ok" : "bad";
  t += "\">";
  if (where > 0) t += "largest P1/PA " + svg::num(worst, 3) + " (footing " + std::to_string(where) + ")";
  t += all ? ", every footing passes" : ", not every footing passes";
  t += "</span></p>\n";
}

// Writes v in exponent form with one digit after the point, so a residual of 0.000123 reads
// "1.2e-04".
std::string exponent(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1e", static_cast<double>(v));
  return buf;
}

// The equilibrium table of the load cases.
void equilibrium_table(std::string& t, const Store& s) {
  // The columns in order are the case name, then applied load and reaction sum for the vertical
  // (V), transverse (H) and longitudinal (HL) directions, then the largest residual.
  t += "<table><tr><th>load case</th><th>applied vertical (kips)</th><th>&#931; RF (kips)</th>"
       "<th>applied transverse (kips)</th><th>&#931; V (kips)</th><th>applied longitudinal (kips)</th>"
       "<th>&#931; VL (kips)</th><th>largest residual (kips)</th></tr>\n";
  const CaseLog& log = s.fr.log;
  for (int k = 0; k < log.count; ++k) {
    const CaseRecord& rec = log.cases[k];
    // The residual cell is marked bad by the case's unexplained flags, not by the size of the
    // residual shown.
    const bool bad = rec.unexplained.V || rec.unexplained.H || rec.unexplained.HL;
    // Takes the largest magnitude of the three residuals: -0.02, 0.005 and 0.001 give 0.02.
    const float worst = std::max({std::fabs(rec.residual.V), std::fabs(rec.residual.H), std::fabs(rec.residual.HL)});
    t += "<tr><td class=\"name\">";
    esc(t, rec.name);
    t += "</td>";
    for (float v : {rec.load.V, rec.sum.V, rec.load.H, rec.sum.H, rec.load.HL, rec.sum.HL}) {
      t += "<td>";
      svg::append_num(t, v, 3);
      t += "</td>";
    }
    t += bad ? "<td class=\"bad\">" : "<td class=\"ok\">";
    t += exponent(worst);
    t += "</td></tr>\n";
  }
  t += "</table>\n";
}

void figure_start(std::string& t, std::string_view caption) {
  t += "<figure><figcaption>";
  esc(t, caption);
  t += "</figcaption>\n";
}
void figure_end(std::string& t) { t += "</figure>\n"; }

}  // namespace

// Opens the document. The title and heading carry the input name, followed by the run date and
// time and a paragraph naming which set of design rules the run used.
void head(std::string& t, std::string_view inputName, std::string_view rundate, std::string_view runtime,
          bool strict) {
  t += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>bentdesign results: ";
  esc(t, inputName);
  t += "</title>\n<style>";
  t += kStyle;
  t += "</style>\n</head>\n<body>\n<h1>Bent analysis and design: ";
  esc(t, inputName);
  t += "</h1>\n<p>Run ";
  esc(t, rundate);
  t += ' ';
  esc(t, runtime);
  t += ". The line-printer report holds every table; this page draws what it computes. The count of problems by "
       "status is at the end.</p>\n";
  // strict selects the paragraph describing the serviceability and axial-limit rules; otherwise
  // the classic rules are described.
  t += strict ? "<p class=\"rules\"><b>Designed to the complete serviceability and axial limits (--strict):</b> cap "
                "bars for crack control (allowable capped at 0.6 fy) and fatigue, column capacities cut at 0.80 (tied) "
                "or 0.85 (spiral and round) phi P0, the short bars of rectangular footings banded.</p>\n"
              : "<p class=\"rules\">Designed by the classic rules: the cap's crack control and fatigue ratios are "
                "reported, not designed for, and column capacities are not cut at the axial strength plateau.</p>\n";
}

// Appends one problem's section: heading, messages, summary lines, then the drawings and tables of
// the stages the store reached. With sp nullptr it writes only the heading, a rejection note and
// the messages.
void problem(std::string& h, std::string_view number, std::string_view title, const Store* sp,
             const std::vector<Message>& messages, const ProblemResults& r, draw::CurveCache& curves) {
  h += "<section class=\"problem\">\n<h2>Problem ";
  esc(h, number);
  h += ": ";
  esc(h, title);
  h += "</h2>\n";
  if (sp == nullptr) h += "<p>The deck of this problem was rejected; nothing was analysed.</p>\n";
  message_lines(h, messages);
  // A rejected problem has no store to draw from, so its section closes right after the messages.
  if (sp == nullptr) {
    h += "</section>\n";
    return;
  }
  const Store& s = *sp;
  using R = Store::Reached;
  h += "<p class=\"checks\">Equilibrium of the load cases: ";
  if (!r.worst.any) {
    h += "no load case was analysed.";
  } else {
    h += r.worst.unexplained ? "<span class=\"bad\">" : "<span class=\"ok\">";
    // The magnitude is shown with the case and direction it came from, e.g. "largest residual
    // 2.4e-03 kips (NAME, vertical)".
    h += "largest residual " + exponent(std::fabs(r.worst.residual)) + " kips (";
    esc(h, r.worst.name);
    h += ", ";
    h += r.worst.direction;
    h += r.worst.unexplained ? "), more than single-precision rounding explains" : "), within rounding";
    h += "</span>";
  }
  h += "</p>\n<p class=\"checks\">Design ratios (demand over capacity) of what was designed";
  h += r.failures > 0 ? " (the failures above are not among them): " : ": ";
  // governing is the index of the largest ratio, or -1 when nothing was designed. A ratio above 1
  // is shown in red with "above 1" appended.
  if (r.governing < 0) {
    h += "nothing was designed.";
  } else {
    const DesignRatio& g = r.ratios[static_cast<size_t>(r.governing)];
    h += g.ratio > 1.0f ? "<span class=\"bad\">" : "<span class=\"ok\">";
    h += "governing " + svg::num(g.ratio, 3) + " (";
    esc(h, g.where());
    h += ")";
    h += g.ratio > 1.0f ? ", above 1" : "";
    h += "</span>";
  }
  h += "</p>\n";
  shared_footing_line(h, s);
  // Cap diagrams are drawn only for a bent with more than one column or with NCAN above zero.
  const bool hasCap = s.NCOL > 1 || s.NCAN > 0;
  // The >= tests rely on the order of Store::Reached's stages, so a problem that stopped at a
  // later stage still gets the drawings of the earlier ones.
  if (s.reached >= R::Properties) {
    figure_start(h, "Bent elevation (to scale, feet)");
    draw::bent_elevation(h, s);
    figure_end(h);
  }
  if (s.reached >= R::DesignLoads && hasCap) {
    figure_start(h, "Cap moments along the cap (as in CAP MOMENTS AND SHEARS)");
    draw::cap_moment_envelopes(h, s);
    figure_end(h);
    figure_start(h, "Cap shears along the cap");
    draw::cap_shear_envelopes(h, s);
    figure_end(h);
  }
  if (cap_designed(s)) {
    figure_start(h, "Cap design: steel provided at every point (bars above and below), stirrup spacing; "
                    "M, V or B marks a point that needed a greater depth");
    draw::cap_design_strip(h, s);
    figure_end(h);
  }
  if (columns_designed(s)) {
    // Clears the curve cache for each problem, so no entry from a previous problem is reused.
    curves.clear();
    bool first = true;
    // Walks columns 1 to ncol, each with section 1 (top) and 2 (bottom). Sections that did not run
    // are skipped, and the heading is written once, before the first section drawn.
    for (int c = 1; c <= s.columns.ncol; ++c)
      for (int e = 1; e <= 2; ++e) {
        if (s.columns.sec[c][e].status == ColumnStatus::NotRun) continue;
        if (first)
          h += "<h3>Column sections: bars, interaction curves about both axes, critical loads (governing "
               "filled)</h3>\n";
        first = false;
        figure_start(h, "");
        draw::column_section(h, s, c, e, curves);
        figure_end(h);
      }
  }
  // Draws one plan per footing from 1 to nftg, capped at kMaxCol, under a single heading.
  if (footings_designed(s) && s.footing.nftg > 0) {
    h += "<h3>Footings: plan (the bent's plane across), bottom bars, corner pressures or pile loads of the "
         "combination with the largest P1</h3>\n";
    for (int c = 1; c <= s.footing.nftg && c <= kMaxCol; ++c) {
      figure_start(h, "");
      draw::footing_plan(h, s, c);
      figure_end(h);
    }
  }
  // The table appears once analysis was reached, or whenever the case log holds records even if
  // the problem stopped before analysis.
  if (s.reached >= R::Analysis || s.fr.log.count > 0) {
    h += "<h3>Equilibrium of every load case</h3>\n";
    equilibrium_table(h, s);
  }
  h += "</section>\n";
}

// counts are in the order completed, failed, stopped, rejected, matching ProblemStatus; {3,1,0,1}
// gives "5 problems: 3 completed, 1 failed, 0 stopped, 1 rejected."
void tail(std::string& t, const int counts[4]) {
  const int total = counts[0] + counts[1] + counts[2] + counts[3];
  t += "<p class=\"checks\">" + std::to_string(total) + " problem" + (total == 1 ? "" : "s") + ": " +
       std::to_string(counts[0]) + " completed, " + std::to_string(counts[1]) + " failed, " +
       std::to_string(counts[2]) + " stopped, " + std::to_string(counts[3]) + " rejected.</p>\n";
  t += "</body>\n</html>\n";
}

}  // namespace bent::page
