// Frame cases: portal frames with fixed, pinned and mixed bases under the
// cap's own weight and a lateral force at the cap, haunched cap spans, and
// the equilibrium of every load case of a whole problem.  Each runs its
// deck through the whole program and reads the printed load cases from
// the analysis stage's log, the cap moments of the dead load from the
// saved cap results and the member properties from the store.
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "verify/cases.hpp"
#include "verify/frame_reference.hpp"

namespace bent::verify {

namespace {

// The logged load case whose label (trailing blanks dropped) is `label`.
const CaseRecord* logged_case(CaseRun& run, const Store& s, std::string_view label) {
  for (int i = 0; i < s.fr.log.count; ++i) {
    std::string_view l = s.fr.log.cases[i].label;
    while (!l.empty() && l.back() == ' ') l.remove_suffix(1);
    if (l == label) return &s.fr.log.cases[i];
  }
  run.error("no load case \"" + std::string(label) + "\" in the column forces report");
  return nullptr;
}

// A case input that the deck must give too.
double deck_input(CaseRun& run, const char* name, double in_deck) {
  if (!run.has(name)) {
    run.error(std::string("no input ") + name + " (the deck has " + std::to_string(in_deck) + ")");
    return in_deck;
  }
  const double v = run.in(name);
  if (std::fabs(v - in_deck) > 1e-4 * std::fmax(1.0, std::fabs(v))) {
    run.error(std::string("the deck's ") + name + " is " + std::to_string(in_deck) + ", the case says " +
              std::to_string(v));
  }
  return v;
}

// The portal of a deck of two columns and one cap span, checked against
// the case's inputs.
struct PortalDeck {
  Store* s = nullptr;
  double h = 0, L = 0, Ic = 0, Ib = 0, w = 0, H = 0, Wcol = 0, EC = 0;
};

PortalDeck portal_deck(CaseRun& run) {
  PortalDeck p;
  p.s = run.run_deck();
  if (!p.s) return p;
  const Store& s = *p.s;
  if (s.NCOL != 2 || s.NCAN != 0) run.error("the deck is not a two-column bent without cantilevers");
  p.h = deck_input(run, "h", s.col.HT[1]);
  deck_input(run, "h", s.col.HT[2]);
  p.L = deck_input(run, "L", s.cap.L[2]);
  const double DT = deck_input(run, "DT", s.col.DT[1]);
  const double BT = deck_input(run, "BT", s.col.BT[1]);
  const double DE = deck_input(run, "DE", s.cap.DE[2]);
  const double BC = deck_input(run, "BC", s.cap.BC[2]);
  p.H = deck_input(run, "H", s.PT);
  p.EC = deck_input(run, "EC", s.EC);
  const double DL = deck_input(run, "DL", s.col.DL[1]);
  p.Ic = BT * DT * DT * DT / 12.0;
  p.Ib = BC * DE * DE * DE / 12.0;
  p.w = 0.15 * DE * BC;
  p.Wcol = 0.15 * DT * BT * (p.h - DL);
  return p;
}

// k = (Ib/L) / (Ic/h), the cap's stiffness relative to a column's.
double stiffness_ratio(const PortalDeck& p) { return (p.Ib / p.L) / (p.Ic / p.h); }

}  // namespace

void run_portal_fixed(CaseRun& run) {
  const PortalDeck p = portal_deck(run);
  if (!p.s) return;
  const double k = stiffness_ratio(p);
  if (const CaseRecord* r = logged_case(run, *p.s, "WIND ON SUBSTR.")) {
    const double Mt = p.H * p.h / 2.0 * 3.0 * k / (6.0 * k + 1.0);
    const double Mb = p.H * p.h / 2.0 * (3.0 * k + 1.0) / (6.0 * k + 1.0);
    run.program("lat.MT1", r->r[MT][1], Mt);
    run.program("lat.MB1", r->r[MB][1], Mb);
    run.program("lat.MT2", r->r[MT][2], Mt);
    run.program("lat.V1", r->r[V][1], p.H / 2.0);
    run.program("lat.PC1", r->r[PC][1], 2.0 * Mt / p.L);
    run.program("lat.PC2", r->r[PC][2], -2.0 * Mt / p.L);
  }
  if (const CaseRecord* r = logged_case(run, *p.s, "DEAD LOAD TOTAL")) {
    const double M = p.w * p.L * p.L / 12.0 * 2.0 / (2.0 + k);
    run.program("grav.MT1", r->r[MT][1], M);
    run.program("grav.MT2", r->r[MT][2], -M);
    run.program("grav.MB1", r->r[MB][1], M / 2.0);
    run.program("grav.V1", r->r[V][1], 1.5 * M / p.h);
    run.program("grav.PC1", r->r[PC][1], p.w * p.L / 2.0);
    run.program("grav.RF1", r->r[RF][1], p.w * p.L / 2.0 + p.Wcol);
    run.program("grav.Mend", p.s->fr.deadM.MR[1], -M);
    run.program("grav.Mmid", p.s->fr.deadM.MP[2][1], p.w * p.L * p.L / 8.0 - M);
  }
}

void run_portal_pinned(CaseRun& run) {
  const PortalDeck p = portal_deck(run);
  if (!p.s) return;
  const double k = stiffness_ratio(p);
  if (const CaseRecord* r = logged_case(run, *p.s, "WIND ON SUBSTR.")) {
    run.program("lat.MT1", r->r[MT][1], p.H * p.h / 2.0);
    run.program("lat.MB1", r->r[MB][1], 0.0);
    run.program("lat.MT2", r->r[MT][2], p.H * p.h / 2.0);
    run.program("lat.V1", r->r[V][1], p.H / 2.0);
    run.program("lat.PC1", r->r[PC][1], p.H * p.h / p.L);
  }
  if (const CaseRecord* r = logged_case(run, *p.s, "DEAD LOAD TOTAL")) {
    const double M = p.w * p.L * p.L / 12.0 * 3.0 / (3.0 + 2.0 * k);
    run.program("grav.MT1", r->r[MT][1], M);
    run.program("grav.MT2", r->r[MT][2], -M);
    run.program("grav.MB1", r->r[MB][1], 0.0);
    run.program("grav.V1", r->r[V][1], M / p.h);
    run.program("grav.Mmid", p.s->fr.deadM.MP[2][1], p.w * p.L * p.L / 8.0 - M);
  }
}

void run_propped_cantilever(CaseRun& run) {
  const PortalDeck p = portal_deck(run);
  if (!p.s) return;
  const Store& s = *p.s;
  if (s.col.FLEX[1] != 0.0f || s.col.FLEX[2] != 1.0f) run.error("column 1 must be fixed and column 2 pinned");
  // End stiffnesses: 4 EI/h fixed at the far end, 3 EI/h propped (pinned).
  const double EI = 144.0 * p.EC * p.Ic;
  run.program("KT1", s.colp.KT[1], 4.0 * EI / p.h);
  run.program("KTM2", s.colp.KTM[2], 3.0 * EI / p.h);
  run.program("COTBM2", s.colp.COTBM[2], 0.0);

  Portal q;
  q.h = p.h;
  q.L = p.L;
  q.Ic = p.Ic;
  q.Ib = p.Ib;
  q.pinned1 = false;
  q.pinned2 = true;
  if (const CaseRecord* r = logged_case(run, s, "WIND ON SUBSTR.")) {
    q.H = p.H;
    q.w = 0.0;
    const PortalForces f = solve_portal(q);
    run.program("lat.MT1", r->r[MT][1], f.MT[1]);
    run.program("lat.MB1", r->r[MB][1], f.MB[1]);
    run.program("lat.MT2", r->r[MT][2], f.MT[2]);
    run.program("lat.MB2", r->r[MB][2], f.MB[2]);
    run.program("lat.V1", r->r[V][1], f.V[1]);
    run.program("lat.V2", r->r[V][2], f.V[2]);
  }
  if (const CaseRecord* r = logged_case(run, s, "DEAD LOAD TOTAL")) {
    q.H = 0.0;
    q.w = p.w;
    const PortalForces f = solve_portal(q);
    run.program("grav.MT1", r->r[MT][1], f.MT[1]);
    run.program("grav.MB1", r->r[MB][1], f.MB[1]);
    run.program("grav.MT2", r->r[MT][2], f.MT[2]);
    run.program("grav.V1", r->r[V][1], f.V[1]);
    run.program("grav.PC1", r->r[PC][1], f.PC[1]);
    run.program("grav.Mmid", s.fr.deadM.MP[2][1], f.Mmid);
  }
}

namespace {

void haunched_span(CaseRun& run, bool parabolic) {
  Store* s = run.run_deck();
  if (!s) return;
  const char type = parabolic ? 'P' : 'L';
  if (s->NCOL != 2 || s->cap.C[2] != type) run.error(std::string("the deck's span 2 is not of type ") + type);
  HaunchedSpan h;
  h.parabolic = parabolic;
  h.L = deck_input(run, "L", s->cap.L[2]);
  h.A = deck_input(run, "A", s->cap.A[2]);
  h.DE = deck_input(run, "DE", s->cap.DE[2]);
  h.BC = deck_input(run, "BC", s->cap.BC[2]);
  h.DH = deck_input(run, "DH", s->cap.DH[2]);
  h.LH = deck_input(run, "LH", s->cap.LH[2]);
  h.E = 144.0 * deck_input(run, "EC", s->EC);
  const double a1 = deck_input(run, "a1", s->cap.XB[2][1]);
  const double a3 = deck_input(run, "a3", s->cap.XB[2][1] + s->cap.XB[2][2] + s->cap.XB[2][3]);
  if (s->cap.NLP[2] != 3) run.error("the span needs three load points");
  const double a2 = s->cap.XB[2][1] + s->cap.XB[2][2];

  const SpanConstants c = span_constants(h);
  const CapProps& cp = s->capp;
  run.program("K", cp.K[2], c.K);
  run.program("CO", cp.CO[2], c.CO);
  run.program("FMWT", cp.FMWT[2], c.FMWT);
  double left, right;
  unit_load_moments(h, a1, left, right);
  run.program("FMLP1", cp.FMLP[2][1], left);
  run.program("FMRP1", cp.FMRP[2][1], right);
  unit_load_moments(h, a3, left, right);
  run.program("FMLP3", cp.FMLP[2][3], left);
  run.program("FMRP3", cp.FMRP[2][3], right);

  // Own weight as a simple span: end reaction, shear and moment at points
  // 1 (in the left haunch) and 2 (mid-span).
  const SpanStatics w1 = span_statics(h, a1), w2 = span_statics(h, a2);
  run.program("RWT", cp.RWT[2], w1.R);
  run.program("VDP1", cp.VDP[2][1], w1.V);
  run.program("MDP1", cp.MDP[2][1], w1.M);
  run.program("MDP2", cp.MDP[2][2], w2.M);
}

}  // namespace

void run_haunched_parabolic(CaseRun& run) { haunched_span(run, true); }
void run_haunched_straight(CaseRun& run) { haunched_span(run, false); }

void run_tapered_cantilevers(CaseRun& run) {
  Store* s = run.run_deck();
  if (!s) return;
  if (s->NCAN != 2 || s->NCOL != 2) run.error("the deck needs both cantilevers on a two-column bent");
  const CapProps& cp = s->capp;
  // Left cantilever (span 1, straight taper) and right (span NCOL + 1,
  // parabolic): the weight, its moment about the column centre line, and at
  // every load point the weight beyond it and its moment (the shear signed
  // by the side, the moment hogging).
  for (int side = 0; side < 2; ++side) {
    const int sp = side == 0 ? 1 : s->NCOL + 1;
    const std::string tag = side == 0 ? "left" : "right";
    const char type = side == 0 ? 'L' : 'P';
    if (s->cap.C[sp] != type) run.error("the " + tag + " cantilever is not of type " + std::string(1, type));
    Cantilever c;
    c.parabolic = type == 'P';
    c.L = deck_input(run, (tag + ".L").c_str(), s->cap.L[sp]);
    c.A = deck_input(run, (tag + ".A").c_str(), s->cap.A[sp]);
    c.DE = deck_input(run, (tag + ".DE").c_str(), s->cap.DE[sp]);
    c.BC = deck_input(run, (tag + ".BC").c_str(), s->cap.BC[sp]);
    c.BE = deck_input(run, (tag + ".BE").c_str(), s->cap.BE[sp]);
    c.DH = deck_input(run, (tag + ".DH").c_str(), s->cap.DH[sp]);
    c.LH = deck_input(run, (tag + ".LH").c_str(), s->cap.LH[sp]);
    double W, M;
    cantilever_statics(c, 0.0, W, M);
    run.program(tag + ".RWT", cp.RWT[sp], W);
    run.program(tag + ".FMWT", cp.FMWT[sp], M);
    const double sign = side == 0 ? -1.0 : 1.0;
    for (int j = 1; j <= s->cap.NLP[sp]; ++j) {
      const std::string pt = tag + ".x" + std::to_string(j);
      const double x = deck_input(run, pt.c_str(), cp.XP[sp][j]);
      cantilever_statics(c, x, W, M);
      run.program(tag + ".VDP" + std::to_string(j), cp.VDP[sp][j], sign * W);
      run.program(tag + ".MDP" + std::to_string(j), cp.MDP[sp][j], -M);
    }
  }
}

void run_variable_column(CaseRun& run) {
  Store* s = run.run_deck();
  if (!s) return;
  if (s->col.I[1] != 'V') run.error("column 1 is not of variable section");
  TaperedColumn c;
  c.HT = deck_input(run, "HT", s->col.HT[1]);
  c.A = deck_input(run, "A", s->col.A[1]);
  c.DT = deck_input(run, "DT", s->col.DT[1]);
  c.BT = deck_input(run, "BT", s->col.BT[1]);
  c.DB = deck_input(run, "DB", s->col.DB[1]);
  c.BB = deck_input(run, "BB", s->col.BB[1]);
  c.DL = deck_input(run, "DL", s->col.DL[1]);
  c.E = 144.0 * deck_input(run, "EC", s->EC);
  const ColumnConstants r = column_constants(c);
  const ColumnProps& q = s->colp;
  run.program("KT", q.KT[1], r.KT);
  run.program("KB", q.KB[1], r.KB);
  run.program("COTB", q.COTB[1], r.COTB);
  run.program("COBT", q.COBT[1], r.COBT);
  run.program("KL", q.KL[1], r.KL);
}

}  // namespace bent::verify

namespace bent::verify {

namespace {

// Components of a wind on the skewed bent for direction m: in the plane of
// the bent (H) and along the bridge (HL), from the force across the bridge
// (trans) and the force along it (lng).
void skew_components(double sks, double skc, double trans, double lng, int m, double& H, double& HL) {
  if (m == 1) {
    H = skc * trans + sks * lng;
    HL = sks * trans - skc * lng;
  } else {
    H = skc * trans - sks * lng;
    HL = skc * lng + sks * trans;
  }
}

}  // namespace

void run_equilibrium(CaseRun& run) {
  Store* sp = run.run_deck();
  if (!sp) return;
  const Store& s = *sp;

  // The deck's loads, as the case lists them.
  const double skew = deck_input(run, "skew", s.SKDEG + s.SKMIN / 60.0 + s.SKSEC / 3600.0);
  const double sks = std::sin(skew * std::numbers::pi / 180.0), skc = std::cos(skew * std::numbers::pi / 180.0);
  const double PT = deck_input(run, "PT", s.PT), PL = deck_input(run, "PL", s.PL);
  const double AT = deck_input(run, "AT", s.AT), AL = deck_input(run, "AL", s.AL);
  const double PTS = deck_input(run, "PTS", s.PTS), PLS = deck_input(run, "PLS", s.PLS);
  const double FT = deck_input(run, "FT", s.FT), FL = deck_input(run, "FL", s.FL);
  const double LLT = deck_input(run, "LLT", s.LLT), LLL = deck_input(run, "LLL", s.LLL);

  // Weight of the bent: the cap (prismatic, every span and cantilever of
  // one section) and the columns below it.
  double capLength = 0;
  for (int sp2 = 1; sp2 <= s.NSP; ++sp2) capLength += s.cap.L[sp2];
  deck_input(run, "cap_length", capLength);
  const double cap = 0.15 * deck_input(run, "cap_DE", s.cap.DE[2]) * deck_input(run, "cap_BC", s.cap.BC[2]) * capLength;
  double columns = 0;
  for (int c = 1; c <= s.NCOL; ++c) columns += 0.15 * s.col.DT[c] * s.col.BT[c] * (s.col.HT[c] - s.col.DL[c]);
  deck_input(run, "columns", columns);
  auto list_sum = [&](int m) {
    double sum = 0;
    for (int k = 1; k <= s.NPT; ++k) sum += s.PLIST[m][k];
    return sum;
  };
  const double dead = deck_input(run, "dead", list_sum(0)) + cap + columns;

  for (int i = 0; i < s.fr.log.count; ++i) {
    const CaseRecord& rec = s.fr.log.cases[i];
    std::string_view label = rec.label;
    while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
    while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
    std::string name;
    double V = 0, H = 0, HL = 0;
    if (rec.kind == ForcesBlock::Dead) {
      name = "dead";
      V = dead;
    } else if (rec.kind == ForcesBlock::Live) {
      int m = 0;
      for (int c = 1; c <= s.NLLC; ++c) {
        std::string_view id(s.LLID[c], 4);
        while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
        while (!id.empty() && id.front() == ' ') id.remove_prefix(1);
        if (id == label) m = c;
      }
      if (m == 0) {
        run.error("a live load case the deck does not have: " + std::string(label));
        continue;
      }
      const std::string id = "live." + std::string(label);
      const int lanes = static_cast<int>(deck_input(run, (id + ".lanes").c_str(), s.NL[m]));
      const double rho = lanes == 3 ? 0.9 : (lanes > 3 ? 0.75 : 1.0);
      name = id;
      V = rho * deck_input(run, (id + ".sum").c_str(), list_sum(m));
    } else if (rec.kind == ForcesBlock::Wind) {
      name = "wind" + std::to_string(rec.group) + "." + std::to_string(rec.n) + "." + std::to_string(rec.m);
      const std::string n = std::to_string(rec.n);
      if (rec.group == 2) {
        // Superstructure wind of group II plus the wind on the pier.
        const double a = AT * s.FT2[rec.n], b = AL * s.FL2[rec.n];
        deck_input(run, ("FT2." + n).c_str(), 1000.0 * s.FT2[rec.n]);
        deck_input(run, ("FL2." + n).c_str(), 1000.0 * s.FL2[rec.n]);
        skew_components(sks, skc, a, b, rec.m, H, HL);
        H += PT;
        HL += rec.m == 1 ? -PL : PL;
      } else {
        // Group III: 30 % of the superstructure wind, the wind on the live
        // load and 30 % of the wind on the pier.
        const double a = AL * s.FL3[rec.n], c3 = AT * s.FT3[rec.n];
        const double b = LLL * s.FLL[rec.n], e = LLT * s.FTL[rec.n];
        deck_input(run, ("FT3." + n).c_str(), 10000.0 / 3.0 * s.FT3[rec.n]);
        deck_input(run, ("FL3." + n).c_str(), 10000.0 / 3.0 * s.FL3[rec.n]);
        deck_input(run, ("FTL." + n).c_str(), 1000.0 * s.FTL[rec.n]);
        deck_input(run, ("FLL." + n).c_str(), 1000.0 * s.FLL[rec.n]);
        double Hs, HLs, Hl, HLl;
        skew_components(sks, skc, c3, a, rec.m, Hs, HLs);
        skew_components(sks, skc, e, b, rec.m, Hl, HLl);
        H = Hs + Hl + 0.3 * PT;
        HL = HLs + HLl + (rec.m == 1 ? -0.3 : 0.3) * PL;
      }
    } else if (label == "UNIT F.AT CL.CAP") {
      name = "unit";
      H = 1.0;
      HL = 1.0;
    } else if (label == "FOOT. SETTLEMENT") {
      name = "settlement";
    } else if (label == "EXPANSION OF CAP") {
      name = "expansion";
    } else if (label == "SHRINKAGE OF CAP") {
      name = "shrinkage";
    } else if (label == "STREAM FLOW") {
      name = "stream";
      H = PTS;
      HL = PLS;
    } else if (label == "TRAC. FORCE 1 LN") {
      name = "traction";
      H = sks * FL;
      HL = -skc * FL;
    } else if (label == "CENT. FORCE 1 LN") {
      name = "centrifugal";
      H = skc * FT;
      HL = sks * FT;
    } else if (label == "WIND ON SUBSTR.") {
      name = "pier_wind";
      H = PT;
      HL = -PL;
    } else {
      run.error("a load case this case does not know: " + std::string(label));
      continue;
    }
    // The sums of the column reactions and shears as the block prints them.
    double RF = 0, VT = 0, VL = 0;
    for (int c = 1; c <= s.NCOL; ++c) {
      RF += rec.r[bent::RF][c];
      VT += rec.r[bent::V][c];
      VL += rec.r[bent::VL][c];
    }
    run.program(name + ".V", RF, V);
    run.program(name + ".H", VT, H);
    run.program(name + ".HL", VL, HL);
  }
}

}  // namespace bent::verify
