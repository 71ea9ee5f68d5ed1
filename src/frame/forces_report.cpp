/*
 * Prints each load case's block in the column forces report and then hands it to the case log.
 * print_forces skips every block after an earlier failure. A block with a printed value that is
 * not finite gets an error line instead and sets fr.failed, so the later cases skip too. Otherwise
 * a new page starts when the block would pass kPageLines, one line is printed per column with the
 * first labelled by the block's kind, and the lines are counted in fr.lines. The formats are
 * Fortran edit descriptors whose first character is carriage control.
 */
#include "frame/forces_report.hpp"

#include <cmath>
#include <string>

#include "frame/case_log.hpp"
#include "io/fields.hpp"
#include "properties/properties.hpp"

namespace bent {

namespace {

// The heading's '1' starts a new page; '0' double-spaces and ' ' single-spaces.
constexpr std::string_view kHeading =
    "('1',38X,'COLUMN MOMENTS(KIP-FEET), SHEARS(KIPS), REACTIONS','(KIPS)'/"
    "'0',51X,'TRANSVERSE',30X,'*',13X,'LONGITUDINAL'/"
    "'0',7X,'LOAD',8X,'COL',5X,'PC',8X,'MT',8X,'V',9X,'MB',8X,'RF',8X,'ML',8X,'MR',8X,'MT',9X,'V',8X,'MB',8X,"
    "'MF')";
constexpr std::string_view kLabelLine = "('0',A16,2X,I2,11F10.3)";
constexpr std::string_view kWindLine = "('0','GROUP',I2,' WIND',2I2,2X,I2,11F10.3)";
constexpr std::string_view kLiveLine = "('0','LIVE LOAD ',A4,4X,I2,11F10.3)";
// The continuation lines for columns 2 and on leave blank the 18 characters the label takes on the
// first line.
constexpr std::string_view kColumnLine = "(' ',18X,I2,11F10.3)";
// This line is printed under each column line of a dead-load block only.
constexpr std::string_view kBottomAxialLine = "(' ',20X,F10.3)";

// A page holds the heading and the blocks up to this many lines.
constexpr int kPageLines = 61;

// Rows printed in a block, in the order of the heading (PB under dead load).
constexpr Row kPrinted[] = {PC, MT, V, MB, RF, ML, MR, MTL, VL, MBL, MF, PB};

// PB is checked only in dead-load blocks, since only those print it.
bool block_finite(const Store& s, ForcesBlock kind) {
  const auto& r = s.fr.st.r;
  for (Row row : kPrinted) {
    if (row == PB && kind != ForcesBlock::Dead) continue;
    for (int c = 1; c <= s.NCOL; ++c)
      if (!std::isfinite(r[row][c])) return false;
  }
  return true;
}

}  // namespace

// Wind blocks are named from the group, case and direction; live blocks are named "LIVE LOAD "
// plus the text in A4; other blocks are named by the text itself. Trailing blanks are trimmed, so
// "STREAM FLOW     " becomes "STREAM FLOW".
std::string case_name(ForcesBlock kind, std::string_view text, int group, int n, int m) {
  std::string name;
  if (kind == ForcesBlock::Wind)
    name = format_record("('GROUP',I2,' WIND',2I2)", {group, n, m});
  else if (kind == ForcesBlock::Live)
    name = format_record("('LIVE LOAD ',A4)", {text});
  else
    name = std::string(text);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}


void print_forces(Store& s, Report& rep, ForcesBlock kind, std::string_view text, int group, int n, int m) {
  FrameData& fr = s.fr;
  const auto& r = fr.st.r;
  const int ncol = s.NCOL;

  if (fr.failed) return;
  if (!block_finite(s, kind)) {
    problem_error::plain(s, rep, case_name(kind, text, group, n, m), 0, "RESULTS ARE NOT FINITE, CHECK THE LOADS");
    fr.failed = true;
    return;
  }

  // Example: with fr.lines at 55 and seven columns, 62 > 61, so the heading is printed and the
  // count restarts at 8. Because load_cases sets fr.lines to 100, the first block always opens a
  // page.
  if (ncol + fr.lines > kPageLines) {
    rep.put(kHeading);
    fr.lines = 8;
  }

  for (int c = 1; c <= ncol; ++c) {
    // The eleven values in the order of the heading.
    const float PCc = r[PC][c], MTc = r[MT][c], Vc = r[V][c], MBc = r[MB][c], RFc = r[RF][c];
    const float MLc = r[ML][c], MRc = r[MR][c];
    const float MTLc = r[MTL][c], VLc = r[VL][c], MBLc = r[MBL][c], MFc = r[MF][c];
    if (c > 1) {
      rep.put(kColumnLine, {c, PCc, MTc, Vc, MBc, RFc, MLc, MRc, MTLc, VLc, MBLc, MFc});
    } else if (kind == ForcesBlock::Wind) {
      rep.put(kWindLine, {group, n, m, c, PCc, MTc, Vc, MBc, RFc, MLc, MRc, MTLc, VLc, MBLc, MFc});
    } else if (kind == ForcesBlock::Live) {
      rep.put(kLiveLine, {text, c, PCc, MTc, Vc, MBc, RFc, MLc, MRc, MTLc, VLc, MBLc, MFc});
    } else {
      rep.put(kLabelLine, {text, c, PCc, MTc, Vc, MBc, RFc, MLc, MRc, MTLc, VLc, MBLc, MFc});
    }
    if (kind == ForcesBlock::Dead) {
      rep.put(kBottomAxialLine, {r[PB][c]});
      fr.lines = fr.lines + 1;
    }
  }
  // The extra line is the blank line that the first line's '0' control adds.
  fr.lines = fr.lines + ncol + 1;
  // Logging follows the printing, so the log holds only blocks that were printed.
  log_case(s, kind, text, group, n, m);
}

}  // namespace bent
