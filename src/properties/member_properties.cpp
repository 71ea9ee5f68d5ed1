// The member-properties stage: cap spans, columns (with their slenderness
// properties under column design or investigation), joint factors and the
// MEMBER PROPERTIES report.

#include <cmath>
#include <initializer_list>

#include "properties/properties.hpp"

namespace bent {

namespace {

bool all_finite(std::initializer_list<float> vs) {
  for (float v : vs)
    if (!std::isfinite(v)) return false;
  return true;
}

std::string_view span_name(const Store& s, int sp, int& index) {
  index = 0;
  if (sp == 1) return "LEFT CANTILEVER";
  if (sp == s.NCOL + 1) return "RIGHT CANTILEVER";
  index = sp;
  return "CAP SPAN";
}

// Results of one span: finite, and an interior span stiff (its stiffness
// divides the joint factors).
bool span_ok(const Store& s, Report& rep, int sp) {
  const CapProps& k = s.capp;
  int index = 0;
  const std::string_view name = span_name(s, sp, index);
  bool ok = all_finite({k.K[sp], k.CO[sp], k.FMWT[sp], k.RWT[sp], k.UFEM[sp], k.CAPIL[sp]});
  for (int j = 1; j <= s.cap.NLP[sp] && ok; ++j)
    ok = all_finite({k.XP[sp][j], k.FMLP[sp][j], k.FMRP[sp][j], k.VDP[sp][j], k.MDP[sp][j], k.DPT[sp][j],
                     k.BPT[sp][j]});
  if (!ok) {
    problem_error::plain(s, rep, name, index, "PROPERTIES ARE NOT FINITE, CHECK THE CAP CARD");
    return false;
  }
  if (index > 0 && !(k.K[sp] > 0.0f)) {
    problem_error::value(s, rep, name, index, "STIFFNESS K", k.K[sp], "MUST BE POSITIVE, CHECK THE CAP CARD");
    return false;
  }
  return true;
}

bool column_ok(const Store& s, Report& rep, int c) {
  const ColumnProps& p = s.colp;
  const bool ok = all_finite({p.WCOL[c], p.UFMT[c], p.UFMB[c], p.KT[c], p.KL[c], p.COBT[c], p.COTB[c], p.HV[c],
                              p.HX[c], p.FEMT[c], p.FEMB[c], p.ARMW[c], p.FLU[c], p.FKBR[c], p.FKUBR[c], p.FKL[c],
                              p.PCUBR[c], p.PCBR[c], p.PCL[c], p.SEC[c], p.COS[c], p.KB[c], p.RGTB[c], p.EITTB[c],
                              p.PSIT[c], p.PSIB[c], p.RGL[c], p.EILTB[c], p.EMIN[c][1], p.EMIN[c][2], p.EMIN[c][3],
                              p.EMIN[c][4]});
  if (!ok) {
    problem_error::plain(s, rep, "COLUMN", c, "PROPERTIES ARE NOT FINITE, CHECK THE COLUMN CARD");
    return false;
  }
  // The top and longitudinal stiffnesses divide the joint factors and shares.
  if (!(p.KT[c] > 0.0f)) {
    problem_error::value(s, rep, "COLUMN", c, "STIFFNESS KT", p.KT[c], "MUST BE POSITIVE, CHECK THE COLUMN CARD");
    return false;
  }
  if (!(p.KL[c] > 0.0f)) {
    problem_error::value(s, rep, "COLUMN", c, "STIFFNESS KL", p.KL[c], "MUST BE POSITIVE, CHECK THE COLUMN CARD");
    return false;
  }
  return true;
}

bool joints_ok(const Store& s, Report& rep) {
  const ColumnProps& p = s.colp;
  const CapProps& k = s.capp;
  for (int sp = 2; sp <= s.NCOL; ++sp) {
    if (!all_finite({k.KML[sp], k.KMR[sp], k.COMLR[sp], k.COMRL[sp]})) {
      problem_error::plain(s, rep, "CAP SPAN", sp, "JOINT FACTORS ARE NOT FINITE, CHECK THE CAP AND COLUMN CARDS");
      return false;
    }
  }
  for (int c = 1; c <= s.NCOL; ++c) {
    if (!all_finite({p.KTM[c], p.COTBM[c], p.COBTM[c], p.DFC[c], p.DFL[c], p.DFR[c], p.TLR[c], p.TLC[c], p.TRL[c],
                     p.TRC[c], p.TCR[c], p.TCL[c], p.PDF[c], p.OTF[c]})) {
      problem_error::plain(s, rep, "COLUMN", c, "JOINT FACTORS ARE NOT FINITE, CHECK THE CAP AND COLUMN CARDS");
      return false;
    }
  }
  return true;
}

// Positions along the cap from the centre line of column 1: the columns at
// the sums of the interior span lengths; interior points lie XP from the
// right end of their span, cantilever points XP from their column.
void cap_positions(Store& s) {
  float x = 0.0f;
  for (int c = 1; c <= s.NCOL; ++c) {
    if (c > 1) x = x + s.cap.L[c];
    s.colp.X[c] = x;
  }
  for (int sp = 1; sp <= s.NSP; ++sp)
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      const float xp = s.capp.XP[sp][j];
      if (sp == 1)
        s.capp.X[sp][j] = -xp;
      else if (sp == s.NCOL + 1)
        s.capp.X[sp][j] = s.colp.X[s.NCOL] + xp;
      else
        s.capp.X[sp][j] = s.colp.X[sp] - xp;
    }
}

}  // namespace

bool member_properties(Store& s, Report& rep) {
  // Every property is the problem's own: what this problem does not compute
  // (slenderness without column design, joint factors of one column, absent
  // cantilevers) reads as zero, never as an earlier problem's value.
  s.capp = CapProps{};
  s.colp = ColumnProps{};

  if (!check_member_data(s, rep)) return false;

  cap_properties(s);
  if (s.NCAN != 0 && !span_ok(s, rep, 1)) return false;
  for (int sp = 2; sp <= s.NCOL; ++sp)
    if (!span_ok(s, rep, sp)) return false;
  if (s.NCAN > 1 && !span_ok(s, rep, s.NCOL + 1)) return false;
  cap_positions(s);

  for (int c = 1; c <= s.NCOL; ++c) {
    column_properties(s, c);
    if (!column_ok(s, rep, c)) return false;
  }

  if (!joint_factors(s, rep) || !joints_ok(s, rep)) return false;

  if (s.IP == 'P') properties_report(s, rep);
  return true;
}

}  // namespace bent
