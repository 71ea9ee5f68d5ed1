// Results of the footing design stage, one record per footing: the final
// size, the seven critical load states with the combinations they came
// from, the bottom bars of both directions with their section capacities,
// the status and the messages, everything the footing report prints.
#pragma once

#include "store/limits.hpp"

namespace bent {

constexpr int kFootingSlots = 7;      // critical load slots of a footing
constexpr int kLoadStateSize = 16;    // values of a footing load state
constexpr int kFootingCombos = 25;    // load combinations of a footing
constexpr int kFootingMessages = 320; // report lines a footing may record (a pile footing
                                      // may note an uplift line for every pile it adds)
constexpr int kMaxPiles = 25;         // piles of the largest pile pattern
constexpr int kPilePasses = 24;       // passes over the combinations a pile footing may make

// Values of a load state (1-based, element 0 unused).
enum LoadValue : int {
  kP = 1, kMT = 2, kVT = 3, kML = 4, kVL = 5,     // loads of the combination
  kP4 = 6, kP3 = 7, kP2 = 8, kP1 = 9,             // corner soil pressures or pile loads
  kMaxMT = 10, kMaxVT = 11, kMaxVP = 12,          // transverse moment and shear, punching shear per foot
  kMaxML = 13, kMaxVL = 14,                       // longitudinal moment and shear per foot
  kGF = 15,                                       // group allowance factor
  kColumn = 16                                    // column of the combination
};

struct FootingLoadState {
  float v[kLoadStateSize + 1] = {};
};

// A load combination as the footing deck gives it.
struct FootingCombo {
  char group = ' ';
  char LLID[4] = {' ', ' ', ' ', ' '};
  float wind = 0;  // wind case n and direction m as n.m
  char R = ' ', ES = ' ', CF = ' ', SF = ' ';
  float service[5] = {};   // PS, MTS, VTS, MLS, VLS
  float factored[5] = {};  // PF, MTF, VTF, MLF, VLF
  float column = 0;        // column whose combination this is
};

// One critical slot: the load state kept and the combination it belongs to
// (index into the footing's combinations, 0 before any was kept).
struct FootingCriticalSlot {
  FootingLoadState state;
  int combo = 0;
  FootingCombo tag;
};

// One layer of bottom bars (row TOP or BOT. of the results table).
struct FootingBarRow {
  float AS = 0;       // steel provided, sq. in. per foot
  int count = 0;      // bars
  int size = 0;       // bar size code
  float spacing = 0;  // in
  char label[4] = {' ', ' ', ' ', ' '};  // "LONG" or "TRAN"
  float MT = 0;       // moment capacity, kip-ft per ft
  float VB = 0;       // beam shear capacity, kips per ft
  float VP = 0;       // punching shear capacity, kips per ft of perimeter
  float DS = 0;       // effective depth, in
  float FC = 0;       // concrete stress, ksi (service load design only)
  bool fits = true;   // the bars leave the minimum clear distance between them
  bool noSteel = false;  // no flexural steel computed: the section moment is zero or less
};

enum class FootingStatus : int {
  NotReached = 0,  // the stage ended before this footing
  Designed,        // designed or investigated, results complete
  SameAs,          // designed as footing FSAME
  Failed,          // design failed; the stage ended with it
  OutOfOrder       // its deck records were missing or out of order
};

enum class FootingMsgKind : int {
  Unstable,          // resultant outside the footing
  SoilIterations,    // no convergence of the partial-contact pressure
  SideRatios,        // plan ratio cannot be restored
  Trouble,           // a bound of the sizing was reached
  LoadsAre,          // the loads of the current combination (loadsAre)
  MomentExceedsSection,  // a bar layer's moment is beyond what the section develops
  Uplift,            // a pile was added because the smallest pile load was below the uplift allowed
  MaxPiles,          // more than 25 piles needed
  BarsDoNotFit       // a bar layer closer than the minimum clear distance (label "TOP " or "BOT.")
};

struct FootingMessage {
  FootingMsgKind kind = FootingMsgKind::Trouble;
  int footing = 0;                       // footing number printed with the message
  char label[4] = {' ', ' ', ' ', ' '};  // bar placement of MomentExceedsSection
  float value = 0;                       // Uplift: the smallest pile load P3, kips
  int piles = 0;                         // Uplift: the pile count before the pile was added
};

// The pile group of a pile footing.  Coordinates are taken from the cap
// centre, x along B and y along D, in the frame the footing was designed in
// (turned 90 degrees when SYM. is 2).  The moments act so that the corner
// pile at (+x, +y) carries the largest load P1, as in the design loads table.
struct PileFootingResult {
  int NP = 0;                 // piles of the final layout (NUMBER OF PILES)
  int NPrecord = 0;           // NP of the footing record
  float BP = 0, DP = 0;       // spacing parameters of the final layout, ft
  float XB = 0, XD = 0;       // outer pile rows at XB BP and XD DP from the centre
  float XB2 = 0, XD2 = 0;     // second rows (0: none)
  float x[kMaxPiles] = {};    // pile centres, ft
  float y[kMaxPiles] = {};
  float load[kMaxPiles] = {}; // pile loads under the combination of slot 1 (MAX.P1), kips
  float PILCAP = 0;           // allowable pile load, kips (slot 1 compares with it times its GF)
  float PILUPL = 0;           // allowable uplift: the smallest pile load allowed, kips
  int passes = 0;             // passes over the combinations (a pass restarts when both the
                              // pile count and the thickness rose)
  int passFrom[kPilePasses + 1] = {};  // pile count each pass started from (1 .. passes)
  bool laidOut = false;       // coordinates and loads are filled
};

// A footing designed once for the footings that name it "same as" comes
// from a merged list of at most 25 combinations, which may leave out some
// of each footing's own.  Each footing of such a group, the designed one
// included, is investigated at the final size under its own combinations.
struct OwnLoadsCheck {
  bool done = false;     // investigated
  bool ok = false;       // the investigation ran through every combination
  float P1PA = 0;        // its own largest corner pressure (pile load) over the allowable
  bool upliftOk = true;  // pile footings: its smallest pile load within the uplift allowed
  bool passes() const { return done && ok && P1PA <= 1.0f && upliftOk; }
};

struct FootingResult {
  FootingStatus status = FootingStatus::NotReached;
  char FTYPE = ' ';
  int FSAME = 0;
  int SYM = 0;                // 2: turned 90 degrees for the design (note printed)
  float B = 0, D = 0, T = 0;  // final size, ft
  float P1PA = 0;             // largest corner pressure (pile load) over its allowable
  int ncombo = 0;             // load combinations read
  FootingCriticalSlot slot[kFootingSlots + 1];  // slots 1 .. 7
  bool slotsFilled = false;   // the DESIGN LOADS table was printed
  FootingBarRow top, bot;
  bool barsFilled = false;    // the ANALYSIS/DESIGN RESULTS table was printed
  PileFootingResult pile;     // pile footings: the pile group and its loads
  float loadsAre[10] = {};    // service then factored loads of the LOADS ARE line
  FootingMessage msg[kFootingMessages];
  int nmsg = 0;
  int droppedMsgs = 0;        // messages beyond the table's capacity
  OwnLoadsCheck own;          // a shared design under this footing's own combinations
};

struct FootingData {
  int nftg = 0;               // footings of the problem (from the deck header)
  bool outOfOrder = false;    // the stage met a missing or wrong record
  int outOfOrderFooting = 0;  // footing number printed with it (0: the header)
  bool errorEnded = false;    // a footing failed and ended the stage
  FootingResult ftg[kMaxCol + 1];
};

}  // namespace bent
