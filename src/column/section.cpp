/*
 * Derives a section's geometric and strain properties and rebuilds a section from a stored column
 * record. section_from_record copies the record's fields and calls set_section_properties before
 * filling the bar list.
 */
#include "column/section.hpp"

#include <cmath>

namespace bent::column {

void set_section_properties(Section& s) {
  if (s.type == kCircular) s.B = s.D;
  s.eps0 = 2.0f * s.FPPC / s.EC;
  // k0 = e0/ecu gives the depth L = k0 c at which concrete reaches f''c; ky plays the same role
  // for steel yield.
  s.k0 = s.eps0 / s.ecu;
  s.epsy = s.FY / s.ES;
  s.ky = s.epsy / s.ecu;
  if (s.type == kCircular) {
    const float r = s.D / 2.0f;
    s.Ag = 3.141593f * r * r;
    s.diag = s.D;
    s.az = r;
    s.cz1 = 0.7071068f;
    s.cz2 = 0.7071068f;
  } else {
    s.Ag = s.B * s.D;
    s.diag = std::sqrt(s.B * s.B + s.D * s.D);
    s.az = s.Ag / s.diag;
    s.cz1 = s.D / s.diag;
    s.cz2 = s.B / s.diag;
  }
  s.ax = s.D / 2.0f;
  s.ay = s.B / 2.0f;
}

void section_from_record(Section& s, const ColumnSectionData& rec) {
  s.option = rec.option == 'I' ? 2 : 1;
  s.type = rec.type == 'R' ? kCircular : rec.type == 'S' ? kSpiral : kTied;
  s.mode = rec.mode;
  s.B = rec.B;
  s.D = rec.D;
  s.FPC = rec.FPC;
  s.FY = rec.FY;
  s.FPPC = rec.FPPC;
  s.EC = rec.EC;
  s.ES = rec.ES;
  s.ecu = rec.STRAIN;
  s.phic = rec.PHIC;
  s.phif = rec.PHIF;
  set_section_properties(s);
  BarList& b = s.bars;
  // The stored bar count is clamped to between 0 and kMaxBars.
  b.n = rec.nbar < 0 ? 0 : (rec.nbar > kMaxBars ? kMaxBars : rec.nbar);
  for (int i = 0; i < b.n; ++i) {
    b.A[i] = rec.bar[i].A;
    b.x[i] = rec.bar[i].x;
    b.y[i] = rec.bar[i].y;
    b.z[i] = s.cz1 * b.x[i] + s.cz2 * b.y[i];
  }
  b.As = rec.AS;
  b.phiP0 = rec.phiP0;
  s.searchLimit = false;
}

}  // namespace bent::column
