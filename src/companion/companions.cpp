#include "companion/companions.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "companion/design_export.hpp"
#include "companion/drawings.hpp"
#include "companion/json_export.hpp"
#include "companion/svg.hpp"
#include "frame/case_log.hpp"
#include "frame/forces_report.hpp"

namespace bent {

namespace {

using data::json;

const char* const kStyle = R"(
body { font-family: sans-serif; margin: 1.5em; color: #000; background: #fff; }
h1 { font-size: 1.4em; } h2 { font-size: 1.2em; border-bottom: 1px solid #444; margin-top: 2em; }
h3 { font-size: 1.0em; margin-bottom: 0.2em; }
section.problem { page-break-before: always; }
section.problem:first-of-type { page-break-before: auto; }
p.checks { margin: 0.3em 0; }
.bad { color: #b00000; font-weight: bold; }
.warn { color: #8a5a00; font-weight: bold; }
div.failures, div.warnings { margin: 0.4em 0; } div.failures ul, div.warnings ul { margin: 0.2em 0; }
div.failures li { color: #b00000; } span.member { font-weight: bold; }
.ok { color: #000; }
pre.error, p.error { font-family: monospace; color: #b00000; font-weight: bold; white-space: pre-wrap; }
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
svg .colsec { fill: #e6e6e6; stroke: #000; stroke-width: 1.2; }
svg .bar { fill: #000; stroke: none; }
svg .loadpt { fill: #fff; stroke: #000; stroke-width: 1; }
svg .governing { fill: #000; stroke: #000; }
svg .ftgplan { fill: #ececec; stroke: #000; stroke-width: 1.2; }
svg .rebar { stroke: #666; stroke-width: 0.6; }
svg .pileload { font-size: 9px; fill: #000; }
@media print { body { margin: 0.5cm; } }
)";

std::string esc(std::string_view t) { return svg::escape(t); }

// The largest equilibrium residual of the problem's load cases.
struct Worst {
  float residual = 0.0f, scale = 0.0f;
  std::string where;
  bool unexplained = false;
};

Worst worst_residual(const Store& s) {
  Worst w;
  const CaseLog& log = s.fr.log;
  for (int k = 0; k < log.count; ++k) {
    const CaseRecord& rec = log.cases[k];
    const std::pair<const char*, std::pair<float, float>> parts[] = {
        {"vertical", {rec.residual.V, rec.scale.V}},
        {"transverse", {rec.residual.H, rec.scale.H}},
        {"longitudinal", {rec.residual.HL, rec.scale.HL}}};
    for (const auto& [dir, rs] : parts) {
      if (residual_unexplained(rs.first, rs.second)) w.unexplained = true;
      if (std::fabs(rs.first) > std::fabs(w.residual) || w.where.empty()) {
        w.residual = rs.first;
        w.scale = rs.second;
        w.where = case_name(rec.kind, rec.label, rec.group, rec.n, rec.m) + ", " + dir;
      }
    }
  }
  return w;
}

// The footings designed once for others, each investigated under its own
// combinations: the largest of their own P1/PA and whether all pass.
std::string shared_footing_line(const Store& s) {
  if (s.reached != Store::Reached::Designs || s.FTGOPT == ' ') return "";
  float worst = -1.0f;
  int where = 0, checked = 0;
  bool all = true;
  for (int c = 1; c <= s.footing.nftg && c <= kMaxCol; ++c) {
    const OwnLoadsCheck& own = s.footing.ftg[c].own;
    if (!own.done) continue;
    ++checked;
    all = all && own.passes();
    if (own.ok && own.P1PA > worst) {
      worst = own.P1PA;
      where = c;
    }
  }
  if (checked == 0) return "";
  std::string t = "<p class=\"checks\">Shared footing designs under each footing's own combinations: ";
  t += std::string("<span class=\"") + (all ? "ok" : "bad") + "\">";
  if (where > 0) t += "largest P1/PA " + svg::num(worst, 3) + " (footing " + std::to_string(where) + ")";
  t += all ? ", every footing passes" : ", not every footing passes";
  return t + "</span></p>\n";
}

// The equilibrium table of the load cases.
std::string equilibrium_table(const Store& s) {
  std::string t =
      "<table><tr><th>load case</th><th>applied vertical (kips)</th><th>&#931; RF (kips)</th>"
      "<th>applied transverse (kips)</th><th>&#931; V (kips)</th><th>applied longitudinal (kips)</th>"
      "<th>&#931; VL (kips)</th><th>largest residual (kips)</th></tr>\n";
  const CaseLog& log = s.fr.log;
  for (int k = 0; k < log.count; ++k) {
    const CaseRecord& rec = log.cases[k];
    const bool bad = residual_unexplained(rec.residual.V, rec.scale.V) ||
                     residual_unexplained(rec.residual.H, rec.scale.H) ||
                     residual_unexplained(rec.residual.HL, rec.scale.HL);
    const float worst = std::max({std::fabs(rec.residual.V), std::fabs(rec.residual.H), std::fabs(rec.residual.HL)});
    t += "<tr><td class=\"name\">" + esc(case_name(rec.kind, rec.label, rec.group, rec.n, rec.m)) + "</td>";
    for (float v : {rec.load.V, rec.sum.V, rec.load.H, rec.sum.H, rec.load.HL, rec.sum.HL})
      t += "<td>" + svg::num(v, 3) + "</td>";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1e", static_cast<double>(worst));
    t += std::string("<td class=\"") + (bad ? "bad" : "ok") + "\">" + buf + "</td></tr>\n";
  }
  return t + "</table>\n";
}

// Appends a drawing with its caption to the page text.
void add_figure(std::string& page, std::string_view caption, const std::string& drawing) {
  page += "<figure><figcaption>";
  page += esc(caption);
  page += "</figcaption>\n";
  page += drawing;
  page += "</figure>\n";
}

// The member of a design stage's message, in words and as data.
std::pair<std::string, json> member_of(const ProblemMessage& m) {
  switch (m.member) {
    case MessageMember::Problem: return {"problem", {{"type", "problem"}}};
    case MessageMember::Cap: return {"cap", {{"type", "cap"}}};
    case MessageMember::CapPoint: {
      const std::string label(m.label, 3);
      return {"cap point " + label, {{"type", "cap point"}, {"point", label}}};
    }
    case MessageMember::Column: {
      const char* sec = m.section == 1 ? "top" : "bottom";
      return {"column " + std::to_string(m.number) + " " + sec,
              {{"type", "column"}, {"column", m.number}, {"section", sec}}};
    }
    case MessageMember::Footing:
      if (m.number == 0) return {"footings", {{"type", "footings"}}};
      return {"footing " + std::to_string(m.number), {{"type", "footing"}, {"footing", m.number}}};
  }
  return {"problem", {{"type", "problem"}}};
}

// The failures first, in red, then the warnings: each with its member and
// its words as the report prints them.
std::string message_lines(const std::vector<Companions::Message>& messages) {
  std::string t;
  for (bool failures : {true, false}) {
    int n = 0;
    for (const auto& m : messages) n += m.failure == failures ? 1 : 0;
    if (n == 0) continue;
    t += std::string("<div class=\"") + (failures ? "failures" : "warnings") + "\"><p class=\"" +
         (failures ? "bad" : "warn") + "\">" + std::to_string(n) + (failures ? " failure" : " warning") +
         (n == 1 ? "" : "s") + (failures ? ": not designed, or the design does not hold" : ": look at these") +
         "</p>\n<ul>\n";
    for (const auto& m : messages) {
      if (m.failure != failures) continue;
      const char* aside = m.printed ? ""
                          : m.deck ? " <small>(the reader's words about the deck; the report does not print them)</small>"
                                   : " <small>(a check of this page and the data file; the report does not print it)</small>";
      t += "<li><span class=\"member\">" + esc(m.member) + "</span>: <code>" + esc(m.text) + "</code>" + aside +
           "</li>\n";
    }
    t += "</ul></div>\n";
  }
  return t;
}

}  // namespace

Companions::Companions(const Store& s, bool page, bool data, std::string inputName, std::string rundate,
                       std::string runtime)
    : s_(s),
      page_(page),
      data_(data),
      inputName_(std::move(inputName)),
      rundate_(std::move(rundate)),
      runtime_(std::move(runtime)) {}

Companions::Problem& Companions::current() {
  if (problems_.empty()) problems_.emplace_back();
  return problems_.back();
}

void Companions::record(std::string_view rec) {
  const std::string_view text = rec.empty() ? rec : rec.substr(1);
  // The banner's first line holds the problem number at a fixed place, after
  // the run date and the agency; a title may hold the same words elsewhere.
  constexpr size_t kNumberAt = 9 + 33 + 36 + 33;
  if (text.size() > kNumberAt + 10 && text.substr(kNumberAt, 10) == "PROB. NO. ") {
    // A banner: a new problem, named by its header card.
    Problem p;
    p.number = data::text(s_.PROBNO, 4);
    while (!p.number.empty() && p.number.front() == ' ') p.number.erase(0, 1);
    p.title = data::text(s_.TITLE, 72);
    while (!p.title.empty() && p.title.front() == ' ') p.title.erase(0, 1);
    problems_.push_back(p);
    return;
  }
  if (text.rfind("ERROR PROBLEM NUMBER", 0) == 0) {
    std::string words(text);
    while (!words.empty() && words.back() == ' ') words.pop_back();
    if (words.size() >= 6 && words.compare(words.size() - 6, 6, ", *B03") == 0) {
      // A card that is not a problem's header card: rejected on its own,
      // under the number its columns 5-8 hold.
      Problem p;
      p.number = words.substr(21, 4);
      while (!p.number.empty() && p.number.front() == ' ') p.number.erase(0, 1);
      while (!p.number.empty() && p.number.back() == ' ') p.number.pop_back();
      problems_.push_back(p);
    }
    Problem& p = current();
    p.messages.push_back(Message{true, "problem", {{"type", "problem"}}, words, true});
    // The reader rejected it: why, next to the error line.
    if (!p.accepted) add_deck_notes(p, s_, true);
  }
}

void Companions::add_deck_notes(Problem& p, const Store& s, bool rejection) {
  const ReaderNotes& notes = s.deckNotes;
  for (bool reason : {true, false}) {
    if (reason && !rejection) continue;
    for (int i = 0; i < notes.count; ++i) {
      if (notes.n[i].rejection != reason) continue;
      p.messages.push_back(
          Message{reason, "problem", {{"type", "problem"}}, std::string(notes.n[i].words()), false, true});
    }
  }
}

void Companions::problem_read(const Store& s) {
  Problem& p = current();
  p.accepted = true;
  add_deck_notes(p, s, false);
  if (data_) p.data["input"] = data::problem_input(s);
}

void Companions::problem_done(const Store& s) {
  Problem& p = current();
  for (int i = 0; i < s.msgs.count; ++i) {
    const ProblemMessage& m = s.msgs.m[i];
    auto [member, where] = member_of(m);
    p.messages.push_back(Message{m.kind == MessageKind::Failure, member, where, std::string(m.words()), m.printed});
  }
  if (s.msgs.dropped > 0)
    p.messages.push_back(Message{false, "problem", {{"type", "problem"}},
                                 std::to_string(s.msgs.dropped) + " MORE MESSAGES OF THIS PROBLEM WERE NOT KEPT", false});
  p.ranAll = s.reached == Store::Reached::Designs;
  const int failures = static_cast<int>(
      std::count_if(p.messages.begin(), p.messages.end(), [](const Message& m) { return m.failure; }));
  using R = Store::Reached;
  const bool analysed = s.reached >= R::Analysis;
  const bool loaded = s.reached >= R::DesignLoads;
  const bool hasCap = s.NCOL > 1 || s.NCAN > 0;
  const Worst worst = worst_residual(s);
  const std::vector<DesignRatio> ratios = design_ratios(s);
  const std::optional<DesignRatio> gov = governing_ratio(ratios);
  if (data_) {
    json& d = p.data;
    d["completed"] = s.reached == R::Designs && failures == 0;
    if (s.reached >= R::Properties) d["member_properties"] = data::member_properties(s);
    if (s.fr.log.count > 0) d["load_cases"] = data::load_cases(s);
    if (loaded && hasCap) d["cap"] = data::cap_results(s);
    if (s.fr.log.count > 0) {
      d["checks"]["largest_residual"] = {{"kips", data::number(worst.residual)},
                                         {"where", worst.where},
                                         {"explained_by_rounding", !worst.unexplained}};
    }
    if (json cap = data::cap_design(s); !cap.is_null()) d["cap_design"] = cap;
    if (json col = data::column_design(s); !col.is_null()) d["column_design"] = col;
    if (json ftg = data::footing_design(s); !ftg.is_null()) d["footing_design"] = ftg;
    json list = json::array();
    for (const DesignRatio& r : ratios) list.push_back({{"where", r.where}, {"ratio", data::number(r.ratio)}});
    d["checks"]["design_ratios"] = list;
    if (gov)
      d["checks"]["governing_ratio"] = {{"where", gov->where},
                                        {"ratio", data::number(gov->ratio)},
                                        {"over", "what was designed; failures are in messages"}};
  }
  if (!page_) return;
  std::string& h = p.section;
  h += "<p class=\"checks\">Equilibrium of the load cases: ";
  if (s.fr.log.count == 0) {
    h += "no load case was analysed.";
  } else {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1e", static_cast<double>(std::fabs(worst.residual)));
    h += std::string("<span class=\"") + (worst.unexplained ? "bad" : "ok") + "\">largest residual " + buf +
         " kips (" + esc(worst.where) + ")" +
         (worst.unexplained ? ", more than single-precision rounding explains" : ", within rounding") + "</span>";
  }
  h += "</p>\n<p class=\"checks\">Design ratios (demand over capacity) of what was designed";
  h += failures > 0 ? " (the failures above are not among them): " : ": ";
  if (!gov) {
    h += "nothing was designed.";
  } else {
    h += std::string("<span class=\"") + (gov->ratio > 1.0f ? "bad" : "ok") + "\">governing " +
         svg::num(gov->ratio, 3) + " (" + esc(gov->where) + ")" + (gov->ratio > 1.0f ? ", above 1" : "") +
         "</span>";
  }
  h += "</p>\n";
  h += shared_footing_line(s);
  if (s.reached >= R::Properties) add_figure(h, "Bent elevation (to scale, feet)", draw::bent_elevation(s));
  if (loaded && hasCap) {
    add_figure(h, "Cap moments along the cap (as in CAP MOMENTS AND SHEARS)", draw::cap_moment_envelopes(s));
    add_figure(h, "Cap shears along the cap", draw::cap_shear_envelopes(s));
  }
  if (std::string strip = draw::cap_design_strip(s); !strip.empty())
    add_figure(h,
               "Cap design: steel provided at every point (bars above and below), stirrup spacing; "
               "M, V or B marks a point that needed a greater depth",
               strip);
  const std::vector<std::string> sections = draw::column_sections(s);
  if (!sections.empty()) {
    h += "<h3>Column sections: bars, interaction curves about both axes, critical loads (governing filled)</h3>\n";
    for (const std::string& sec : sections) add_figure(h, "", sec);
  }
  const std::vector<std::string> plans = draw::footing_plans(s);
  if (!plans.empty()) {
    h += "<h3>Footings: plan (the bent's plane across), bottom bars, corner pressures of the combination with the "
         "largest P1</h3>\n";
    for (const std::string& plan : plans) add_figure(h, "", plan);
  }
  if (analysed || s.fr.log.count > 0) {
    h += "<h3>Equilibrium of every load case</h3>\n" + equilibrium_table(s);
  }
}

std::string Companions::page_text() const {
  std::string t = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>bentdesign results: " +
                  esc(inputName_) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
  t += "<h1>Bent analysis and design: " + esc(inputName_) + "</h1>\n<p>Run " + esc(rundate_) + " " + esc(runtime_) +
       ". " + std::to_string(problems_.size()) + " problem(s). The line-printer report holds every table; this page "
       "draws what it computes.</p>\n";
  for (const Problem& p : problems_) {
    t += "<section class=\"problem\">\n<h2>Problem " + esc(p.number) + ": " + esc(p.title) + "</h2>\n";
    if (!p.accepted) t += "<p>The deck of this problem was rejected; nothing was analysed.</p>\n";
    t += message_lines(p.messages);
    t += p.section;
    t += "</section>\n";
  }
  return t + "</body>\n</html>\n";
}

std::string Companions::data_text() {
  json doc;
  doc["format"] = kFormat;
  doc["program"] = "bentdesign";
  doc["input_file"] = inputName_;
  doc["run"] = {{"date", rundate_}, {"time", runtime_}};
  doc["problems"] = json::array();
  for (Problem& p : problems_) {
    json o = p.data.is_null() ? json::object() : std::move(p.data);
    o["number"] = p.number;
    o["title"] = p.title;
    // completed: every stage ran and nothing failed; failed: every stage
    // ran but something was not designed or does not hold; stopped: a
    // stage stopped the problem with its error line.
    const bool failed = std::any_of(p.messages.begin(), p.messages.end(), [](const Message& m) { return m.failure; });
    o["status"] = !p.accepted ? "rejected" : !p.ranAll ? "stopped" : failed ? "failed" : "completed";
    json msgs = json::array();
    for (const Message& m : p.messages)
      msgs.push_back({{"kind", m.failure ? "failure" : "warning"}, {"member", m.where}, {"text", m.text},
                      {"printed", m.printed}});
    o["messages"] = msgs;
    doc["problems"].push_back(o);
  }
  // Card text may hold any byte: one that is not UTF-8 is written as U+FFFD.
  return doc.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace bent
