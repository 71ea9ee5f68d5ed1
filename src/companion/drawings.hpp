// The drawings of the results page, each an inline SVG element written
// straight into the page's text: the bent elevation to scale, the cap
// envelopes along the cap, the cap design along the cap, every column
// section with its interaction curves, every footing in plan.
#pragma once

#include <string>

#include "column/column.hpp"
#include "store/store.hpp"

namespace bent::draw {

// The bent in its plane, to scale: cap with cantilevers and haunches (over
// the end columns when it has no cantilever), columns with taper and batter
// and their heights, the cap depth, footings with their sizes and the
// ground line, load points, span dimensions and the skew.  Feet.
void bent_elevation(std::string& out, const Store& s);

// The cap envelopes as the cap moments table gives them, along the cap
// from end to end (feet from column 1), with the column faces marked:
// moments (kip-feet) or shears (kips).
void cap_moment_envelopes(std::string& out, const Store& s);
void cap_shear_envelopes(std::string& out, const Store& s);

// The cap design along the cap: steel provided at every point, stirrup
// spacing, points that needed a greater depth, could not be designed, or
// have FS/FF or FS/FZ above 1.
void cap_design_strip(std::string& out, const Store& s);

// Interaction curves of the kept column sections, computed once per problem
// for every distinct section (identical sections share their curves).
class CurveCache {
 public:
  static constexpr int kSegments = 40;
  struct Curves {
    int count[3] = {};
    ColumnCurvePoint pts[3][kSegments + 1];
  };
  void clear() { n_ = 0; }
  const Curves& curves(const ColumnSectionData& sec);

 private:
  static constexpr int kMax = 2 * kMaxCol;
  const ColumnSectionData* key_[kMax] = {};
  Curves curves_[kMax];
  int n_ = 0;
};

// Column c's section e (1 top, 2 bottom): bars, interaction curves about
// both axes with the loads, the governing one named by its combination.
void column_section(std::string& out, const Store& s, int c, int e, CurveCache& cache);

// Footing c in plan with its bars, piles and the pressures or pile loads of
// its combination with the largest P1, with the allowable they are held to.
void footing_plan(std::string& out, const Store& s, int c);

}  // namespace bent::draw
