// The footing being designed, shared by the spread and the pile footing
// design: stage constants from the footing deck header, the footing's data
// and geometry, its load combinations, the current load state, the seven
// critical slots and the working allowable stresses.
//
// Units: feet, kips, kip-feet, ksi, ksf; effective depths and bar spacings
// in inches.  x runs along B (longitudinal), y along D (transverse); the
// corners are P1 (+B/2, +D/2), P2 (-B/2, +D/2), P3 (-B/2, -D/2) and
// P4 (+B/2, -D/2), with ML varying the pressure along x and MT along y.
#pragma once

#include "designloads/deck.hpp"
#include "store/footing_data.hpp"

namespace bent {

// Constants of the stage, from the footing header record and the problem.
struct FootingConstants {
  float N = 0, FPC = 0, FY = 0, FC = 0, FS = 0;  // modular ratio, stresses in ksi
  float SOILWT = 0, ALLSP = 0;                   // kcf, ksf
  float EDGE = 0, MINPSP = 0, MAXPSP = 0, PDEPTH = 0;  // pile layout, ft
  float RBCLR = 0;                               // clear cover of the bottom bars, in
  float PILCAP = 0, PILUPL = 0;                  // allowable pile load and uplift, kips
  int nftg = 0;                                  // footings
  float RTF = 0;     // square root of f'c in psi, in ksi
  float FRMIN = 0;   // minimum steel ratio term of the method
  float FRHOMX = 0;  // three quarters of the balanced steel ratio
  float VC95 = 0;    // service-load beam shear stress on the concrete
  float VC17 = 0;    // factored beam shear stress on the concrete
  bool loadFactor = true;  // load factor design (METHOD not 'S')
  bool design = true;      // FTGOPT 'D': the footing may grow
  bool strict = false;     // --strict: the short bars of a rectangular footing are banded
};

FootingConstants footing_constants(const FootingHeader& h, char method, char option);

// Allowable (service-load method, scaled by the group factor) or factored
// stresses the section capacities are computed with.
struct SectionStresses {
  float FSA = 0;   // steel
  float FCA = 0;   // concrete in flexure (service-load method only)
  float VC17 = 0;  // beam shear
  float VPC = 0;   // punching shear
};

// The pile group and pile cap of a pile footing: the layout, the cap
// geometry that depends on it and on T, and the terms of the last pile load
// computation, which the cap section forces use.
struct PileCapWork {
  int count = 0;          // piles
  float BP = 0, DP = 0;   // spacing parameters, ft

  // Cap geometry.
  float hd = 0;                          // half the effective depth, ft
  float LB = 0, LD = 0;                  // cantilevers from the column faces
  float LBs = 0, LDs = 0;                // cantilevers beyond the beam shear sections
  float eB1 = 0, eD1 = 0, eB2 = 0, eD2 = 0;  // pile rows beyond the column faces
  float SB1 = 0, SB2 = 0, SD1 = 0, SD2 = 0;  // section moduli of the group, ft
  float fpB1 = 0, fpD1 = 0, fpB2 = 0, fpD2 = 0;  // shares of the rows outside the punching section
  float fvB1 = 0, fvD1 = 0, fvB2 = 0, fvD2 = 0;  // shares outside the beam shear sections

  // Last pile load computation.
  float MLt = 0, MTt = 0;  // moments at the cap base, kip-ft
  float mB = 0, mD = 0;    // corner pile load from each moment, kips
  float q = 0;             // load per pile from P and the weight, kips

  int growthSteps = 0;  // growth steps of the pile group in this pass
};

struct FootingWork {
  int number = 0;  // footing number (counter of the stage)
  char FTYPE = ' ';
  int FSAME = 0;

  // Footing record; B, D and T grow in place.
  float B = 0, D = 0, T = 0;
  float B0 = 0, D0 = 0;  // plan as given
  float CB = 0, CD = 0;  // column width and depth at its base, ft (square of equal area for a round one)
  float SHT = 0;         // soil height above the footing
  int NP = 0, SYM = 0;
  float BP = 0, DP = 0;
  float DELB = 0, DELD = 0, DELT = 0;  // increments of B, D, T
  float RBD = 0, RDB = 0;              // plan ratio limits B/D and D/B

  // Derived from the record.
  float SOILP = 0;        // soil load on the footing, ksf
  float ACOL = 0;         // column area
  float CB2 = 0, CD2 = 0; // half the column dimensions

  // Plan geometry, recomputed whenever B, D or T change.
  float A = 0, IB = 0, ID = 0;  // area, second moments for pressure along B and along D
  float B2 = 0, D2 = 0;         // B/2, D/2
  float T2 = 0;                 // (12 T)^2, in^2
  float TEFF = 0;               // inches of footing above the bar level
  float d = 0, dft = 0;         // effective depth, in and ft
  float BCR = 0, DCR = 0;       // critical punching section
  float BETAC = 1;              // ratio of its long to its short side

  // Footing and soil weight (service or factored) and per unit area.
  float W = 0, WU = 0;

  SectionStresses sx;

  // Load combinations 1 .. ncombo in deck order, the one being designed and
  // its load state.
  int ncombo = 0;
  FootingCombo combo[kFootingCombos + 1];
  int current = 0;
  FootingLoadState st;

  int thicknessSteps = 0;  // thickness increments of this footing (of this pass for a pile cap)

  PileCapWork pile;  // pile footings only

  // Slots, bars, status and messages as the store keeps them.
  FootingResult out;
};

// The footing as its record gives it: the given plan kept as B0, D0; a
// round column (zero width) replaced by the square of equal area; with
// SYM. 2 the column turned (width and depth exchanged); soil load, column
// area and half column dimensions.
FootingWork start_footing(const FootingRec& rec, int number, const FootingConstants& k);

// One load record as a combination; with SYM. 2 the transverse and
// longitudinal moments and shears are exchanged (service and factored).
FootingCombo combo_from_record(const FootingLoad& l, int SYM);

// Group allowance factor of a group character: 1.25 for groups II to IV,
// 1.4 for group V, 1.0 otherwise.
float group_factor(char group);

// Values 1 to 5 of the load state from the current combination's service
// (or factored) loads.
void take_loads(FootingWork& f, bool factored);

// Weight of the footing and the soil on it, times f (1.0 service, 1.3
// factored): W and WU.
void footing_weight(FootingWork& f, float factor);

// Empties the seven slots: slots 1 to 6 track from -99999.9, slot 7 from
// +99999.9, all with GF 1.0; their combinations stay.
void reset_slots(FootingWork& f);

// Offers the current load state to slot s on value j, both divided by their
// group factors: slots 1 to 6 keep the strictly larger, slot 7 the strictly
// smaller; a tie keeps the earlier combination.
void track_slot(FootingWork& f, int j, int s);

// The value a slot tracks (value index of the load state).
int tracked_value(int slot);

// Whether slot s holds a combination since it was last emptied (its
// tracked value is no longer the one it was emptied with).
bool slot_filled(const FootingWork& f, int s);

// Records a report line of the footing; returns it for its values, or
// nullptr when the footing's table of lines is full.
FootingMessage* note(FootingWork& f, FootingMsgKind kind, const char* label = nullptr);

// Records the trouble line, the loads of the current combination and fails.
// Always returns false.
bool trouble(FootingWork& f);

// Records the loads of the current combination for the LOADS ARE line.
void note_loads(FootingWork& f);

}  // namespace bent
