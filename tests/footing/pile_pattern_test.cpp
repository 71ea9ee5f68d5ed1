// The pile patterns of 4 to 25 piles: the tabulated section moduli against
// those of pile coordinates built from the row positions and row counts,
// the plan the results keep for drawing against the same table, and the
// share of a pile beyond a critical section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "footing/pile_pattern.hpp"

namespace bent {
namespace {

// Section moduli per unit spacing of one direction, from coordinates: the
// outer row at +-X with n1 piles on each side, the second row at +-X2 with
// n2 piles, the rest of the group on the axis.  Returns {S1, S2}; S2 is
// sum(x^2)/X2, or 0 without a second row.
std::pair<double, double> moduli_from_rows(int piles, double X, double X2, int n1, int n2) {
  std::vector<double> xs;
  for (int i = 0; i < n1; ++i) {
    xs.push_back(X);
    xs.push_back(-X);
  }
  for (int i = 0; i < n2; ++i) {
    xs.push_back(X2);
    xs.push_back(-X2);
  }
  while (static_cast<int>(xs.size()) < piles) xs.push_back(0.0);
  EXPECT_EQ(static_cast<int>(xs.size()), piles) << "rows hold more piles than the pattern";
  double sx2 = 0;
  for (double x : xs) sx2 += x * x;
  return {sx2 / X, X2 > 0 ? sx2 / X2 : 0.0};
}

// A tabulated modulus that disagrees with its pile coordinates is listed
// here with both values: the design keeps the table as written, and the
// test checks that the listed disagreement is still the one found.  None
// disagrees.
struct TableFault {
  int piles;
  const char* modulus;
  double table, coordinates;
};
const std::vector<TableFault> kKnownTableFaults = {};

bool known_fault(int piles, const std::string& modulus) {
  return std::any_of(kKnownTableFaults.begin(), kKnownTableFaults.end(),
                     [&](const TableFault& t) { return t.piles == piles && modulus == t.modulus; });
}

void expect_modulus(int piles, const char* name, double table, double coordinates) {
  if (known_fault(piles, name)) {
    for (const TableFault& t : kKnownTableFaults) {
      if (t.piles != piles || name != std::string(t.modulus)) continue;
      EXPECT_NEAR(table, t.table, 1e-5) << piles << " piles, " << name;
      EXPECT_NEAR(coordinates, t.coordinates, 1e-5) << piles << " piles, " << name;
    }
    return;
  }
  EXPECT_NEAR(table, coordinates, 2e-6 * coordinates) << piles << " piles, " << name;
}

TEST(PilePatterns, SectionModuliAgreeWithThePileCoordinates) {
  for (int n = 4; n <= 25; ++n) {
    const PilePattern& p = pile_pattern(n);
    const auto [sB1, sB2] = moduli_from_rows(n, p.XB, p.XB2, p.N1, p.N2);
    const auto [sD1, sD2] = moduli_from_rows(n, p.XD, p.XD2, p.N3, p.N4);
    expect_modulus(n, "sB1", p.sB1, sB1);
    expect_modulus(n, "sD1", p.sD1, sD1);
    // Without a second row its count is 0 and its modulus a harmless 1.
    if (p.XB2 > 0) {
      expect_modulus(n, "sB2", p.sB2, sB2);
    } else {
      EXPECT_EQ(p.N2, 0) << n;
      EXPECT_EQ(p.sB2, 1.0f) << n;
    }
    if (p.XD2 > 0) {
      expect_modulus(n, "sD2", p.sD2, sD2);
    } else {
      EXPECT_EQ(p.N4, 0) << n;
      EXPECT_EQ(p.sD2, 1.0f) << n;
    }
  }
}

TEST(PilePatterns, KeptPlanHasTheTabulatedRowsAndModuli) {
  // Spacings that tell x from y and rows apart.
  const float BP = 1.5f, DP = 2.5f;
  for (int n = 4; n <= 25; ++n) {
    SCOPED_TRACE(::testing::Message() << n << " piles");
    const PilePattern& p = pile_pattern(n);
    float x[kMaxPatternPiles], y[kMaxPatternPiles];
    ASSERT_EQ(pile_positions(n, BP, DP, x, y), n);
    std::set<std::pair<float, float>> distinct;
    int rowB1 = 0, rowB2 = 0, rowD1 = 0, rowD2 = 0;
    double sx2 = 0, sy2 = 0, maxx = 0, maxy = 0;
    for (int i = 0; i < n; ++i) {
      distinct.insert({x[i], y[i]});
      rowB1 += x[i] == p.XB * BP ? 1 : 0;
      rowB2 += p.XB2 > 0 && x[i] == p.XB2 * BP ? 1 : 0;
      rowD1 += y[i] == p.XD * DP ? 1 : 0;
      rowD2 += p.XD2 > 0 && y[i] == p.XD2 * DP ? 1 : 0;
      sx2 += double(x[i]) * x[i];
      sy2 += double(y[i]) * y[i];
      maxx = std::max(maxx, double(x[i]));
      maxy = std::max(maxy, double(y[i]));
      // Symmetric about both axes: the mirror piles exist.
      int mirrors = 0;
      for (int j = 0; j < n; ++j) mirrors += (x[j] == -x[i] && y[j] == y[i]) + (x[j] == x[i] && y[j] == -y[i]);
      EXPECT_EQ(mirrors, 2) << "pile " << i;
    }
    EXPECT_EQ(static_cast<int>(distinct.size()), n);
    EXPECT_EQ(rowB1, p.N1);
    EXPECT_EQ(rowB2, p.N2);
    EXPECT_EQ(rowD1, p.N3);
    EXPECT_EQ(rowD2, p.N4);
    // The outer rows are the extreme piles and carry the tabulated moduli.
    EXPECT_FLOAT_EQ(maxx, p.XB * BP);
    EXPECT_FLOAT_EQ(maxy, p.XD * DP);
    EXPECT_NEAR(sx2 / maxx, p.sB1 * BP, 2e-5 * sx2);
    EXPECT_NEAR(sy2 / maxy, p.sD1 * DP, 2e-5 * sy2);
  }
}

TEST(PilePatterns, MinimumSpacingsKeepPilesApart) {
  // At the minimum spacings of a 2.5 ft pile spacing no two piles are
  // closer than that; the patterns with diagonal neighbours use 0.7 for
  // 1/sqrt(2), 1 % short.
  const float MINPSP = 2.5f;
  for (int n = 4; n <= 25; ++n) {
    const PilePattern& p = pile_pattern(n);
    float x[kMaxPatternPiles], y[kMaxPatternPiles];
    pile_positions(n, MINPSP * p.TB, MINPSP * p.TD, x, y);
    double closest = 1e9;
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) closest = std::min(closest, std::hypot(double(x[i]) - x[j], double(y[i]) - y[j]));
    }
    EXPECT_GE(closest, 0.985 * MINPSP) << n << " piles";
  }
}

TEST(PilePatterns, ShareOfAPileBeyondASection) {
  const struct {
    float e, h, share;
  } cases[] = {
      {0.0f, -2.0f, 0.0f},   // a row not beyond the face counts nothing
      {1.5f, 0.5f, 1.0f},    // wholly beyond
      {1.5f, 1.75f, 0.25f},  // a quarter of its width beyond
      {1.0f, 1.5f, 0.0f},    // its far edge on the section
      {0.25f, 2.0f, 0.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(pile_fraction(c.e, c.h), c.share) << c.e << " " << c.h;
}

}  // namespace
}  // namespace bent
