// The cap design stage: reads the cap deck record by record, designs each
// point and prints its line.
#include <algorithm>

#include "cap/cap.hpp"
#include "cap/cap_report.hpp"
#include "cap/mechanics.hpp"
#include "designloads/deck.hpp"

namespace bent {

void design_cap(Store& s, Report& rep) {
  if (s.CAPOPT != 'D' || !s.decks.capWritten) return;
  const Deck& deck = s.decks.cap;
  CapHeader header;
  if (!read_cap_header(deck, 1, header)) return;

  CapData& out = s.capd;
  out.method = s.METHOD == 'S' ? 'S' : 'L';
  out.depthIncremented = false;
  out.fsffExceeded = false;
  out.fsfzExceeded = false;
  // The design-load stage writes every point record it counts; the count is
  // still held to the records present and to the results table.
  const int records = static_cast<int>(deck.size()) - 1;
  out.npoints = std::clamp(std::min(header.NREC, records), 0, kMaxCapPoints);

  const CapConstants k = cap_constants(header, out.method);
  CapDesignTable table(rep, out.method, header.lines);
  table.start();
  for (int i = 1; i <= out.npoints; ++i) {
    CapPoint p;
    CapPointResult& res = out.pt[i];
    if (read_cap_point(deck, i + 1, p)) {
      res = design_point(k, p);
    } else {
      // Only a value that was not finite leaves a field no reader can take.
      res = CapPointResult{};
      std::copy(p.label, p.label + 3, res.label);
      res.failure = CapFailure::NotFinite;
    }
    if (res.increments > 0) out.depthIncremented = true;
    if (res.designed && res.FSFZ > 1.0f) out.fsfzExceeded = true;
    if (res.designed && res.FSFF > 1.0f) out.fsffExceeded = true;
    table.point(res, s.msgs);
  }
  table.notes(out, s.msgs);
  out.lines = table.lines();
}

}  // namespace bent
