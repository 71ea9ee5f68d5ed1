// The frame state and result-set operations.
#include <gtest/gtest.h>

#include "frame/bent_fixture.hpp"
#include "frame/toolkit.hpp"

namespace bent {
namespace {

// Fills every row of a table with distinct values row*10 + c (times k).
void fill(RowTable& t, float k = 1.0f) {
  for (int row = 1; row <= kRows; ++row)
    for (int c = 1; c <= kMaxCol; ++c) t[row][c] = k * static_cast<float>(row * 10 + c);
}

TEST(Toolkit, RowOperationsTouchOnlyTheirRowsAndColumns) {
  auto sp = testing::make_bent(3, 0);
  Store& s = *sp;
  ColumnSet src, dst;
  fill(src.r);
  fill(dst.r, -1.0f);

  copy_rows(s, src.r, dst.r, V, 6);  // V, MT, PC, MB, PB, RF
  for (int row = 1; row <= kRows; ++row)
    for (int c = 1; c <= kMaxCol; ++c) {
      const bool copied = row >= V && row <= RF && c <= 3;
      EXPECT_EQ(dst.r[row][c], copied ? src.r[row][c] : -src.r[row][c]) << row << "," << c;
    }

  fill(dst.r, 2.0f);
  add_rows(s, src.r, dst.r, MTL, 4);
  EXPECT_EQ(dst.r[MTL][1], 3.0f * 91);
  EXPECT_EQ(dst.r[VL][3], 3.0f * 123);
  EXPECT_EQ(dst.r[RF][1], 2.0f * 81);
  EXPECT_EQ(dst.r[VJ][1], 2.0f * 131);
  subtract_rows(s, src.r, dst.r, ML, 1);
  EXPECT_EQ(dst.r[ML][2], 12.0f);
  EXPECT_EQ(dst.r[MR][2], 44.0f);

  scale_rows(s, dst.r, dst.r, ML, 12, 0.5f);  // in place
  EXPECT_EQ(dst.r[ML][2], 6.0f);
  EXPECT_EQ(dst.r[VL][3], 1.5f * 123);
  EXPECT_EQ(dst.r[VJ][3], 2.0f * 133);
}

TEST(Toolkit, ClearStateLeavesPointsAndSpanShears) {
  auto sp = testing::make_bent(2, 0);
  Store& s = *sp;
  s.cap.NLP[2] = 1;
  FrameState& st = s.fr.st;
  fill(st.r);
  st.VJL[2] = st.VJR[1] = 5.0f;
  st.SE[2] = 7.0f;
  st.MP[2][1] = st.VPL[2][1] = st.VPR[2][1] = 9.0f;
  clear_state(s);
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(st.r[row][2], 0.0f);
  EXPECT_EQ(st.VJL[2], 0.0f);
  EXPECT_EQ(st.VJR[1], 0.0f);
  EXPECT_EQ(st.SE[2], 7.0f);
  EXPECT_EQ(st.MP[2][1], 9.0f);
  clear_points(s);
  EXPECT_EQ(st.MP[2][1], 0.0f);
  EXPECT_EQ(st.VPL[2][1], 0.0f);
  EXPECT_EQ(st.VPR[2][1], 0.0f);
}

TEST(Toolkit, WindStoreAndSubstructureWind) {
  auto sp = testing::make_bent(2, 0);
  Store& s = *sp;
  FrameData& fr = s.fr;
  fill(fr.st.r);
  store_wind(s, 3, 2);
  EXPECT_EQ(fr.W[3][2].r[V][1], 31.0f);
  EXPECT_EQ(fr.W[3][2].r[VL][2], 122.0f);
  EXPECT_EQ(fr.W[3][2].r[ML][1], 0.0f);  // rows 3..12 only
  EXPECT_EQ(fr.W[3][2].r[VJ][1], 0.0f);

  fill(fr.st.r, 7.0f);
  load_reversed_wind(s, 3, 2);
  EXPECT_EQ(fr.st.r[MB][2], -62.0f);
  EXPECT_EQ(fr.st.r[ML][2], 7.0f * 12);
  load_wind(s, 3, 2);
  EXPECT_EQ(fr.st.r[MB][2], 62.0f);

  fill(fr.WINDSUB.r, 0.5f);
  add_substructure_wind(s, 1);
  EXPECT_EQ(fr.st.r[MTL][1], 91.0f + 45.5f);
  EXPECT_EQ(fr.st.r[RF][1], 81.0f);  // transverse rows untouched
  add_substructure_wind(s, 2);
  add_substructure_wind(s, 2);
  EXPECT_EQ(fr.st.r[MF][2], 112.0f - 56.0f);
}

// Cap sets: whole-cap operations and the interior-only ones, which leave the
// cantilevers and the outer sides of the end joints alone.
TEST(Toolkit, CapSetsWholeAndInterior) {
  auto sp = testing::make_bent(3, 2);
  Store& s = *sp;
  for (int sp2 = 1; sp2 <= 4; ++sp2) s.cap.NLP[sp2] = 1;
  FrameState& st = s.fr.st;
  CapMoments m;
  CapShears v;
  for (int c = 1; c <= 3; ++c) {
    m.ML[c] = 10.0f * c;
    m.MR[c] = 20.0f * c;
    v.VJL[c] = -1.0f * c;
    v.VJR[c] = 2.0f * c;
  }
  for (int sp2 = 1; sp2 <= 4; ++sp2) {
    m.MP[sp2][1] = 100.0f * sp2;
    v.VPL[sp2][1] = 3.0f * sp2;
    v.VPR[sp2][1] = 4.0f * sp2;
  }
  load_moments_scaled(s, m, 2.0f);
  load_shears_scaled(s, v, 2.0f);
  EXPECT_EQ(st.r[ML][1], 20.0f);
  EXPECT_EQ(st.MP[4][1], 800.0f);
  EXPECT_EQ(st.VPR[1][1], 8.0f);
  add_moments_scaled_interior(s, m, 0.5f);
  add_shears_scaled_interior(s, v, 0.5f);
  EXPECT_EQ(st.r[ML][1], 20.0f);             // outer side of joint 1
  EXPECT_EQ(st.r[MR][1], 40.0f + 10.0f);     // left end of span 2
  EXPECT_EQ(st.r[ML][3], 60.0f + 15.0f);     // right end of span 3
  EXPECT_EQ(st.r[MR][3], 120.0f);            // outer side of joint 3
  EXPECT_EQ(st.MP[1][1], 200.0f);            // cantilevers unchanged
  EXPECT_EQ(st.MP[4][1], 800.0f);
  EXPECT_EQ(st.MP[2][1], 400.0f + 100.0f);
  EXPECT_EQ(st.VJL[1], -2.0f);
  EXPECT_EQ(st.VJR[3], 12.0f);
  EXPECT_EQ(st.VJR[2], 8.0f + 2.0f);
  EXPECT_EQ(st.VPL[3][1], 18.0f + 4.5f);
  EXPECT_EQ(st.VPR[4][1], 32.0f);

  CapMoments saved;
  CapShears savedV;
  save_moments(s, saved);
  save_shears(s, savedV);
  add_moments(s, saved);
  add_shears(s, savedV);
  EXPECT_EQ(st.MP[2][1], 1000.0f);
  EXPECT_EQ(st.r[MR][3], 240.0f);
  EXPECT_EQ(st.VPL[3][1], 45.0f);

  // With one column there are no interior spans.
  s.NCOL = 1;
  s.NSP = 2;
  const float before = st.r[MR][1];
  add_moments_scaled_interior(s, m, 1.0f);
  add_shears_scaled_interior(s, v, 1.0f);
  EXPECT_EQ(st.r[MR][1], before);
  EXPECT_EQ(st.VJR[1], 2.0f * savedV.VJR[1]);
}

TEST(Toolkit, Envelopes) {
  auto sp = testing::make_bent(2, 2);
  Store& s = *sp;
  for (int sp2 = 1; sp2 <= 3; ++sp2) s.cap.NLP[sp2] = 1;
  FrameData& fr = s.fr;
  FrameState& st = fr.st;
  // State: moments 5 everywhere, shears -3 everywhere.
  for (int c = 1; c <= 2; ++c) {
    st.r[ML][c] = st.r[MR][c] = 5.0f;
    st.VJL[c] = st.VJR[c] = -3.0f;
  }
  for (int sp2 = 1; sp2 <= 3; ++sp2) {
    st.MP[sp2][1] = 5.0f;
    st.VPL[sp2][1] = st.VPR[sp2][1] = -3.0f;
  }
  envelope_group1(s);
  envelope_dead_live(s);
  EXPECT_EQ(fr.G1M.max.MP[1][1], 5.0f);
  EXPECT_EQ(fr.G1M.min.MP[1][1], 0.0f);
  EXPECT_EQ(fr.G1V.max.VJL[2], 0.0f);
  EXPECT_EQ(fr.G1V.min.VPR[3][1], -3.0f);
  EXPECT_EQ(fr.U.max.ML[1], 5.0f);
  EXPECT_EQ(fr.U.min.MP[3][1], 0.0f);
  EXPECT_EQ(fr.G2.max.ML[1], 0.0f);  // only the named envelopes change

  // Wind: unit-wind moments 2 at the interior ends, -4 at the interior point,
  // 9 on the cantilevers and the outer joint sides; H = -1.5.
  for (int c = 1; c <= 2; ++c) fr.unitWindM.ML[c] = fr.unitWindM.MR[c] = 9.0f;
  fr.unitWindM.MR[1] = 2.0f;
  fr.unitWindM.ML[2] = 2.0f;
  fr.unitWindM.MP[1][1] = fr.unitWindM.MP[3][1] = 9.0f;
  fr.unitWindM.MP[2][1] = -4.0f;
  st.H = -1.5f;
  envelope_wind(s, fr.G3);
  EXPECT_EQ(fr.G3.max.MR[1], 8.0f);
  EXPECT_EQ(fr.G3.min.MR[1], 0.0f);  // 5 - 3 is not below 0
  EXPECT_EQ(fr.G3.max.ML[2], 8.0f);
  EXPECT_EQ(fr.G3.max.MP[2][1], 11.0f);
  EXPECT_EQ(fr.G3.min.MP[2][1], -1.0f);
  EXPECT_EQ(fr.G3.max.ML[1], 0.0f);
  EXPECT_EQ(fr.G3.max.MR[2], 0.0f);
  EXPECT_EQ(fr.G3.max.MP[1][1], 0.0f);
  EXPECT_EQ(fr.G3.max.MP[3][1], 0.0f);
}

}  // namespace
}  // namespace bent
