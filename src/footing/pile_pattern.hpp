// The pile patterns of a pile cap, for 4 to 25 piles: where the rows lie
// in multiples of the spacing parameters BP and DP, the spacing limits and
// increments, the section moduli of the group, the piles of each row and
// the piles counted for punching.
#pragma once

namespace bent {

constexpr int kMinPatternPiles = 4;
constexpr int kMaxPatternPiles = 25;

struct PilePattern {
  // Spacing limits are MINPSP and MAXPSP times TB (along B) and TD (along
  // D); the spacings grow by incB and incD (ft).
  float TB, TD, incB, incD;
  // Outer row at XB BP from the centre along B and XD DP along D; second
  // row at XB2 BP and XD2 DP (0: no second row).
  float XB, XD, XB2, XD2;
  // Section modulus of the group per unit of BP (DP) for the outer row and
  // for the second row: SB1 = BP sB1, SB2 = BP sB2, SD1 = DP sD1, SD2 = DP sD2.
  float sB1, sB2, sD1, sD2;
  // Piles in the outer and second rows across B on one side (N1, N2) and
  // across D (N3, N4).
  int N1, N2, N3, N4;
  // Piles of the outer and second rows along B (Q1, Q2) and along D (Q3,
  // Q4) counted for punching, for the cases 1 (the B rows lie farther out
  // from the column faces), 2 (equal) and 3 (the D rows farther out).
  int Q1[3], Q2[3], Q3[3], Q4[3];
};

// The pattern of a pile count from 4 to 25 (counts outside that range give
// the pattern of the nearest end; callers check the count first).
const PilePattern& pile_pattern(int piles);

// Pile centres of the pattern for the spacing parameters BP and DP, from
// the cap centre (x along B, y along D), row by row from +y to -y and
// within a row from -x to +x.  Returns the number of piles written (the
// pile count; x and y must hold kMaxPatternPiles values).
int pile_positions(int piles, float BP, float DP, float* x, float* y);

// Share of a 1-ft wide pile whose centre lies e beyond a column face that
// falls outside a critical section h from that face: e + 0.5 - h, between 0
// and 1; 0 for a row that is not beyond the face (e = 0).
float pile_fraction(float e, float h);

}  // namespace bent
