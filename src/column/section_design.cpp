#include "column/section_design.hpp"

#include <algorithm>
#include <cmath>

#include "column/capacity.hpp"
#include "column/layout.hpp"
#include "column/search.hpp"
#include "designloads/deck.hpp"

namespace bent::column {

namespace {

void stop(ColumnSectionData& out, ColumnStatus status, ColumnReason reason) {
  out.status = status;
  out.reason = reason;
}

// Allowable overstress factor of a load group: service load design lets
// groups II, III and IV work at 125 % and group V at 140 %.
float overstress(char group, char method) {
  if (method == 'L') return 1.0f;
  if (group == '2' || group == '3' || group == '4') return 1.25f;
  if (group == '5') return 1.4f;
  return 1.0f;
}

// Material record with the defaults of values that are zero or negative.
void take_materials(const ColumnMaterial& m, Section& s) {
  s.B = m.B;
  s.D = m.D;
  s.FPC = m.FPC;
  s.FY = m.FY;
  s.FPPC = m.FPPC > 0.0f ? m.FPPC : 0.85f * m.FPC;
  s.EC = m.EC > 0.0f ? m.EC : 57.619f * std::sqrt(1000.0f * m.FPC);
  s.ES = m.ES > 0.0f ? m.ES : 29000.0f;
  s.ecu = m.STRAIN > 0.0f ? m.STRAIN : 0.003f;
  s.phic = m.PHIC > 0.0f ? m.PHIC : (s.type == kTied ? 0.70f : 0.75f);
  s.phif = m.PHIF > 0.0f ? m.PHIF : 0.90f;
  set_section_properties(s);
}

// Limits and trial ranges of a design.
void set_up_design(const ColumnMaterial& m, Section& s) {
  s.Asmin = s.Ag * (m.MINP > 0.0f ? m.MINP : 0.01f);
  s.Asmax = s.Ag * (m.MAXP > 0.0f ? m.MAXP : 0.08f);
  s.best = s.Asmax + 0.01f;
  s.clsp = m.CLSP > 0.0f ? m.CLSP : 1.5f;

  // Face 1 holds the smallest trial (bar size and count), face 2 the largest.
  int smallest = s.sizes[1], largest = s.sizes[2];
  if (smallest < 5) smallest = 5;
  if (largest < 5) largest = 11;
  s.sizes[1] = bar_index(smallest);
  s.sizes[2] = bar_index(largest);

  if (s.type != kTied) {
    if (s.nbars[1] < 6 || s.nbars[1] > 200) s.nbars[1] = 6;
    if (s.nbars[2] < 6 || s.nbars[2] > 200) s.nbars[2] = 200;
    s.Bc = std::min(s.B, s.D) - 2.0f * s.cover[0];
    s.Dc = s.Bc;
    return;
  }
  s.Bc = s.B - 2.0f * s.cover[3];
  s.Dc = s.D - 2.0f * s.cover[1];
  if (s.nbars[1] < 2) s.nbars[1] = 2;
  if (s.mode != 2) {
    if (s.nbars[1] > 51) s.nbars[1] = 2;
    if (s.nbars[2] < 2 || s.nbars[2] > 51) s.nbars[2] = 51;
  } else {
    if (s.nbars[1] > 100) s.nbars[1] = 2;
    if (s.nbars[2] > 100) s.nbars[2] = 100;
    if (s.nbars[3] > 98) s.nbars[3] = 0;
    if (s.nbars[4] > 98) s.nbars[4] = 98;
  }
}

void keep_bars(const Section& s, ColumnSectionData& out) {
  out.nbar = s.bars.n;
  for (int i = 0; i < s.bars.n; ++i) out.bar[i] = ColumnBar{s.bars.A[i], s.bars.x[i], s.bars.y[i]};
  out.phiP0 = s.bars.phiP0;
  out.AS = s.bars.As;
  out.PS = 100.0f * out.AS / s.Ag;
}

// The rows with their combinations, as the critical list gives them.
void keep_rows(const Section& s, const ColumnList& list, ColumnSectionData& out) {
  out.nrows = s.nrows;
  for (int k = 1; k <= s.nrows; ++k) {
    const LoadRow& r = s.rows[k];
    const ColumnSlot& q = list.slot[r.slot];
    out.row[k] = ColumnLoadRow{r.slot, r.AOS, r.P, r.MT, r.ML, r.Pu, r.MTu, r.MLu, r.ratio, q.tag, q.PF, q.MTF, q.MLF};
  }
}

}  // namespace

void design_section(const Store& st, int& rec, int c, int e, Section& s, ColumnSectionData& out) {
  out = ColumnSectionData{};
  out.status = ColumnStatus::Done;
  s.nrows = 0;
  s.searchLimit = false;
  s.rejectRow = 1;
  s.rejectAxis = kAxisT;
  s.bars.n = 0;
  s.bars.As = 0.0f;
  const Deck& deck = st.decks.column;

  // 1. Option and type.
  ColumnOption o;
  ++rec;
  if (!read_column_option(deck, rec, o)) return stop(out, ColumnStatus::InputError, ColumnReason::DeckUnreadable);
  out.option = o.option;
  out.type = o.type;
  if (o.option == 'D')
    s.option = 1;
  else if (o.option == 'I')
    s.option = 2;
  else
    return stop(out, ColumnStatus::InputError, ColumnReason::BadOption);
  if (o.type == 'R')
    s.type = kCircular;
  else if (o.type == 'S')
    s.type = kSpiral;
  else if (o.type == 'T')
    s.type = kTied;
  else
    return stop(out, ColumnStatus::InputError, ColumnReason::BadType);

  // 2. Section and materials.
  ColumnMaterial m;
  ++rec;
  if (!read_column_material(deck, rec, m)) return stop(out, ColumnStatus::InputError, ColumnReason::DeckUnreadable);
  // Without a depth, a width (round sections take the diameter for both),
  // a concrete or a steel strength there is no section to work with.
  if (!(m.D > 0.0f) || (o.type != 'R' && !(m.B > 0.0f)) || !(m.FPC > 0.0f) || !(m.FY > 0.0f))
    return stop(out, ColumnStatus::InputError, ColumnReason::BadSection);
  take_materials(m, s);
  s.plateau = st.strict ? (s.type == kTied ? 0.80f : 0.85f) : 1.0f;
  out.B = s.B;
  out.D = s.D;
  out.FPC = s.FPC;
  out.FY = s.FY;
  out.FPPC = s.FPPC;
  out.EC = s.EC;
  out.ES = s.ES;
  out.STRAIN = s.ecu;
  out.PHIC = s.phic;
  out.PHIF = s.phif;

  // 3. Reinforcement.
  ColumnReinf x;
  ++rec;
  if (!read_column_reinf(deck, rec, x)) return stop(out, ColumnStatus::InputError, ColumnReason::DeckUnreadable);
  s.mode = x.mode;
  out.mode = x.mode;
  s.total = x.total;
  s.size = x.size;
  // cover[0] holds the section's clear cover, cover[1 .. 4] the faces'.
  s.cover[0] = x.CLEAR > 0.0f ? x.CLEAR : x.cover[1];
  for (int f = 1; f <= 4; ++f) {
    s.nbars[f] = x.nbars[f];
    s.sizes[f] = x.sizes[f];
    s.cover[f] = x.cover[f] > 0.0f ? x.cover[f] : s.cover[0];
  }
  if (s.option == 1) {
    set_up_design(m, s);
  } else {
    if (!(lay_out_given_bars(s) > 0.0f)) return stop(out, ColumnStatus::InputError, ColumnReason::BadBars);
    keep_bars(s, out);
    if (s.mode != 2) {
      out.faceBars[1] = s.total;
      out.faceSize[1] = s.size;
    } else {
      for (int f = 1; f <= 4; ++f) {
        out.faceBars[f] = s.nbars[f];
        out.faceSize[f] = s.sizes[f];
      }
    }
  }

  // 4. Load source and axes.
  ColumnLoad ld;
  ++rec;
  if (!read_column_load(deck, rec, ld)) return stop(out, ColumnStatus::InputError, ColumnReason::DeckUnreadable);
  if (ld.source > 3) return stop(out, ColumnStatus::InputError, ColumnReason::BadLoadSource);
  s.bend = (ld.axis1 != 0 && ld.axis2 == 0) ? 1 : (ld.axis1 == 0 && ld.axis2 != 0) ? 2 : 3;
  const int n = std::clamp(ld.count, 0, kMaxRows);

  // 5. Minimum eccentricities of a design, feet.
  const float f = s.type == kTied ? 120.0f : 240.0f;
  const float eB = std::max(s.B / f, 0.083333f);
  const float eD = std::max(s.D / f, 0.083333f);

  // 6. Load table from the section's critical list.
  const ColumnList& list = st.fr.colList[c][e];
  float sumT = 0.0f, sumL = 0.0f;
  for (int k = 1; k <= n; ++k) {
    LoadRow& r = s.rows[k];
    const int slot = list.pos[k] >= 1 && list.pos[k] <= kListSlots ? list.pos[k] : 0;
    const ColumnSlot& q = list.slot[slot];
    r = LoadRow{};
    r.slot = slot;
    r.AOS = overstress(q.tag.group, st.METHOD);
    r.P = q.PM;
    r.MT = q.MTM;
    r.ML = q.MLM;
    // Negative magnified moments mark an axial load beyond the critical load.
    if (r.P < 0.0f || r.MT < 0.0f || r.ML < 0.0f) stop(out, ColumnStatus::Unstable, ColumnReason::NegativeLoad);
    if (r.MT == 0.0f && r.ML == 0.0f) {
      if (r.P <= 0.0f) {
        stop(out, ColumnStatus::Unstable, ColumnReason::ZeroLoad);
      } else if (s.option == 1) {
        if (s.bend != 2) r.MT = r.P * eD;
        if (s.bend != 1) r.ML = r.P * eB;
      }
    }
    sumT += r.MT;
    sumL += r.ML;
    s.nrows = k;
  }
  keep_rows(s, st.fr.colList[c][e], out);
  if (out.status != ColumnStatus::Done) return;

  if (s.option == 1) {
    // 7. Design: the bending case from the moments present.
    if (sumT > 0.0f && sumL > 0.0f)
      s.bend = 3;
    else if (sumT > 0.0f)
      s.bend = 1;
    else if (sumL > 0.0f)
      s.bend = 2;
    else
      return stop(out, ColumnStatus::InputError, ColumnReason::NoMoment);
    if (s.type == kTied)
      design_tied(s);
    else
      design_round(s);
    if (s.best > s.Asmax) return stop(out, ColumnStatus::Unstable, ColumnReason::NoTrialAccepted);
    restore_and_rate(s);
    keep_bars(s, out);
    if (s.type == kTied) {
      const int nb[5] = {0, s.NB, s.NB, s.ND, s.ND};
      for (int k = 1; k <= 4; ++k) {
        out.faceBars[k] = nb[k];
        out.faceSize[k] = s.size;
      }
    } else {
      out.faceBars[1] = s.total;
      out.faceSize[1] = s.size;
    }
  } else {
    // 8. Investigation of the given bars.
    investigate(s);
  }
  keep_rows(s, st.fr.colList[c][e], out);
  if (s.searchLimit) return stop(out, ColumnStatus::Unstable, ColumnReason::SearchLimit);
  // A capacity that is not a finite number is no rating: with loads beyond
  // any real section the capacity searches overflow.
  if (!rows_finite(s)) {
    // Nothing was rated: no capacity is kept for the rows.
    for (int k = 1; k <= out.nrows; ++k) {
      ColumnLoadRow& r = out.row[k];
      r.Pu = r.MTu = r.MLu = r.ratio = 0.0f;
    }
    return stop(out, ColumnStatus::Unstable, ColumnReason::NotFinite);
  }

  // 9. The governing row.
  const int g = governing_row(s);
  out.govRow = g;
  if (g > 0) {
    const LoadRow& r = s.rows[g];
    out.slot = r.slot;
    out.PM = r.P;
    out.MTM = r.MT;
    out.MLM = r.ML;
    out.PU = r.AOS * r.Pu;
    out.MTU = r.AOS * r.MTu;
    out.MLU = r.AOS * r.MLu;
    out.PUPM = r.AOS * r.ratio;
  }
}

}  // namespace bent::column
