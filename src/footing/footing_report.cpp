/*
 * Prints the footing stage's page output: the design-loads table for the critical slots, the
 * two-row results table, the messages kept on a footing result, and single notice lines. The
 * format strings are Fortran-style edit descriptors passed to Report. print_messages feeds each
 * printed message's first line into the problem messages as a warning or failure; callers pass
 * back its returned count so no message is printed twice. The single-line printers return the
 * printed text so callers can record it.
 */
#include "footing/footing_report.hpp"

#include <string_view>

namespace bent {

namespace {

constexpr std::string_view kLoadsHeading =
    "('0',55X,'FOOTING',I2,' DESIGN LOADS'"
    "/'0','F G LLID   WC  ES  C  S',7X,'P',8X,'MT      VT ',6X,'ML',6X,'VL      P4      P3      P2      P1',6X,"
    "'MTF',5X,'VBF',5X,'VPF     LOAD')";
// One row per critical slot: column number, the combination's tag fields, then the slot's state
// values and its six-character slot label.
constexpr std::string_view kLoadsRow = "('0',I1,1X,A1,1X,A4,F5.1,A1,3(2X,A1),2X,2F9.3,F8.3,F9.3,8F8.3,2X,A6)";

// The last record of this heading is already the top-bar data row, so the heading and the top row
// print as one put.
constexpr std::string_view kResultsHeading =
    "('0',35X,'FOOTING',I2,' ANALYSIS/DESIGN RESULTS'"
    "/'0','     FOOTING SIZE',12X,' *   BAR REINFORCEMENT STEEL',5X,'*',9X,'SECTION CAPACITIES',9X,'*'"
    "/'0','   B       D       T    P1/PA   AS   NO.SIZE  SPAC.',' PLACEMENT    MT.     VB      VP      DS      FC'"
    "/'0',F6.3,2F8.3,F7.3,F6.2,I4,' #',I2,' @',F6.3,'  TOP ',A4,4F8.3,F7.3)";
constexpr std::string_view kResultsBottom = "('0',29X,F6.2,I4,' #',I2,' @',F6.3,'  BOT.',A4,4F8.3,F7.3)";

// Indexed by slot number from 1; entry 0 is never printed.
constexpr const char* kSlotLabels[kFootingSlots + 1] = {"",       "MAX.P1", "MAX.MT", "MAX.VT",
                                                        "MAX.VP", "MAX.ML", "MAX.VL", "MAX.P3"};

// Label fields are four characters with no terminator, so the view takes exactly four.
std::string_view text4(const char (&t)[4]) { return std::string_view(t, 4); }

}  // namespace

void print_design_loads(Report& rep, int number, const FootingResult& r) {
  // Odd-numbered footings begin a new page; an even-numbered one follows on the page of the
  // footing before it.
  if (number % 2 == 1) rep.put("('1')");
  rep.put(kLoadsHeading, {number});
  for (int s = 1; s <= kFootingSlots; ++s) {
    const FootingCriticalSlot& slot = r.slot[s];
    const float* v = slot.state.v;
    // The longitudinal slots show their section moment and beam shear in
    // the MTF and VBF columns.
    const float mtf = s == 5 || s == 6 ? v[kMaxML] : v[kMaxMT];
    const float vbf = s == 5 || s == 6 ? v[kMaxVL] : v[kMaxVT];
    const FootingCombo& t = slot.tag;
    // The column number is held as a float in the state vector and is printed as an integer.
    rep.put(kLoadsRow, {static_cast<int>(v[kColumn]), t.group, text4(t.LLID), t.wind, t.R, t.ES, t.CF, t.SF, v[kP],
                        v[kMT], v[kVT], v[kML], v[kVL], v[kP4], v[kP3], v[kP2], v[kP1], mtf, vbf, v[kMaxVP],
                        kSlotLabels[s]});
  }
}

void print_results(Report& rep, int number, const FootingResult& r) {
  const FootingBarRow& t = r.top;
  const FootingBarRow& b = r.bot;
  rep.put(kResultsHeading, {number, r.B, r.D, r.T, r.P1PA, t.AS, t.count, t.size, t.spacing, text4(t.label), t.MT,
                            t.VB, t.VP, t.DS, t.FC});
  rep.put(kResultsBottom, {b.AS, b.count, b.size, b.spacing, text4(b.label), b.MT, b.VB, b.VP, b.DS, b.FC});
}

void write_message(RecordSink& out, const FootingResult& r, const FootingMessage& m) {
  switch (m.kind) {
    case FootingMsgKind::Unstable:
      write_layout(out, "('0','UNSTABLE LOAD CONDITION ON FOOTING',I2)", {m.footing});
      break;
    case FootingMsgKind::SoilIterations:
      write_layout(out, "('0','TOO MANY ITERATIONS TO FIND SOIL STRESS FOR FOOTING',I2)", {m.footing});
      break;
    case FootingMsgKind::SideRatios:
      write_layout(out, "('0','SIDE RATIOS TOO RESTRICTING FOR FOOTING',I2)", {m.footing});
      break;
    case FootingMsgKind::Trouble:
      write_layout(out, "('0','HAVING TROUBLE WITH FOOTING',I2,' DESIGN, TRY LARGER',' INITIAL SIZE.')", {m.footing});
      break;
    case FootingMsgKind::LoadsAre: {
      Vals vals;
      for (float x : r.loadsAre) vals.add(x);
      write_layout(out,
                   "('0','LOADS ARE:     PS        MTS       VTS       MLS  ','     VLS       PF        MTF       VTF"
                   "       MLF  ','     VLF'/'0',10X,10F10.3)",
                   vals.span());
      break;
    }
    case FootingMsgKind::Uplift:
      write_layout(out, "('0','FOOTING',I2,' IS BEING GOVERNED BY UPLIFT OF',F7.3,' KIPS WITH',I3,' PILES')",
                   {m.footing, m.value, m.piles});
      break;
    case FootingMsgKind::MaxPiles:
      write_layout(out, "('0','MAXIMUM NUMBER OF PILES EXCEEDED IN FOOTING',I2)", {m.footing});
      break;
    case FootingMsgKind::BarsDoNotFit:
      // A label whose fourth character is a blank is cut to three, so "TOP " prints as "TOP" while
      // "BOT." stays whole.
      write_layout(out, "('0','FOOTING',I2,1X,A,' BARS DO NOT FIT AT THE MINIMUM CLEAR SPACING')",
                   {m.footing, std::string_view(m.label, m.label[3] == ' ' ? 3 : 4)});
      break;
    case FootingMsgKind::MomentExceedsSection:
      write_layout(out, "('0','FOOTING',I2,1X,A4,' BARS: THE SECTION CANNOT DEVELOP THE MOMENT, NO BARS CHOSEN')",
                   {m.footing, text4(m.label)});
      break;
  }
}

int print_messages(Report& rep, const FootingResult& r, int from, ProblemMessages& msgs) {
  for (int i = from; i < r.nmsg; ++i) {
    const FootingMessage& m = r.msg[i];
    FirstLineCapture line(rep);
    write_message(line, r, m);
    // The loads table is printed but kept out of the problem messages.
    if (m.kind == FootingMsgKind::LoadsAre) continue;
    // Uplift is only a warning; every other message kind counts as a failure.
    const MessageKind kind = m.kind == FootingMsgKind::Uplift ? MessageKind::Warning : MessageKind::Failure;
    msgs.add_footing(kind, m.footing, line.text());
  }
  // Returns the larger of nmsg and from: with from 2 and nmsg 5, messages 2 to 4 print and 5 comes
  // back; if nmsg is below from, from comes back unchanged.
  return r.nmsg > from ? r.nmsg : from;
}

void print_same_as(Report& rep, int number, int same) {
  rep.put("('0','FOOTING',I2,' DESIGN SAME AS FOOTING',I2)", {number, same});
}

void print_pile_count(Report& rep, const PileFootingResult& pile) {
  rep.put("('0','NUMBER OF PILES =',I3,'  BP =',F6.3,'  DP =',F6.3)", {pile.NP, pile.BP, pile.DP});
}

std::string print_rotation_note(Report& rep) {
  return rep.put_line("('0','**** NOTE: FOOTING SHOULD BE ROTATED 90 DEGREES ****')");
}

std::string print_out_of_order(Report& rep, int number) {
  return rep.put_line("('0','DATA OUT OF ORDER FOR FOOTING',I2)", {number});
}

std::string print_cannot_continue(Report& rep) {
  return rep.put_line("('0','ERROR, CANNOT CONTINUE.  REVISE FOOTING SIZE')");
}

}  // namespace bent
