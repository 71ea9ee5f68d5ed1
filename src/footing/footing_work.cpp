/*
 * Turns the stage's footing header and one footing record into the working state that both the
 * spread and pile designs share, and gives them common steps. footing_constants runs once per
 * stage, then start_footing and combo_from_record fill a FootingWork. During design, take_loads
 * and footing_weight set the current load state, and track_slot keeps the governing combinations
 * in the seven critical slots. reset_slots must run before any tracking, because slot_filled tests
 * a slot against the exact start value it was given. note appends to the footing's fixed message
 * table.
 */
#include "footing/footing_work.hpp"

#include <cmath>
#include <utility>

namespace bent {

namespace {

// slot_filled compares against these exact values, so a slot that has never been replaced still
// holds one of them.
constexpr float kEmptyHigh = -99999.9f;  // start of a slot that keeps the largest value
constexpr float kEmptyLow = 99999.9f;    // start of the slot that keeps the smallest P3

}  // namespace

FootingConstants footing_constants(const FootingHeader& h, char method, char option) {
  FootingConstants k;
  k.N = h.N;
  k.FPC = h.FPC;
  k.FY = h.FY;
  k.FC = h.FC;
  k.FS = h.FS;
  k.SOILWT = h.SOILWT;
  k.ALLSP = h.ALLSP;
  k.EDGE = h.EDGE;
  k.MINPSP = h.MINPSP;
  k.MAXPSP = h.MAXPSP;
  k.PDEPTH = h.PDEPTH;
  k.RBCLR = h.RBCLR;
  k.PILCAP = h.PILCAP;
  k.PILUPL = h.PILUPL;
  k.nftg = h.nftg;
  // Any method character other than 'S' selects load factor design.
  k.loadFactor = method != 'S';
  k.design = option == 'D';
  // Square root of f'c in psi, turned back into ksi; for example, FPC 4 ksi gives sqrt(4000) =
  // 63.25 psi, which is 0.06325 ksi.
  k.RTF = std::sqrt(1000.0f * k.FPC) / 1000.0f;
  // Steel for 1.2 times the cracking moment (load factor), or the service
  // stress ratio term.
  k.FRMIN = k.loadFactor ? (1.2f * 7.5f * k.RTF) / (6.0f * 0.9f * k.FPC) : 2.25f * k.FC / k.FS;
  // 0.75 of the balanced ratio with beta1 = 0.85, stresses in ksi.
  k.FRHOMX = 0.6375f * k.FPC * 0.85f * 87.0f / (k.FY * (87.0f + k.FY));
  k.VC95 = 0.95f * k.RTF;
  k.VC17 = 1.7f * k.RTF;
  return k;
}

FootingWork start_footing(const FootingRec& rec, int number, const FootingConstants& k) {
  FootingWork f;
  f.number = number;
  f.FTYPE = rec.FTYPE;
  f.FSAME = rec.FSAME;
  f.B = rec.B;
  f.D = rec.D;
  f.T = rec.T;
  f.B0 = rec.B;
  f.D0 = rec.D;
  f.CB = rec.CB;
  f.CD = rec.CD;
  f.SHT = rec.SHT;
  f.NP = rec.NP;
  f.SYM = rec.SYM;
  f.BP = rec.BP;
  f.DP = rec.DP;
  f.DELB = rec.DELB;
  f.DELD = rec.DELD;
  f.DELT = rec.DELT;
  f.RBD = rec.RBD;
  f.RDB = rec.RDB;
  // A zero width marks a round column whose diameter is in CD; a 2 ft diameter gives sqrt(3.1416)
  // = 1.772 ft per side.
  if (f.CB == 0.0f) {
    // Round column: the square of equal area.
    f.CB = std::sqrt(f.CD * f.CD * 0.7853982f);
    f.CD = f.CB;
  }
  // The swap comes after the round-column step, so a round column stays square.
  if (f.SYM == 2) std::swap(f.CB, f.CD);
  f.SOILP = f.SHT * k.SOILWT;
  f.ACOL = f.CB * f.CD;
  f.CB2 = f.CB / 2.0f;
  f.CD2 = f.CD / 2.0f;
  f.sx.FSA = 0.9f * k.FY;
  f.sx.FCA = 0.0f;
  f.sx.VC17 = k.VC17;
  f.out.FTYPE = f.FTYPE;
  f.out.FSAME = f.FSAME;
  f.out.SYM = f.SYM;
  f.out.B = f.B;
  f.out.D = f.D;
  f.out.T = f.T;
  return f;
}

FootingCombo combo_from_record(const FootingLoad& l, int SYM) {
  FootingCombo c;
  c.group = l.group;
  for (int i = 0; i < 4; ++i) c.LLID[i] = l.LLID[i];
  c.wind = l.wind;
  c.R = l.R;
  c.ES = l.ES;
  c.CF = l.CF;
  c.SF = l.SF;
  const float service[5] = {l.PS, l.MTS, l.VTS, l.MLS, l.VLS};
  const float factored[5] = {l.PF, l.MTF, l.VTF, l.MLF, l.VLF};
  for (int i = 0; i < 5; ++i) {
    c.service[i] = service[i];
    c.factored[i] = factored[i];
  }
  if (SYM == 2) {
    // The footing is designed turned 90 degrees: transverse and
    // longitudinal moments and shears change places.
    std::swap(c.service[1], c.service[3]);
    std::swap(c.service[2], c.service[4]);
    std::swap(c.factored[1], c.factored[3]);
    std::swap(c.factored[2], c.factored[4]);
  }
  c.column = l.column;
  return c;
}

float group_factor(char group) {
  switch (group) {
    case '2':
    case '3':
    case '4':
      return 1.25f;
    case '5':
      return 1.4f;
    default:
      return 1.0f;
  }
}

void take_loads(FootingWork& f, bool factored) {
  const FootingCombo& c = f.combo[f.current];
  const float* loads = factored ? c.factored : c.service;
  // The five values land in order P, MT, VT, ML, VL, which is the layout of both combination
  // arrays.
  for (int i = 0; i < 5; ++i) f.st.v[kP + i] = loads[i];
}

void footing_weight(FootingWork& f, float factor) {
  const float concrete = 0.15f;  // kcf
  // Soil covers the plan minus the column, and concrete weighs 0.15 kcf; with A 100, ACOL 4, SOILP
  // 0.5 and T 3, W is factor times (48 + 45) = 93 kips.
  f.W = factor * ((f.A - f.ACOL) * f.SOILP + f.A * f.T * concrete);
  f.WU = factor * (f.SOILP + f.T * concrete);
}

int tracked_value(int slot) {
  // Index 0 is unused because slots are numbered from 1; a slot out of range maps to value 0.
  static constexpr int kTracked[kFootingSlots + 1] = {0, kP1, kMaxMT, kMaxVT, kMaxVP, kMaxML, kMaxVL, kP3};
  return slot >= 1 && slot <= kFootingSlots ? kTracked[slot] : 0;
}

void reset_slots(FootingWork& f) {
  for (int s = 1; s <= kFootingSlots; ++s) {
    FootingLoadState& st = f.out.slot[s].state;
    st.v[kGF] = 1.0f;
    // Slot 7 keeps the smallest P3, so it starts high; every other slot starts low.
    st.v[tracked_value(s)] = s < kFootingSlots ? kEmptyHigh : kEmptyLow;
  }
}

void track_slot(FootingWork& f, int j, int s) {
  FootingCriticalSlot& slot = f.out.slot[s];
  // Dividing by the group factor makes combinations comparable: 125 under GF 1.25 equals 100 under
  // GF 1.0, and a tie does not replace the kept one.
  const float now = f.st.v[j] / f.st.v[kGF];
  const float kept = slot.state.v[j] / slot.state.v[kGF];
  const bool replace = s < kFootingSlots ? now > kept : now < kept;
  if (!replace) return;
  slot.state = f.st;
  slot.combo = f.current;
  slot.tag = f.combo[f.current];
}

bool slot_filled(const FootingWork& f, int s) {
  const float empty = s < kFootingSlots ? kEmptyHigh : kEmptyLow;
  return f.out.slot[s].state.v[tracked_value(s)] != empty;
}

FootingMessage* note(FootingWork& f, FootingMsgKind kind, const char* label) {
  FootingResult& r = f.out;
  // When the table is full the line is only counted, so callers must check for nullptr before
  // writing values.
  if (r.nmsg >= kFootingMessages) {
    ++r.droppedMsgs;
    return nullptr;
  }
  FootingMessage& m = r.msg[r.nmsg++];
  m.kind = kind;
  m.footing = f.number;
  if (label) {
    // At most four characters are copied, and the rest of m.label keeps its earlier contents.
    for (int i = 0; i < 4 && label[i] != '\0'; ++i) m.label[i] = label[i];
  }
  return &m;
}

void note_loads(FootingWork& f) {
  // With no valid current combination the recorded loads stay as they were, but the LOADS ARE line
  // is still noted.
  if (f.current >= 1 && f.current <= f.ncombo) {
    const FootingCombo& c = f.combo[f.current];
    for (int i = 0; i < 5; ++i) {
      f.out.loadsAre[i] = c.service[i];
      f.out.loadsAre[5 + i] = c.factored[i];
    }
  }
  note(f, FootingMsgKind::LoadsAre);
}

bool trouble(FootingWork& f) {
  // The trouble line comes first and the loads line follows it, which is the pairing
  // print_messages expects.
  note(f, FootingMsgKind::Trouble);
  note_loads(f);
  return false;
}

}  // namespace bent
