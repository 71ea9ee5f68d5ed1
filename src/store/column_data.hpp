// What the column design stage keeps for every column section it designs or
// investigates: the section as it was taken (dimensions and materials after
// their defaults), the bars of the designed or investigated arrangement, the
// load table with the capacity found on every load's line, the governing
// row, and the status with its reason.  A companion report reads these
// after the run; together with the column stage's capacity function they
// are enough to draw the interaction curves of a kept section.
//
// Units: section dimensions, bar coordinates and cover in inches, areas in
// square inches, stresses and moduli in ksi, axial loads in kips, moments
// in kip-feet.
#pragma once

#include "store/frame_data.hpp"
#include "store/limits.hpp"

namespace bent {

constexpr int kMaxColumnBars = 200;  // bars of one column section
constexpr int kMaxColumnRows = 25;   // load combinations of one column section

// Result of one section.
enum class ColumnStatus : int {
  NotRun = -1,     // the stage did not reach the section
  Done = 0,        // designed or investigated
  InputError = 1,  // "ERROR IN INPUT FOR COLUMN": the stage stopped here
  Unstable = 2,    // "UNSTABLE OR NO DESIGN POSSIBLE"
};

// Why a section did not come out with status Done.
enum class ColumnReason : int {
  None = 0,
  BadOption,        // option neither 'D' nor 'I'
  BadType,          // column type neither 'R', 'S' nor 'T'
  BadSection,       // a section width, depth or material strength not above zero
  BadBars,          // the bars given for investigation give no steel area
  BadLoadSource,    // load source above 3
  NoMoment,         // a design section with no moment in any row
  DeckUnreadable,   // a record of the section could not be read
  NegativeLoad,     // a row with a negative axial load or moment (instability)
  ZeroLoad,         // a row with zero axial load and no moment
  NoTrialAccepted,  // no bar arrangement up to the largest steel area carries every row
  SearchLimit,      // a capacity search reached its iteration limit
  NotFinite,        // a capacity, eccentricity or ratio came out infinite or undefined
};

inline const char* column_reason_text(ColumnReason r) {
  switch (r) {
    case ColumnReason::None: return "";
    case ColumnReason::BadOption: return "COLUMN OPTION IS NEITHER D NOR I";
    case ColumnReason::BadType: return "COLUMN TYPE IS NEITHER R, S NOR T";
    case ColumnReason::BadSection: return "SECTION DIMENSION OR MATERIAL STRENGTH NOT ABOVE ZERO";
    case ColumnReason::BadBars: return "GIVEN BARS GIVE NO STEEL AREA";
    case ColumnReason::BadLoadSource: return "LOAD SOURCE ABOVE 3";
    case ColumnReason::NoMoment: return "NO MOMENT IN ANY LOAD COMBINATION";
    case ColumnReason::DeckUnreadable: return "COLUMN DECK RECORD UNREADABLE";
    case ColumnReason::NegativeLoad: return "NEGATIVE AXIAL LOAD OR MOMENT";
    case ColumnReason::ZeroLoad: return "ZERO AXIAL LOAD AND NO MOMENT";
    case ColumnReason::NoTrialAccepted: return "NO BAR ARRANGEMENT UP TO THE MAXIMUM STEEL CARRIES THE LOADS";
    case ColumnReason::SearchLimit: return "CAPACITY SEARCH DID NOT CONVERGE";
    case ColumnReason::NotFinite: return "CAPACITY OR LOAD RATIO IS NOT FINITE, CHECK THE LOADS";
  }
  return "";
}

// One bar: area, coordinate along B (x) and along D (y) from the centroid.
struct ColumnBar {
  float A = 0, x = 0, y = 0;
};

// One load combination of a section and the capacity on its line.
struct ColumnLoadRow {
  int slot = 0;                   // slot in the section's critical list (fr.colList)
  float AOS = 1.0f;               // allowable overstress factor of its group
  float P = 0, MT = 0, ML = 0;    // axial load, transverse and longitudinal moments
  float Pu = 0, MTu = 0, MLu = 0; // capacity on the load's line (without AOS)
  float ratio = 0;                // capacity over load (without AOS)
  ComboTag tag;                   // the combination (group, live load, wind, flags)
  float PF = 0, MTF = 0, MLF = 0; // its factored loads before magnification, signed
};

struct ColumnSectionData {
  ColumnStatus status = ColumnStatus::NotRun;
  ColumnReason reason = ColumnReason::None;

  // The section as taken from the column deck, after defaults.
  char option = ' ';  // 'D' design, 'I' investigation
  char type = ' ';    // 'R' circular, 'S' spiral, 'T' tied
  int mode = 0;       // reinforcement mode R, 1 or 2
  float B = 0, D = 0; // inches; a circular section has B = D (its diameter)
  float FPC = 0, FY = 0, FPPC = 0, EC = 0, ES = 0, STRAIN = 0;
  float PHIC = 0, PHIF = 0;

  // Bars of the designed or investigated arrangement (status Done only).
  int nbar = 0;
  ColumnBar bar[kMaxColumnBars];
  float phiP0 = 0;  // pure axial capacity
  // The code's maximum axial strength, 0.80 phiP0 for tied and 0.85 phiP0
  // for spiral and round sections.  The design's capacities are not cut at
  // it; a load above it is a warning for the engineer.
  float PMAX = 0;
  bool cut = false;  // --strict: the capacities were cut at PMAX

  // Results as the report prints them: bars and bar numbers per face 1 .. 4
  // (14 and 18 for the two largest bars, 0 on a face without bars).
  int faceBars[5] = {};
  int faceSize[5] = {};
  float AS = 0, PS = 0;
  int govRow = 0;  // governing row (1-based), 0 when the section has no row
  int slot = 0;    // its slot in the critical list
  float PM = 0, MTM = 0, MLM = 0;             // governing load
  float PU = 0, MTU = 0, MLU = 0, PUPM = 0;   // its capacity and ratio, times AOS

  int nrows = 0;
  ColumnLoadRow row[kMaxColumnRows + 1];  // rows 1 .. nrows
};

struct ColumnData {
  int ncol = 0;                                  // columns read from the column deck
  ColumnSectionData sec[kMaxCol + 1][3];         // sec[c][1] top, sec[c][2] bottom
  int R[kMaxCol + 1] = {};                       // reinforcement mode of the column's last section
  float PHIC[kMaxCol + 1] = {};                  // its compression reduction factor
  int unstable = 0;                              // UNSTABLE blocks printed
  int errorColumn = 0, errorSection = 0;         // where an input error stopped the stage (0: none)
  bool designTable = false;                      // the COLUMN DESIGN DATA table was printed
};

}  // namespace bent
