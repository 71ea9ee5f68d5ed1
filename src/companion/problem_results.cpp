/*
 * Turns a finished problem's store and messages into the summary both companions write. The
 * summary holds the status, the failure count, every design ratio of what was designed with the
 * governing one, and the largest equilibrium residual. gather_results resets its output first, so
 * one ProblemResults can be reused problem after problem. The designed checks decide which ratios
 * are gathered. The naming helpers turn members, quantities and load combinations into the
 * report's words.
 */
#include "companion/problem_results.hpp"

#include <algorithm>
#include <cmath>

#include "store/bars.hpp"

namespace bent {

// Views the field without copying and drops trailing blanks and NULs: "LL4 " of width 4 gives
// "LL4", and an all-blank field gives an empty view.
std::string_view trimmed(const char* chars, int width) {
  std::string_view t(chars, static_cast<size_t>(width));
  while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.remove_suffix(1);
  return t;
}

// The cap point label is kept as its three characters, blanks included, in both the words and the
// data.
std::pair<std::string, MemberData> member_of(const ProblemMessage& m) {
  switch (m.member) {
    case MessageMember::Problem: return {"problem", {{"type", "problem"}}};
    case MessageMember::Cap: return {"cap", {{"type", "cap"}}};
    case MessageMember::CapPoint: {
      const std::string label(m.label, 3);
      return {"cap point " + label, {{"type", "cap_point"}, {"point", label}}};
    }
    case MessageMember::Column: {
      const char* sec = m.section == 1 ? "top" : "bottom";
      return {"column " + std::to_string(m.number) + " " + sec,
              {{"type", "column"}, {"column", m.number}, {"section", sec}}};
    }
    case MessageMember::Footing:
      // Footing number 0 names the footings as a whole rather than one footing.
      if (m.number == 0) return {"footings", {{"type", "footings"}}};
      return {"footing " + std::to_string(m.number), {{"type", "footing"}, {"footing", m.number}}};
  }
  // This line is reached only for a member value outside the listed cases; such a message is then
  // named as the problem.
  return {"problem", {{"type", "problem"}}};
}

const char* status_name(ProblemStatus st) {
  switch (st) {
    case ProblemStatus::Completed: return "completed";
    case ProblemStatus::Failed: return "failed";
    case ProblemStatus::Stopped: return "stopped";
    case ProblemStatus::Rejected: return "rejected";
  }
  return "";
}

// Each designed check needs three things: the store has reached the design stage, the stage's
// option letter asks for it ('D', or also 'I' for columns and footings), and the stage's deck
// results were written.
bool cap_designed(const Store& s) {
  return s.reached == Store::Reached::Designs && s.CAPOPT == 'D' && s.decks.capWritten;
}
bool columns_designed(const Store& s) {
  return s.reached == Store::Reached::Designs && (s.COLOPT == 'D' || s.COLOPT == 'I') && s.decks.columnWritten;
}
bool footings_designed(const Store& s) {
  return s.reached == Store::Reached::Designs && (s.FTGOPT == 'D' || s.FTGOPT == 'I') && s.decks.footingWritten;
}

// Multiplies the bar count on that face by the area of the point's bar size: 6 bars of 1.00 sq in
// give 6.00 sq in.
float cap_steel_provided(const CapPointResult& p, int face) {
  return static_cast<float>(p.NBR[face]) * bar_area(p.barSize);
}

// Group 'A' is written as IA and any other group character as it is. Wind is held in tenths, so 32
// gives "wind 3.2", and reversal is named only when wind is present.
std::string combination_name(const ComboTag& t) {
  std::string n = "group ";
  if (t.group == 'A')
    n += "IA";
  else
    n += t.group;
  const std::string_view ll = trimmed(t.LLID, 4);
  if (!ll.empty()) {
    n += ", ";
    n += ll;
  }
  if (t.wind != 0) {
    n += ", wind ";
    n += std::to_string(t.wind / 10) + "." + std::to_string(t.wind % 10);
    if (t.R == 'R') n += " reversed";
  }
  if (t.ES == 'E') n += ", expansion";
  if (t.ES == 'S') n += ", shrinkage";
  if (t.CF == 'C') n += ", centrifugal force";
  if (t.SF == 'S') n += ", stream flow";
  return n;
}

std::string DesignRatio::where() const {
  std::string w;
  switch (member) {
    case MessageMember::CapPoint: w = "cap " + std::string(label, 3); break;
    case MessageMember::Column:
      w = "column " + std::to_string(number) + (section == 1 ? " top" : " bottom");
      break;
    case MessageMember::Footing: w = "footing " + std::to_string(number); break;
    default: w = "problem";
  }
  const std::string_view q = quantity;
  // Maps each quantity code to the report's words; an unknown code is written as it is.
  const char* words = q == "AS_top"      ? "top steel required over provided"
                      : q == "AS_bottom" ? "bottom steel required over provided"
                      : q == "FSFF"      ? "FS/FF"
                      : q == "FSFZ"      ? "FS/FZ"
                      : q == "FC"        ? "concrete stress over FC"
                      : q == "PMPU"      ? "load over capacity (PM/PU)"
                      : q == "P1PA"      ? "P1/PA"
                      : q == "P1PA_own"  ? "P1/PA under its own loads"
                                         : quantity;
  return w + ", " + words;
}

namespace {

// Appends one ratio per check of each designed member. A cap point's checks reuse one DesignRatio,
// with only ratio and quantity changing between them.
void add_ratios(const Store& s, std::vector<DesignRatio>& out) {
  if (cap_designed(s)) {
    const CapData& cd = s.capd;
    for (int i = 1; i <= cd.npoints; ++i) {
      const CapPointResult& p = cd.pt[i];
      if (!p.designed) continue;
      DesignRatio r;
      r.member = MessageMember::CapPoint;
      std::copy_n(p.label, 3, r.label);
      for (int f = 0; f < 2; ++f) {
        // A face whose provided steel is zero, negative or not a number gives no steel ratio, so
        // there is no division by zero.
        if (!(cap_steel_provided(p, f) > 0.0f)) continue;
        r.ratio = p.As[f] / cap_steel_provided(p, f);
        r.quantity = f == 0 ? "AS_top" : "AS_bottom";
        out.push_back(r);
      }
      // Method 'L' gives the two stress ratios FS/FF and FS/FZ. Any other method gives the
      // concrete stress ratio, and only when FC is positive.
      if (cd.method == 'L') {
        r.ratio = p.FSFF;
        r.quantity = "FSFF";
        out.push_back(r);
        r.ratio = p.FSFZ;
        r.quantity = "FSFZ";
        out.push_back(r);
      } else if (s.FC > 0.0f) {
        r.ratio = p.fc / (1000.0f * s.FC);  // fc in psi, FC in ksi after the design loads
        r.quantity = "FC";
        out.push_back(r);
      }
    }
  }
  if (columns_designed(s)) {
    const ColumnData& cd = s.columns;
    for (int c = 1; c <= cd.ncol; ++c)
      for (int e = 1; e <= 2; ++e) {
        const ColumnSectionData& d = cd.sec[c][e];
        // The ratio is 1 / PUPM: PUPM 1.25 gives 0.8. Sections not done, or with PUPM not
        // positive, give no ratio.
        if (d.status != ColumnStatus::Done || !(d.PUPM > 0.0f)) continue;
        DesignRatio r;
        r.member = MessageMember::Column;
        r.number = c;
        r.section = e;
        r.ratio = 1.0f / d.PUPM;
        r.quantity = "PMPU";
        r.row = d.govRow;
        out.push_back(r);
      }
  }
  if (footings_designed(s)) {
    const FootingData& fd = s.footing;
    for (int c = 1; c <= fd.nftg && c <= kMaxCol; ++c) {
      const FootingResult& f = fd.ftg[c];
      DesignRatio r;
      r.member = MessageMember::Footing;
      r.number = c;
      // The footing's design ratio counts only when it was designed and no failure message names
      // that footing. Its own-loads ratio is added separately whenever that check ran and is ok.
      if (f.status == FootingStatus::Designed && !s.msgs.failed(MessageMember::Footing, c)) {
        r.ratio = f.P1PA;
        r.quantity = "P1PA";
        out.push_back(r);
      }
      if (f.own.done && f.own.ok) {
        r.ratio = f.own.P1PA;
        r.quantity = "P1PA_own";
        out.push_back(r);
      }
    }
  }
  // A NaN or infinite ratio becomes 0, so the comparisons that pick the governing ratio see only
  // finite values.
  for (DesignRatio& r : out)
    if (!std::isfinite(r.ratio)) r.ratio = 0.0f;
}

// Scans the three directions of every case. unexplained becomes true if any part of any case is
// flagged. The residual kept is the one of largest magnitude, and the strict test keeps the first
// one met on ties.
void find_worst(const Store& s, WorstResidual& w) {
  const CaseLog& log = s.fr.log;
  for (int k = 0; k < log.count; ++k) {
    const CaseRecord& rec = log.cases[k];
    const struct {
      const char* dir;
      float r;
      bool bad;
    } parts[] = {{"vertical", rec.residual.V, rec.unexplained.V},
                 {"transverse", rec.residual.H, rec.unexplained.H},
                 {"longitudinal", rec.residual.HL, rec.unexplained.HL}};
    for (const auto& p : parts) {
      w.unexplained = w.unexplained || p.bad;
      if (!w.any || std::fabs(p.r) > std::fabs(w.residual)) {
        w.any = true;
        w.residual = p.r;
        w.name = rec.name;
        w.direction = p.dir;
      }
    }
  }
}

}  // namespace

void gather_results(const Store* s, const std::vector<Message>& messages, ProblemResults& out) {
  out.ratios.clear();
  out.governing = -1;
  out.worst = WorstResidual{};
  // Counts failure messages only, leaving warnings out, and sets the count even for a rejected
  // problem.
  out.failures = static_cast<int>(std::count_if(messages.begin(), messages.end(), [](const Message& m) { return m.failure; }));
  if (s == nullptr) {
    out.status = ProblemStatus::Rejected;
    return;
  }
  // A problem that did not reach the design stage is Stopped whatever its messages. One that did
  // is Failed if any failure message exists, and Completed otherwise.
  out.status = s->reached != Store::Reached::Designs ? ProblemStatus::Stopped
               : out.failures > 0                    ? ProblemStatus::Failed
                                                     : ProblemStatus::Completed;
  add_ratios(*s, out.ratios);
  // The strict > keeps the first of equal ratios as governing; with no ratios, governing stays -1.
  for (size_t k = 0; k < out.ratios.size(); ++k)
    if (out.governing < 0 || out.ratios[k].ratio > out.ratios[static_cast<size_t>(out.governing)].ratio)
      out.governing = static_cast<int>(k);
  find_worst(*s, out.worst);
}

}  // namespace bent
