// Ranked critical lists, column moment magnification and footing loads.
// Expected values are worked by hand in the comments next to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "frame/critical.hpp"
#include "store/store.hpp"

namespace bent {
namespace {

// ---------------------------------------------------------------- lists

// The candidate's identity travels in PS of a footing slot.
FootingSlot cand(int score, float id) {
  FootingSlot f;
  f.score = score;
  f.PS = id;
  return f;
}

template <class Slot>
void expect_permutation(const RankedList<Slot>& list) {
  bool seen[kListSlots + 1] = {};
  for (int r = 1; r <= kListSlots; ++r) {
    const int k = list.pos[r];
    ASSERT_GE(k, 1);
    ASSERT_LE(k, kListSlots);
    ASSERT_FALSE(seen[k]) << "slot " << k << " at two positions";
    seen[k] = true;
  }
}

TEST(CriticalLists, InitialisationOrdersSlotsBackwardsAndClearsThem) {
  auto s = std::make_unique<Store>();
  // Leftovers of an earlier problem.
  s->fr.colList[3][2].slot[7].score = 99;
  s->fr.colList[3][2].slot[7].PM = 123.0f;
  s->fr.colList[3][2].slot[7].tag.group = '5';
  s->fr.ftgList[8].slot[25].score = 50;
  s->fr.ftgList[8].slot[25].PS = 7.0f;

  init_column_lists(*s);
  init_footing_lists(*s);

  for (int c = 1; c <= kMaxCol; ++c) {
    for (int r = 1; r <= kListSlots; ++r) {
      EXPECT_EQ(s->fr.colList[c][1].pos[r], 26 - r);
      EXPECT_EQ(s->fr.colList[c][2].pos[r], 26 - r);
      EXPECT_EQ(s->fr.ftgList[c].pos[r], 26 - r);
      EXPECT_EQ(s->fr.colList[c][1].slot[r].score, 0);
      EXPECT_EQ(s->fr.colList[c][2].slot[r].score, 0);
      EXPECT_EQ(s->fr.ftgList[c].slot[r].score, 0);
    }
  }
  EXPECT_EQ(s->fr.colList[3][2].slot[7].PM, 0.0f);
  EXPECT_EQ(s->fr.colList[3][2].slot[7].tag.group, ' ');
  EXPECT_EQ(s->fr.ftgList[8].slot[25].PS, 0.0f);
}

TEST(CriticalLists, OrderTiesAndZeroScores) {
  auto s = std::make_unique<Store>();
  init_footing_lists(*s);
  FootingList& list = s->fr.ftgList[1];

  // Scores 5, 3, 5, 7, 0, 5 offered in that order (ids 1..6).
  EXPECT_TRUE(offer_candidate(list, cand(5, 1)));
  EXPECT_TRUE(offer_candidate(list, cand(3, 2)));
  EXPECT_TRUE(offer_candidate(list, cand(5, 3)));
  EXPECT_TRUE(offer_candidate(list, cand(7, 4)));
  EXPECT_FALSE(offer_candidate(list, cand(0, 5)));  // zero is never stored
  EXPECT_TRUE(offer_candidate(list, cand(5, 6)));
  expect_permutation(list);

  // 7 first; the three 5s in the order they came; then 3; zeros below.
  const std::pair<int, float> want[] = {{7, 4}, {5, 1}, {5, 3}, {5, 6}, {3, 2}};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(list.slot[list.pos[r]].score, want[r - 1].first) << "position " << r;
    EXPECT_EQ(list.slot[list.pos[r]].PS, want[r - 1].second) << "position " << r;
  }
  for (int r = 6; r <= kListSlots; ++r) EXPECT_EQ(list.slot[list.pos[r]].score, 0);
}

TEST(CriticalLists, FullListDropsEqualToLowestAndEvictsLowest) {
  auto s = std::make_unique<Store>();
  init_footing_lists(*s);
  FootingList& list = s->fr.ftgList[2];
  // 25 candidates scored 100 down to 76.
  for (int k = 0; k < kListSlots; ++k) EXPECT_TRUE(offer_candidate(list, cand(100 - k, float(k))));

  // Equal to the lowest kept (76): dropped, nothing moves.
  EXPECT_FALSE(offer_candidate(list, cand(76, 500)));
  EXPECT_EQ(list.slot[list.pos[25]].PS, 24.0f);
  EXPECT_FALSE(offer_candidate(list, cand(3, 501)));

  // 77 ties with the kept 77 (position 24): goes below it, 76 leaves.
  EXPECT_TRUE(offer_candidate(list, cand(77, 600)));
  EXPECT_EQ(list.slot[list.pos[24]].PS, 23.0f);
  EXPECT_EQ(list.slot[list.pos[25]].PS, 600.0f);
  EXPECT_EQ(list.slot[list.pos[25]].score, 77);

  // A new best goes to the top; every other entry moves down one place.
  EXPECT_TRUE(offer_candidate(list, cand(1000, 700)));
  EXPECT_EQ(list.slot[list.pos[1]].PS, 700.0f);
  EXPECT_EQ(list.slot[list.pos[2]].PS, 0.0f);
  EXPECT_EQ(list.slot[list.pos[25]].PS, 23.0f);
  expect_permutation(list);
}

// Reference: all candidates stably sorted by decreasing score; the list
// must hold the first 25 of them that have a score of at least 1.
template <class Slot>
void check_against_reference(int count, unsigned seed, int range) {
  RankedList<Slot> list;
  for (int k = 1; k <= kListSlots; ++k) {
    list.slot[k] = Slot{};
    list.pos[k] = 26 - k;
  }
  std::vector<std::pair<int, int>> all;  // (score, id)
  unsigned x = seed;
  for (int id = 1; id <= count; ++id) {
    x = x * 1103515245u + 12345u;
    const int score = int((x >> 16) % unsigned(range));
    Slot c;
    c.score = score;
    c.tag.wind = id;
    offer_candidate(list, c);
    all.push_back({score, id});
    expect_permutation(list);
  }
  std::stable_sort(all.begin(), all.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  int r = 1;
  for (const auto& [score, id] : all) {
    if (r > kListSlots || score < 1) break;
    EXPECT_EQ(list.slot[list.pos[r]].score, score) << "count " << count << " position " << r;
    EXPECT_EQ(list.slot[list.pos[r]].tag.wind, id) << "count " << count << " position " << r;
    ++r;
  }
  for (; r <= kListSlots; ++r) EXPECT_EQ(list.slot[list.pos[r]].score, 0);
}

TEST(CriticalLists, MatchesStableSortOfAllCandidates) {
  // Few distinct scores (many ties, some zeros) and a wide spread.
  for (int count : {10, 25, 26, 60, 400}) {
    check_against_reference<FootingSlot>(count, 7u + unsigned(count), 6);
    check_against_reference<ColumnSlot>(count, 99u + unsigned(count), 1000);
  }
}

// ------------------------------------------------- minimum eccentricity

TEST(MinimumEccentricity, Cases) {
  struct Case {
    float M, P, e, delta, want;
  };
  const Case cases[] = {
      {10.0f, 100.0f, 0.2f, 1.5f, 30.0f},    // 0.1 < 0.2: M = 0.2*100 = 20, x1.5
      {50.0f, 100.0f, 0.2f, 1.5f, 75.0f},    // 0.5 >= 0.2: 50 x1.5
      {20.0f, 100.0f, 0.2f, 1.0f, 20.0f},    // exactly e: kept
      {10.0f, -100.0f, 0.2f, 1.0f, 20.0f},   // tension: e*P = -20, then |M|
      {-50.0f, 100.0f, 0.2f, -2.0f, -100.0f},// negative magnifier passes through
      {10.0f, 0.0f, 0.2f, 2.0f, 20.0f},      // no axial force: only magnified
      {0.0f, 0.0f, 0.2f, 2.0f, 0.0f},        // 0/0 does not leak
  };
  for (const auto& c : cases) {
    const float got = min_ecc_magnify(c.M, c.P, c.e, c.delta);
    EXPECT_FALSE(std::isnan(got));
    EXPECT_FLOAT_EQ(got, c.want) << "M " << c.M << " P " << c.P;
  }
}

// ---------------------------------------------------- column processor

// Sets one column's combined rows.
void set_column(Store& s, int c, float mt, float mb, float pc, float pb, float mtl, float mbl) {
  auto& r = s.fr.st.r;
  r[MT][c] = mt;
  r[MB][c] = mb;
  r[PC][c] = pc;
  r[PB][c] = pb;
  r[MTL][c] = mtl;
  r[MBL][c] = mbl;
}

void set_slender(Store& s, int c, float fkbr, float fkubr, float fkl, float pcbr, float pcubr,
                 float pcl, float emin) {
  s.colp.FKBR[c] = fkbr;
  s.colp.FKUBR[c] = fkubr;
  s.colp.FKL[c] = fkl;
  s.colp.PCBR[c] = pcbr;
  s.colp.PCUBR[c] = pcubr;
  s.colp.PCL[c] = pcl;
  for (int k = 1; k <= 4; ++k) s.colp.EMIN[c][k] = emin;
}

const ColumnSlot& best(const Store& s, int c, int end) {
  const ColumnList& l = s.fr.colList[c][end];
  return l.slot[l.pos[1]];
}

std::unique_ptr<Store> bent(int ncol, char method) {
  auto s = std::make_unique<Store>();
  s->NCOL = ncol;
  s->METHOD = method;
  s->CM = 0.0f;
  init_column_lists(*s);
  init_footing_lists(*s);
  return s;
}

TEST(ColumnLoads, BracedSlenderColumnAndMinimumEccentricity) {
  auto s = bent(2, 'L');
  // Column 1: MT 100, MB -50 (single curvature), dead MT 40, MB -30.
  set_column(*s, 1, 100.0f, -50.0f, 400.0f, 420.0f, 30.0f, -60.0f);
  s->fr.DEADBD1.r[MT][1] = 40.0f;
  s->fr.DEADBD1.r[MB][1] = -30.0f;
  s->fr.PHI[1] = 0.75f;
  set_slender(*s, 1, 30.0f, 20.0f, 40.0f, 4264.0f, 3000.0f, 2132.0f, 0.1f);
  // Column 2: stocky; dead MT 30 above the total 20; no bottom moment.
  set_column(*s, 2, 20.0f, 0.0f, 100.0f, 100.0f, 0.0f, 0.0f);
  s->fr.DEADBD1.r[MT][2] = 30.0f;
  s->fr.DEADBD1.r[MB][2] = 5.0f;
  s->fr.PHI[2] = 0.75f;
  set_slender(*s, 2, 10.0f, 15.0f, 10.0f, 1000.0f, 1600.0f, 1000.0f, 0.25f);
  // Minimum eccentricities: top bent plane, top longitudinal, bottom bent
  // plane, bottom longitudinal.
  s->colp.EMIN[2][2] = 0.3f;
  s->colp.EMIN[2][3] = 0.2f;
  s->colp.EMIN[2][4] = 0.35f;

  Combo cb = frame_combo(*s);
  cb.gamma = 1.3f;
  cb.betaL = 1.67f;
  cb.betaD = 1.0f;
  cb.tag.group = '1';
  std::memcpy(cb.tag.LLID, "HS20", 4);
  cb.tag.CF = 'C';
  cb.tag.SF = 'S';
  process_column_loads(*s, cb);
  EXPECT_EQ(s->fr.NCOMBC, 1);

  // Column 1: a = 40/100 = 0.4, b = -30/-50 = 0.6, beta-d = 0.5;
  // q = 1.5/0.75 = 2; Pu = 1.3*0.5*(420+400) = 533; r = -(-50)/100 = 0.5,
  // limit 28 < FKBR 30, Cm = 0.8; delta-b = 0.8/(1 - 533/(4264/2)) = 0.8/0.75.
  // Column 2: a = 30/20 -> 2/3, b = 0 (no total moment), beta-d = 1/3;
  // q = (4/3)/0.75 = 16/9; Pu = 1.3*0.5*200 = 130.
  // Sum Pu = 663; sum Pc = 3000/2 + 1600/(16/9) = 1500 + 900 = 2400.
  // Longitudinal of column 1: FKL 40 > 22, delta-l = 1/(1 - 533/(0.75*2132)) = 1.5.
  const ColumnSlot& t1 = best(*s, 1, 1);
  EXPECT_NEAR(t1.DELT, 0.8f / 0.75f, 1e-5f);
  EXPECT_NEAR(t1.DELL, 1.5f, 1e-5f);
  EXPECT_NEAR(t1.CM, 0.8f, 1e-6f);
  EXPECT_NEAR(t1.BD, 0.5f, 1e-6f);
  EXPECT_EQ(t1.BD12, 1.0f);
  EXPECT_NEAR(t1.SUMPU, 663.0f, 1e-3f);
  EXPECT_NEAR(t1.SUMPC, 2400.0f, 1e-2f);
  // Top: 100/400 = 0.25 >= 0.1: 100*1.0667 = 106.667, x1.3 = 138.667.
  // Longitudinal 30/400 = 0.075 < 0.1: minimum 0.1*400 = 40, x1.5 = 60, x1.3 = 78.
  EXPECT_NEAR(t1.PM, 520.0f, 1e-3f);
  EXPECT_NEAR(t1.MTM, 138.66667f, 1e-3f);
  EXPECT_NEAR(t1.MLM, 78.0f, 1e-3f);
  EXPECT_NEAR(t1.PF, 520.0f, 1e-3f);
  EXPECT_NEAR(t1.MTF, 130.0f, 1e-3f);
  EXPECT_NEAR(t1.MLF, 39.0f, 1e-3f);
  // sqrt(78^2 + 138.667^2 + 520^2) = sqrt(295712.4) = 543.80 -> 543.
  EXPECT_EQ(t1.score, 543);
  EXPECT_EQ(t1.tag.group, '1');
  EXPECT_EQ(std::memcmp(t1.tag.LLID, "HS20", 4), 0);
  EXPECT_EQ(t1.tag.wind, 0);
  EXPECT_EQ(t1.tag.CF, 'C');
  EXPECT_EQ(t1.tag.SF, 'S');
  EXPECT_EQ(t1.tag.R, ' ');

  // Bottom: 50/420 >= 0.1: 50*1.0667*1.3 = 69.333; longitudinal 60*1.5*1.3 = 117;
  // PM = 1.3*420 = 546; sqrt(117^2 + 69.333^2 + 546^2) = 562.68 -> 562.
  const ColumnSlot& b1 = best(*s, 1, 2);
  EXPECT_NEAR(b1.PM, 546.0f, 1e-3f);
  EXPECT_NEAR(b1.MTM, 69.33333f, 1e-3f);
  EXPECT_NEAR(b1.MLM, 117.0f, 1e-3f);
  EXPECT_NEAR(b1.PF, 546.0f, 1e-3f);
  EXPECT_NEAR(b1.MTF, -65.0f, 1e-3f);
  EXPECT_NEAR(b1.MLF, -78.0f, 1e-3f);
  EXPECT_EQ(b1.score, 562);

  // Column 2: not slender, delta 1, r = -0/20 so Cm = 0.6.  Every moment is
  // below its minimum: top 20/100 < 0.25 gives 25, x1.3 = 32.5; longitudinal
  // 0.3*100*1.3 = 39; bottom 0.2*100*1.3 = 26 and 0.35*100*1.3 = 45.5.
  // Top sqrt(39^2 + 32.5^2 + 130^2) = 139.56 -> 139;
  // bottom sqrt(45.5^2 + 26^2 + 130^2) = 140.16 -> 140.
  const float mtm[3] = {0, 32.5f, 26.0f}, mlm[3] = {0, 39.0f, 45.5f};
  const int score[3] = {0, 139, 140};
  for (int e = 1; e <= 2; ++e) {
    const ColumnSlot& c2 = best(*s, 2, e);
    EXPECT_EQ(c2.DELT, 1.0f);
    EXPECT_EQ(c2.DELL, 1.0f);
    EXPECT_NEAR(c2.CM, 0.6f, 1e-6f);
    EXPECT_NEAR(c2.BD, 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(c2.PM, 130.0f, 1e-3f);
    EXPECT_NEAR(c2.MTM, mtm[e], 1e-3f);
    EXPECT_NEAR(c2.MLM, mlm[e], 1e-3f);
    EXPECT_EQ(c2.score, score[e]);
  }
}

TEST(ColumnLoads, SwayBentAndInstability) {
  auto s = bent(2, 'L');
  // No dead load (beta-d 0), phi 1: q = 1, sum Pc = 1000 + 1000.
  for (int c = 1; c <= 2; ++c) s->fr.PHI[c] = 1.0f;
  // Column 1: double curvature r = -100/100 = -1, limit 46, Cm 0.2 -> 0.4.
  set_slender(*s, 1, 50.0f, 60.0f, 0.0f, 4000.0f, 1000.0f, 0.0f, 0.1f);
  // Column 2: r = -80/-100 = 0.8, limit 24.4, Cm 0.92.
  set_slender(*s, 2, 30.0f, 40.0f, 0.0f, 625.0f, 1000.0f, 0.0f, 0.1f);
  set_column(*s, 1, 100.0f, 100.0f, 500.0f, 500.0f, 0.0f, 0.0f);
  set_column(*s, 2, 80.0f, -100.0f, 500.0f, 500.0f, 0.0f, 0.0f);

  Combo cb = frame_combo(*s);
  cb.tag.group = '3';
  cb.n = 2;
  cb.m = 1;
  cb.tag.R = 'R';
  process_column_loads(*s, cb);

  // Pu = 0.5*1000 = 500 each; delta-s = 1/(1 - 1000/2000) = 2.
  // Column 1: delta-b = 0.4/(1 - 500/4000) = 0.457 <= 2: delta-s, Cm stored 1.
  const ColumnSlot& t1 = best(*s, 1, 1);
  EXPECT_FLOAT_EQ(t1.DELT, 2.0f);
  EXPECT_EQ(t1.CM, 1.0f);
  EXPECT_FLOAT_EQ(t1.MTM, 200.0f);
  EXPECT_FLOAT_EQ(t1.MLM, 50.0f);  // no longitudinal moment: 0.1*500
  EXPECT_FLOAT_EQ(best(*s, 1, 2).MTM, 200.0f);
  // sqrt(50^2 + 200^2 + 500^2) = 540.83 -> 540.
  EXPECT_EQ(t1.score, 540);
  EXPECT_EQ(t1.tag.wind, 21);
  EXPECT_EQ(t1.tag.group, '3');
  EXPECT_EQ(t1.tag.R, 'R');
  // Column 2: delta-b = 0.92/(1 - 500/625) = 4.6 above delta-s: kept, Cm 0.92.
  const ColumnSlot& t2 = best(*s, 2, 1);
  EXPECT_NEAR(t2.DELT, 4.6f, 1e-4f);
  EXPECT_NEAR(t2.CM, 0.92f, 1e-6f);
  EXPECT_NEAR(t2.MTM, 368.0f, 1e-2f);
  EXPECT_NEAR(best(*s, 2, 2).MTM, 460.0f, 1e-2f);
  // sqrt(50^2 + 368^2 + 500^2) = 622.83 -> 622; bottom sqrt(50^2 + 460^2 + 500^2) = 681.25.
  EXPECT_EQ(t2.score, 622);
  EXPECT_EQ(best(*s, 2, 2).score, 681);

  // Axial loads beyond the critical loads: 1500 per column.
  auto u = bent(2, 'L');
  for (int c = 1; c <= 2; ++c) u->fr.PHI[c] = 1.0f;
  set_slender(*u, 1, 40.0f, 60.0f, 30.0f, 4000.0f, 1000.0f, 3000.0f, 0.1f);  // FKBR 40 < 46
  set_slender(*u, 2, 30.0f, 40.0f, 30.0f, 625.0f, 1000.0f, 1000.0f, 0.1f);
  set_column(*u, 1, 100.0f, 100.0f, 1500.0f, 1500.0f, 0.0f, 0.0f);
  set_column(*u, 2, 80.0f, -100.0f, 1500.0f, 1500.0f, 0.0f, 0.0f);
  process_column_loads(*u, frame_combo(*u));
  // delta-s = 1/(1 - 3000/2000) = -2.  Column 1 is braced-short: delta-s.
  // 100/1500 < 0.1: minimum 150, x-2 = -300.  Longitudinal 1/(1 - 1500/3000) = 2.
  const ColumnSlot& v1 = best(*u, 1, 1);
  EXPECT_FLOAT_EQ(v1.DELT, -2.0f);
  EXPECT_EQ(v1.CM, 1.0f);
  EXPECT_FLOAT_EQ(v1.MTM, -300.0f);
  EXPECT_FLOAT_EQ(v1.DELL, 2.0f);
  EXPECT_FLOAT_EQ(v1.MLM, 300.0f);
  // Column 2: delta-b = 0.92/(1 - 1500/625) = -0.657, not <= -2: delta-b kept,
  // negative; 80/1500 < 0.1: 150 x -0.657 = -98.571.  delta-l = 1/(1 - 1.5) = -2.
  const ColumnSlot& v2 = best(*u, 2, 1);
  EXPECT_NEAR(v2.DELT, -0.92f / 1.4f, 1e-5f);
  EXPECT_NEAR(v2.CM, 0.92f, 1e-6f);
  EXPECT_NEAR(v2.MTM, -150.0f * 0.92f / 1.4f, 1e-3f);
  EXPECT_FLOAT_EQ(v2.DELL, -2.0f);
  EXPECT_FLOAT_EQ(v2.MLM, -300.0f);
  // The score squares the moments: sqrt(300^2 + 98.571^2 + 1500^2) = 1532.9.
  EXPECT_EQ(v2.score, 1532);
}

// Magnifier choice by the slenderness ratios, for two identical columns or
// one: MT 100, MB -50 (r 0.5, limit 28, Cm 0.8), P 400, phi 1, no dead load.
// Pu = 400; delta-b = 0.8/(1 - 400/1600) = 1.0667;
// delta-s = 1/(1 - 400n/1600n) = 1.3333.
TEST(ColumnLoads, MagnifierSelection) {
  struct Case {
    int ncol;
    float fkbr, fkubr;
    float delta, cm;
    float mb = -50.0f;
  };
  const float db = 0.8f / 0.75f, ds = 1.0f / 0.75f;
  const Case cases[] = {
      {2, 30.0f, 20.0f, db, 0.8f},    // braced slender
      {2, 30.0f, 22.0f, 1.0f, 0.8f},  // unbraced ratio exactly 22: neither
      {2, 30.0f, 23.0f, ds, 1.0f},    // both: the larger, delta-s
      {2, 28.0f, 23.0f, ds, 1.0f},    // braced ratio at the limit: sway only
      {2, 20.0f, 20.0f, 1.0f, 0.8f},  // short
      {1, 30.0f, 20.0f, 1.0f, 0.8f},  // single column: braced magnifier never
      {1, 30.0f, 23.0f, ds, 1.0f},    // single column: sway magnifier
      {1, 30.0f, 22.0f, 1.0f, 0.8f},
      // Double curvature, MB 100: r = -1, limit 46, Cm 0.2 raised to 0.4;
      // delta-b = 0.4/0.75 = 0.533 is taken as 1.
      {2, 50.0f, 20.0f, 1.0f, 0.4f, 100.0f},
  };
  for (const auto& k : cases) {
    auto s = bent(k.ncol, 'L');
    for (int c = 1; c <= k.ncol; ++c) {
      s->fr.PHI[c] = 1.0f;
      set_slender(*s, c, k.fkbr, k.fkubr, 0.0f, 1600.0f, 1600.0f, 0.0f, 0.1f);
      set_column(*s, c, 100.0f, k.mb, 400.0f, 400.0f, 0.0f, 0.0f);
    }
    process_column_loads(*s, frame_combo(*s));
    const ColumnSlot& t = best(*s, 1, 1);
    SCOPED_TRACE(testing::Message() << "ncol " << k.ncol << " FKBR " << k.fkbr << " FKUBR " << k.fkubr);
    EXPECT_NEAR(t.DELT, k.delta, 1e-5f);
    EXPECT_NEAR(t.CM, k.cm, 1e-6f);
    EXPECT_NEAR(t.MTM, 100.0f * k.delta, 1e-3f);
    EXPECT_NEAR(best(*s, 1, 2).MTM, std::fabs(k.mb) * k.delta, 1e-3f);
  }
}

TEST(ColumnLoads, ServiceLoadScoreDividedByGroupRatio) {
  struct Case {
    char group;
    float div;
    int score;
  };
  // sqrt(0 + 400^2 + 300^2) = 500: /1.0 = 500, /1.25 = 400, /1.4 = 357.1.
  const Case cases[] = {{'1', 1.0f, 500}, {'2', 1.25f, 400}, {'5', 1.4f, 357}};
  for (const auto& k : cases) {
    auto s = bent(1, 'S');
    s->fr.PHI[1] = 1.0f;
    set_slender(*s, 1, 0.0f, 0.0f, 0.0f, 1000.0f, 1000.0f, 1000.0f, 0.1f);
    s->colp.EMIN[1][2] = s->colp.EMIN[1][4] = 0.0f;  // no longitudinal minimum
    set_column(*s, 1, 400.0f, -400.0f, 300.0f, 300.0f, 0.0f, 0.0f);
    Combo cb = frame_combo(*s);
    EXPECT_EQ(cb.axial, 1.25f);
    cb.tag.group = k.group;
    cb.colDiv = k.div;
    process_column_loads(*s, cb);
    for (int e = 1; e <= 2; ++e) {
      const ColumnSlot& t = best(*s, 1, e);
      EXPECT_EQ(t.score, k.score) << k.group;
      EXPECT_EQ(t.tag.group, k.group);
      EXPECT_FLOAT_EQ(t.PM, 300.0f);  // not divided: only the ranking is
      EXPECT_FLOAT_EQ(t.MTM, 400.0f);
    }
  }
}

TEST(ColumnLoads, ZeroAndTensileAxialForces) {
  auto s = bent(3, 'L');
  for (int c = 1; c <= 3; ++c) s->fr.PHI[c] = 1.0f;
  // Column 1 carries no axial force; column 2 all of it; column 3 in tension.
  set_slender(*s, 1, 10.0f, 30.0f, 0.0f, 1000.0f, 2000.0f, 0.0f, 0.1f);
  set_slender(*s, 2, 10.0f, 10.0f, 0.0f, 1000.0f, 2000.0f, 0.0f, 0.1f);
  set_slender(*s, 3, 10.0f, 10.0f, 30.0f, 1000.0f, 0.0f, 1000.0f, 0.1f);
  set_column(*s, 1, 50.0f, -30.0f, 0.0f, 0.0f, 20.0f, 0.0f);
  set_column(*s, 2, 0.0f, 0.0f, 2500.0f, 2500.0f, 0.0f, 0.0f);
  set_column(*s, 3, 10.0f, 0.0f, -500.0f, -500.0f, 0.0f, 0.0f);
  s->fr.DEADBD1.r[MT][3] = -5.0f;  // against the total moment: ratio 0
  process_column_loads(*s, frame_combo(*s));

  // Pu = 0, 2500, -500: sum 2000; sum Pc 4000; delta-s = 2.
  const ColumnSlot& t1 = best(*s, 1, 1);
  const ColumnSlot& b1 = best(*s, 1, 2);
  EXPECT_FLOAT_EQ(t1.DELT, 2.0f);
  EXPECT_FLOAT_EQ(t1.MTM, 100.0f);  // 2*50, no minimum without axial force
  EXPECT_FLOAT_EQ(t1.MLM, 20.0f);
  EXPECT_FLOAT_EQ(t1.PM, 0.0f);
  EXPECT_FLOAT_EQ(b1.MTM, 60.0f);
  EXPECT_EQ(b1.MLM, 0.0f);  // 0/0 stays out
  EXPECT_EQ(t1.score, 101);  // sqrt(400 + 10000) = 101.98
  EXPECT_EQ(b1.score, 60);
  for (const ColumnSlot* p : {&t1, &b1})
    for (float v : {p->PM, p->MTM, p->MLM, p->DELT, p->DELL, p->CM, p->BD, p->SUMPU, p->SUMPC})
      EXPECT_TRUE(std::isfinite(v));

  // Column 3: delta-l = 1/(1 + 500/1000) = 0.667 becomes 1; 10/500 < 0.1: 0.1*(-500)
  // magnified as |-50| = 50; sqrt(50^2 + 50^2 + 500^2) = 504.98 -> 504.
  const ColumnSlot& t3 = best(*s, 3, 1);
  EXPECT_EQ(t3.DELL, 1.0f);
  EXPECT_EQ(t3.BD, 0.0f);
  EXPECT_FLOAT_EQ(t3.MTM, 50.0f);
  EXPECT_FLOAT_EQ(t3.MLM, 50.0f);
  EXPECT_FLOAT_EQ(t3.PM, -500.0f);
  EXPECT_EQ(t3.score, 504);

  // Column 2 has no moments: both take the minimum 0.1*2500 = 250;
  // sqrt(250^2 + 250^2 + 2500^2) = 2524.88 -> 2524.
  EXPECT_FLOAT_EQ(best(*s, 2, 1).MTM, 250.0f);
  EXPECT_EQ(best(*s, 2, 1).score, 2524);
}

// ---------------------------------------------------- footing processor

TEST(FootingLoads, ImpactRemovedFromLiveLoad) {
  auto s = bent(1, 'L');
  s->IMPACT = 30.0f / 130.0f;  // 30 percent as stored by the reader
  // Without impact: dead 300 / 20 / 5, live 100 / 10 / 2 (reaction, moment,
  // shear); the live load lists carry 30% impact: 130 / 13 / 2.6.  Under load
  // factor design group I holds dead + 1.67 x live with impact.
  const float bl = 1.67f;
  auto& r = s->fr.st.r;
  r[RF][1] = 300.0f + bl * 130.0f;
  r[MB][1] = 20.0f + bl * 13.0f;
  r[V][1] = 5.0f + bl * 2.6f;
  r[MF][1] = 60.0f;
  r[VL][1] = 5.0f;
  s->fr.LIVE.r[RF][1] = 130.0f;
  s->fr.LIVE.r[MB][1] = 13.0f;
  s->fr.LIVE.r[V][1] = 2.6f;

  Combo cb = frame_combo(*s);
  cb.gamma = 1.3f;
  cb.betaL = bl;
  cb.tag.group = '1';
  std::memcpy(cb.tag.LLID, "LL 1", 4);
  process_footing_loads(*s, cb);
  EXPECT_EQ(s->fr.NCOMBF, 1);

  // Service: dead + live without impact.  Factored: 1.3 (dead + 1.67 live).
  const FootingList& l = s->fr.ftgList[1];
  const FootingSlot& f = l.slot[l.pos[1]];
  EXPECT_NEAR(f.PS, 400.0f, 1e-3f);
  EXPECT_NEAR(f.MTS, 30.0f, 1e-4f);
  EXPECT_NEAR(f.VTS, 7.0f, 1e-4f);
  EXPECT_NEAR(f.PF, 1.3f * (300.0f + 167.0f), 1e-3f);
  EXPECT_NEAR(f.MTF, 1.3f * (20.0f + 16.7f), 1e-4f);
  EXPECT_NEAR(f.VTF, 1.3f * (5.0f + 3.34f), 1e-4f);
  EXPECT_FLOAT_EQ(f.MLS, 60.0f);
  EXPECT_FLOAT_EQ(f.MLF, 78.0f);
  EXPECT_FLOAT_EQ(f.VLS, 5.0f);
  EXPECT_FLOAT_EQ(f.VLF, 6.5f);
  // sqrt(60^2 + 30^2 + 400^2) = sqrt(164500) = 405.59 -> 405.
  EXPECT_EQ(f.score, 405);
  EXPECT_EQ(f.tag.group, '1');
  EXPECT_EQ(std::memcmp(f.tag.LLID, "LL 1", 4), 0);

  // Group II: no live load, so the footing loads are the combined values;
  // wind case 2, direction 1, reversed; score divided by 1.25.
  s->fr.LIVE = ColumnSet{};
  r[RF][1] = 300.0f;
  r[MB][1] = 400.0f;
  r[V][1] = 10.0f;
  r[MF][1] = 0.0f;
  r[VL][1] = 2.0f;
  Combo w = frame_combo(*s);
  w.gamma = 1.3f;
  w.betaL = 1.0f;
  w.ftgDiv = 1.25f;
  w.tag.group = '2';
  w.tag.R = 'R';
  w.n = 2;
  w.m = 1;
  process_footing_loads(*s, w);
  EXPECT_EQ(s->fr.NCOMBF, 2);
  // sqrt(0 + 400^2 + 300^2)/1.25 = 400, below 405: position 2.
  const FootingSlot& g = l.slot[l.pos[2]];
  EXPECT_EQ(g.score, 400);
  EXPECT_FLOAT_EQ(g.PS, 300.0f);
  EXPECT_FLOAT_EQ(g.MTS, 400.0f);
  EXPECT_FLOAT_EQ(g.VTS, 10.0f);
  EXPECT_FLOAT_EQ(g.PF, 390.0f);
  EXPECT_FLOAT_EQ(g.MTF, 520.0f);
  EXPECT_FLOAT_EQ(g.VTF, 13.0f);
  EXPECT_FLOAT_EQ(g.VLF, 2.6f);
  EXPECT_EQ(g.tag.group, '2');
  EXPECT_EQ(g.tag.wind, 21);
  EXPECT_EQ(g.tag.R, 'R');
  EXPECT_EQ(std::memcmp(g.tag.LLID, "    ", 4), 0);
}

}  // namespace
}  // namespace bent
