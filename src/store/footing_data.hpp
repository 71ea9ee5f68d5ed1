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
constexpr int kFootingMessages = 48;  // report lines a footing may record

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
};

enum class FootingStatus : int {
  NotReached = 0,  // the stage ended before this footing
  Designed,        // designed or investigated, results complete
  SameAs,          // designed as footing FSAME
  PileNotDesigned, // pile footing: not designed by this program yet
  Failed,          // design failed; the stage ended with it
  OutOfOrder       // its deck records were missing or out of order
};

enum class FootingMsgKind : int {
  Unstable,          // resultant outside the footing
  SoilIterations,    // no convergence of the partial-contact pressure
  SideRatios,        // plan ratio cannot be restored
  Trouble,           // a bound of the sizing was reached
  LoadsAre,          // the loads of the current combination (loadsAre)
  MomentExceedsSection   // a bar layer's moment is beyond what the section develops
};

struct FootingMessage {
  FootingMsgKind kind = FootingMsgKind::Trouble;
  int footing = 0;                       // footing number printed with the message
  char label[4] = {' ', ' ', ' ', ' '};  // bar placement of MomentExceedsSection
};

struct FootingResult {
  FootingStatus status = FootingStatus::NotReached;
  char FTYPE = ' ';
  int FSAME = 0;
  int SYM = 0;                // 2: turned 90 degrees for the design (note printed)
  float B = 0, D = 0, T = 0;  // final size, ft
  float P1PA = 0;             // largest corner pressure over its allowable
  int ncombo = 0;             // load combinations read
  FootingCriticalSlot slot[kFootingSlots + 1];  // slots 1 .. 7
  bool slotsFilled = false;   // the DESIGN LOADS table was printed
  FootingBarRow top, bot;
  bool barsFilled = false;    // the ANALYSIS/DESIGN RESULTS table was printed
  float loadsAre[10] = {};    // service then factored loads of the LOADS ARE line
  FootingMessage msg[kFootingMessages];
  int nmsg = 0;
  int droppedMsgs = 0;        // messages beyond the table's capacity
};

struct FootingData {
  int nftg = 0;               // footings of the problem (from the deck header)
  bool outOfOrder = false;    // the stage met a missing or wrong record
  int outOfOrderFooting = 0;  // footing number printed with it (0: the header)
  bool errorEnded = false;    // a footing failed and ended the stage
  FootingResult ftg[kMaxCol + 1];
};

}  // namespace bent
