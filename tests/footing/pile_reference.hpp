// Pile group references for the pile footing tests, in double precision
// and from the pile coordinates alone: the load of every pile of a rigid
// cap, P/n + Mx x / sum(x^2) + My y / sum(y^2), and the cap section forces
// summed pile by pile.
#pragma once

#include <cmath>
#include <vector>

namespace bent::testing {

struct Pile {
  double x, y;  // ft from the cap centre, x along B
};

// Loads of the piles under the vertical load Ptot (load and weight) and the
// base moments Mx (varying the loads along x) and My (along y), both acting
// so that the pile at (+x, +y) is the most loaded.
inline std::vector<double> pile_group_loads(const std::vector<Pile>& piles, double Ptot, double Mx, double My) {
  double sx2 = 0, sy2 = 0;
  for (const Pile& p : piles) {
    sx2 += p.x * p.x;
    sy2 += p.y * p.y;
  }
  std::vector<double> load;
  for (const Pile& p : piles) {
    load.push_back(Ptot / static_cast<double>(piles.size()) + (sx2 > 0 ? Mx * p.x / sx2 : 0.0) +
                   (sy2 > 0 ? My * p.y / sy2 : 0.0));
  }
  return load;
}

// The load of the pile at (x, y) of a group (the pile must exist).
inline double load_at(const std::vector<Pile>& piles, const std::vector<double>& load, double x, double y) {
  for (std::size_t i = 0; i < piles.size(); ++i) {
    if (std::fabs(piles[i].x - x) < 1e-6 && std::fabs(piles[i].y - y) < 1e-6) return load[i];
  }
  return NAN;
}

// Moment per foot of width at the column face x = c (half the column width)
// from the piles beyond it, on a cap of width W, less the weight wu per
// unit area on the cantilever L beyond the face.
inline double face_moment(const std::vector<Pile>& piles, const std::vector<double>& load, double c, double W,
                          double wu, double L) {
  double m = 0;
  for (std::size_t i = 0; i < piles.size(); ++i) {
    if (piles[i].x > c) m += load[i] * (piles[i].x - c);
  }
  return m / W - wu * L * L / 2.0;
}

// Beam shear per foot at distance d beyond the face x = c: the share of each
// 1-ft wide pile beyond that section, less the weight on the cantilever
// beyond it (Ls long).
inline double face_shear(const std::vector<Pile>& piles, const std::vector<double>& load, double c, double d,
                         double W, double wu, double Ls) {
  double v = 0;
  for (std::size_t i = 0; i < piles.size(); ++i) {
    const double e = piles[i].x - c;
    if (e > 0) v += load[i] * std::fmin(1.0, std::fmax(0.0, e + 0.5 - d));
  }
  return v / W - wu * Ls;
}

}  // namespace bent::testing
