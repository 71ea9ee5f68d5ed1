// The column section being designed or investigated: its outline and
// materials, the quantities derived from them, the design limits, the bars
// of the arrangement in hand, the characteristic points of its interaction
// curves and the load table.  One record, overwritten for every section;
// the capacity, layout and search operations all work on it.
//
// Coordinates are inches from the centroid: x along B, y along D, and z
// across the diagonal, z = c1 x + c2 y, measured towards the corner that a
// diagonal bending compresses (z = az there).  Axial loads are in kips,
// compression positive; moments in kip-feet.
#pragma once

#include "store/column_data.hpp"

namespace bent::column {

constexpr int kMaxBars = kMaxColumnBars;  // bars of an investigated section
constexpr int kMaxDesignBars = 100;       // bars of a design trial
constexpr int kMaxRows = kMaxColumnRows;  // load combinations of a section

// Section types.
constexpr int kCircular = 1;  // 'R': round section, bars on a circle
constexpr int kSpiral = 2;    // 'S': rectangular outline, bars on a circle
constexpr int kTied = 3;      // 'T': rectangular, bars on the four faces

// Bending axes.  Axis 1 resists the transverse moments MT (depth D, bar
// coordinate y), axis 2 the longitudinal moments ML (depth B, coordinate x),
// axis 3 bends the section about a diagonal (coordinate z).
constexpr int kAxisT = 1;
constexpr int kAxisL = 2;
constexpr int kAxisDiag = 3;

// A design point of the interaction: neutral-axis depth c (inches from the
// extreme compression fibre), axial load P, moment components MX (resisting
// MT) and MY (resisting ML), and M = their resultant, negative when either
// component is.
struct Point {
  float c = 0, P = 0, MX = 0, MY = 0, M = 0;
};

// A bar arrangement: areas and coordinates, total steel area and the pure
// axial design capacity.
struct BarList {
  int n = 0;
  float A[kMaxBars] = {};
  float x[kMaxBars] = {};
  float y[kMaxBars] = {};
  float z[kMaxBars] = {};
  float As = 0;
  float phiP0 = 0;
};

// One load combination of the section.
struct LoadRow {
  int slot = 0;
  float AOS = 1.0f;
  float P = 0, MT = 0, ML = 0;
  float Pu = 0, MTu = 0, MLu = 0, ratio = 0;
};

// Moment capacities MTu, MLu (kip-feet) at a load's axial level in the
// load's direction.
struct Moments {
  float MT = 0, ML = 0;
};

// A design trial worth keeping: the accepted arrangement with its points,
// and the moment capacity at every row's axial load that its check found
// (known[k] false where the check had no moment to compare).
struct Trial {
  int total = 0, size = 0, NB = 0, ND = 0;
  BarList bars;
  Point pts[4][4];
  Moments atLoad[kMaxRows + 1];
  bool known[kMaxRows + 1] = {};
};

struct Section {
  int option = 1;  // 1 design, 2 investigation
  int type = kTied;

  // Outline and materials (inches, ksi).
  float B = 0, D = 0;
  float FPC = 0, FY = 0, ES = 0;
  float FPPC = 0;  // intensity of the concrete stress block f''c
  float EC = 0;
  float ecu = 0;   // ultimate concrete strain
  float phic = 0, phif = 0;

  // Derived (see set_section_properties).
  float eps0 = 0;  // strain at which the concrete reaches f''c
  float k0 = 0;    // eps0 / ecu
  float epsy = 0;  // yield strain of the bars
  float ky = 0;    // epsy / ecu
  float Ag = 0;
  float diag = 0;
  float az = 0, ax = 0, ay = 0;  // half-depths across the diagonal, along D, along B
  float cz1 = 0, cz2 = 0;        // direction cosines of z

  // Design limits.
  float Asmin = 0, Asmax = 0;
  float best = 0;  // smallest steel area accepted so far
  float clsp = 0;  // minimum clear spacing of bars

  // Reinforcement as read, and the core used by the design layouts.
  int mode = 1;
  int total = 0, size = 0;
  int nbars[5] = {};   // faces 1 .. 4
  int sizes[5] = {};
  float cover[5] = {};  // [0] the section's clear cover, [1 .. 4] the faces'
  float Bc = 0, Dc = 0;
  int bend = 3;  // 1 transverse moments only, 2 longitudinal only, 3 both

  // The arrangement in hand.
  int NB = 0, ND = 0;        // bars per B face and per D face of a tied trial
  float dbar = 0, abar = 0;  // diameter and area of the trial's bar size
  BarList bars;

  // Characteristic points per axis: pts[axis][1] near pure compression,
  // [2] balanced, [3] zero axial load.
  Point pts[4][4];

  // The part of phiP0 that capacities may reach: 1 (classic), or under
  // --strict the code's plateau, 0.80 tied and 0.85 spiral and round.
  float plateau = 1.0f;

  // Set when a capacity search reached its iteration limit.
  bool searchLimit = false;

  // The row, and the axis of its single-axis capacity, that rejected the
  // last trial: the next trial is checked against them first (a trial is
  // accepted only when it carries every row, so the order of the rows
  // changes no answer, only how soon a weak trial is dropped).
  int rejectRow = 1;
  int rejectAxis = kAxisT;

  // The moment capacity at each row's axial load found while the trial in
  // hand was checked (known[k] false where not found).
  Moments atLoad[kMaxRows + 1];
  bool known[kMaxRows + 1] = {};

  // Load table.
  int nrows = 0;
  LoadRow rows[kMaxRows + 1];

  // The accepted design trial.
  Trial kept;
};

// Fills the quantities that follow from the outline and the materials:
// eps0, k0, epsy, ky, Ag, the diagonal, the half-depths and the cosines of z.
// A circular section takes B = D.
void set_section_properties(Section& s);

// A section for capacity work from a kept section record: outline,
// materials and bars; the characteristic points are not computed.
void section_from_record(Section& s, const ColumnSectionData& rec);

}  // namespace bent::column
