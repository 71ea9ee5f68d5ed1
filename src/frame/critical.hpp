// Column moment magnification and the ranked lists of critical load
// combinations, per column end and per footing.
//
// Every load combination formed by the frame-analysis stage is handed to
// process_column_loads (column design asked for) and process_footing_loads
// (footing design asked for).  The column processor applies the slenderness
// provisions (Cm, braced and sway magnifiers, minimum eccentricity, the
// longitudinal magnifier) to the top and bottom of every column; the footing
// processor removes impact from the live-load part and forms service and
// factored footing loads.  Each result is offered to a list that keeps the
// 25 highest integer scores in decreasing order, earlier combinations first
// among equal scores.
#pragma once

#include "store/frame_data.hpp"
#include "store/limits.hpp"

namespace bent {

struct Store;

// What the combinations loop sets before each call of the two processors.
struct Combo {
  // Rows 3..12 of the combination, rows[row][c]; normally the frame state.
  const float (*rows)[kMaxCol + 1] = nullptr;
  // Dead-load base of the combination, DEAD x BD1 or DEAD x BD2 (rows 3..8).
  const ColumnSet* dead = nullptr;
  // Unfactored live load of the current case (rows 3..12); all zero in
  // groups II and V.
  const ColumnSet* live = nullptr;
  // Group, live load identification and the R, ES, CF, SF flags.  The wind
  // code of the tag is formed by the processors from n and m.
  ComboTag tag;
  int n = 0;  // wind case, 0 without wind
  int m = 0;  // wind direction, 0 without wind
  float gamma = 1.0f;   // load factor
  float betaL = 1.0f;   // live-load factor
  float betaD = 0.0f;   // dead-load factor of the combination (BD1 or BD2)
  float colDiv = 1.0f;  // allowable overstress ratio dividing the column score
  float ftgDiv = 1.0f;  // the same for the footing score
  float axial = 0.5f;   // axial factor: 0.5, or 1.25 under service load design
};

// A context reading the frame state's rows, DEAD x BD1 and LIVE LOAD of the
// store, with betaD = BD1 and the axial factor of the design method; the
// other fields keep their defaults.
Combo frame_combo(Store& s);

// Every column end's list (all 8 columns): score 0 in all 25 slots (the
// rest of each slot cleared too) and position r holding slot 26 - r.
void init_column_lists(Store& s);
// The same for the footing list of every column.
void init_footing_lists(Store& s);

// Offers a candidate (its score in cand.score) to a ranked list.  A score
// not above the lowest kept one is dropped; otherwise the lowest slot is
// reused, placed below every slot of equal or higher score, and receives
// the candidate.  Returns whether the candidate was kept.
template <class Slot>
bool offer_candidate(RankedList<Slot>& list, const Slot& cand) {
  const int s25 = list.pos[kListSlots];
  if (cand.score <= list.slot[s25].score) return false;
  int r = 1;
  while (r < kListSlots && list.slot[list.pos[r]].score >= cand.score) ++r;
  for (int k = kListSlots - 1; k >= r; --k) list.pos[k + 1] = list.pos[k];
  list.pos[r] = s25;
  list.slot[s25] = cand;
  return true;
}

// Minimum eccentricity and magnification: when |M/P| < e the moment becomes
// e*P; the result is delta*|M|.  A zero axial force leaves the comparison
// false, so M is only magnified.
float min_ecc_magnify(float M, float P, float e, float delta);

// Truncates a ranking value to its integer score.  A value that is not a
// number gives 0 (never stored); values beyond the integer range are held
// at its limits.
int critical_score(float x);

// One combination for the column lists: counts the call in fr.NCOMBC and
// offers every column's top and bottom to colList[c][1] and colList[c][2].
void process_column_loads(Store& s, const Combo& cb);

// One combination for the footing lists: counts the call in fr.NCOMBF and
// offers every column's footing loads to ftgList[c].
void process_footing_loads(Store& s, const Combo& cb);

}  // namespace bent
