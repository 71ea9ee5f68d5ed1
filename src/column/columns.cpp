// The column design stage: from the column deck record to the printed line,
// section by section.
#include "column/column.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "column/capacity.hpp"
#include "column/column_report.hpp"
#include "column/section.hpp"
#include "column/section_design.hpp"
#include "designloads/deck.hpp"

namespace bent {

namespace {

// Bar numbers as printed: the compact indices 12 and 13 are bars #14 and
// #18, and a face without bars shows size 0.
void printed_bar_numbers(ColumnSectionData& d) {
  for (int f = 1; f <= 4; ++f) {
    if (d.faceBars[f] == 0) d.faceSize[f] = 0;
    if (d.faceSize[f] == 12) d.faceSize[f] = 14;
    if (d.faceSize[f] == 13) d.faceSize[f] = 18;
  }
}

// The code limits a column's axial strength to 0.80 phiP0 (tied) or 0.85
// phiP0 (spiral and round); the classic capacities used here are not cut
// there.  The largest axial load above the limit is a warning on the page
// and in the data file (the report does not print it).
void warn_above_axial_limit(ProblemMessages& msgs, int c, int e, ColumnSectionData& d) {
  const float factor = d.type == 'T' ? 0.80f : 0.85f;
  d.PMAX = factor * d.phiP0;
  int worst = 0;
  for (int k = 1; k <= d.nrows; ++k)
    if (d.row[k].P > d.PMAX && (worst == 0 || d.row[k].P > d.row[worst].P)) worst = k;
  if (worst == 0) return;
  msgs.add_column(MessageKind::Warning, c, e,
                  format_record("('COLUMN',I2,1X,A1,' LOAD',I3,': PM =',F8.1,' KIPS IS ABOVE THE MAXIMUM AXIAL STRENGTH',"
                                "F5.2,' PHI P0 =',F8.1,' KIPS')",
                                {c, e == 1 ? 'T' : 'B', worst, d.row[worst].P, factor, d.PMAX}),
                  false);
}

}  // namespace

void design_columns(Store& s, Report& rep) {
  ColumnData& cd = s.columns;
  cd.ncol = 0;
  cd.unstable = 0;
  cd.errorColumn = cd.errorSection = 0;
  cd.designTable = false;
  // Nothing of an earlier problem's sections stays for the companion report.
  for (int c = 1; c <= kMaxCol; ++c) {
    cd.R[c] = 0;
    cd.PHIC[c] = 0.0f;
    for (int e = 1; e <= 2; ++e) cd.sec[c][e] = ColumnSectionData{};
  }

  int rec = 1;
  int n = 0;
  if (!read_column_count(s.decks.column, rec, n)) return;
  cd.ncol = std::clamp(n, 0, kMaxCol);

  column::LoadsPage page;
  column::print_loads_heading(rep, page);
  // The working section (bar lists, kept trial, load table) for the stage.
  auto sec = std::make_unique<column::Section>();
  for (int c = 1; c <= cd.ncol; ++c) {
    for (int e = 1; e <= 2; ++e) {
      ColumnSectionData& d = cd.sec[c][e];
      column::design_section(s, rec, c, e, *sec, d);
      if (d.status == ColumnStatus::InputError) {
        s.msgs.add_column(MessageKind::Failure, c, e, column::print_input_error(rep, c, e));
        cd.errorColumn = c;
        cd.errorSection = e;
        return;
      }
      if (d.status == ColumnStatus::Unstable) {
        s.msgs.add_column(MessageKind::Failure, c, e, column::print_unstable(rep, page, c, e, d));
      } else {
        printed_bar_numbers(d);
        column::print_section_line(rep, page, c, e, s.fr.colList[c][e].slot[d.slot], d);
        warn_above_axial_limit(s.msgs, c, e, d);
        d.cut = s.strict;
      }
    }
    cd.R[c] = sec->mode;
    cd.PHIC[c] = sec->phic;
  }
  cd.unstable = page.unstable;
  column::print_design_data(rep, page, cd, s.fr);
  cd.designTable = true;
}

ColumnCurvePoint column_capacity_at(const ColumnSectionData& rec, int axis, float P) {
  ColumnCurvePoint out;
  if (rec.status != ColumnStatus::Done || (axis != column::kAxisT && axis != column::kAxisL)) return out;
  auto sec = std::make_unique<column::Section>();
  column::section_from_record(*sec, rec);
  column::characteristic_points(*sec, axis);
  const column::Point p = column::point_at_axial_load(*sec, axis, P);
  out.c = p.c;
  out.P = p.P;
  out.MT = p.MX;
  out.ML = p.MY;
  return out;
}

int column_capacity_curve(const ColumnSectionData& rec, int axis, int n, ColumnCurvePoint* out) {
  if (rec.status != ColumnStatus::Done || (axis != column::kAxisT && axis != column::kAxisL) || n < 1) return 0;
  auto sec = std::make_unique<column::Section>();
  column::section_from_record(*sec, rec);
  column::characteristic_points(*sec, axis);
  const column::Point& top = sec->pts[axis][1];
  const column::Point& bottom = sec->pts[axis][3];
  const float ratio = top.c > bottom.c && bottom.c > 0.0f ? top.c / bottom.c : 1.0f;
  for (int k = 0; k <= n; ++k) {
    column::Point p = k == 0 ? bottom : top;
    if (k > 0 && k < n)
      p = column::point_at_depth(*sec, axis, bottom.c * std::pow(ratio, static_cast<float>(k) / static_cast<float>(n)),
                                 sec->phif);
    out[k] = {p.c, p.P, p.MX, p.MY};
  }
  return n + 1;
}

}  // namespace bent
