// The two tables of the column design stage: CRITICAL COLUMN LOADS (one
// line per section, the UNSTABLE OR NO DESIGN POSSIBLE block, the input
// error line) and COLUMN DESIGN DATA.  Formatting and page control only.
#pragma once

#include <string>

#include "io/report.hpp"
#include "store/column_data.hpp"
#include "store/frame_data.hpp"

namespace bent::column {

// Page state of the critical column loads table.
struct LoadsPage {
  int lines = 0;               // lines used on the page
  int unstable = 0;            // UNSTABLE blocks printed
  bool afterUnstable = false;  // the last thing printed was an UNSTABLE block
};

// The heading of the critical column loads table (new page).
void print_loads_heading(Report& rep, LoadsPage& page);

// One designed or investigated section: its line, after the heading again
// on a new page when the page is full or an UNSTABLE block came before.
// q is the governing combination's slot of the section's critical list.
void print_section_line(Report& rep, LoadsPage& page, int c, int e, const ColumnSlot& q,
                        const ColumnSectionData& d);

// The UNSTABLE OR NO DESIGN POSSIBLE block with the section's load table;
// returns the words of its first line.
std::string print_unstable(Report& rep, LoadsPage& page, int c, int e, const ColumnSectionData& d);

// The input error line that ends the stage; returns its words.
std::string print_input_error(Report& rep, int c, int e);

// The COLUMN DESIGN DATA table: one line per section of status Done.
void print_design_data(Report& rep, const LoadsPage& page, const ColumnData& cd, const FrameData& fr);

}  // namespace bent::column
