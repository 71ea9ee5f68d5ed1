// Column moment magnification and the ranked critical load lists.
#include "frame/critical.hpp"

#include <climits>
#include <cmath>

#include "store/store.hpp"

namespace bent {

namespace {

int column_count(const Store& s) {
  // The reader allows 1 .. 8 columns; never index past the tables.
  if (s.NCOL < 0) return 0;
  return s.NCOL > kMaxCol ? kMaxCol : s.NCOL;
}

template <class Slot>
void init_list(RankedList<Slot>& list) {
  // Clearing the whole slot, not only its score, keeps a previous
  // problem's loads from reappearing in a slot this problem never fills.
  for (int k = 1; k <= kListSlots; ++k) {
    list.slot[k] = Slot{};
    list.pos[k] = kListSlots + 1 - k;
  }
}

// Ratio of the dead-load moment to the total moment at one end, kept
// between 0 and 1.
float dead_ratio(float base, float total) {
  float a = (total != 0.0f) ? base / total : 0.0f;
  if (a > 1.0f) a = 1.0f / a;
  if (a < 0.0f) a = 0.0f;
  return a;
}

// A magnifier between 0 and 1 is taken as 1; a negative one (axial load
// beyond the critical load) is kept so that the moments come out negative.
float floor_magnifier(float d) {
  if (d > 0.0f && d < 1.0f) return 1.0f;
  return d;
}

}  // namespace

Combo frame_combo(Store& s) {
  Combo cb;
  cb.rows = s.fr.st.r;
  cb.dead = &s.fr.DEADBD1;
  cb.live = &s.fr.LIVE;
  cb.betaD = s.BD1;
  cb.axial = (s.METHOD == 'S') ? 1.25f : 0.5f;
  return cb;
}

void init_column_lists(Store& s) {
  for (int c = 1; c <= kMaxCol; ++c)
    for (int e = 1; e <= 2; ++e) init_list(s.fr.colList[c][e]);
}

void init_footing_lists(Store& s) {
  for (int c = 1; c <= kMaxCol; ++c) init_list(s.fr.ftgList[c]);
}

float min_ecc_magnify(float M, float P, float e, float delta) {
  // With P = 0 the ratio is infinite or undefined: the comparison is false.
  if (P != 0.0f && std::fabs(M / P) < e) M = e * P;
  return delta * std::fabs(M);
}

int critical_score(float x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0f) return INT_MAX;
  if (x <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(x);
}

void process_column_loads(Store& s, const Combo& cb) {
  FrameData& fr = s.fr;
  const ColumnProps& cp = s.colp;
  const auto* R = cb.rows;
  const auto& D = cb.dead->r;
  const int ncol = column_count(s);

  fr.NCOMBC += 1;
  ComboTag tag = cb.tag;
  tag.wind = 10 * cb.n + cb.m;

  // Per column: beta-d, factored mean axial load, Cm, slenderness limit and
  // the braced magnifier; summed over the bent for the sway magnifier.
  float betad[kMaxCol + 1];
  float Pu[kMaxCol + 1];
  float Cm[kMaxCol + 1];
  float lim[kMaxCol + 1];
  float delb[kMaxCol + 1];
  float sumPu = 0.0f;
  float sumPc = 0.0f;
  for (int c = 1; c <= ncol; ++c) {
    const float mt = R[MT][c];
    const float mb = R[MB][c];
    const float a = dead_ratio(D[MT][c], mt);
    const float b = dead_ratio(D[MB][c], mb);
    betad[c] = (a + b) / 2.0f;
    const float q = (betad[c] + 1.0f) / fr.PHI[c];
    sumPc += cp.PCUBR[c] / q;
    Pu[c] = cb.gamma * cb.axial * (R[PB][c] + R[PC][c]);
    sumPu += Pu[c];

    // End moment ratio, positive in single curvature.
    float r = 1.0f;
    if (mb != 0.0f && std::fabs(mt) <= std::fabs(mb)) r = -mt / mb;
    if (mt != 0.0f && std::fabs(mb) < std::fabs(mt)) r = -mb / mt;
    lim[c] = 34.0f - 12.0f * r;
    float cm = 0.4f * r + 0.6f;
    if (cm < 0.4f) cm = 0.4f;
    if (s.CM != 0.0f) cm = s.CM;
    Cm[c] = cm;
    delb[c] = cm / (1.0f - Pu[c] / (cp.PCBR[c] / q));
  }

  const float dels = 1.0f / (1.0f - sumPu / sumPc);

  for (int c = 1; c <= ncol; ++c) {
    // Transverse magnifier: sway when the unbraced column is slender;
    // the braced one takes over for a slender braced column of a bent of
    // two or more columns, never below the sway one when both apply.
    float del = (cp.FKUBR[c] > 22.0f) ? dels : 1.0f;
    if (ncol != 1 && cp.FKBR[c] > lim[c]) {
      if (cp.FKUBR[c] < 22.0f) {
        del = delb[c];
      } else if (cp.FKUBR[c] > 22.0f) {
        del = delb[c];
        if (delb[c] <= dels) del = dels;
      }
    }
    const float cmUsed = (del == dels) ? 1.0f : Cm[c];
    del = floor_magnifier(del);

    float pc = R[PC][c];
    float pb = R[PB][c];
    float mt = min_ecc_magnify(std::fabs(R[MT][c]), pc, cp.EMIN[c][1], del);
    float mb = min_ecc_magnify(std::fabs(R[MB][c]), pb, cp.EMIN[c][3], del);

    // Longitudinal: each column a cantilever of its own.
    float dell = 1.0f;
    if (cp.FKL[c] > 22.0f) {
      dell = 1.0f / (1.0f - Pu[c] / (fr.PHI[c] * cp.PCL[c]));
      dell = floor_magnifier(dell);
    }
    float mtl = min_ecc_magnify(std::fabs(R[MTL][c]), pc, cp.EMIN[c][2], dell);
    float mbl = min_ecc_magnify(std::fabs(R[MBL][c]), pb, cp.EMIN[c][4], dell);

    if (s.METHOD == 'L') {
      pc *= cb.gamma;
      mt *= cb.gamma;
      mtl *= cb.gamma;
      pb *= cb.gamma;
      mb *= cb.gamma;
      mbl *= cb.gamma;
    }

    ColumnSlot slot;
    slot.DELT = del;
    slot.DELL = dell;
    slot.BD12 = cb.betaD;
    slot.BD = betad[c];
    slot.CM = cmUsed;
    slot.SUMPU = sumPu;
    slot.SUMPC = sumPc;
    slot.tag = tag;

    // One end: axial force and magnified moments as passed to design, and
    // gamma times the combination's own values (rows of that end).
    auto offer_end = [&](int end, float p, float mtr, float mlg, int rowP, int rowM, int rowML) {
      slot.PM = p;
      slot.MTM = mtr;
      slot.MLM = mlg;
      slot.PF = cb.gamma * R[rowP][c];
      slot.MTF = cb.gamma * R[rowM][c];
      slot.MLF = cb.gamma * R[rowML][c];
      slot.score = critical_score(std::sqrt(mlg * mlg + mtr * mtr + p * p) / cb.colDiv);
      offer_candidate(fr.colList[c][end], slot);
    };
    offer_end(1, pc, mt, mtl, PC, MT, MTL);
    offer_end(2, pb, mb, mbl, PB, MB, MBL);
  }
}

void process_footing_loads(Store& s, const Combo& cb) {
  FrameData& fr = s.fr;
  const auto* R = cb.rows;
  const auto& L = cb.live->r;
  const int ncol = column_count(s);

  fr.NCOMBF += 1;
  ComboTag tag = cb.tag;
  tag.wind = 10 * cb.n + cb.m;

  // The live-load lists carry impact: k1 takes the combination's live load
  // back to the service load without impact, k2 removes the impact from the
  // factored live load.
  const float I = s.IMPACT;
  const float k1 = cb.betaL - 1.0f / (I / (1.0f - I) + 1.0f);
  const float k2 = I * cb.betaL;

  for (int c = 1; c <= ncol; ++c) {
    FootingSlot slot;
    slot.PS = R[RF][c] - L[RF][c] * k1;
    slot.PF = cb.gamma * (R[RF][c] - L[RF][c] * k2);
    slot.MTS = R[MB][c] - L[MB][c] * k1;
    slot.MTF = cb.gamma * (R[MB][c] - L[MB][c] * k2);
    slot.VTS = R[V][c] - L[V][c] * k1;
    slot.VTF = cb.gamma * (R[V][c] - L[V][c] * k2);
    slot.MLS = R[MF][c];
    slot.MLF = cb.gamma * R[MF][c];
    slot.VLS = R[VL][c];
    slot.VLF = cb.gamma * R[VL][c];
    slot.tag = tag;
    slot.score = critical_score(
        std::sqrt(slot.MLS * slot.MLS + slot.MTS * slot.MTS + slot.PS * slot.PS) / cb.ftgDiv);
    offer_candidate(fr.ftgList[c], slot);
  }
}

}  // namespace bent
