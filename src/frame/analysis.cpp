/*
 * Runs the frame-analysis stage of a problem: the load cases, then the load groups, then two
 * finiteness checks, stopping at the first failure. The load cases and groups print their own
 * error line and signal failure through s.fr.failed. The two checks over the cap envelopes and the
 * critical column and footing lists print theirs here through problem_error::plain. The helpers
 * scan the 1-based tables column by column and span by span, and return false at the first
 * infinity or NaN.
 */
#include "frame/analysis.hpp"

#include <cmath>
#include <initializer_list>

#include "frame/cases.hpp"
#include "frame/critical.hpp"
#include "frame/groups.hpp"
#include "properties/properties.hpp"

namespace bent {

namespace {

// An empty list passes.
bool finite(std::initializer_list<float> vs) {
  for (float v : vs)
    if (!std::isfinite(v)) return false;
  return true;
}

bool moments_finite(const Store& s, const CapMoments& m) {
  for (int c = 1; c <= s.NCOL; ++c)
    if (!finite({m.ML[c], m.MR[c]})) return false;
  // Point values are indexed per span, 1..NSP, with NLP[sp] points in each span.
  for (int sp = 1; sp <= s.NSP; ++sp)
    for (int j = 1; j <= s.cap.NLP[sp]; ++j)
      if (!finite({m.MP[sp][j]})) return false;
  return true;
}

bool shears_finite(const Store& s, const CapShears& v) {
  for (int c = 1; c <= s.NCOL; ++c)
    if (!finite({v.VJL[c], v.VJR[c]})) return false;
  for (int sp = 1; sp <= s.NSP; ++sp)
    for (int j = 1; j <= s.cap.NLP[sp]; ++j)
      if (!finite({v.VPL[sp][j], v.VPR[sp][j]})) return false;
  return true;
}

// The critical loads the design decks will carry.
bool critical_loads_finite(const Store& s) {
  const FrameData& fr = s.fr;
  for (int c = 1; c <= s.NCOL; ++c) {
    // The column lists are read only when column design was asked for, because frame_analysis
    // initialises them only then; otherwise they still hold a previous problem's loads.
    if (s.COLOPT != ' ')
      for (int e = 1; e <= 2; ++e)
        for (int k = 1; k <= kListSlots; ++k) {
          const ColumnSlot& q = fr.colList[c][e].slot[k];
          if (!finite({q.PM, q.MTM, q.MLM, q.PF, q.MTF, q.MLF, q.DELT, q.DELL, q.BD12, q.BD, q.CM, q.SUMPU,
                       q.SUMPC}))
            return false;
        }
    if (s.FTGOPT != ' ')
      for (int k = 1; k <= kListSlots; ++k) {
        const FootingSlot& q = fr.ftgList[c].slot[k];
        if (!finite({q.PS, q.MTS, q.VTS, q.MLS, q.VLS, q.PF, q.MTF, q.VTF, q.MLF, q.VLF})) return false;
      }
  }
  return true;
}

}  // namespace

bool cap_envelopes_finite(const Store& s) {
  const FrameData& fr = s.fr;
  // All four moment envelopes are checked on their max and min sides, then the shear envelope G1V
  // on both sides.
  for (const MomentEnvelope* e : {&fr.G1M, &fr.G2, &fr.G3, &fr.U})
    if (!moments_finite(s, e->max) || !moments_finite(s, e->min)) return false;
  return shears_finite(s, fr.G1V.max) && shears_finite(s, fr.G1V.min);
}

bool frame_analysis(Store& s, Report& rep) {
  // The critical lists start empty for the design options the problem asks
  // for; a list the problem does not ask for keeps the previous problem's
  // content and is not read.
  if (s.COLOPT != ' ') init_column_lists(s);
  if (s.FTGOPT != ' ') init_footing_lists(s);
  load_cases(s, rep);
  if (s.fr.failed) return false;
  load_groups(s, rep);
  if (s.fr.failed) return false;
  // This check comes after load_groups because the groups widen the envelopes.
  if (!cap_envelopes_finite(s)) {
    problem_error::plain(s, rep, "CAP ENVELOPES", 0, "ARE NOT FINITE, CHECK THE LOADS");
    return false;
  }
  if (!critical_loads_finite(s)) {
    problem_error::plain(s, rep, "CRITICAL COLUMN OR FOOTING LOADS", 0, "ARE NOT FINITE, CHECK THE LOADS");
    return false;
  }
  return true;
}

}  // namespace bent
