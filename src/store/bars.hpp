// Reinforcing bar table by bar index 1 .. 18: area in square inches and
// diameter in inches.  Indices 2 .. 11 are bars #2 .. #11; index 12 stands
// for bar #14 and 13 for bar #18 (a compact code), and 14 and 18 repeat
// those two bars under their own numbers.  Every other index is zero.
#pragma once

namespace bent {

inline constexpr float BARA[19] = {0.0f,  0.0f,  0.05f, 0.11f, 0.20f, 0.31f, 0.44f, 0.60f, 0.79f, 1.00f,
                                   1.27f, 1.56f, 2.25f, 4.00f, 2.25f, 0.0f,  0.0f,  0.0f,  4.00f};
inline constexpr float BARD[19] = {0.0f,  0.0f,  0.25f, 0.375f, 0.5f,  0.625f, 0.75f, 0.875f, 1.0f, 1.128f,
                                   1.27f, 1.41f, 1.693f, 2.257f, 1.693f, 0.0f, 0.0f,  0.0f,   2.257f};

// Area and diameter of a bar index; zero outside the table.
inline float bar_area(int i) { return i >= 1 && i <= 18 ? BARA[i] : 0.0f; }
inline float bar_diameter(int i) { return i >= 1 && i <= 18 ? BARD[i] : 0.0f; }

}  // namespace bent
