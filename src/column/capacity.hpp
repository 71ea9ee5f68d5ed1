// Strength of a column section with the bars in hand: strain compatibility
// with the parabolic-rectangular concrete and elastic-perfectly-plastic
// steel, the reduction factor, the characteristic points of each axis, the
// point at an axial load, the point on an eccentricity, the load contour
// exponent, the moment capacity in a direction and the biaxial capacity on
// a load's line.
//
// Every search here has an iteration limit; reaching it sets
// Section::searchLimit and returns the last point found, so a caller can
// reject the arrangement instead of trusting it.
#pragma once

#include "column/section.hpp"

namespace bent::column {

// Iteration limits of the searches (each converges in a handful of steps
// in practice).
constexpr int kSearchLimit = 100;   // point at an axial load, on an eccentricity, biaxial
constexpr int kHalvingLimit = 60;   // halving of the depth towards zero axial load

// Tolerances on the axial load of the point-at-a-load search.
constexpr float kTolerance = 0.5f;       // kips
constexpr float kInnerTolerance = 0.05f; // kips, while the characteristic points are found

// Largest contour exponent: a diagonal point that reaches both axis
// capacities stands for the rectangular contour.
constexpr float kMaxAlpha = 1000.0f;

// Net stress of a bar at a strain: ES e within +-FY, less the concrete it
// displaces when in compression.
float steel_stress(const Section& s, float eps);

// Design point at the neutral-axis depth c about an axis, with the flexure
// factor phif (the section's own phif, or phic while the compression-side
// characteristic points are found).
Point point_at_depth(const Section& s, int axis, float c, float phif);

// Capacity reduction factor for a nominal axial force.
float reduction_factor(const Section& s, float Pn, float phif);

// The three characteristic points of an axis into s.pts[axis].
void characteristic_points(Section& s, int axis);

// The characteristic points of the axes a bending case needs: axis 1 for
// case 1, axis 2 for case 2, all three for case 3.
void points_for_case(Section& s, int bend);

// Design point about an axis at the axial load P.
Point point_at_axial_load(Section& s, int axis, float P, float tol = kTolerance);

// Design point about an axis on the line M/P = M/P of the load (P, M).
Point point_on_eccentricity(Section& s, int axis, float P, float M);

// Moment capacities about both axes at P, and the exponent of the load
// contour (MT/Mox)^alpha + (ML/Moy)^alpha = 1 through the diagonal point.
struct Contour {
  float Mox = 0, Moy = 0, beta = 0, alpha = 0;
};
Contour contour_at(Section& s, float P);
// The same from the points of axes 1, 2 and 3 at P.
Contour contour_of(const Point& X, const Point& Y, const Point& Z);

// Moment capacity at P in the direction of (MT, ML): MTu, MLu.
Moments moment_capacity(Section& s, float P, float MT, float ML);
// The same for MT and ML both positive, from the contour at P (below phi P0).
Moments moments_on_contour(const Contour& k, float MT, float ML);

// Capacity on the line through the origin and the load (P, MT, ML), and the
// ratio of capacity to load.  known, when given, is the moment capacity at
// the load's own axial level as moment_capacity(s, P, MT, ML) gives it (a
// design check has found it already).
struct Capacity {
  float Pu = 0, MTu = 0, MLu = 0, ratio = 0;
};
Capacity biaxial_capacity(Section& s, float P, float MT, float ML, const Moments* known = nullptr);

// Capacity of a single-axis case on the load's eccentricity (case 1: axis 1
// with MT, case 2: axis 2 with ML).
Capacity uniaxial_capacity(Section& s, int axis, float P, float M);

// Small operations.
// Depth c at the load P by linear interpolation between (c1, P1) and (c2, P2).
float interpolate_depth(float c1, float P1, float c2, float P2, float P);
// Axial load where the chord between (M1, P1) and (M2, P2) meets M = e P.
float load_on_line(float M1, float P1, float M2, float P2, float e);
// sqrt(a^2 + b^2).
float root_sum_square(float a, float b);

}  // namespace bent::column
