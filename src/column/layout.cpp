/*
 * Builds the bar list of a column section, either for a design trial or for the bars given for
 * investigation. A design trial runs in a fixed order. First trial_area checks the steel limits
 * against the best area so far. Next the bar spacing is checked against the clear-space rule. Then
 * the bars are placed, and finish_layout derives each bar's diagonal coordinate and the section's
 * phiP0. lay_out_given_bars turns a given total into face counts when mode is not 2, then lays out
 * the four faces.
 */
#include "column/layout.hpp"

#include <algorithm>
#include <cmath>

#include "store/bars.hpp"

namespace bent::column {

namespace {

constexpr float kTwoPi = 6.2831855f;

// n bars of area a on a circle of radius R, the first at x = 0, y = R.
void circle_bars(Section& s, int n, float R, float a) {
  // Bars sit at equal angles 2πi/n, going from +y towards +x; for n = 4 they fall at (0,R), (R,0),
  // (0,-R) and (-R,0).
  BarList& b = s.bars;
  b.n = n;
  for (int i = 0; i < n; ++i) {
    const float th = static_cast<float>(i) * kTwoPi / static_cast<float>(n);
    b.A[i] = a;
    b.x[i] = R * std::sin(th);
    b.y[i] = R * std::cos(th);
  }
}

}  // namespace

int bar_index(int size) {
  if (size == 14) return 12;
  if (size > 14) return 13;
  return size;
}

float trial_area(Section& s, int total, int size) {
  s.bars.As = 0.0f;
  // An over-count rejects before the bar diameter and area are set.
  if (total > kMaxDesignBars) return 0.0f;
  s.dbar = bar_diameter(size);
  s.abar = bar_area(size);
  const float As = static_cast<float>(total) * s.abar;
  // As,max bounds the admitted trials as well as best: a trial above it is
  // no design, however light.
  if (!(As >= s.Asmin && As < s.best && As <= s.Asmax)) return 0.0f;
  s.bars.As = As;
  return As;
}

float clear_space_margin(float spacing, float d, float smin) {
  const float clear = spacing - d;
  // A clear space short of smin returns that shortfall. Otherwise the 1.5 d test decides the sign.
  // With spacing 3, d 1 and smin 1.5 the result is 2 - 1.5 = 0.5. With d 1.41 it is 1.59 - 2.115 =
  // -0.525, which rejects.
  if (clear - smin < 0.0f) return clear - smin;
  return clear - 1.5f * d;
}

float lay_out_circle(Section& s, int n, int size) {
  if (n < 1) return 0.0f;
  if (trial_area(s, n, size) <= 0.0f) return 0.0f;
  const float R = (s.Dc - s.dbar) / 2.0f;
  // The pitch is the arc length between bar centres along the bar circle.
  const float pitch = R * kTwoPi / static_cast<float>(n);
  if (clear_space_margin(pitch, s.dbar, s.clsp) < 0.0f) {
    s.bars.As = 0.0f;
    return 0.0f;
  }
  circle_bars(s, n, R, s.abar);
  s.total = n;
  s.size = size;
  finish_layout(s);
  return s.bars.As;
}

float lay_out_tied(Section& s, int NB, int ND, int size) {
  if (NB < 2 || ND < 0) return 0.0f;
  const int total = 2 * (NB + ND);
  if (trial_area(s, total, size) <= 0.0f) return 0.0f;
  const float d = s.dbar;
  // NB bars span Bc - d with NB - 1 gaps. The ND side bars split Dc - d into ND + 1 gaps, so the
  // corners are not repeated.
  const float sB = (s.Bc - d) / static_cast<float>(NB - 1);
  const float sD = (s.Dc - d) / static_cast<float>(ND + 1);
  if (clear_space_margin(sB, d, s.clsp) < 0.0f || clear_space_margin(sD, d, s.clsp) < 0.0f) {
    s.bars.As = 0.0f;
    return 0.0f;
  }
  // Two rows of NB bars are placed at y = ±yB, from x = xD down to -xD, and then ND bars on each
  // side at x = ±xD.
  const float yB = (s.Dc - d) / 2.0f;
  const float xD = (s.Bc - d) / 2.0f;
  BarList& b = s.bars;
  int i = 0;
  for (int row = 0; row < 2; ++row) {
    for (int k = 0; k < NB; ++k, ++i) {
      b.A[i] = s.abar;
      b.x[i] = xD - static_cast<float>(k) * sB;
      b.y[i] = row == 0 ? yB : -yB;
    }
  }
  for (int side = 0; side < 2; ++side) {
    for (int k = 1; k <= ND; ++k, ++i) {
      b.A[i] = s.abar;
      b.x[i] = side == 0 ? xD : -xD;
      b.y[i] = yB - static_cast<float>(k) * sD;
    }
  }
  b.n = total;
  s.total = total;
  s.size = size;
  s.NB = NB;
  s.ND = ND;
  finish_layout(s);
  return b.As;
}

void finish_layout(Section& s) {
  BarList& b = s.bars;
  for (int i = 0; i < b.n; ++i) b.z[i] = s.cz1 * b.x[i] + s.cz2 * b.y[i];
  // phiP0 = phic (As fy + (Ag - As) f''c).
  b.phiP0 = s.phic * (b.As * s.FY + (s.Ag - b.As) * s.FPPC);
}

float lay_out_given_bars(Section& s) {
  BarList& b = s.bars;
  b.n = 0;
  b.As = 0.0f;
  if (s.size < 1) s.size = s.sizes[1];
  for (int f = 1; f <= 4; ++f)
    if (s.sizes[f] < 1) s.sizes[f] = s.size;

  // Modes other than 2 give a total and one size, which are turned into face counts below.
  if (s.mode != 2) {
    if (s.size < 2) return 0.0f;
    s.size = bar_index(s.size);
    if (s.total < 4 || s.total > kMaxBars) return 0.0f;
    if (s.type != kTied) {
      const float d = bar_diameter(s.size);
      // The bar circle is inset from the smaller dimension by cover[1] and half a bar.
      const float R = std::min(s.B, s.D) / 2.0f - s.cover[1] - d / 2.0f;
      circle_bars(s, s.total, R, bar_area(s.size));
      b.As = 0.0f;
      for (int k = 0; k < s.total; ++k) b.As += b.A[k];
      finish_layout(s);
      return b.As;
    }
    if (s.total % 2 != 0) return 0.0f;
    // For a total of 8, q = 2 gives NB 3 and ND 1 (3+3+1+1). For a total of 10, q = 2 gives NB 4
    // and ND 1.
    const int q = s.total / 4;
    const int NB = s.total % 4 == 0 ? q + 1 : q + 2;
    const int ND = q - 1;
    s.nbars[1] = s.nbars[2] = NB;
    s.nbars[3] = s.nbars[4] = ND;
    for (int f = 1; f <= 4; ++f) s.sizes[f] = s.size;
  }

  // Bars on the four faces.
  const int* n = s.nbars;
  if (n[1] < 2 || n[2] < 2 || n[3] < 0 || n[4] < 0) return 0.0f;
  const int total = n[1] + n[2] + n[3] + n[4];
  if (total > kMaxBars) return 0.0f;
  float d[5] = {}, a[5] = {};
  for (int f = 1; f <= 4; ++f) {
    if (n[f] > 0 && s.sizes[f] < 2) return 0.0f;
    s.sizes[f] = bar_index(s.sizes[f]);
    d[f] = bar_diameter(s.sizes[f]);
    a[f] = bar_area(s.sizes[f]);
  }
  const float* cv = s.cover;
  // Face 1 is the top row and face 2 the bottom row; each is inset by its own cover and half its
  // bar diameter.
  const float y1 = s.D / 2.0f - cv[1] - d[1] / 2.0f;
  const float y2 = -(s.D / 2.0f - cv[2] - d[2] / 2.0f);
  const float inner = s.B - cv[3] - cv[4];
  int i = 0;
  for (int f = 1; f <= 2; ++f) {
    const float x0 = s.B / 2.0f - cv[3] - d[f] / 2.0f;
    // The first bar is inset by cover[3] and the last by cover[4].
    const float step = (inner - d[f]) / static_cast<float>(n[f] - 1);
    for (int k = 0; k < n[f]; ++k, ++i) {
      b.A[i] = a[f];
      b.x[i] = x0 - static_cast<float>(k) * step;
      b.y[i] = f == 1 ? y1 : y2;
    }
  }
  for (int f = 3; f <= 4; ++f) {
    const float x = f == 3 ? s.B / 2.0f - cv[3] - d[3] / 2.0f : -(s.B / 2.0f - cv[4] - d[4] / 2.0f);
    // The side bars split y1 - y2 into n + 1 gaps, which keeps them off the corner bars.
    const float step = (y1 - y2) / static_cast<float>(n[f] + 1);
    for (int k = 1; k <= n[f]; ++k, ++i) {
      b.A[i] = a[f];
      b.x[i] = x;
      b.y[i] = y1 - static_cast<float>(k) * step;
    }
  }
  b.n = total;
  b.As = 0.0f;
  for (int k = 0; k < total; ++k) b.As += b.A[k];
  s.total = total;
  // The reported size is face 4's index.
  s.size = s.sizes[4];
  finish_layout(s);
  return b.As;
}

}  // namespace bent::column
