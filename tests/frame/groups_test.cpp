// The load-group combinations: how many combinations reach the column and
// footing processors, and the cap envelopes of a live load case against
// hand superposition of the dead, live and wind cap moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/analysis.hpp"
#include "frame/bent_fixture.hpp"
#include "frame/case_log.hpp"

namespace bent {
namespace {

// Two columns, both cantilevers, one load point on every span.
std::unique_ptr<Store> two_column_bent() {
  auto sp = testing::make_bent(2, 2);
  Store& s = *sp;
  s.cap.L[1] = 6.0f;
  s.cap.L[3] = 6.0f;
  s.cap.L[2] = 22.0f;
  for (int i = 1; i <= 3; ++i) s.cap.NLP[i] = 1;
  s.cap.XB[1][1] = 5.0f;
  s.cap.XB[2][1] = 8.0f;
  s.cap.XB[3][1] = 5.0f;
  testing::count_loads(s);  // 3 values: left cantilever, span, right cantilever
  const float dead[] = {0, 70.0f, 66.0f, 72.0f};
  std::copy(std::begin(dead), std::end(dead), s.PLIST[0]);
  const float live[] = {0, 30.0f, 45.0f, 0.0f};
  std::copy(std::begin(live), std::end(live), s.PLIST[1]);
  s.NLLC = 1;
  s.NL[1] = 2;
  std::copy_n("LL 1", 4, s.LLID[1]);
  testing::prismatic_properties(s);
  // Slenderness values the column processor reads: stocky columns.
  for (int c = 1; c <= 2; ++c) {
    s.colp.PCUBR[c] = 20000.0f;
    s.colp.PCBR[c] = 40000.0f;
    s.colp.PCL[c] = 20000.0f;
    s.colp.FKBR[c] = 10.0f;
    s.colp.FKUBR[c] = 15.0f;
    s.colp.FKL[c] = 15.0f;
    for (int e = 1; e <= 4; ++e) s.colp.EMIN[c][e] = 0.1f;
  }
  return sp;
}

struct CountCase {
  const char* name;
  int nw2, nw3;
  float exp, shr, bd2;
  std::vector<int> lanes;  // NL of each live load case
  int columnCalls, footingCalls;
};

class CombinationCount : public ::testing::TestWithParam<CountCase> {};

// Counted from the loops: groups II and V give (beta-D variants) x NW2 x
// (direct, reversed) x (two directions) x (group II + one group V per
// expansion or shrinkage); every live load case gives group I per beta-D
// variant, and when it has lanes, group IV per variant and per expansion or
// shrinkage, and group III per variant x NW3 x 4.  Footings take the first
// beta-D variant only.
TEST_P(CombinationCount, CountsEveryCombinationOnce) {
  const CountCase& k = GetParam();
  auto sp = two_column_bent();
  Store& s = *sp;
  s.COLOPT = 'D';
  s.FTGOPT = 'D';
  s.NW2 = k.nw2;
  for (int n = 1; n <= k.nw2; ++n) {
    s.FT2[n] = 0.05f;
    s.FL2[n] = 0.01f * static_cast<float>(n);
  }
  s.AT = 500.0f;
  s.AL = 300.0f;
  s.NW3 = k.nw3;
  for (int n = 1; n <= k.nw3; ++n) {
    s.FT3[n] = 0.015f;
    s.FTL[n] = 0.1f;
  }
  s.LLT = 60.0f;
  s.EXP = k.exp;
  s.SHR = k.shr;
  s.BD2 = k.bd2;
  s.NLLC = static_cast<int>(k.lanes.size());
  for (int c = 1; c <= s.NLLC; ++c) {
    s.NL[c] = k.lanes[static_cast<size_t>(c - 1)];
    std::copy_n(s.PLIST[1], kMaxLoad + 1, s.PLIST[c]);
    std::copy_n("LLXX", 4, s.LLID[c]);
  }
  Report rep;
  frame_analysis(s, rep);
  EXPECT_EQ(s.fr.NCOMBC, k.columnCalls);
  EXPECT_EQ(s.fr.NCOMBF, k.footingCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, CombinationCount,
    ::testing::Values(
        // 1 live case with lanes, nothing else: group I only.
        CountCase{"no_wind", 0, 0, 0.0f, 0.0f, 0.0f, {2}, 1, 1},
        // II/V: 2 x 2 x 4 x (1 + 1) = 32, footings 16; lanes: I 2 + IV 2 +
        // III 2 x 1 x 4 = 12, footings 6; no lanes: IA 2, footings 1.
        CountCase{"wind_expansion_bd2", 2, 1, 1.0e-5f, 0.0f, 0.9f, {2, 0}, 46, 23},
        // II/V: 1 x 1 x 4 x 3 = 12; lanes: I 1 + IV 2 + III 2 x 4 = 11.
        CountCase{"both_strains", 1, 2, 1.0e-5f, 2.0e-5f, 0.0f, {4}, 23, 23},
        // No lanes: IA 2 (footing 1); one lane: I 2 + III 2 x 3 x 4 = 26 (footing 13).
        CountCase{"group3_only_bd2", 0, 3, 0.0f, 0.0f, 0.9f, {0, 1}, 28, 14}),
    [](const ::testing::TestParamInfo<CountCase>& i) { return std::string(i.param.name); });

// Every moment of an envelope set, for elementwise comparison.
template <class F>
void each_moment(const Store& s, F&& f) {
  for (int c = 1; c <= s.NCOL; ++c) {
    f("ML", c, 0, [](const CapMoments& m, int c2, int) { return m.ML[c2]; });
    f("MR", c, 0, [](const CapMoments& m, int c2, int) { return m.MR[c2]; });
  }
  for (int sp = 1; sp <= s.NSP; ++sp)
    for (int j = 1; j <= s.cap.NLP[sp]; ++j)
      f("MP", sp, j, [](const CapMoments& m, int a, int b) { return m.MP[a][b]; });
}

bool interior_value(const Store& s, const char* kind, int a) {
  // MR(c) is the left end of span c+1, ML(c) the right end of span c.
  std::string k(kind);
  if (k == "MP") return a >= 2 && a <= s.NCOL;
  if (k == "MR") return a + 1 >= 2 && a + 1 <= s.NCOL;
  return a >= 2 && a <= s.NCOL;
}

TEST(LoadGroupEnvelopes, LoadFactorDesignAgainstHandSuperposition) {
  auto sp = two_column_bent();
  Store& s = *sp;
  s.METHOD = 'L';
  s.NW3 = 1;
  s.AT = 500.0f;
  s.FT3[1] = 0.015f;  // group III superstructure wind, 50 psf x 0.3
  s.LLT = 60.0f;
  s.FTL[1] = 0.1f;
  s.PT = 2.0f;
  s.APT = 5.0f;
  s.APTL = 6.0f;
  Report rep;
  frame_analysis(s, rep);
  const FrameData& fr = s.fr;

  // Largest group III transverse force: no skew, so both directions give
  // AT x FT3 + LLT x FTL = 7.5 + 6.0; plus 0.3 of the wind on the pier.
  // Traction is zero, so the wind band uses H = 13.5 + 0.6.
  const float H = 14.1f;
  const float bl = 1.67f;
  each_moment(s, [&](const char* kind, int a, int b, auto get) {
    const float dead = get(fr.deadM, a, b);
    const float live = get(fr.liveM, a, b);
    const float g1 = dead + bl * live;
    const float u = dead + live;
    SCOPED_TRACE(std::string(kind) + " " + std::to_string(a) + "," + std::to_string(b));
    EXPECT_NEAR(get(fr.G1M.max, a, b), std::max(dead, g1), 1e-3f);
    EXPECT_NEAR(get(fr.G1M.min, a, b), std::min(dead, g1), 1e-3f);
    EXPECT_NEAR(get(fr.U.max, a, b), std::max(dead, u), 1e-3f);
    EXPECT_NEAR(get(fr.U.min, a, b), std::min(dead, u), 1e-3f);
    if (interior_value(s, kind, a)) {
      const float w = std::fabs(get(fr.unitWindM, a, b) * H);
      EXPECT_GT(w, 0.0f);
      EXPECT_NEAR(get(fr.G3.max, a, b), std::max(dead, u + w), 1e-3f);
      EXPECT_NEAR(get(fr.G3.min, a, b), std::min(dead, u - w), 1e-3f);
    } else {
      // The wind envelope never touches the cantilevers or the outer sides
      // of the end joints.
      EXPECT_EQ(get(fr.G3.max, a, b), dead);
      EXPECT_EQ(get(fr.G3.min, a, b), dead);
    }
  });
  // The live load made a difference somewhere.
  EXPECT_GT(fr.G1M.max.MP[2][1], fr.deadM.MP[2][1] + 1.0f);
}

TEST(LoadGroupEnvelopes, ServiceLoadDesignAndLanelessCase) {
  // Service load design: no load factor on the live load.  A case without
  // lanes is group IA under load factor design (2.2) and never widens G3.
  for (char method : {'S', 'L'}) {
    auto sp = two_column_bent();
    Store& s = *sp;
    s.METHOD = method;
    s.NL[1] = 0;
    s.NW3 = 1;
    s.AT = 500.0f;
    s.FT3[1] = 0.015f;
    s.APT = 5.0f;
    Report rep;
    frame_analysis(s, rep);
    const FrameData& fr = s.fr;
    // The live cap moments: group I minus dead over the factor, checked at
    // the loaded span point where the live load adds a sagging moment.
    const float factor = method == 'S' ? 1.0f : 2.2f;
    auto ref = two_column_bent();
    ref->METHOD = 'L';
    ref->NL[1] = 2;  // a run whose saved live moments are the unfactored case
    frame_analysis(*ref, rep);
    each_moment(s, [&](const char* kind, int a, int b, auto get) {
      const float dead = get(fr.deadM, a, b);
      const float live = get(ref->fr.liveM, a, b);
      SCOPED_TRACE(std::string(1, method) + " " + kind + " " + std::to_string(a) + "," + std::to_string(b));
      EXPECT_NEAR(get(fr.G1M.max, a, b), std::max(dead, dead + factor * live), 1e-3f);
      EXPECT_NEAR(get(fr.G1M.min, a, b), std::min(dead, dead + factor * live), 1e-3f);
      EXPECT_EQ(get(fr.G3.max, a, b), dead);
      EXPECT_EQ(get(fr.G3.min, a, b), dead);
    });
  }
}

// The group III wind cases and the live load cases printed by the
// combinations state their loads as worked out here (live load: the list
// times the lane reduction; group III: 30 percent of the superstructure
// wind, the wind on the live load and 30 percent of the wind on the pier)
// and balance them.
TEST(LoadGroupCases, StateTheirLoadsAndBalanceThem) {
  auto sp = two_column_bent();
  Store& s = *sp;
  s.NL[1] = 3;  // three lanes: reduction 0.9
  s.PT = 2.0f;
  s.PL = 1.0f;
  s.AT = 1000.0f;
  s.AL = 300.0f;
  s.NW3 = 1;
  s.FT3[1] = 0.015f;
  s.FL3[1] = 0.004f;
  s.FTL[1] = 0.1f;
  s.FLL[1] = 0.04f;
  s.LLT = 120.0f;
  s.LLL = 100.0f;
  Report rep;
  ASSERT_TRUE(frame_analysis(s, rep));
  int seen = 0;
  for (int k = 0; k < s.fr.log.count; ++k) {
    const CaseRecord& rec = s.fr.log.cases[k];
    if (rec.kind == ForcesBlock::Live) {
      EXPECT_NEAR(rec.load.V, 0.9 * (30.0 + 45.0 + 0.0), 1e-4);
      ++seen;
    } else if (rec.kind == ForcesBlock::Wind && rec.group == 3) {
      // No skew: transverse and longitudinal winds act along the axes.
      const double H = 1000.0 * 0.015 + 120.0 * 0.1 + 0.3 * 2.0;
      // Direction 1 takes the longitudinal winds backwards, direction 2 forwards.
      const double HL = 300.0 * 0.004 + 100.0 * 0.04 + 0.3 * 1.0;
      EXPECT_NEAR(rec.load.H, H, 1e-4) << rec.m;
      EXPECT_NEAR(rec.load.HL, rec.m == 1 ? -HL : HL, 1e-4) << rec.m;
      ++seen;
    } else {
      continue;
    }
    EXPECT_FALSE(residual_unexplained(rec.residual.V, rec.scale.V)) << rec.residual.V;
    EXPECT_FALSE(residual_unexplained(rec.residual.H, rec.scale.H)) << rec.residual.H;
    EXPECT_FALSE(residual_unexplained(rec.residual.HL, rec.scale.HL)) << rec.residual.HL;
  }
  EXPECT_EQ(seen, 3);  // one live load case, group III wind case 1 in two directions
}

}  // namespace
}  // namespace bent
