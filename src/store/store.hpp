// The problem store: everything one problem's deck says, after the reader's
// defaults, and beside it what every later stage adds.  One store lives for
// the whole run and is never cleared between problems: each problem
// overwrites what it reads and computes.
//
// Tables are indexed from 1 (see limits.hpp).  Two-index tables are written
// [outer][inner]: XB(j,s) is cap.XB[s][j], PLIST(k,m) is PLIST[m][k],
// ND(g,c) is col.ND[c][g].
//
// Names follow the headings of the input echo.  Where a heading is not a
// C++ name: F'C -> FPC, DEL.B/DEL.D/DEL.T -> DELB/DELD/DELT, R.B/D -> RBD,
// R.D/B -> RDB, S.HT. -> SHT, SYM. -> SYM, SET. -> SET; the column and
// footing tables keep their own A, T, B, D apart as col.* and ftg.*.
#pragma once

#include "store/cap_data.hpp"
#include "store/column_data.hpp"
#include "store/deck_data.hpp"
#include "store/footing_data.hpp"
#include "store/frame_data.hpp"
#include "store/limits.hpp"
#include "store/messages.hpp"
#include "store/props_data.hpp"
#include "store/reader_notes.hpp"

namespace bent {

// Cap span table, one entry per span s (1 left cantilever, 2..NCOL interior,
// NCOL+1 right cantilever).
struct CapTable {
  char C[kMaxSpan + 1] = {};   // 'C' constant, 'L' straight haunch, 'P' parabolic haunch
  float L[kMaxSpan + 1] = {};
  float A[kMaxSpan + 1] = {};
  float DE[kMaxSpan + 1] = {};
  float BC[kMaxSpan + 1] = {};
  float BE[kMaxSpan + 1] = {};
  float DH[kMaxSpan + 1] = {};
  float LH[kMaxSpan + 1] = {};
  float XB[kMaxSpan + 1][kMaxPoint + 1] = {};  // XB[s][j]: load point offsets
  int NLP[kMaxSpan + 1] = {};                  // load points of the span
};

// Column table, one entry per column c.
struct ColumnTable {
  int P[kMaxCol + 1] = {};     // load-list values at the column top
  char I[kMaxCol + 1] = {};    // 'C' constant or 'V' variable section
  char T[kMaxCol + 1] = {};    // 'R' round, 'S' spiral, 'T' tied
  char S[kMaxCol + 1] = {};    // third character as punched
  float HT[kMaxCol + 1] = {};
  float A[kMaxCol + 1] = {};
  float DT[kMaxCol + 1] = {};
  float BT[kMaxCol + 1] = {};
  float DB[kMaxCol + 1] = {};
  float BB[kMaxCol + 1] = {};
  float DL[kMaxCol + 1] = {};
  float FLEX[kMaxCol + 1] = {};
  float SLOPE[kMaxCol + 1] = {};
  float EP[kMaxCol + 1] = {};
  float AP[kMaxCol + 1] = {};
  int ND[kMaxCol + 1][kBarGroups + 1] = {};  // ND[c][g]: bars on the D faces
  int NB[kMaxCol + 1][kBarGroups + 1] = {};  // bars on the B faces
  int SZ[kMaxCol + 1][kBarGroups + 1] = {};  // bar number
};

// Footing table, one entry per footing c (under column c).
struct FootingTable {
  char FTYPE[kMaxCol + 1] = {};  // 'S' spread, 'P' pile
  float B[kMaxCol + 1] = {};
  float D[kMaxCol + 1] = {};
  float T[kMaxCol + 1] = {};
  float DELB[kMaxCol + 1] = {};
  float DELD[kMaxCol + 1] = {};
  float DELT[kMaxCol + 1] = {};
  float RBD[kMaxCol + 1] = {};
  float RDB[kMaxCol + 1] = {};
  float SHT[kMaxCol + 1] = {};
  int NP[kMaxCol + 1] = {};
  int SYM[kMaxCol + 1] = {};
  float BP[kMaxCol + 1] = {};
  float DP[kMaxCol + 1] = {};
  float SET[kMaxCol + 1] = {};
  int FSAME[kMaxCol + 1] = {};   // 0, or the earlier footing this one copies
};

struct Store {
  // Units of the input deck and the report.
  int INUNIT = 5;
  int IOUNIT = 6;

  // Problem header card.
  char PROBNO[4] = {' ', ' ', ' ', ' '};
  char TITLE[72] = {};  // all blanks before the first problem (set by the constructor)
  int NTITLE = 72;

  // Design data card.
  char CAPOPT = ' ', COLOPT = ' ', FTGOPT = ' ', METHOD = 'L';
  int NCAN = 0, NCOL = 0, NLLC = 0;
  int SKDEG = 0, SKMIN = 0, SKSEC = 0;  // skew angle as punched
  float SKS = 0.0f, SKC = 1.0f;         // sine and cosine of the skew angle
  float FPC = 0, FC = 0, N = 0, FY = 0, FS = 0, EC = 0, ES = 0, STRAIN = 0, Z = 0;
  int MAINSZ = 0, STRSZ = 0, MAXTOP = 0, MAXBOT = 0, MINSZ = 0, MINNO = 0;
  float TOPCL = 0, MINSSP = 0, DINCR = 0, BOTCL = 0;

  // Column reinforcing steel, slenderness, soil and pile card.
  float MINP = 0, MAXP = 0, CLSP = 0, CLEAR = 0;
  int RMODE = 0;
  float KLCOEF = 0, OC = 0, OF = 0, CM = 0, BD1 = 0, BD2 = 0;
  float IMPACT = 0;  // fraction p/(p+100) of the punched percentage p
  float SOILWT = 0, ALLSP = 0, MINPSP = 0, MAXPSP = 0, EDGE = 0, PDEPTH = 0, RBCLR = 0, PILCAP = 0, PILUPL = 0;
  char IP = ' ';
  int NSP = 0;  // index of the last cap span

  CapTable cap;
  ColumnTable col;
  FootingTable ftg;

  // Group II wind card.
  float AT = 0, AL = 0, APT = 0, APL = 0, PT = 0, PL = 0;
  float FT2[kMaxWind + 1] = {}, FL2[kMaxWind + 1] = {};
  int NW2 = 0;
  // Group III wind card.
  float FT3[kMaxWind + 1] = {}, FL3[kMaxWind + 1] = {};
  float FTL[kMaxWind + 1] = {}, FLL[kMaxWind + 1] = {};
  int NW3 = 0;
  float LLT = 0, LLL = 0, APTL = 0, APLL = 0;
  // Miscellaneous forces card.
  float FT = 0, FL = 0, APTM = 0, APLM = 0, EXP = 0, SHR = 0, PTS = 0, PLS = 0;

  // Load lists: PLIST[m][k], m = 0 dead load, 1 .. NLLC live load cases.
  int NPT = 0, NCARD = 0, NLAST = 0;
  float PLIST[kMaxLive + 1][kMaxLoad + 1] = {};
  int NL[kMaxLive + 1] = {};
  char LLID[kMaxLive + 1][4] = {};

  // Reader's working cells.
  int cardRead = 0;      // card number read from columns 1-2
  int cardExpected = 0;  // card number expected
  int loadStatus = 0;    // 0 read, 1 wrong card number, -1 end of input
  // The reader's sentences about the current problem's deck (cleared when
  // its header card is read).
  ReaderNotes deckNotes;

  // Member properties.
  CapProps capp;
  ColumnProps colp;

  // Frame analysis: state, saved sets, envelopes, critical lists.
  FrameData fr;

  // Design card deck.
  DesignDecks decks;

  // Results of the design stages.
  CapData capd;
  ColumnData columns;
  FootingData footing;

  // The failure and warning lines the design stages printed, with their
  // members (cleared when a problem's stages start).
  ProblemMessages msgs;

  // How far the current problem got: the stages the run loop completed.
  enum class Reached { Read, Properties, Analysis, DesignLoads, Designs };
  Reached reached = Reached::Read;

  Store() {
    for (char& ch : TITLE) ch = ' ';
    for (auto& id : LLID)
      for (char& ch : id) ch = ' ';
  }
};

}  // namespace bent
