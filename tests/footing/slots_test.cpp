// The seven critical slots: group allowance factors, normalised ranking,
// ties keep the earlier combination.
#include <gtest/gtest.h>

#include "footing_fixture.hpp"

namespace bent {
namespace {

TEST(FootingSlots, GroupFactors) {
  const struct {
    char group;
    float gf;
  } cases[] = {{'1', 1.0f}, {'A', 1.0f}, {'2', 1.25f}, {'3', 1.25f}, {'4', 1.25f}, {'5', 1.4f}, {' ', 1.0f}};
  for (const auto& c : cases) EXPECT_EQ(group_factor(c.group), c.gf) << c.group;
}

TEST(FootingSlots, RankedByValueOverGroupFactor) {
  const FootingConstants k = testing::constants(false, false);
  FootingWork f = testing::footing(testing::spread_record(8.0f, 8.0f, 2.0f), k,
                                   {testing::combo('1', {}), testing::combo('5', {}), testing::combo('2', {})});
  auto offer = [&](int c, float p1, float p3) {
    f.current = c;
    f.st = FootingLoadState{};
    f.st.v[kGF] = group_factor(f.combo[c].group);
    f.st.v[kP1] = p1;
    f.st.v[kP3] = p3;
    track_slot(f, kP1, 1);
    track_slot(f, kP3, 7);
  };
  offer(1, 10.0f, 1.0f);
  EXPECT_EQ(f.out.slot[1].combo, 1);  // anything beats the empty slot
  EXPECT_EQ(f.out.slot[7].combo, 1);
  offer(2, 14.0f, 1.4f);              // group V: 14 / 1.4 = 10 and 1.4 / 1.4 = 1, ties
  EXPECT_EQ(f.out.slot[1].combo, 1);
  EXPECT_EQ(f.out.slot[7].combo, 1);
  offer(3, 12.6f, 1.2f);              // group II: 10.08 and 0.96
  EXPECT_EQ(f.out.slot[1].combo, 3);
  EXPECT_EQ(f.out.slot[7].combo, 3);
  EXPECT_EQ(f.out.slot[1].tag.group, '2');
  EXPECT_EQ(f.out.slot[1].state.v[kP1], 12.6f);
  // Emptying keeps the combination but lets any value in again.
  reset_slots(f);
  EXPECT_EQ(f.out.slot[1].combo, 3);
  offer(1, -5.0f, 50.0f);
  EXPECT_EQ(f.out.slot[1].combo, 1);
  EXPECT_EQ(f.out.slot[7].combo, 1);
}

}  // namespace
}  // namespace bent
