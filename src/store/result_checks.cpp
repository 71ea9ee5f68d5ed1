/*
 * Scans the problem store after a problem's stages for two kinds of trouble: results that are not
 * finite numbers, and design records that failed without a failure message. non_finite_results
 * walks the stages in order. It is gated by how far the problem got (Store::reached) and, for the
 * designs, by the design options and the written decks. Each group of values goes to a Finder,
 * which appends one NonFiniteResult per bad value with a label saying where it sits.
 * unsaid_failures works only on a problem that reached the designs and dropped no message, and
 * matches each failed record against ProblemMessages. Counts read from the store are bounded by
 * the table sizes before they are used as indices.
 */
#include "store/result_checks.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace bent {

namespace {

using Named = std::pair<const char*, float>;

// Appends to the caller's vector through a reference, so that vector must outlive the Finder;
// values that are finite leave it untouched.
class Finder {
 public:
  explicit Finder(std::vector<NonFiniteResult>& out) : out_(out) {}

  // Labels each value as "where, name", e.g. "cap span 3, KML".
  void check(const std::string& where, std::initializer_list<Named> values) {
    for (const auto& [name, v] : values)
      if (!std::isfinite(v)) out_.push_back({where + ", " + name, v});
  }
  // Checks v[from] through v[to] inclusive and labels each as "where, name(i)", e.g. "column 2,
  // EMIN(3)"; when to is below from (a pile count of 0 gives to = -1) nothing is checked.
  void check(const std::string& where, const char* name, const float* v, int from, int to) {
    for (int i = from; i <= to; ++i)
      if (!std::isfinite(v[i])) out_.push_back({where + ", " + name + "(" + std::to_string(i) + ")", v[i]});
  }

 private:
  std::vector<NonFiniteResult>& out_;
};

// num("footing", 4) gives "footing 4".
std::string num(const char* what, int n) { return std::string(what) + " " + std::to_string(n); }

// Span 1 is the left cantilever and counts whenever NCAN is at least 1; span NCOL+1 counts only
// when NCAN is 2; spans 2..NCOL are interior. Example: NCOL 4, NCAN 1 checks spans 1 to 4 but not
// 5.
bool span_exists(const Store& s, int sp) {
  if (sp == 1) return s.NCAN >= 1;
  if (sp == s.NCOL + 1) return s.NCAN == 2;
  return sp >= 2 && sp <= s.NCOL;
}

// Keeps NCOL within 0..kMaxCol so a bad count cannot index past the column tables: 12 gives 8, -1
// gives 0.
int columns(const Store& s) { return s.NCOL < 0 ? 0 : s.NCOL > kMaxCol ? kMaxCol : s.NCOL; }

// Same bound for a span's load points: NLP 10 gives kMaxPoint (8), a negative count gives 0.
int points(const Store& s, int sp) {
  const int n = s.cap.NLP[sp];
  return n < 0 ? 0 : n > kMaxPoint ? kMaxPoint : n;
}

// Looks at the scalars of every existing span, the point values up to the span's NLP, and all
// column quantities including the four minimum eccentricities.
void member_properties(const Store& s, Finder& f) {
  const CapProps& k = s.capp;
  for (int sp = 1; sp <= kMaxSpan; ++sp) {
    if (!span_exists(s, sp)) continue;
    const std::string w = num("cap span", sp);
    f.check(w, {{"K", k.K[sp]}, {"CO", k.CO[sp]}, {"FMWT", k.FMWT[sp]}, {"RWT", k.RWT[sp]}, {"UFEM", k.UFEM[sp]},
                {"CAPIL", k.CAPIL[sp]}, {"KML", k.KML[sp]}, {"KMR", k.KMR[sp]}, {"COMLR", k.COMLR[sp]},
                {"COMRL", k.COMRL[sp]}});
    for (int j = 1; j <= points(s, sp); ++j)
      f.check(w + " point " + std::to_string(j),
              {{"XP", k.XP[sp][j]}, {"FMLP", k.FMLP[sp][j]}, {"FMRP", k.FMRP[sp][j]}, {"VDP", k.VDP[sp][j]},
               {"MDP", k.MDP[sp][j]}, {"DPT", k.DPT[sp][j]}, {"BPT", k.BPT[sp][j]}});
  }
  const ColumnProps& p = s.colp;
  for (int c = 1; c <= columns(s); ++c) {
    f.check(num("column", c),
            {{"WCOL", p.WCOL[c]},   {"UFMT", p.UFMT[c]},   {"UFMB", p.UFMB[c]},   {"KT", p.KT[c]},
             {"KL", p.KL[c]},       {"COBT", p.COBT[c]},   {"COTB", p.COTB[c]},   {"HV", p.HV[c]},
             {"HX", p.HX[c]},       {"FEMT", p.FEMT[c]},   {"FEMB", p.FEMB[c]},   {"ARMW", p.ARMW[c]},
             {"FLU", p.FLU[c]},     {"FKBR", p.FKBR[c]},   {"FKUBR", p.FKUBR[c]}, {"FKL", p.FKL[c]},
             {"PCUBR", p.PCUBR[c]}, {"PCBR", p.PCBR[c]},   {"PCL", p.PCL[c]},     {"SEC", p.SEC[c]},
             {"COS", p.COS[c]},     {"KB", p.KB[c]},       {"KTM", p.KTM[c]},     {"COTBM", p.COTBM[c]},
             {"COBTM", p.COBTM[c]}, {"DFC", p.DFC[c]},     {"DFL", p.DFL[c]},     {"DFR", p.DFR[c]},
             {"TLR", p.TLR[c]},     {"TLC", p.TLC[c]},     {"TRL", p.TRL[c]},     {"TRC", p.TRC[c]},
             {"TCR", p.TCR[c]},     {"TCL", p.TCL[c]},     {"PDF", p.PDF[c]},     {"OTF", p.OTF[c]},
             {"RGTB", p.RGTB[c]},   {"EITTB", p.EITTB[c]}, {"PSIT", p.PSIT[c]},   {"PSIB", p.PSIB[c]},
             {"RGL", p.RGL[c]},     {"EILTB", p.EILTB[c]}});
    f.check(num("column", c), "EMIN", p.EMIN[c], 1, 4);
  }
}

// Every printed load case: the rows of its block and its equilibrium.
void load_cases(const Store& s, Finder& f) {
  // The rows of a load case block as printed, with their labels; PB belongs to the dead load case
  // only.
  static constexpr std::pair<Row, const char*> kRowsPrinted[] = {
      {PC, "PC"}, {MT, "MT"}, {V, "V"}, {MB, "MB"}, {RF, "RF"}, {ML, "ML"},
      {MR, "MR"}, {MTL, "MTL"}, {VL, "VL"}, {MBL, "MBL"}, {MF, "MF"}, {PB, "PB"}};
  const CaseLog& log = s.fr.log;
  // Stops at kMaxCases even if the log's count is larger.
  for (int k = 0; k < log.count && k < kMaxCases; ++k) {
    const CaseRecord& rec = log.cases[k];
    const std::string w = "load case " + std::to_string(k + 1);
    for (const auto& [row, name] : kRowsPrinted) {
      // PB is skipped for every case kind except ForcesBlock::Dead.
      if (row == PB && rec.kind != ForcesBlock::Dead) continue;
      f.check(w, name, rec.r[row], 1, columns(s));
    }
    // Each case's applied loads, summed reactions, residuals and scale factors, each in three
    // directions.
    f.check(w, {{"applied V", rec.load.V}, {"applied H", rec.load.H}, {"applied HL", rec.load.HL},
                {"sum RF", rec.sum.V}, {"sum V", rec.sum.H}, {"sum VL", rec.sum.HL},
                {"residual V", rec.residual.V}, {"residual H", rec.residual.H}, {"residual HL", rec.residual.HL},
                {"scale V", rec.scale.V}, {"scale H", rec.scale.H}, {"scale HL", rec.scale.HL}});
  }
}

// Joint moments on both sides of each column, then point moments of every existing span.
void cap_moments(const Store& s, Finder& f, const std::string& w, const CapMoments& m) {
  f.check(w, "ML", m.ML, 1, columns(s));
  f.check(w, "MR", m.MR, 1, columns(s));
  for (int sp = 1; sp <= kMaxSpan; ++sp)
    if (span_exists(s, sp)) f.check(w + ", span " + std::to_string(sp), "MP", m.MP[sp], 1, points(s, sp));
}

// Joint shears on both sides of each column, then left and right point shears of every existing
// span.
void cap_shears(const Store& s, Finder& f, const std::string& w, const CapShears& v) {
  f.check(w, "VJL", v.VJL, 1, columns(s));
  f.check(w, "VJR", v.VJR, 1, columns(s));
  for (int sp = 1; sp <= kMaxSpan; ++sp) {
    if (!span_exists(s, sp)) continue;
    f.check(w + ", span " + std::to_string(sp), "VPL", v.VPL[sp], 1, points(s, sp));
    f.check(w + ", span " + std::to_string(sp), "VPR", v.VPR[sp], 1, points(s, sp));
  }
}

// The four moment envelopes are checked at both max and min; shear envelopes only for group I.
void envelopes(const Store& s, Finder& f) {
  const FrameData& fr = s.fr;
  const std::pair<const char*, const MomentEnvelope*> moments[] = {
      {"group I moments", &fr.G1M}, {"group II moments", &fr.G2}, {"group III moments", &fr.G3},
      {"unfactored moments", &fr.U}};
  for (const auto& [name, e] : moments) {
    cap_moments(s, f, std::string(name) + " max", e->max);
    cap_moments(s, f, std::string(name) + " min", e->min);
  }
  cap_shears(s, f, "group I shears max", fr.G1V.max);
  cap_shears(s, f, "group I shears min", fr.G1V.min);
}

void critical_lists(const Store& s, Finder& f) {
  const FrameData& fr = s.fr;
  for (int c = 1; c <= columns(s); ++c) {
    // Column lists only when a column option was punched; all kListSlots slots of each end are
    // checked (e 1 top, 2 bottom).
    if (s.COLOPT != ' ')
      for (int e = 1; e <= 2; ++e)
        for (int k = 1; k <= kListSlots; ++k) {
          const ColumnSlot& q = fr.colList[c][e].slot[k];
          f.check("critical column load " + std::to_string(c) + (e == 1 ? " top" : " bottom") + ", slot " +
                      std::to_string(k),
                  {{"PM", q.PM}, {"MTM", q.MTM}, {"MLM", q.MLM}, {"PF", q.PF}, {"MTF", q.MTF}, {"MLF", q.MLF},
                   {"DELT", q.DELT}, {"DELL", q.DELL}, {"BD12", q.BD12}, {"BD", q.BD}, {"CM", q.CM},
                   {"SUMPU", q.SUMPU}, {"SUMPC", q.SUMPC}});
        }
    // Footing lists only when a footing option was punched.
    if (s.FTGOPT != ' ')
      for (int k = 1; k <= kListSlots; ++k) {
        const FootingSlot& q = fr.ftgList[c].slot[k];
        f.check("critical footing load " + std::to_string(c) + ", slot " + std::to_string(k),
                {{"PS", q.PS}, {"MTS", q.MTS}, {"VTS", q.VTS}, {"MLS", q.MLS}, {"VLS", q.VLS}, {"PF", q.PF},
                 {"MTF", q.MTF}, {"VTF", q.VTF}, {"MLF", q.MLF}, {"VLF", q.VLF}});
      }
  }
}

void cap_design(const Store& s, Finder& f) {
  const CapData& d = s.capd;
  for (int i = 1; i <= d.npoints && i <= kMaxCapPoints; ++i) {
    const CapPointResult& r = d.pt[i];
    // Points the cap stage did not design are failures, not results it stood by, so they are
    // skipped here.
    if (!r.designed) continue;
    const std::string w = "cap point " + std::string(r.label, 3);
    f.check(w, {{"M1", r.M1}, {"M2", r.M2}, {"M3", r.M3}, {"M4", r.M4}, {"V1", r.V1}, {"V2", r.V2},
                {"width", r.width}, {"depth", r.depth}, {"AS top", r.As[0]}, {"AS bottom", r.As[1]},
                {"h", r.h}, {"fc", r.fc}, {"PS", r.PS}, {"FS/FF", r.FSFF}, {"FS/FZ", r.FSFZ}});
    // Side 0 is labelled left and side 1 right.
    for (int side = 0; side < 2; ++side) {
      const CapStirrups& t = r.stirrups[side];
      f.check(w + (side == 0 ? " left stirrups" : " right stirrups"),
              {{"M.SP.", t.maxSpacing}, {"AVIN", t.AVIN}, {"spacing", t.spacing}});
    }
  }
}

void column_design(const Store& s, Finder& f) {
  const ColumnData& d = s.columns;
  for (int c = 1; c <= d.ncol && c <= kMaxCol; ++c)
    for (int e = 1; e <= 2; ++e) {
      const ColumnSectionData& x = d.sec[c][e];
      // Only sections whose status is Done; unstable or erroneous sections belong to
      // unsaid_failures instead.
      if (x.status != ColumnStatus::Done) continue;
      const std::string w = num("column", c) + (e == 1 ? " top" : " bottom");
      f.check(w, {{"B", x.B}, {"D", x.D}, {"F'C", x.FPC}, {"FY", x.FY}, {"FPPC", x.FPPC}, {"EC", x.EC},
                  {"ES", x.ES}, {"STRAIN", x.STRAIN}, {"PHIC", x.PHIC}, {"PHIF", x.PHIF}, {"phiP0", x.phiP0},
                  {"PMAX", x.PMAX}, {"AS", x.AS}, {"PS", x.PS}, {"PM", x.PM}, {"MTM", x.MTM}, {"MLM", x.MLM},
                  {"PU", x.PU}, {"MTU", x.MTU}, {"MLU", x.MLU}, {"PU/PM", x.PUPM}});
      // Bars are stored from index 0 but labelled from 1; load rows below are stored from 1.
      for (int b = 0; b < x.nbar && b < kMaxColumnBars; ++b)
        f.check(w + ", bar " + std::to_string(b + 1), {{"A", x.bar[b].A}, {"x", x.bar[b].x}, {"y", x.bar[b].y}});
      for (int k = 1; k <= x.nrows && k <= kMaxColumnRows; ++k) {
        const ColumnLoadRow& r = x.row[k];
        f.check(w + ", row " + std::to_string(k),
                {{"AOS", r.AOS}, {"P", r.P}, {"MT", r.MT}, {"ML", r.ML}, {"Pu", r.Pu}, {"MTu", r.MTu},
                 {"MLu", r.MLu}, {"ratio", r.ratio}});
      }
    }
}

void footing_bars(Finder& f, const std::string& w, const FootingBarRow& b) {
  f.check(w, {{"AS", b.AS}, {"spacing", b.spacing}, {"MT", b.MT}, {"VB", b.VB}, {"VP", b.VP}, {"DS", b.DS},
              {"FC", b.FC}});
}

void footing_design(const Store& s, Finder& f) {
  const FootingData& d = s.footing;
  for (int c = 1; c <= d.nftg && c <= kMaxCol; ++c) {
    const FootingResult& r = d.ftg[c];
    // Only footings designed or designed as another carry results to check.
    if (r.status != FootingStatus::Designed && r.status != FootingStatus::SameAs) continue;
    const std::string w = num("footing", c);
    // The own-loads ratio is checked only when that check was done and came out ok.
    if (r.own.done && r.own.ok) f.check(w + " under its own loads", {{"P1/PA", r.own.P1PA}});
    // A footing designed as another without a shared design of its own
    // carries nothing more.
    if (r.status == FootingStatus::SameAs && !r.slotsFilled && !r.barsFilled) continue;
    f.check(w, {{"B", r.B}, {"D", r.D}, {"T", r.T}, {"P1/PA", r.P1PA}});
    // The load-type cells run 0..9 inclusive.
    f.check(w, "LOADS ARE", r.loadsAre, 0, 9);
    if (r.slotsFilled)
      for (int k = 1; k <= kFootingSlots; ++k) {
        const FootingCriticalSlot& slot = r.slot[k];
        const std::string ws = w + ", slot " + std::to_string(k);
        // State values run 1..kLoadStateSize, the service and factored tags 0..4.
        f.check(ws, "state", slot.state.v, 1, kLoadStateSize);
        f.check(ws, "service", slot.tag.service, 0, 4);
        f.check(ws, "factored", slot.tag.factored, 0, 4);
      }
    if (r.barsFilled) {
      footing_bars(f, w + " TOP bars", r.top);
      footing_bars(f, w + " BOT. bars", r.bot);
    }
    // Pile layout only for a pile footing that was laid out; NP is bounded to 0..kMaxPiles and the
    // pile arrays run from 0, hence 0..np-1.
    if (r.FTYPE == 'P' && r.pile.laidOut) {
      const PileFootingResult& p = r.pile;
      const int np = p.NP < 0 ? 0 : p.NP > kMaxPiles ? kMaxPiles : p.NP;
      f.check(w + " piles", {{"BP", p.BP}, {"DP", p.DP}, {"XB", p.XB}, {"XD", p.XD}, {"XB2", p.XB2},
                             {"XD2", p.XD2}, {"PILCAP", p.PILCAP}, {"PILUPL", p.PILUPL}});
      f.check(w + " piles", "x", p.x, 0, np - 1);
      f.check(w + " piles", "y", p.y, 0, np - 1);
      f.check(w + " piles", "load", p.load, 0, np - 1);
    }
    // Of the footing's messages only uplift ones carry a value to check.
    for (int m = 0; m < r.nmsg && m < kFootingMessages; ++m)
      if (r.msg[m].kind == FootingMsgKind::Uplift) f.check(w + " uplift message", {{"P3", r.msg[m].value}});
  }
}

// The three-character label must match exactly, blanks included: "P 7" does not match "P7 ".
bool cap_point_failed(const ProblemMessages& msgs, const char (&label)[3]) {
  for (int i = 0; i < msgs.count; ++i) {
    const ProblemMessage& m = msgs.m[i];
    if (m.kind == MessageKind::Failure && m.member == MessageMember::CapPoint && std::equal(label, label + 3, m.label))
      return true;
  }
  return false;
}

// Reached only with Unstable or InputError, so every other status falls to the second word.
const char* column_status(ColumnStatus st) {
  return st == ColumnStatus::Unstable ? "unstable" : "input error";
}

}  // namespace

std::vector<std::string> unsaid_failures(const Store& s) {
  std::vector<std::string> out;
  const ProblemMessages& msgs = s.msgs;
  // Nothing is reported unless the design stages ran, and when messages were dropped a missing one
  // may just have been dropped, so no claim is made.
  if (s.reached != Store::Reached::Designs || msgs.dropped > 0) return out;
  // Cap points are checked only when the cap was to be designed and its deck was written.
  if (s.CAPOPT == 'D' && s.decks.capWritten)
    for (int i = 1; i <= s.capd.npoints && i <= kMaxCapPoints; ++i) {
      const CapPointResult& r = s.capd.pt[i];
      if (!r.designed && !cap_point_failed(msgs, r.label))
        out.push_back("cap point " + std::string(r.label, 3) + ": not designed");
    }
  if ((s.COLOPT == 'D' || s.COLOPT == 'I') && s.decks.columnWritten)
    for (int c = 1; c <= s.columns.ncol && c <= kMaxCol; ++c)
      for (int e = 1; e <= 2; ++e) {
        const ColumnStatus st = s.columns.sec[c][e].status;
        // Only these two statuses count as failures; the message must name the same column and
        // section.
        if ((st == ColumnStatus::Unstable || st == ColumnStatus::InputError) &&
            !msgs.failed(MessageMember::Column, c, e))
          out.push_back(num("column", c) + (e == 1 ? " top: " : " bottom: ") + column_status(st));
      }
  if ((s.FTGOPT == 'D' || s.FTGOPT == 'I') && s.decks.footingWritten)
    for (int c = 1; c <= s.footing.nftg && c <= kMaxCol; ++c) {
      const FootingResult& r = s.footing.ftg[c];
      // A footing designed as another carries that one's design: the
      // failure said for the other holds for it.
      if (msgs.failed(MessageMember::Footing, c) ||
          (r.status == FootingStatus::SameAs && r.FSAME >= 1 && msgs.failed(MessageMember::Footing, r.FSAME)))
        continue;
      if (r.status == FootingStatus::Failed) out.push_back(num("footing", c) + ": failed");
      if (r.status == FootingStatus::OutOfOrder) out.push_back(num("footing", c) + ": out of order");
      // A designed or copied footing with bars laid out fails when either the top or the bottom
      // layer does not fit.
      if ((r.status == FootingStatus::Designed || r.status == FootingStatus::SameAs) && r.barsFilled &&
          !(r.top.fits && r.bot.fits))
        out.push_back(num("footing", c) + ": bars do not fit");
    }
  return out;
}

std::vector<NonFiniteResult> non_finite_results(const Store& s) {
  std::vector<NonFiniteResult> out;
  Finder f(out);
  using R = Store::Reached;
  // Relies on the Reached order Read, Properties, Analysis, DesignLoads, Designs, so each later
  // stage also brings in the earlier checks.
  if (s.reached >= R::Properties) {
    member_properties(s, f);
    // The analysis starts the log of printed cases afresh; every case in it
    // was printed, also when a later case stopped the problem.
    load_cases(s, f);
  }
  // Critical lists are filled by the analysis, so they are checked once it completed.
  if (s.reached >= R::Analysis) critical_lists(s, f);
  // The design loads stage factors the envelopes before it checks them.
  if (s.reached >= R::DesignLoads) envelopes(s, f);
  // Design results are looked at only when the design stages ran, each under its own option and
  // written deck.
  if (s.reached == R::Designs) {
    if (s.CAPOPT == 'D' && s.decks.capWritten) cap_design(s, f);
    if ((s.COLOPT == 'D' || s.COLOPT == 'I') && s.decks.columnWritten) column_design(s, f);
    if ((s.FTGOPT == 'D' || s.FTGOPT == 'I') && s.decks.footingWritten) footing_design(s, f);
  }
  return out;
}

}  // namespace bent
