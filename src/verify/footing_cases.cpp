// Footing cases: the section forces, shear capacities and bottom steel of a
// square spread footing under a concentric column load, the same footing
// investigated in a whole problem, the corner soil pressures with loss of
// contact, and the corner pile loads of pile groups.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "footing/pile.hpp"
#include "footing/pile_pattern.hpp"
#include "footing/reinforcement.hpp"
#include "footing/soil_pressure.hpp"
#include "verify/cases.hpp"

namespace bent::verify {

namespace {

FootingConstants constants(CaseRun& run, char method) {
  FootingHeader h;
  h.N = 9.0f;
  h.FPC = static_cast<float>(run.in("fpc"));
  h.FY = static_cast<float>(run.in("fy"));
  h.FC = 0.4f * h.FPC;
  h.FS = 24.0f;
  h.nftg = 1;
  h.SOILWT = 0.11f;
  h.ALLSP = static_cast<float>(run.in("qa"));
  h.EDGE = 1.25f;
  h.MINPSP = 2.5f;
  h.MAXPSP = 5.0f;
  h.RBCLR = static_cast<float>(run.in("RBCLR"));
  h.PDEPTH = 1.0f;
  h.PILCAP = 1000.0f;
  return footing_constants(h, method, 'I');
}

// The steel the load factor method asks for under M (kip-ft per ft) at the
// depth d (in), worked in double precision: the strength steel of the
// rectangular block, raised to the steel that develops 1.2 times the
// cracking moment, but to no more than a third above the strength steel.
double steel_by_rule(double M, double d, double T, double fpc, double fy) {
  const double b = 12.0;
  const double Mn = 12.0 * M / 0.9;  // in-k per ft
  const double As = 0.85 * fpc * b * d / fy * (1.0 - std::sqrt(1.0 - 2.0 * Mn / (0.85 * fpc * b * d * d)));
  const double h = 12.0 * T;
  const double Mcr = 7.5 * std::sqrt(1000.0 * fpc) / 1000.0 * b * h * h / 6.0;  // in-k per ft
  const double Mmin = 1.2 * Mcr / 0.9;
  const double Amin = 0.85 * fpc * b * d / fy * (1.0 - std::sqrt(1.0 - 2.0 * Mmin / (0.85 * fpc * b * d * d)));
  return std::fmax(As, std::fmin(Amin, 4.0 / 3.0 * As));
}

}  // namespace

void run_spread_footing_sections(CaseRun& run) {
  const FootingConstants k = constants(run, 'L');
  FootingRec rec;
  rec.FTYPE = 'S';
  rec.B = rec.D = static_cast<float>(run.in("B"));
  rec.T = static_cast<float>(run.in("T"));
  rec.CB = rec.CD = static_cast<float>(run.in("c") / 12.0);
  FootingWork f = start_footing(rec, 1, k);
  plan_geometry(f, k);
  if (std::fabs(f.d - run.in("d")) > 1e-4) run.error("the effective depth is not the book's");

  // The factored column load on the factored footing weight (no soil).
  footing_weight(f, 1.3f);
  f.st.v[kP] = static_cast<float>(run.in("Pu"));
  f.st.v[kGF] = 1.0f;
  if (soil_pressure(f, k) != kSoilFound) run.error("no soil pressure");
  spread_sections(f);
  const float* v = f.st.v;
  const double B = f.B, perimeter = 2.0 * (f.BCR + f.DCR);
  run.program("qu", v[kP1] - f.WU);
  run.program("Mu", v[kMaxMT] * B);
  run.program("Mu_long", v[kMaxML] * B);
  run.program("Vu1", v[kMaxVT] * B);
  run.program("Vu2", v[kMaxVP] * perimeter);

  // Shear capacities per foot at the book's depth: the effective depth
  // either shear needs is the shear over the capacity per inch of depth.
  f.sx.VPC = 0.85f * k.RTF * std::fmin(4.0f, 2.0f + 4.0f / f.BETAC);
  const SectionCapacity cap = factored_capacity(f.sx, k.FY, k.FPC, f.d, k.FRHOMX * 12.0f * f.d);
  run.program("d_beam", v[kMaxVT] / (cap.VB / f.d));
  run.program("d_punch", v[kMaxVP] / (cap.VP / f.d));

  // Bottom bars for the transverse moment over the footing's width.
  FootingBarRow row;
  if (design_bars(f, k, v[kMaxMT], f.B, row) != BarStatus::Designed) run.error("no bars");
  run.program("As_strength", row.AS * B);
  run.program("As_rule", row.AS, steel_by_rule(v[kMaxMT], row.DS, f.T, k.FPC, k.FY));
  run.program("M_capacity", row.MT);
}

void run_spread_footing_deck(CaseRun& run) {
  Store* s = run.run_deck();
  if (!s) return;
  const FootingResult& r = s->footing.ftg[1];
  if (r.status != FootingStatus::Designed) {
    run.error("the footing was not investigated");
    return;
  }
  const FootingCriticalSlot* slot = r.slot;
  const double Pf = slot[2].state.v[kP];
  // The book's factored load over the column's own: the frame statics
  // need not give exactly 496 k.
  const double scale = run.in("Pu") / Pf;
  const double B = r.B;
  const double c = run.in("c_ft"), d = run.in("d") / 12.0;

  const double cap = 0.15 * run.in("cap_DE") * run.in("cap_BC") * run.in("cap_length");
  const double col = 0.15 * c * c * (run.in("HT") - run.in("DL"));
  run.program("Pf", Pf, 1.3 * (2.0 * run.in("P_point") + cap + col));
  run.program("P1_P3", slot[2].state.v[kP1] - slot[2].state.v[kP3]);
  run.program("MT", slot[2].state.v[kMaxMT] * B * scale);
  run.program("ML", slot[5].state.v[kMaxML] * B * scale);
  run.program("VT", slot[3].state.v[kMaxVT] * B * scale);
  run.program("VP", slot[4].state.v[kMaxVP] * 4.0 * (c + d) * scale);

  const FootingBarRow& bot = r.bot;
  const double rtf = std::sqrt(1000.0 * run.in("fpc")) / 1000.0;
  run.program("VB_capacity", bot.VB, 1.7 * rtf * 12.0 * bot.DS);
  run.program("VP_capacity", bot.VP, 0.85 * 4.0 * rtf * 12.0 * bot.DS);
  // The bottom layer is the direction designed first: its moment.
  const bool longitudinal = bot.label[0] == 'L';
  const double M = longitudinal ? slot[5].state.v[kMaxML] : slot[2].state.v[kMaxMT];
  run.program("As_strength", bot.AS * B * scale);
  run.program("As_rule", bot.AS, steel_by_rule(M, bot.DS, r.T, run.in("fpc"), run.in("fy")));
  run.program("M_capacity", bot.MT * scale);
}

void run_soil_pressure(CaseRun& run) {
  const float B = static_cast<float>(run.in("B")), D = static_cast<float>(run.in("D"));
  const float P = static_cast<float>(run.in("P"));
  const double b = B, d = D, p = P;
  // Within the kern: the trapezoid P/A (1 ± 6 ex/B).
  {
    const double ex = run.in("ex_kern");
    const CornerPressures q = corner_pressures(B, D, P, static_cast<float>(p * ex), 0.0f);
    run.program("kern.P1", q.P1, p / (b * d) * (1.0 + 6.0 * ex / b));
    run.program("kern.P2", q.P2, p / (b * d) * (1.0 - 6.0 * ex / b));
  }
  // Beyond the kern: the triangle 2P / (3 a D), a = B/2 - ex.
  {
    const double ex = run.in("ex_uni");
    const CornerPressures q = corner_pressures(B, D, P, static_cast<float>(p * ex), 0.0f);
    if (q.status != kSoilFound || !q.partial) run.error("the uniaxial load did not lose contact as expected");
    const double a = b / 2.0 - ex;
    run.program("uni.P1", q.P1, 2.0 * p / (3.0 * a * d));
    run.program("uni.P4", q.P4, 2.0 * p / (3.0 * a * d));
  }
  // Corner contact: 3P / (8 (B/2 - ex)(D/2 - ey)).
  {
    const double ex = run.in("ex_corner"), ey = run.in("ey_corner");
    const CornerPressures q =
        corner_pressures(B, D, P, static_cast<float>(p * ex), static_cast<float>(p * ey));
    if (q.status != kSoilFound || !q.partial) run.error("the corner load did not lose contact as expected");
    run.program("corner.P1", q.P1, 3.0 * p / (8.0 * (b / 2.0 - ex) * (d / 2.0 - ey)));
  }
}

namespace {

// A pile cap of `piles` piles at the spacing parameters BP and DP, big
// enough for any pattern, and the corner pile loads under P and the base
// moments ML (varying the loads along B) and MT (along D).
struct PileRun {
  FootingWork f;
  float P1 = 0, P2 = 0, P3 = 0, P4 = 0;
};

PileRun corner_pile_loads(int piles, double BP, double DP, double P, double ML, double MT) {
  // Materials and covers play no part in the pile loads.
  FootingHeader h;
  h.N = 9.0f;
  h.FPC = 4.0f;
  h.FY = 60.0f;
  h.FC = 1.6f;
  h.FS = 24.0f;
  h.nftg = 1;
  h.RBCLR = 3.0f;
  h.PDEPTH = 1.0f;
  h.PILCAP = 1000.0f;
  const FootingConstants k = footing_constants(h, 'L', 'I');
  FootingRec rec;
  rec.FTYPE = 'P';
  rec.B = static_cast<float>(8.0 * BP);
  rec.D = static_cast<float>(8.0 * DP);
  rec.T = 4.0f;
  rec.CB = rec.CD = 3.0f;
  rec.NP = piles;
  rec.BP = static_cast<float>(BP);
  rec.DP = static_cast<float>(DP);
  PileRun r;
  r.f = start_footing(rec, 1, k);
  r.f.pile.count = piles;
  r.f.pile.BP = rec.BP;
  r.f.pile.DP = rec.DP;
  pile_cap_geometry(r.f, k);
  r.f.W = 0.0f;  // the load is the whole vertical load on the piles
  r.f.st.v[kP] = static_cast<float>(P);
  r.f.st.v[kML] = static_cast<float>(ML);
  r.f.st.v[kMT] = static_cast<float>(MT);
  pile_loads(r.f);
  r.P1 = r.f.st.v[kP1];
  r.P2 = r.f.st.v[kP2];
  r.P3 = r.f.st.v[kP3];
  r.P4 = r.f.st.v[kP4];
  return r;
}

struct Pile {
  double x, y;
};

// P/n + ML x / Σx² + MT y / Σy² for the pile at (x, y).
double rigid_cap_load(const std::vector<Pile>& piles, double P, double ML, double MT, double x, double y) {
  double sx2 = 0, sy2 = 0;
  for (const Pile& p : piles) {
    sx2 += p.x * p.x;
    sy2 += p.y * p.y;
  }
  return P / static_cast<double>(piles.size()) + ML * x / sx2 + MT * y / sy2;
}

std::vector<double> numbers(CaseRun& run, const std::string& list, const std::string& what) {
  std::vector<double> out;
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    double v;
    if (!parse_number(item, v)) {
      run.error(what + ": \"" + item + "\" is not a number");
      return {};
    }
    out.push_back(v);
  }
  return out;
}

}  // namespace

void run_four_pile_group(CaseRun& run) {
  const double BP = run.in("BP"), DP = run.in("DP"), P = run.in("P");
  const double ML = P * run.in("ex"), MT = P * run.in("ey");
  const PileRun r = corner_pile_loads(4, BP, DP, P, ML, MT);
  run.program("P1", r.P1);
  run.program("P4", r.P4);
  run.program("P3", r.P3);
  run.program("P2", r.P2);
  const std::vector<Pile> piles = {{BP, DP}, {-BP, DP}, {-BP, -DP}, {BP, -DP}};
  run.program("P1_exact", r.P1, rigid_cap_load(piles, P, ML, MT, BP, DP));
  run.program("P2_exact", r.P2, rigid_cap_load(piles, P, ML, MT, -BP, DP));
  run.program("P3_exact", r.P3, rigid_cap_load(piles, P, ML, MT, -BP, -DP));
  run.program("P4_exact", r.P4, rigid_cap_load(piles, P, ML, MT, BP, -DP));
}

void run_pile_patterns(CaseRun& run) {
  const double BP = run.in("BP"), DP = run.in("DP"), P = run.in("P");
  const double ML = run.in("ML"), MT = run.in("MT");
  for (const DataRow* row : run.data("plan")) {
    // data plan N  X-GRID  Y-GRID  ROWS: grid lines in multiples of BP and
    // DP, one row of marks per y line from +y to -y, '*' for a pile.
    if (row->words.size() != 4) {
      run.error("a plan needs N, the x grid, the y grid and the rows");
      continue;
    }
    double count;
    if (!parse_number(row->words[0], count)) {
      run.error("plan: \"" + row->words[0] + "\" is not a pile count");
      continue;
    }
    const int n = static_cast<int>(count);
    const std::vector<double> gx = numbers(run, row->words[1], "plan x grid");
    const std::vector<double> gy = numbers(run, row->words[2], "plan y grid");
    std::vector<std::string> marks;
    std::stringstream in(row->words[3]);
    for (std::string line; std::getline(in, line, '/');) marks.push_back(line);
    std::vector<Pile> piles;
    bool shape = marks.size() == gy.size();
    for (size_t j = 0; shape && j < marks.size(); ++j) {
      shape = marks[j].size() == gx.size();
      for (size_t i = 0; shape && i < gx.size(); ++i)
        if (marks[j][i] == '*') piles.push_back({gx[i] * BP, gy[j] * DP});
    }
    const std::string id = std::to_string(n);
    if (!shape || static_cast<int>(piles.size()) != n) {
      run.error("the plan of " + id + " piles does not hold " + id + " piles on its grid");
      continue;
    }
    // The program's own plan of the pattern (drawn on the results page,
    // and where the pile loads of the data file are placed) must be this one.
    float px[kMaxPatternPiles], py[kMaxPatternPiles];
    const int m = pile_positions(n, static_cast<float>(BP), static_cast<float>(DP), px, py);
    bool same = m == n;
    for (int i = 0; same && i < m; ++i) {
      same = std::fabs(px[i] - piles[static_cast<size_t>(i)].x) < 1e-4 &&
             std::fabs(py[i] - piles[static_cast<size_t>(i)].y) < 1e-4;
    }
    if (!same) run.error("the program draws the pattern of " + id + " piles otherwise than its plan here");

    double xc = 0, yc = 0;  // the corner piles of the outer rows
    for (const Pile& p : piles) {
      xc = std::fmax(xc, p.x);
      yc = std::fmax(yc, p.y);
    }
    auto has = [&](double x, double y) {
      for (const Pile& p : piles)
        if (std::fabs(p.x - x) < 1e-9 && std::fabs(p.y - y) < 1e-9) return true;
      return false;
    };
    if (!has(xc, yc) || !has(-xc, -yc)) run.error("the plan of " + id + " piles has no pile at its corners");
    const PileRun r = corner_pile_loads(n, BP, DP, P, ML, MT);
    run.program("P1." + id, r.P1, rigid_cap_load(piles, P, ML, MT, xc, yc));
    run.program("P3." + id, r.P3, rigid_cap_load(piles, P, ML, MT, -xc, -yc));
  }
}

}  // namespace bent::verify
