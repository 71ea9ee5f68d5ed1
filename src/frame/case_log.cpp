/*
 * Records every printed load case together with its equilibrium check. list_total and bent_weight
 * give the vertical load a case puts on the bent. log_case copies the frame state into the next
 * record and sums the column rows RF, V and VL against the V, H and HL parts of st.load. It flags
 * each residual that exceeds a tolerance scaled by the magnitudes that entered it.
 */
#include "frame/case_log.hpp"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <string>

#include "frame/forces_report.hpp"

namespace bent {

// The list is 1-based and walked with a running index k: each span's points come first, then each
// column's column-top entries. Example: with NLP[1]=2 and P[1]=3, k takes 1 and 2 for the points
// and then jumps to 5.
float list_total(const Store& s, const float* list, float factor) {
  float total = 0.0f;
  int k = 0;
  auto points = [&](int sp, bool exists) {
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      ++k;
      if (exists) total = total + list[k] * factor;
    }
  };
  auto column_top = [&](int c) {
    // A column with no column-top entries adds nothing and leaves k unchanged.
    if (s.col.P[c] <= 0) return;
    k += s.col.P[c];
    total = total + list[k] * factor;
  };
  // k also steps over a missing cantilever's points, so the later entries keep their positions.
  points(1, s.NCAN != 0);
  column_top(1);
  for (int sp = 2; sp <= s.NCOL; ++sp) {
    points(sp, true);
    column_top(sp);
  }
  if (s.NCAN > 1) points(s.NCOL + 1, true);
  return total;
}

float bent_weight(const Store& s) {
  float w = 0.0f;
  // An interior span's end reaction acts at both its ends; a cantilever's
  // is its whole weight.
  if (s.NCAN != 0) w = w + s.capp.RWT[1];
  // Example: with NCOL=3, the interior spans 2 and 3 each count twice.
  for (int sp = 2; sp <= s.NCOL; ++sp) w = w + 2.0f * s.capp.RWT[sp];
  if (s.NCAN > 1) w = w + s.capp.RWT[s.NCOL + 1];
  for (int c = 1; c <= s.NCOL; ++c) w = w + s.colp.WCOL[c];
  return w;
}

void log_case(Store& s, ForcesBlock kind, std::string_view text, int group, int n, int m) {
  CaseLog& log = s.fr.log;
  // Once kMaxCases records exist, further cases are not logged.
  if (log.count >= kMaxCases) return;
  CaseRecord& rec = log.cases[log.count++];
  const FrameState& st = s.fr.st;
  rec = CaseRecord{};
  rec.kind = kind;
  // The label keeps at most 16 characters, so rec.label needs room for 16 characters plus the
  // terminator.
  const size_t len = text.size() < 16 ? text.size() : 16;
  if (len > 0) std::memcpy(rec.label, text.data(), len);  // an empty label may have no data at all
  rec.label[len] = '\0';
  rec.group = group;
  rec.n = n;
  rec.m = m;
  for (int row = 1; row <= kRows; ++row)
    for (int c = 1; c <= s.NCOL; ++c) rec.r[row][c] = st.r[row][c];
  rec.load = st.load;
  for (int c = 1; c <= s.NCOL; ++c) {
    rec.sum.V = rec.sum.V + st.r[RF][c];
    rec.sum.H = rec.sum.H + st.r[V][c];
    rec.sum.HL = rec.sum.HL + st.r[VL][c];
    rec.scale.V = rec.scale.V + std::fabs(st.r[RF][c]);
    rec.scale.H = rec.scale.H + std::fabs(st.r[V][c]);
    rec.scale.HL = rec.scale.HL + std::fabs(st.r[VL][c]);
  }
  rec.residual = {rec.sum.V - rec.load.V, rec.sum.H - rec.load.H, rec.sum.HL - rec.load.HL};
  // Adding the absolute loads makes scale the sum of every magnitude that entered the residual.
  rec.scale = {rec.scale.V + std::fabs(rec.load.V), rec.scale.H + std::fabs(rec.load.H),
               rec.scale.HL + std::fabs(rec.load.HL)};
  rec.unexplained.V = residual_unexplained(rec.residual.V, rec.scale.V);
  rec.unexplained.H = residual_unexplained(rec.residual.H, rec.scale.H);
  rec.unexplained.HL = residual_unexplained(rec.residual.HL, rec.scale.HL);
  const std::string title = case_name(kind, text, group, n, m);
  // The name is cut to fit the buffer, leaving room for the terminator.
  const size_t chars = std::min(title.size(), sizeof rec.name - 1);
  std::memcpy(rec.name, title.data(), chars);
  rec.name[chars] = '\0';
}

bool residual_unexplained(float residual, float scale) {
  // The test uses a relative tolerance plus a small absolute floor. Example: with scale 1000 the
  // limit is about 0.01, so a residual of 0.02 is flagged; an all-zero case passes only when its
  // residual is at most 1e-6.
  return std::fabs(residual) > 1.0e-5f * scale + 1.0e-6f;
}

}  // namespace bent
