// The frame state of the load case being analysed, the saved result sets,
// the cap envelopes and the ranked critical load lists.
//
// Sign conventions:
// - Loads on the cap are positive downward.
// - While a case is solved, member-end moments ML, MR, MT, MB are positive
//   clockwise on the member end: under downward load a span's left fixed-end
//   moment is negative and its right one positive.  The column forces report
//   prints them in this convention.
// - Cap shears VJL, VJR, VPL, VPR, SE are the sum of the vertical forces to
//   the left of the section, upward positive.
// - Cap point moments MP are beam moments, sagging positive.  Completing the
//   cap turns ML into a beam moment as well; MR already equals the beam
//   moment at the left end of the next span.
// - H and the column shears V are positive in the direction in which the
//   unit transverse force case gives a sum of shears of +1.
#pragma once

#include "store/limits.hpp"

namespace bent {

// Rows of the column part of the frame state.
enum Row : int {
  ML = 1,   // cap moment left of joint c (right end of span c)
  MR = 2,   // cap moment right of joint c (left end of span c+1)
  V = 3,    // column shear, transverse
  MT = 4,   // column top moment, transverse
  PC = 5,   // axial force at the top
  MB = 6,   // column bottom moment, transverse
  PB = 7,   // axial force at the bottom
  RF = 8,   // vertical reaction on the footing
  MTL = 9,  // top moment, longitudinal
  MBL = 10, // bottom moment, longitudinal
  MF = 11,  // longitudinal moment at the footing
  VL = 12,  // shear, longitudinal
  VJ = 13,  // vertical load delivered to the joint
  kRows = 13
};

// A saved column result set: rows 1..13 by columns 1..8 (only the rows a set
// is said to hold are meaningful).
struct ColumnSet {
  float r[kRows + 1][kMaxCol + 1] = {};
};

// Cap moments: ML, MR at the joints, MP at the points.
struct CapMoments {
  float ML[kMaxCol + 1] = {};
  float MR[kMaxCol + 1] = {};
  float MP[kMaxSpan + 1][kMaxPoint + 1] = {};
};

// Cap shears: VJL, VJR at the joints, VPL, VPR at the points.
struct CapShears {
  float VJL[kMaxCol + 1] = {};
  float VJR[kMaxCol + 1] = {};
  float VPL[kMaxSpan + 1][kMaxPoint + 1] = {};
  float VPR[kMaxSpan + 1][kMaxPoint + 1] = {};
};

// The loads a case puts on the bent, for its equilibrium check: the total
// vertical load (downward positive, weights included), the transverse
// horizontal force and the longitudinal force.
struct AppliedLoads {
  float V = 0.0f, H = 0.0f, HL = 0.0f;
};

// The working record of one load case.
struct FrameState {
  float r[kRows + 1][kMaxCol + 1] = {};  // r[row][c]
  float VJL[kMaxCol + 1] = {};
  float VJR[kMaxCol + 1] = {};
  float SE[kMaxSpan + 1] = {};           // end shear of span s from its end moments
  float VPL[kMaxSpan + 1][kMaxPoint + 1] = {};
  float VPR[kMaxSpan + 1][kMaxPoint + 1] = {};
  float MP[kMaxSpan + 1][kMaxPoint + 1] = {};
  float H = 0.0f;     // transverse horizontal force
  float HL = 0.0f;    // longitudinal force
  float ARMT = 0.0f;  // their heights above the cap centre line
  float ARML = 0.0f;
  AppliedLoads load;  // set by the case before its block is printed
};

// Every printed load case of the problem, as its block shows it, with its
// equilibrium: the sums of the vertical reactions RF, the transverse shears
// V and the longitudinal shears VL against the loads the case applied.
constexpr int kMaxCases = 64;  // 9 single cases, 10 + 10 wind cases, 25 live load cases
enum class ForcesBlock {
  Dead,  // 16-character label, and the bottom axial force PB under each column's line
  Case,  // 16-character label
  Wind,  // "GROUP", group number, " WIND", wind case n, direction m
  Live,  // "LIVE LOAD " and the 4-character live load identification
};
struct CaseRecord {
  ForcesBlock kind = ForcesBlock::Case;
  char label[17] = {};        // 16-character label or live load identification, NUL-terminated
  int group = 0, n = 0, m = 0;  // wind blocks
  float r[kRows + 1][kMaxCol + 1] = {};  // rows as printed (PB under dead load)
  AppliedLoads load;
  AppliedLoads sum;       // sums of RF, V and VL over the columns
  AppliedLoads residual;  // sum - load
  AppliedLoads scale;     // what the residual is measured against
  // Whether a residual is more than single-precision rounding of the case's
  // figures explains, per direction.
  struct {
    bool V = false, H = false, HL = false;
  } unexplained;
  char name[24] = {};  // the block's title as printed, trailing blanks dropped, NUL-terminated
};
struct CaseLog {
  int count = 0;
  CaseRecord cases[kMaxCases];
};

struct MomentEnvelope {
  CapMoments max;
  CapMoments min;
};

struct ShearEnvelope {
  CapShears max;
  CapShears min;
};

// What a load combination is, as carried with every critical-list slot.
struct ComboTag {
  char group = ' ';               // '1' .. '5', or 'A' for group IA
  char LLID[4] = {' ', ' ', ' ', ' '};  // live load identification, blank outside live load
  int wind = 0;                   // 10*n + m, 0 without wind
  char R = ' ';                   // 'R' wind reversed
  char ES = ' ';                  // 'E' expansion or 'S' shrinkage
  char CF = ' ';                  // 'C' centrifugal force included
  char SF = ' ';                  // 'S' stream flow included
};

struct ColumnSlot {
  int score = 0;
  float PM = 0, MTM = 0, MLM = 0;  // axial force, magnified transverse and longitudinal moments
  float PF = 0, MTF = 0, MLF = 0;  // gamma x axial force and moments before magnification, signed
  float DELT = 0, DELL = 0;        // magnifiers used
  float BD12 = 0;                  // beta-D of the combination
  float BD = 0;                    // beta-d, dead to total moment
  float CM = 0;                    // Cm used
  float SUMPU = 0, SUMPC = 0;
  ComboTag tag;
};

struct FootingSlot {
  int score = 0;
  float PS = 0, MTS = 0, VTS = 0, MLS = 0, VLS = 0;  // service loads
  float PF = 0, MTF = 0, VTF = 0, MLF = 0, VLF = 0;  // factored loads
  ComboTag tag;
};

// 25 slots kept in decreasing order of score: pos[r] is the slot at
// position r (r = 1 most critical).
template <class Slot>
struct RankedList {
  Slot slot[kListSlots + 1];
  int pos[kListSlots + 1] = {};
};

using ColumnList = RankedList<ColumnSlot>;
using FootingList = RankedList<FootingSlot>;

// Everything the frame-analysis stage keeps for the problem.
struct FrameData {
  FrameState st;

  // Unit transverse force at the cap centre line: rows 1..8 and SE.
  ColumnSet UV;
  float UVSE[kMaxSpan + 1] = {};

  // Saved column result sets of the load cases.
  ColumnSet unitStrain, EXPANSION, SHRINKAGE, DEAD, DEADBD1, DEADBD2;
  ColumnSet STREAM, TRACTION, CENTRIF, WINDSUB, LIVE;
  ColumnSet W[kMaxWind + 1][3];  // combined wind case n, direction m

  // Working sets of the load-group combinations (rows 3..12 unless noted):
  // the group II rows before group V adds expansion or shrinkage, the group
  // I rows before the dead load, centrifugal force and traction scaled by
  // the lanes, the group IV partial sums (G4A/G4B live load plus dead load
  // without centrifugal force and stream flow, G4C with them, G4D1/G4D2
  // with the dead load), the group IV base before expansion or shrinkage,
  // and the group III superstructure wind (rows 1..12).
  ColumnSet G2WORK, LIVEBASE, CFN, TRN, G4A, G4B, G4C, G4D1, G4D2, G4BASE, G3WORK;

  // Saved cap result sets.
  CapMoments deadM, streamM, centM, unitWindM, liveM;
  CapShears deadV, streamV, centV;
  CapShears liveV;  // scratch: the live-load cap shears being factored

  // Cap envelopes: group I moments and shears, group II, group III, and the
  // unfactored dead-plus-live moments.
  MomentEnvelope G1M, G2, G3, U;
  ShearEnvelope G1V;

  // What the load cases leave for the load-group combinations.
  int SF = 0;        // 1 when stream flow was analysed for the problem
  int CF = 0;        // 1 when centrifugal force was analysed for the problem
  float Htr = 0.0f;  // transverse force of the traction of one lane

  float PHI[kMaxCol + 1] = {};  // capacity reduction factor per column
  int lines = 0;                // line counter of the column forces report
  bool failed = false;          // a load case gave results that are not finite
  CaseLog log;                  // the printed load cases

  // Ranked critical lists: column c end e (1 top, 2 bottom), footing c.
  ColumnList colList[kMaxCol + 1][3];
  FootingList ftgList[kMaxCol + 1];
  int NCOMBC = 0;  // combinations examined for columns
  int NCOMBF = 0;  // combinations examined for footings
};

}  // namespace bent
