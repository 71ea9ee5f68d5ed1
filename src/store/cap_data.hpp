// Results of the cap design: one record per design point of the cap deck,
// with everything the CAP DESIGN DATA table prints for it, its depth flag,
// its status and why it could not be designed, and the problem's notes.
//
// The record belongs to the current problem only when the problem wrote a
// cap deck (decks.capWritten); otherwise it holds an earlier problem's cap.
#pragma once

#include "store/limits.hpp"

namespace bent {

// Design points of a cap: every load point of every span and one per column.
constexpr int kMaxCapPoints = kMaxSpan * kMaxPoint + kMaxCol;

// Why a point could not be designed.
enum class CapFailure : unsigned char {
  None = 0,
  Section,        // a face design found no neutral axis, reinforcement index or minimum steel index
  NeutralAxis,    // the service-load neutral axis iteration did not settle within its step limit
  BarCount,       // the bar count of a face did not settle
  DepthLimit,     // still asked for a greater depth after the largest number of depth increments
  NoIncrement,    // asked for a greater depth with a depth increment of zero or less
  NotFinite,      // a result came out infinite or undefined
};

// Stirrups of one side of a point.
struct CapStirrups {
  float maxSpacing = 0;  // M.SP., in.
  float AVIN = 0;        // required stirrup area per inch, sq. in. per in.
  float spacing = 0;     // in.
  char mark = ' ';       // 'D' stirrups doubled, blank otherwise
};

struct CapPointResult {
  char label[3] = {' ', ' ', ' '};  // "P 7", "C 2": letter and two-digit number
  // As read from the cap deck: design positive and negative moments (M1,
  // M2), unfactored group I moments (M3, M4), kip-feet; design shears left
  // and right (V1, V2), kips; width and depth, feet.
  float M1 = 0, M2 = 0, M3 = 0, M4 = 0;
  float V1 = 0, V2 = 0;
  float width = 0, depth = 0;

  bool designed = false;             // false: "SECTION AT THIS POINT CANNOT BE DESIGNED"
  CapFailure failure = CapFailure::None;

  // Main reinforcement, top face then bottom face (index 0 top, 1 bottom).
  float As[2] = {};   // sq. in.
  int NBR[2] = {};    // bars of the main bar size
  int barSize = 0;    // main bar size (printed for both faces)
  CapStirrups stirrups[2];  // 0 left, 1 right
  int stirrupSize = 0;
  float h = 0;          // total depth reached, in.
  int increments = 0;   // depth increments made
  int depthFlag = 1;    // 1 none, 2 flexure (M), 3 shear (V), 4 both (B),
                        // 5 serviceability only (S, --strict)
  char flagChar = ' ';  // ' ', 'M', 'V', 'B'
  float fc = 0;         // service-load method: concrete stress of the last face design, psi
  int FC = 0;           // fc rounded to whole psi
  float PS = 0;         // load factor method: steel percentage
  float FSFF = 0;       // fatigue stress range over its allowable
  float FSFZ = 0;       // service stress over the crack control allowable
  int added[2] = {};    // --strict: bars added to each face for crack control and fatigue
};

struct CapData {
  char method = ' ';  // 'S' service load, 'L' load factor
  int npoints = 0;
  CapPointResult pt[kMaxCapPoints + 1];  // pt[1 .. npoints], deck order
  // Notes at the end of the table.
  bool depthIncremented = false;
  bool fsffExceeded = false;
  bool fsfzExceeded = false;
  bool serviceabilityDesigned = false;  // --strict: some point got bars or depth for crack control or fatigue
  int lines = 0;  // report lines used on the current page after the table
};

}  // namespace bent
