/*
 * Prints the column stage's two tables through Report format strings, with LoadsPage counting the
 * lines used so page breaks can be chosen. Each section line adds two lines. The heading is
 * printed again once 62 lines are used or an UNSTABLE block came last. An UNSTABLE block adds four
 * lines plus its rows. print_design_data only reads page.lines and page.unstable to decide whether
 * its heading opens a new page, so it belongs after the whole loads table.
 */
#include "column/column_report.hpp"

#include <string_view>

namespace bent::column {

namespace {

constexpr std::string_view kLoadsHeading =
    "('1',40X,'COLUMN ANALYSIS AND DESIGN OUTPUT'"
    "/'0',45X,'CRITICAL COLUMN LOADS'"
    "/' ',4X,'T',15X,'   E  C  S'"
    "/' ','CN  B  GR  LLC  WC  R  S  F  F    PF     MTF    MLF     PM      MTM     MLM     PU      MTU     MLU"
    "   PU/PM    B      D')";
constexpr std::string_view kSectionLine =
    "('0',I2,2X,A1,3X,A1,1X,A4,F4.1,4(2X,A1),F7.1,F8.1,F7.1,6F8.1,F7.3,2F7.2)";
constexpr std::string_view kUnstableHead =
    "(A1,'COLUMN',I2,1X,A1,' UNSTABLE OR NO DESIGN POSSIBLE'/'0','LOADS  PM',8X,'MTM',8X,'MLM     GR.AOS')";
constexpr std::string_view kUnstableRow = "(' ',3F11.3,F8.2)";
constexpr std::string_view kInputError = "('0','ERROR IN INPUT FOR COLUMN',I2,1X,A1)";

constexpr std::string_view kDesignHeading =
    "(A1/43X,'COLUMN DESIGN DATA'"
    "/' ',4X,'T  B FACE 1  B FACE 2  D FACE 3  D FACE 4'"
    "/' ','CN  B   NO.SIZE   NO.SIZE   NO.SIZE   NO.SIZE   AS',5X,'PS    BD12   BD     SUMPU     SUMPC   DEL.T',"
    "5X,'DEL.L      CM',4X,'R',2X,'PHIC')";
constexpr std::string_view kDesignLine =
    "('0',I2,2X,A1,4(2X,I3,' #',I3),F7.2,F7.3,F6.2,F7.3,F9.0,F10.0,F7.3,2F10.3,I3,F6.2)";

// End 1 is the top section; any other end prints as the bottom.
char end_letter(int e) { return e == 1 ? 'T' : 'B'; }

}  // namespace

void print_loads_heading(Report& rep, LoadsPage& page) {
  rep.put(kLoadsHeading);
  // The heading uses ten lines, so the count restarts at ten rather than adding to the old page.
  page.lines = 10;
}

void print_section_line(Report& rep, LoadsPage& page, int c, int e, const ColumnSlot& q,
                        const ColumnSectionData& d) {
  // Example: with 62 lines used the heading is printed, the count becomes 10, and this line brings
  // it to 12.
  if (page.lines >= 62 || page.afterUnstable) print_loads_heading(rep, page);
  const ComboTag& t = q.tag;
  rep.put(kSectionLine, {c, end_letter(e), t.group, std::string_view(t.LLID, 4), static_cast<float>(t.wind) / 10.0f,
                         t.R, t.ES, t.CF, t.SF, q.PF, q.MTF, q.MLF, d.PM, d.MTM, d.MLM, d.PU, d.MTU, d.MLU, d.PUPM,
                         d.B, d.D});
  page.lines += 2;
  page.afterUnstable = false;
}

std::string print_unstable(Report& rep, LoadsPage& page, int c, int e, const ColumnSectionData& d) {
  char control = '0';
  // Example: 10 rows with 55 lines used reaches 65, so control '1' starts a page and the count
  // restarts at 4, then adds 4 and 10.
  if (d.nrows + page.lines >= 63) {
    control = '1';
    page.lines = 4;
  }
  std::string words = rep.put_line(kUnstableHead, {control, c, end_letter(e)});
  page.lines += 4;
  // Rows are indexed from 1 through nrows.
  for (int k = 1; k <= d.nrows; ++k) {
    const ColumnLoadRow& r = d.row[k];
    rep.put(kUnstableRow, {r.P, r.MT, r.ML, r.AOS});
  }
  page.lines += d.nrows;
  page.afterUnstable = true;
  page.unstable += 1;
  return words;
}

std::string print_input_error(Report& rep, int c, int e) { return rep.put_line(kInputError, {c, end_letter(e)}); }

void print_design_data(Report& rep, const LoadsPage& page, const ColumnData& cd, const FrameData& fr) {
  const int n = cd.ncol;
  // Example: 3 columns, 30 lines, one UNSTABLE block gives 30 + 12 + 5 - 2 = 45, so the table
  // stays on the page.
  const char control = page.lines + 4 * n + 5 - 2 * page.unstable > 62 ? '1' : '0';
  rep.put(kDesignHeading, {control});
  for (int c = 1; c <= n; ++c) {
    for (int e = 1; e <= 2; ++e) {
      const ColumnSectionData& d = cd.sec[c][e];
      if (d.status != ColumnStatus::Done) continue;
      // d.slot selects the governing combination, whose buckling values fill the rest of the line.
      const ColumnSlot& q = fr.colList[c][e].slot[d.slot];
      rep.put(kDesignLine, {c, end_letter(e), d.faceBars[1], d.faceSize[1], d.faceBars[2], d.faceSize[2],
                            d.faceBars[3], d.faceSize[3], d.faceBars[4], d.faceSize[4], d.AS, d.PS, q.BD12, q.BD,
                            q.SUMPU, q.SUMPC, q.DELT, q.DELL, q.CM, cd.R[c], cd.PHIC[c]});
    }
  }
}

}  // namespace bent::column
