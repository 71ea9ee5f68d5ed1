// The column forces report: one block of lines per analysed load case, one
// line per column, under the heading "COLUMN MOMENTS(KIP-FEET), SHEARS(KIPS),
// REACTIONS(KIPS)".  Each line shows the transverse results PC, MT, V, MB,
// RF with the cap moments ML, MR on both sides of the joint (member-end
// moments, clockwise positive) and the longitudinal results MT, V, MB, MF.
// Page control runs on the analysis line counter s.fr.lines.
#pragma once

#include <string>
#include <string_view>

#include "store/store.hpp"
#include "io/report.hpp"

namespace bent {

// Prints the frame state as one block.  A block holding a value that is not
// finite is not printed: the problem's error line names the case instead,
// s.fr.failed is set, and every later block of the problem is suppressed.  `text` is the 16-character label
// (Dead, Case) or the live load identification (Live); group, n and m are
// used by Wind blocks only.
// The name of a case as its block labels it, without trailing blanks:
// "DEAD LOAD TOTAL", "GROUP 2 WIND 1 2", "LIVE LOAD HS20".
std::string case_name(ForcesBlock kind, std::string_view text, int group, int n, int m);

void print_forces(Store& s, Report& rep, ForcesBlock kind, std::string_view text, int group = 0, int n = 0,
                  int m = 0);

}  // namespace bent
