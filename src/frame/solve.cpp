#include "frame/solve.hpp"

#include "frame/toolkit.hpp"

namespace bent {

void apply_cap_loads(Store& s, const float* list, float factor) {
  FrameState& st = s.fr.st;
  const CapProps& cp = s.capp;
  const int ncol = s.NCOL;
  int k = 0;  // values of the list consumed so far
  auto next = [&]() { return list[++k] * factor; };

  float top[kMaxCol + 1] = {};  // load applied directly at each column top
  auto column_top_values = [&](int c) {
    const int np = s.col.P[c];
    if (np > 0) {
      k += np;
      top[c] = list[k] * factor;  // only the last of the column's values reaches the joint
    }
  };

  for (int c = 1; c <= ncol; ++c) {
    st.VJL[c] = 0.0f;
    st.VJR[c] = 0.0f;
  }

  // Left cantilever: its points run from the tip towards the column.  A
  // cantilever without load points carries no superstructure load.
  const int n1 = s.cap.NLP[1];
  if (s.NCAN != 0 && n1 > 0) {
    float p = next();
    st.VPL[1][1] = 0.0f;
    st.VPR[1][1] = -p;
    st.VJL[1] = -p;
    st.r[ML][1] = cp.XP[1][1] * p;
    st.MP[1][1] = 0.0f;
    for (int j = 2; j <= n1; ++j) {
      p = next();
      st.VPL[1][j] = st.VPR[1][j - 1];
      st.VPR[1][j] = st.VPR[1][j - 1] - p;
      st.MP[1][j] = st.MP[1][j - 1] + (cp.XP[1][j - 1] - cp.XP[1][j]) * st.VPR[1][j - 1];
      st.r[ML][1] = st.r[ML][1] + cp.XP[1][j] * p;
      st.VJL[1] = st.VJL[1] - p;
    }
  } else {
    k += n1;
  }
  column_top_values(1);

  // Interior spans as simple spans, with the fixed-end moments of their loads.
  for (int sp = 2; sp <= ncol; ++sp) {
    const int n = s.cap.NLP[sp];
    const float L = s.cap.L[sp];
    float p[kMaxPoint + 1];
    float R = 0.0f;
    float sum = 0.0f;
    for (int j = 1; j <= n; ++j) {
      p[j] = next();
      R = R + p[j] * cp.XP[sp][j] / L;
      sum = sum + p[j];
    }
    st.VJR[sp - 1] = R;
    st.VJL[sp] = R - sum;
    for (int j = 1; j <= n; ++j) {
      if (j == 1) {
        st.VPL[sp][1] = R;
        st.VPR[sp][1] = R - p[1];
        st.MP[sp][1] = (L - cp.XP[sp][1]) * R;
      } else {
        st.VPL[sp][j] = st.VPR[sp][j - 1];
        st.VPR[sp][j] = st.VPL[sp][j] - p[j];
        st.MP[sp][j] = st.MP[sp][j - 1] + (cp.XP[sp][j - 1] - cp.XP[sp][j]) * st.VPL[sp][j];
      }
      st.r[MR][sp - 1] = st.r[MR][sp - 1] - cp.FMLP[sp][j] * p[j];
      st.r[ML][sp] = st.r[ML][sp] + cp.FMRP[sp][j] * p[j];
    }
    column_top_values(sp);
  }

  // Right cantilever: its points run outwards from the column.
  if (s.NCAN > 1) {
    const int sp = ncol + 1;
    const int n = s.cap.NLP[sp];
    float p[kMaxPoint + 1];
    float W = 0.0f;
    for (int j = 1; j <= n; ++j) {
      p[j] = next();
      st.r[MR][ncol] = st.r[MR][ncol] - cp.XP[sp][j] * p[j];
      W = W + p[j];
    }
    st.VJR[ncol] = W;
    for (int j = 1; j <= n; ++j) {
      if (j == 1) {
        st.VPL[sp][1] = W;
        st.VPR[sp][1] = W - p[1];
        st.MP[sp][1] = st.r[MR][ncol] + cp.XP[sp][1] * W;
      } else {
        st.VPL[sp][j] = st.VPR[sp][j - 1];
        st.VPR[sp][j] = st.VPL[sp][j] - p[j];
        st.MP[sp][j] = st.MP[sp][j - 1] + (cp.XP[sp][j] - cp.XP[sp][j - 1]) * st.VPR[sp][j - 1];
      }
    }
  }

  for (int c = 1; c <= ncol; ++c) {
    st.r[VJ][c] = st.VJR[c] - st.VJL[c];
    if (s.col.P[c] != 0) st.r[VJ][c] = st.r[VJ][c] + top[c];
  }
}

void solve_no_sway(Store& s) {
  FrameState& st = s.fr.st;
  auto& r = st.r;
  const int ncol = s.NCOL;

  if (ncol == 1) {
    r[MT][1] = -r[ML][1] - r[MR][1];
    r[MB][1] = -r[MT][1];
    r[RF][1] = r[VJ][1];
    r[V][1] = 0.0f;
    r[PC][1] = r[VJ][1];
    r[PB][1] = r[VJ][1];
    st.H = 0.0f;
    return;
  }

  const ColumnProps& q = s.colp;
  const CapProps& cp = s.capp;
  float X1[kMaxCol + 1], X2[kMaxCol + 1], X3[kMaxCol + 1], X4[kMaxCol + 1], X5[kMaxCol + 1];
  float X6[kMaxCol + 1], X7[kMaxCol + 1];

  // Distribute each joint's unbalanced moment, with the base moment released
  // by the base flexibility and carried over to the top.
  for (int c = 1; c <= ncol; ++c) {
    X1[c] = -s.col.FLEX[c] * r[MB][c];
    X2[c] = q.COBTM[c] * X1[c];
    const float U = -r[ML][c] - r[MR][c] - r[MT][c];
    X3[c] = q.DFR[c] * U - q.TCR[c] * X2[c];
    X4[c] = q.DFL[c] * U - q.TCL[c] * X2[c];
    X5[c] = q.DFC[c] * U;
    r[RF][c] = r[VJ][c];
  }

  // Carry-overs travelling to the right, then to the left, through the
  // modified carry-over factors: one pass gives the balanced joints.
  X6[1] = 0.0f;
  for (int sp = 2; sp <= ncol; ++sp) {
    X6[sp] = cp.COMLR[sp] * X3[sp - 1];
    X3[sp] = X3[sp] - q.TLR[sp] * X6[sp];
    X5[sp] = X5[sp] - q.TLC[sp] * X6[sp];
  }
  X7[ncol] = 0.0f;
  for (int sp = ncol; sp >= 2; --sp) {
    X7[sp - 1] = cp.COMRL[sp] * X4[sp];
    X5[sp - 1] = X5[sp - 1] - q.TRC[sp - 1] * X7[sp - 1];
    X4[sp - 1] = X4[sp - 1] - q.TRL[sp - 1] * X7[sp - 1];
  }

  for (int c = 1; c <= ncol; ++c) {
    r[MB][c] = r[MB][c] + (q.COTBM[c] * X5[c] + X1[c]);
    r[MT][c] = r[MT][c] + (X2[c] + X5[c]);
    r[ML][c] = r[ML][c] + (X6[c] + X4[c]);
    r[MR][c] = r[MR][c] + (X7[c] + X3[c]);
  }

  // End shears of the interior spans from their end moments.
  for (int sp = 2; sp <= ncol; ++sp) {
    st.SE[sp] = (-r[MR][sp - 1] - r[ML][sp]) / s.cap.L[sp];
    r[RF][sp - 1] = r[RF][sp - 1] + st.SE[sp];
    r[RF][sp] = r[RF][sp] - st.SE[sp];
  }

  float H = 0.0f;
  for (int c = 1; c <= ncol; ++c) {
    r[V][c] = (q.HX[c] * r[RF][c] + r[MB][c] + r[MT][c]) / q.HV[c];
    r[PC][c] = (q.HX[c] * r[V][c] + q.HV[c] * r[RF][c]) / s.col.HT[c];
    r[PB][c] = r[PC][c];
    H = H + r[V][c];
  }
  st.H = H;
}

void correct_sway(Store& s) {
  FrameState& st = s.fr.st;
  const FrameData& fr = s.fr;
  const float H = st.H;
  for (int row = ML; row <= RF; ++row)
    for (int c = 1; c <= s.NCOL; ++c) st.r[row][c] = st.r[row][c] - fr.UV.r[row][c] * H;
  for (int sp = 2; sp <= s.NCOL; ++sp) {
    st.SE[sp] = st.SE[sp] - fr.UVSE[sp] * H;
    st.VJL[sp] = st.VJL[sp] + st.SE[sp];
    st.VJR[sp - 1] = st.VJR[sp - 1] + st.SE[sp];
  }
}

void unit_force_case(Store& s) {
  FrameState& st = s.fr.st;
  const ColumnProps& q = s.colp;
  clear_state(s);
  for (int c = 1; c <= s.NCOL; ++c) {
    st.r[MT][c] = q.SEC[c] * q.UFMT[c];
    st.r[MB][c] = q.SEC[c] * q.UFMB[c];
  }
  // A sway lifts or lowers the top of a battered column by the sway times
  // its slope: the cap spans between columns of different slope see a
  // relative end displacement.
  for (int sp = 2; sp <= s.NCOL; ++sp) {
    st.r[MR][sp - 1] = s.capp.UFEM[sp] * (s.col.SLOPE[sp] - s.col.SLOPE[sp - 1]);
    st.r[ML][sp] = st.r[MR][sp - 1];
  }
  solve_no_sway(s);
  const float H = st.H;
  for (int row = ML; row <= RF; ++row)
    for (int c = 1; c <= s.NCOL; ++c) st.r[row][c] = st.r[row][c] / H;
  for (int sp = 2; sp <= s.NCOL; ++sp) st.SE[sp] = st.SE[sp] / H;
  copy_rows(s, st.r, s.fr.UV.r, ML, 8);
  for (int sp = 2; sp <= s.NCOL; ++sp) s.fr.UVSE[sp] = st.SE[sp];
}

void transverse_force(Store& s) {
  FrameState& st = s.fr.st;
  auto& r = st.r;
  const ColumnProps& q = s.colp;
  const float H = st.H;
  const int ncol = s.NCOL;
  st.VJL[1] = 0.0f;
  st.VJR[ncol] = 0.0f;

  if (ncol == 1) {
    r[MB][1] = (q.HV[1] + st.ARMT) * H;
    r[MT][1] = -(s.col.DL[1] + st.ARMT) * H;
    r[ML][1] = 0.0f;
    r[MR][1] = 0.0f;
    r[RF][1] = 0.0f;
    r[PC][1] = 0.0f;
    r[PB][1] = 0.0f;
    r[V][1] = H;
    return;
  }

  scale_rows(s, s.fr.UV.r, r, ML, 8, H);
  for (int sp = 2; sp <= ncol; ++sp) {
    st.SE[sp] = s.fr.UVSE[sp] * H;
    st.VJL[sp] = st.SE[sp];
    st.VJR[sp - 1] = st.SE[sp];
  }
  // The force's moment about the cap centre line is taken by axial forces.
  const float M0 = st.ARMT * H;
  for (int c = 1; c <= ncol; ++c) {
    const float f = q.OTF[c] * M0;
    r[RF][c] = r[RF][c] - f;
    r[PC][c] = r[PC][c] - q.COS[c] * f;
    r[PB][c] = r[PC][c];
  }
}

void longitudinal_force(Store& s) {
  FrameState& st = s.fr.st;
  auto& r = st.r;
  const ColumnProps& q = s.colp;
  for (int c = 1; c <= s.NCOL; ++c) {
    const float f = q.PDF[c] * st.HL;
    const float a = q.SEC[c] * st.ARML;
    r[MTL][c] = (s.col.DL[c] + a) * f;
    r[MBL][c] = (s.col.HT[c] + a) * f;
    r[MF][c] = (q.HV[c] + st.ARML) * f;
    r[VL][c] = f;
  }
}

void complete_cap(Store& s) {
  FrameState& st = s.fr.st;
  auto& r = st.r;
  r[ML][1] = -r[ML][1];
  for (int sp = 2; sp <= s.NCOL; ++sp) {
    r[ML][sp] = -r[ML][sp];
    const float se = st.SE[sp];
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      st.MP[sp][j] = r[ML][sp] + st.MP[sp][j] - s.capp.XP[sp][j] * se;
      st.VPL[sp][j] = st.VPL[sp][j] + se;
      st.VPR[sp][j] = st.VPR[sp][j] + se;
    }
  }
}

void lateral_forces(Store& s, float H, float HL, float armT, float armL) {
  FrameState& st = s.fr.st;
  st.H = H;
  st.HL = HL;
  st.ARMT = armT;
  st.ARML = armL;
  transverse_force(s);
  longitudinal_force(s);
}

void skewed_wind(const Store& s, float trans, float lng, int m, float& H, float& HL) {
  if (m == 1) {
    H = s.SKC * trans + s.SKS * lng;
    HL = s.SKS * trans - s.SKC * lng;
  } else {
    H = s.SKC * trans - s.SKS * lng;
    HL = s.SKC * lng + s.SKS * trans;
  }
}

}  // namespace bent
