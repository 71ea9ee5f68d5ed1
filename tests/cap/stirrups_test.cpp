// Stirrups of one side, worked by hand: f'c 4000 psi (sqrt 63.246), #5
// stirrups of two legs (0.62 sq. in.), minimum spacing 3 in., b 24 in.,
// d 30 in.  Service load: vc = 0.95 sqrt f'c = 60.08 psi, stirrups at
// fs 24000 psi, spacing limit halved above 2 sqrt f'c, at most 4 sqrt f'c.
// Load factor: vc = 2 sqrt f'c = 126.49 psi, stirrups at fy 60000 psi,
// halved above 4 sqrt f'c, at most 8 sqrt f'c.  Least area 50 b / fy =
// 0.02 sq. in. per in.
#include <gtest/gtest.h>

#include "cap/cap_fixture.hpp"
#include "cap/mechanics.hpp"

namespace bent {
namespace {

using testing::plain_header;

struct Case {
  const char* name;
  char method;
  float MINSSP;
  float V;  // pounds
  int status;
  float maxSpacing, AVIN, spacing;
  char mark;
};

TEST(CapStirrups, WorkedSides) {
  const Case cases[] = {
      // v = 21600 / 720 = 30.00 psi, not above vc/2 = 30.04: nothing required.
      {"no stirrups", 'S', 3.0f, 21600.0f, kDesigned, 0.0f, 0.0f, 0.0f, ' '},
      // v = 83.33, v - vc = 23.25; Av/s = 23.25 x 24 / 24000 = 0.02325;
      // s = 0.62 / 0.02325 = 26.67, limited to d/2 = 15.
      {"spacing limit d/2", 'S', 3.0f, 60000.0f, kDesigned, 15.0f, 0.023250f, 15.0f, ' '},
      // v = 34.72 above vc/2 but below vc: the least area, s = 0.62/0.02 = 31 -> 15.
      {"least stirrup area", 'S', 3.0f, 25000.0f, kDesigned, 15.0f, 0.02f, 15.0f, ' '},
      // v - vc = 148.25 > 2 sqrt f'c = 126.49: limit 7.5; s = 0.62 / 0.14825 = 4.182.
      {"halved limit", 'S', 3.0f, 150000.0f, kDesigned, 7.5f, 0.148250f, 4.1821f, ' '},
      // v - vc = 217.69: s = 2.848 below 3 in.: stirrups paired at 5.696.
      {"doubled", 'S', 3.0f, 200000.0f, kDesigned, 7.5f, 0.217695f, 5.6961f, 'D'},
      // The same with a minimum spacing of 6 in.: still too close.
      {"doubled and still too close", 'S', 6.0f, 200000.0f, kRetryDeeper, 7.5f, 0.217695f, 5.6961f, 'D'},
      // v - vc = 259.4 above 4 sqrt f'c = 252.98: the web is too thin.
      {"web too thin", 'S', 3.0f, 230000.0f, kRetryDeeper, 0.0f, 0.0f, 0.0f, ' '},
      // Load factor: v - vc = 151.29; Av/s = 151.29 x 24 / 60000 = 0.060515;
      // s = 10.245 within the limit of 15.
      {"load factor", 'L', 3.0f, 200000.0f, kDesigned, 15.0f, 0.060515f, 10.2454f, ' '},
      // v - vc = 8 sqrt f'c + 0.5 psi: too thin.  8 sqrt f'c - 0.5 psi:
      // limit halved to 7.5; Av/s = 505.46 x 24 / 60000 = 0.20219; s = 3.066.
      {"load factor, too thin", 'L', 3.0f, (10.0f * 63.2456f + 0.5f) * 720.0f, kRetryDeeper, 0.0f, 0.0f, 0.0f, ' '},
      {"load factor, just within", 'L', 3.0f, (10.0f * 63.2455f - 0.5f) * 720.0f, kDesigned, 7.5f, 0.202186f, 3.0665f,
       ' '},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CapHeader h = plain_header();
    h.MINSSP = c.MINSSP;
    const CapConstants k = cap_constants(h, c.method);
    const CapSection sec = cap_section(k, 2.0f, 34.0f / 12.0f);
    CapStirrups out;
    out.mark = '?';
    EXPECT_EQ(design_stirrups(k, sec, 4.0f, c.V, out), c.status);
    EXPECT_NEAR(out.maxSpacing, c.maxSpacing, 1e-4f);
    EXPECT_NEAR(out.AVIN, c.AVIN, 2e-6f);
    EXPECT_NEAR(out.spacing, c.spacing, 2e-4f);
    EXPECT_EQ(out.mark, c.mark);
  }
}

}  // namespace
}  // namespace bent
