#include "frame/cases.hpp"

#include "frame/case_log.hpp"
#include "frame/forces_report.hpp"
#include "frame/solve.hpp"
#include "frame/toolkit.hpp"

namespace bent {

namespace {

// Own weight of a cantilever span; an absent cantilever weighs nothing,
// whatever its table entries hold.
float cantilever_or_span(const Store& s, const float* table, int sp) {
  if (sp == 1 && s.NCAN == 0) return 0.0f;
  if (sp == s.NCOL + 1 && s.NCAN < 2) return 0.0f;
  return table[sp];
}

// Completes the cap results of a lateral case alone (no vertical load on
// the cap points) and keeps its cap shears and moments.
void keep_cap(Store& s, CapShears& shears, CapMoments& moments) {
  clear_points(s);
  complete_cap(s);
  save_shears(s, shears);
  save_moments(s, moments);
}

void unit_force(Store& s, Report& rep) {
  FrameState& st = s.fr.st;
  if (s.NCOL > 1) unit_force_case(s);
  st.H = 1.0f;
  st.HL = 1.0f;
  st.ARMT = 0.0f;
  st.ARML = 0.0f;
  longitudinal_force(s);
  if (s.NCOL == 1) transverse_force(s);
  st.load = {0.0f, 1.0f, 1.0f};
  print_forces(s, rep, ForcesBlock::Case, "UNIT F.AT CL.CAP");
}

// Differential settlement of the footings: the cap spans see their ends
// displaced relative to each other.
void footing_settlement(Store& s, Report& rep) {
  if (s.FTGOPT == ' ' || s.NCOL <= 1) return;
  bool any = false;
  for (int c = 1; c <= s.NCOL; ++c)
    if (s.ftg.SET[c] != 0.0f) any = true;
  if (!any) return;
  FrameState& st = s.fr.st;
  clear_state(s);
  for (int sp = 2; sp <= s.NCOL; ++sp) {
    st.r[MR][sp - 1] = s.capp.UFEM[sp] * (s.ftg.SET[sp - 1] - s.ftg.SET[sp]);
    st.r[ML][sp] = st.r[MR][sp - 1];
  }
  solve_no_sway(s);
  correct_sway(s);
  st.load = {};  // the settlements are self-equilibrated
  print_forces(s, rep, ForcesBlock::Case, "FOOT. SETTLEMENT");
}

// The cap lengthened by a unit strain, column 1 standing still: each column
// top moves by its distance from column 1, a battered one also vertically.
void expansion_shrinkage(Store& s, Report& rep) {
  // Either coefficient alone asks for its case (a pair that merely sums to
  // zero must not skip both).
  if ((s.EXP == 0.0f && s.SHR == 0.0f) || s.NCOL <= 1) return;
  FrameState& st = s.fr.st;
  FrameData& fr = s.fr;
  const ColumnProps& q = s.colp;
  clear_state(s);
  float x0 = 0.0f;
  float S0 = 0.0f;
  for (int sp = 2; sp <= s.NCOL; ++sp) {
    const float x = s.cap.L[sp] + x0;
    const float d = q.SEC[sp] * x;
    st.r[MB][sp] = q.UFMB[sp] * d;
    st.r[MT][sp] = q.UFMT[sp] * d;
    st.r[MR][sp - 1] = s.capp.UFEM[sp] * (x * s.col.SLOPE[sp] - x0 * S0);
    st.r[ML][sp] = st.r[MR][sp - 1];
    S0 = s.col.SLOPE[sp];
    x0 = x;
  }
  solve_no_sway(s);
  correct_sway(s);
  copy_rows(s, st.r, fr.unitStrain.r, ML, 8);
  st.load = {};  // a strain of the cap is self-equilibrated
  if (s.EXP != 0.0f) {
    scale_rows(s, fr.unitStrain.r, st.r, ML, 8, -s.EXP);
    print_forces(s, rep, ForcesBlock::Case, "EXPANSION OF CAP");
    copy_rows(s, st.r, fr.EXPANSION.r, V, 6);
  }
  if (s.SHR != 0.0f) {
    scale_rows(s, fr.unitStrain.r, st.r, ML, 8, s.SHR);
    print_forces(s, rep, ForcesBlock::Case, "SHRINKAGE OF CAP");
    copy_rows(s, st.r, fr.SHRINKAGE.r, V, 6);
  }
}

float capacity_reduction(const Store& s, int c) {
  float phi = 0.7f;
  if (s.col.T[c] == 'R' || s.col.T[c] == 'S') phi = 0.75f;
  if (s.OC != 0.0f) phi = s.OC;
  if (s.METHOD != 'L') phi = 1.0f;
  return phi;
}

void dead_load(Store& s, Report& rep) {
  FrameState& st = s.fr.st;
  FrameData& fr = s.fr;
  auto& r = st.r;
  const ColumnProps& q = s.colp;
  const CapProps& cp = s.capp;
  const int ncol = s.NCOL;

  clear_state(s);
  apply_cap_loads(s, s.PLIST[0]);
  // Fixed-end moments of the battered columns' and the cap's own weight;
  // the cap weight reaches the joints as simple-span reactions.
  for (int c = 1; c <= ncol; ++c) {
    fr.PHI[c] = capacity_reduction(s, c);
    r[MB][c] = r[MB][c] + q.FEMB[c];
    r[MT][c] = r[MT][c] + q.FEMT[c];
    r[ML][c] = r[ML][c] + cantilever_or_span(s, cp.FMWT, c);
    r[MR][c] = r[MR][c] - cantilever_or_span(s, cp.FMWT, c + 1);
    r[VJ][c] = r[VJ][c] + (cantilever_or_span(s, cp.RWT, c + 1) + cantilever_or_span(s, cp.RWT, c));
  }
  solve_no_sway(s);

  // Column weights: a battered column's weight also pushes sideways.
  for (int c = 1; c <= ncol; ++c) {
    const float hw = q.ARMW[c] * q.WCOL[c] / q.HV[c];
    st.H = st.H + hw;
    r[PC][c] = r[PC][c] + q.HX[c] * hw / s.col.HT[c];
    r[V][c] = r[V][c] + hw;
    r[PB][c] = r[PC][c] + q.WCOL[c] / q.SEC[c];
    r[RF][c] = r[RF][c] + q.WCOL[c];
  }
  if (ncol != 1) correct_sway(s);
  copy_rows(s, r, fr.DEAD.r, V, 6);
  st.load = {list_total(s, s.PLIST[0], 1.0f) + bent_weight(s), 0.0f, 0.0f};
  print_forces(s, rep, ForcesBlock::Dead, "DEAD LOAD TOTAL ");

  // The cap's own weight in the cap shears and point moments.
  for (int c = 1; c <= ncol; ++c) {
    st.VJL[c] = st.VJL[c] - cantilever_or_span(s, cp.RWT, c);
    st.VJR[c] = st.VJR[c] + cantilever_or_span(s, cp.RWT, c + 1);
  }
  for (int sp = 1; sp <= s.NSP; ++sp)
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      st.MP[sp][j] = st.MP[sp][j] + cp.MDP[sp][j];
      st.VPL[sp][j] = st.VPL[sp][j] + cp.VDP[sp][j];
      st.VPR[sp][j] = st.VPR[sp][j] + cp.VDP[sp][j];
    }
  complete_cap(s);
  save_shears(s, fr.deadV);
  save_moments(s, fr.deadM);
  fr.G1M.max = fr.deadM;
  fr.G1M.min = fr.deadM;
  fr.G1V.max = fr.deadV;
  fr.G1V.min = fr.deadV;
  fr.G2.max = fr.deadM;
  fr.G2.min = fr.deadM;
  fr.G3.max = fr.deadM;
  fr.G3.min = fr.deadM;
  fr.U.max = fr.deadM;
  fr.U.min = fr.deadM;
}

void stream_flow(Store& s, Report& rep) {
  FrameData& fr = s.fr;
  FrameState& st = fr.st;
  // Either component alone is a stream flow (components that merely sum to
  // zero must not drop the case).
  fr.SF = (s.PTS != 0.0f || s.PLS != 0.0f) ? 1 : 0;
  if (fr.SF == 0) return;
  lateral_forces(s, s.PTS, s.PLS, 0.0f, 0.0f);
  st.load = {0.0f, s.PTS, s.PLS};
  print_forces(s, rep, ForcesBlock::Case, "STREAM FLOW     ");
  copy_rows(s, st.r, fr.STREAM.r, V, 10);
  keep_cap(s, fr.streamV, fr.streamM);
}

// Traction and centrifugal force of one lane, resolved along the skewed
// bent.  Traction is always analysed (the groups scale it by the lanes).
void traction_centrifugal(Store& s, Report& rep) {
  FrameData& fr = s.fr;
  FrameState& st = fr.st;
  fr.Htr = s.SKS * s.FL;
  lateral_forces(s, fr.Htr, -s.SKC * s.FL, s.APTM, s.APLM);
  copy_rows(s, st.r, fr.TRACTION.r, V, 10);
  st.load = {0.0f, fr.Htr, -s.SKC * s.FL};
  if (s.FL != 0.0f) print_forces(s, rep, ForcesBlock::Case, "TRAC. FORCE 1 LN");

  fr.CF = s.FT != 0.0f ? 1 : 0;
  if (fr.CF == 0) return;
  lateral_forces(s, s.SKC * s.FT, s.SKS * s.FT, s.APTM, s.APLM);
  st.load = {0.0f, s.SKC * s.FT, s.SKS * s.FT};
  print_forces(s, rep, ForcesBlock::Case, "CENT. FORCE 1 LN");
  copy_rows(s, st.r, fr.CENTRIF.r, V, 10);
  keep_cap(s, fr.centV, fr.centM);
}

void substructure_and_unit_wind(Store& s, Report& rep) {
  FrameData& fr = s.fr;
  FrameState& st = fr.st;
  lateral_forces(s, s.PT, -s.PL, 0.0f, 0.0f);
  st.load = {0.0f, s.PT, -s.PL};
  print_forces(s, rep, ForcesBlock::Case, "WIND ON SUBSTR. ");
  copy_rows(s, st.r, fr.WINDSUB.r, ML, 12);

  // Cap moments of a unit wind on the superstructure: the wind envelopes
  // scale them by each wind case's force.
  lateral_forces(s, 1.0f, 1.0f, s.APT, s.APL);
  clear_points(s);
  complete_cap(s);
  save_moments(s, fr.unitWindM);
}

// Group II wind cases: superstructure wind resolved along the skewed bent in
// two directions, plus the wind on the substructure.
void group2_wind(Store& s, Report& rep) {
  FrameData& fr = s.fr;
  FrameState& st = fr.st;
  for (int n = 1; n <= s.NW2; ++n) {
    const float a = s.AT * s.FT2[n];
    const float b = s.AL * s.FL2[n];
    for (int m = 1; m <= 2; ++m) {
      float H = 0.0f, HL = 0.0f;
      skewed_wind(s, a, b, m, H, HL);
      lateral_forces(s, H, HL, s.APT, s.APL);
      add_rows(s, fr.WINDSUB.r, st.r, ML, 8);
      add_substructure_wind(s, m);
      // The superstructure wind, and the wind on the pier: its transverse
      // part as analysed, its longitudinal part with the direction's sign.
      st.load = {0.0f, H + s.PT, HL + (m == 1 ? -s.PL : s.PL)};
      print_forces(s, rep, ForcesBlock::Wind, {}, 2, n, m);
      store_wind(s, n, m);

      if (n == 1 && m == 1) {
        // Group II cap moments: dead load (and stream flow) widened by the
        // whole transverse wind of the first case.
        st.H = st.H + s.PT;
        load_moments_scaled(s, fr.deadM, 1.0f);
        envelope_wind(s, fr.G2);
        if (fr.SF == 1) {
          add_moments(s, fr.streamM);
          envelope_wind(s, fr.G2);
        }
      }
    }
  }
}

}  // namespace

void load_cases(Store& s, Report& rep) {
  clear_state(s);
  s.fr.lines = 100;  // the first block opens a new page
  s.fr.SF = 0;
  s.fr.CF = 0;

  s.fr.failed = false;
  s.fr.log.count = 0;

  // A case whose results are not finite ends the analysis of the problem
  // (its block has printed the error line instead).
  using Case = void (*)(Store&, Report&);
  for (Case next : {unit_force, footing_settlement, expansion_shrinkage, dead_load, stream_flow,
                    traction_centrifugal, substructure_and_unit_wind, group2_wind}) {
    next(s, rep);
    if (s.fr.failed) return;
  }
}

}  // namespace bent
