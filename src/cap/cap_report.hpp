// The CAP DESIGN DATA table: heading, one line per design point, notes.
// Formatting and page control only; the figures come from the cap design
// results in the store.
#pragma once

#include "io/report.hpp"
#include "store/cap_data.hpp"
#include "store/messages.hpp"

namespace bent {

class CapDesignTable {
 public:
  // lines: report lines already used on the current page.
  CapDesignTable(Report& rep, char method, int lines) : rep_(rep), method_(method), lines_(lines) {}

  // The heading before the first point: on a new page when fewer than the
  // table's first lines remain.
  void start();
  // The point's design line, or the line saying it cannot be designed; the
  // heading is repeated on a new page when the page is full.  The line of a
  // point that cannot be designed is also kept as a failure in msgs.
  void point(const CapPointResult& p, ProblemMessages& msgs);
  // The notes after the last point, also kept as warnings in msgs.
  void notes(const CapData& d, ProblemMessages& msgs);

  int lines() const { return lines_; }

 private:
  void heading(char control);

  Report& rep_;
  char method_;
  int lines_;
};

}  // namespace bent
