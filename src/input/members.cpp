// Cap, column and footing cards: one card per cap span, per column and
// (when footings are designed or investigated) per footing.  A card may say
// that its member is the same as an earlier one; the earlier member is then
// copied, mirrored where the geometry requires.
#include <array>
#include <string>
#include <vector>

#include "input/read_problem.hpp"
#include "input/reader_steps.hpp"

namespace bent {

// Counts the offsets up to the first zero (at most eight), stores the count in NLP and the offsets
// in XB[span][1..n], and returns their reach. On span 1 the first offset is negated, so offsets 5,
// 2, 1 give r = -2, and the later offsets must total less than the first. On any other span r is
// the plain sum: 8, 6 give 14.
float count_load_points(Store& s, const float xb[8], int span) {
  int n = 0;
  while (n < 8 && xb[n] != 0.0f) ++n;
  s.cap.NLP[span] = n;
  float r = 0.0f;
  for (int j = 1; j <= n; ++j) {
    s.cap.XB[span][j] = xb[j - 1];
    r = j == 1 ? (span == 1 ? -xb[0] : xb[0]) : r + xb[j - 1];
  }
  return r;
}

namespace reader {

namespace {

using deck::CardKind;
using deck::Rule;
using deck::number_text;

// ---------------------------------------------------------------------------
// Cap cards.

// One cap card as punched: type character, the seven section values and the
// eight load point offsets.
struct CapCard {
  // Only the types C, P and L give a section of its own; any other character on an interior or
  // right card means the span copies an earlier one.
  char C = ' ';
  float v[15] = {};  // L, A, DE, BC, BE, DH, LH, XB1 .. XB8
  float& L() { return v[0]; }
  float& DE() { return v[2]; }
  float& BC() { return v[3]; }
  float& BE() { return v[4]; }
  float& LH() { return v[6]; }
  const float* XB() const { return v + 7; }
  bool haunched() const { return C == 'P' || C == 'L'; }
  bool section() const { return C == 'C' || haunched(); }
};

// The targets of a cap card: card number, type, the fifteen values.
std::array<Target, 17> cap_targets(Ctx& x, CapCard& c) {
  // The order must match the card's fields; the same-as paths settle only the first two targets,
  // the card number and the type.
  float* v = c.v;
  return {Target(x.s.cardRead), Target(c.C), Target(v[0]), Target(v[1]), Target(v[2]), Target(v[3]),
          Target(v[4]),         Target(v[5]), Target(v[6]), Target(v[7]), Target(v[8]), Target(v[9]),
          Target(v[10]),        Target(v[11]), Target(v[12]), Target(v[13]), Target(v[14])};
}

// Span 1 is the left cantilever and span NCOL + 1 the right one; span k lies between columns k - 1
// and k.
std::string span_what(const Store& s, int span) {
  if (span == 1) return "left cantilever";
  if (span == s.NCOL + 1) return "right cantilever";
  return "cap span " + std::to_string(span) + ", between columns " + std::to_string(span - 1) + " and " +
         std::to_string(span);
}

// ", here 25 ft"
std::string here(float v) { return ", here " + number_text(v) + " ft"; }

// Stores the type and the seven section values of a card in span s.
void store_span(Store& s, int span, CapCard& c) {
  // XB and NLP are not stored here; count_load_points has already written them.
  CapTable& t = s.cap;
  t.C[span] = c.C;
  t.L[span] = c.v[0];
  t.A[span] = c.v[1];
  t.DE[span] = c.v[2];
  t.BC[span] = c.v[3];
  t.BE[span] = c.v[4];
  t.DH[span] = c.v[5];
  t.LH[span] = c.v[6];
}

// Copies the type, section values and point count of span `from`.
void copy_span(Store& s, int to, int from) {
  // XB is left for the caller, which writes the offsets mirrored.
  CapTable& t = s.cap;
  t.C[to] = t.C[from];
  t.L[to] = t.L[from];
  t.A[to] = t.A[from];
  t.DE[to] = t.DE[from];
  t.BC[to] = t.BC[from];
  t.BE[to] = t.BE[from];
  t.DH[to] = t.DH[from];
  t.LH[to] = t.LH[from];
  t.NLP[to] = t.NLP[from];
}

// The cantilever echo: all seven values and the counted offsets, as punched.
void echo_cantilever(Ctx& x, CapCard& c, int span) {
  // Echoes only NLP[span] offsets, so count_load_points must run before it.
  Vals out;
  out.add(x.s.cardRead).add(c.C);
  for (int k = 0; k < 7; ++k) out.add(c.v[k]);
  for (int j = 1; j <= x.s.cap.NLP[span]; ++j) out.add(c.v[6 + j]);
  x.rep.put("('0',I2,2X,A1,15F8.3)", out);
}

// The interior span echo: BE is not used by an interior span.
void echo_interior(Ctx& x, CapCard& c, int span) {
  // The 8X in the format leaves BE's column empty.
  Vals out;
  out.add(x.s.cardRead).add(c.C);
  for (int k : {0, 1, 2, 3, 5, 6}) out.add(c.v[k]);
  for (int j = 1; j <= x.s.cap.NLP[span]; ++j) out.add(c.v[6 + j]);
  x.rep.put("('0',I2,2X,A1,4F8.3,8X,10F8.3)", out);
}

// Checks are recorded one after another, so every broken rule of the card is reported at once;
// nothing reaches the store unless settle succeeds.
Step left_cantilever(Ctx& x) {
  Store& s = x.s;
  CapCard c;
  s.cardExpected = 11;
  const auto t = cap_targets(x, c);
  if (Step st = read_card(x, CardKind::Cap, span_what(s, 1), t); st != Step::Ok) return st;
  float r = count_load_points(s, c.XB(), 1);
  echo_cantilever(x, c, 1);
  float xb1 = c.XB()[0];
  // Any non-blank type is accepted for the left cantilever.  Its points
  // lie on the cantilever, at least a foot inside its end.
  if (c.C != ' ' && !c.section()) warn(x, "C", "any character but L or P gives the left cantilever a constant section (C)");
  rule(x, Rule::CardNumber, s.cardRead != 11);
  rule(x, Rule::LeftType, c.C == ' ');
  rule(x, Rule::CantileverLength, c.L() <= 0.0f);
  rule(x, Rule::FirstPoint, xb1 <= 0.0f);
  // With L = 6 and a first offset of 5.5, the rule fails and reports ", here 5 ft".
  rule(x, Rule::LeftFirstPoint, xb1 > c.L() - 1.0f, here(c.L() - 1.0f));
  // r + xb1 is the total of the later offsets: with offsets 4, 3, 2 it is 5 against 4, which
  // fails.
  rule(x, Rule::LeftPointOrder, xb1 > 0.0f && r >= 0.0f, ", here " + number_text(r + xb1) + " ft against " + number_text(xb1) + " ft");
  rule(x, Rule::CapDepth, c.DE() <= 0.0f);
  rule(x, Rule::CapWidth, c.BC() <= 0.0f);
  rule(x, Rule::HaunchLength, c.haunched() && c.LH() <= 0.0f);
  // A blank end width takes the width at the column, after the rules have seen the punched value.
  if (c.BE() <= 0.0f) c.BE() = c.BC();
  if (settle(x, t) != Step::Ok) return Step::Reject;
  store_span(s, 1, c);
  return Step::Ok;
}

// The expected number follows the previous card: 12 for span 2 after a left cantilever, 11 when
// cap_cards starts from 10 without one.
Step interior_span(Ctx& x, int span) {
  Store& s = x.s;
  CapCard c;
  ++s.cardExpected;
  const auto t = cap_targets(x, c);
  if (Step st = read_card(x, CardKind::Cap, span_what(s, span), t); st != Step::Ok) return st;
  if (c.section()) {
    float r = count_load_points(s, c.XB(), span);
    echo_interior(x, c, span);
    rule(x, Rule::CardNumber, s.cardRead != s.cardExpected);
    rule(x, Rule::SpanLength, c.L() <= 0.0f);
    // The L > 0 guard keeps a blank length to the SpanLength message alone; L = 20 with offsets 8,
    // 12 (reach 20) fails.
    rule(x, Rule::SpanReach, c.L() > 0.0f && c.L() <= r, here(r));
    rule(x, Rule::CapDepth, c.DE() <= 0.0f);
    rule(x, Rule::CapWidth, c.BC() <= 0.0f);
    rule(x, Rule::FirstPoint, c.XB()[0] <= 0.0f);
    rule(x, Rule::HaunchLength, c.haunched() && c.LH() <= 0.0f);
    if (settle(x, t) != Step::Ok) return Step::Reject;
    store_span(s, span, c);
    return Step::Ok;
  }

  x.rep.put("('0',I2,2X,I1,' SAME AS CAP SECTION ',A1)", {s.cardRead, span, c.C});
  int j = member_digit(c.C);
  rule(x, Rule::CardNumber, s.cardRead != s.cardExpected);
  // Only interior spans before this one qualify, so span 2 can never be the same as another.
  rule(x, Rule::SameAsSpan, j < 2 || j > span - 1,
       span > 2 ? ", here 2 to " + std::to_string(span - 1) : ", and span 2 has none before it");
  if (x.failures.empty()) note(x, "same as span " + std::to_string(j) + ", mirrored: the values punched are not used");
  // Only the card number and type are settled: the punched values are not used.
  if (settle(x, std::span(t).first(2)) != Step::Ok) return Step::Reject;
  // Mirror image of span j: its points counted from the other column.
  CapTable& tb = s.cap;
  // With span j of length 20 and offsets 4, 6 (points at 4 and 10), reach is 10, so the copy gets
  // offsets 10, 6, that is points at 10 and 16.
  copy_span(s, span, j);
  int n = tb.NLP[j];
  float reach = 0.0f;
  for (int i = 1; i <= n; ++i) reach += tb.XB[j][i];
  tb.XB[span][1] = tb.L[j] - reach;
  for (int i = 1; i <= n - 1; ++i) tb.XB[span][i + 1] = tb.XB[j][n + 1 - i];
  return Step::Ok;
}

Step right_cantilever(Ctx& x) {
  Store& s = x.s;
  int span = s.NCOL + 1;
  CapCard c;
  ++s.cardExpected;
  const auto t = cap_targets(x, c);
  if (Step st = read_card(x, CardKind::Cap, span_what(s, span), t); st != Step::Ok) return st;
  if (c.section()) {
    float r = count_load_points(s, c.XB(), span);
    echo_cantilever(x, c, span);
    rule(x, Rule::CardNumber, s.cardRead != s.cardExpected);
    rule(x, Rule::CantileverLength, c.L() <= 0.0f);
    rule(x, Rule::FirstPoint, c.XB()[0] <= 0.0f);
    // The offsets of a right cantilever must end at least a foot inside its end: L = 8 with
    // offsets 3, 5 gives 8 against 7, which fails.
    rule(x, Rule::RightReach, c.L() > 0.0f && r > c.L() - 1.0f, ", here " + number_text(r) + " ft against " +
                                                                     number_text(c.L() - 1.0f) + " ft");
    rule(x, Rule::CapDepth, c.DE() <= 0.0f);
    rule(x, Rule::CapWidth, c.BC() <= 0.0f);
    rule(x, Rule::HaunchLength, c.haunched() && c.LH() <= 0.0f);
    if (c.BE() <= 0.0f) c.BE() = c.BC();
    if (settle(x, t) != Step::Ok) return Step::Reject;
    store_span(s, span, c);
    return Step::Ok;
  }

  // Same as the left cantilever, mirrored; the card number is not checked.
  x.rep.put("('0',I2,2X,I1,' SAME AS CANTILEVER  ',A1)", {s.cardRead, span, c.C});
  // Only the character 1, the left cantilever, is accepted as the span to copy.
  rule(x, Rule::RightSameAs, c.C != '1');
  if (x.failures.empty()) note(x, "same as the left cantilever, mirrored: the values punched are not used");
  if (settle(x, std::span(t).first(2)) != Step::Ok) return Step::Reject;
  CapTable& tb = s.cap;
  // The first offset becomes the left one less the later offsets, and the later ones follow
  // reversed: left offsets 6, 2, 1 become 3, 1, 2, both reaching 6 ft.
  copy_span(s, span, 1);
  int n = tb.NLP[1];
  float back = 0.0f;
  for (int i = 2; i <= n; ++i) back += tb.XB[1][i];
  tb.XB[span][1] = tb.XB[1][1] - back;
  for (int i = 2; i <= n; ++i) tb.XB[span][i] = tb.XB[1][n + 2 - i];
  return Step::Ok;
}

// ---------------------------------------------------------------------------
// Column cards.

struct ColumnCard {
  // The bars hold ND, NB and SZ of groups 1 to 4 in turn.
  int P = 0;
  char I = ' ', T = ' ', S = ' ';
  float v[8] = {};      // HT, A, DT, BT, DB, BB, DL, FLEX
  int bars[12] = {};    // ND, NB, SZ of groups 1 to 4
  float SLOPE = 0.0f, EP = 0.0f, AP = 0.0f;
};

// Sizes 5 to 11, 14 and 18 are accepted.
bool valid_bar(int size) { return (size >= 5 && size <= 11) || size == 14 || size == 18; }

// Field index of a bar group value on the column card: ND, NB, SZ of
// group g at 13 + 3 (g - 1) and the two after it.
constexpr int kFirstBarField = 13;
// Group 2 gives NB at field 17 and SZ at field 18; these indexes let a rule point at the field
// that broke it.
int nb_field(int g) { return kFirstBarField + 3 * (g - 1) + 1; }
int sz_field(int g) { return kFirstBarField + 3 * (g - 1) + 2; }

// Checks the four bar groups of a column to be designed or investigated and
// completes the groups left blank.  False (a rule broken) rejects the
// problem.
bool complete_bar_groups(Ctx& x, ColumnCard& c) {
  const Store& s = x.s;
  // Indexed 1 to 4 to match the group numbers; index 0 is unused.
  int* nd[5];
  int* nb[5];
  int* sz[5];
  for (int g = 1; g <= 4; ++g) {
    nd[g] = &c.bars[3 * (g - 1)];
    nb[g] = &c.bars[3 * (g - 1) + 1];
    sz[g] = &c.bars[3 * (g - 1) + 2];
  }
  auto copy = [&](int to, int from) {
    *nd[to] = *nd[from];
    *nb[to] = *nb[from];
    *sz[to] = *sz[from];
    note(x, "bar group " + std::to_string(to) + " is blank: a copy of group " + std::to_string(from));
  };
  bool tied = c.T == 'T';  // a tied column needs two bars on each B face
  // A group's size and bar count; false when one of them breaks its rule.
  auto group_holds = [&](int g, bool sizeMayBeZero) {
    const std::string which = "; this is bar group " + std::to_string(g);
    rule(x, Rule::BarSize, !valid_bar(*sz[g]) && !(sizeMayBeZero && *sz[g] == 0), which, sz_field(g));
    rule(x, Rule::TiedBars, tied && *nb[g] < 2, which, nb_field(g));
    // Any failure recorded so far counts, not only those of group g.
    return x.failures.empty();
  };

  // Group 1 must be complete: its size may not be 0.
  if (!group_holds(1, false)) return false;

  // A group is blank when both ND and NB are 0; its size is then taken from the copied group as
  // well.
  if (*nd[2] == 0 && *nb[2] == 0) {
    copy(2, 1);
  } else if (!group_holds(2, false)) {
    return false;
  }

  // Group 3 is copied from group 1 only for reinforcement mode 2 or a tied column; otherwise it
  // may stay blank, with size 0 allowed.
  if ((s.RMODE == 2 || tied) && *nb[3] == 0 && *nd[3] == 0) copy(3, 1);
  if (!group_holds(3, true)) return false;

  // A blank group 4 copies group 3; when that copy has size 0 too, the two groups stay blank and
  // are not checked.
  if (*nd[4] == 0 && *nb[4] == 0) {
    copy(4, 3);
    if (*sz[3] == 0) return true;
  }
  return group_holds(4, false);
}

void store_column(Store& s, int c, const ColumnCard& k) {
  ColumnTable& t = s.col;
  t.P[c] = k.P;
  t.I[c] = k.I;
  t.T[c] = k.T;
  t.S[c] = k.S;
  t.HT[c] = k.v[0];
  t.A[c] = k.v[1];
  t.DT[c] = k.v[2];
  t.BT[c] = k.v[3];
  t.DB[c] = k.v[4];
  t.BB[c] = k.v[5];
  t.DL[c] = k.v[6];
  t.FLEX[c] = k.v[7];
  for (int g = 1; g <= 4; ++g) {
    t.ND[c][g] = k.bars[3 * (g - 1)];
    t.NB[c][g] = k.bars[3 * (g - 1) + 1];
    t.SZ[c][g] = k.bars[3 * (g - 1) + 2];
  }
  t.SLOPE[c] = k.SLOPE;
  t.EP[c] = k.EP;
  t.AP[c] = k.AP;
}

// Column c takes everything of column j but its top loads; the batter is
// mirrored.
void copy_column(Store& s, int c, int j) {
  // P is not copied: the top loads come from the card that says same as.
  ColumnTable& t = s.col;
  t.I[c] = t.I[j];
  t.T[c] = t.T[j];
  t.S[c] = t.S[j];
  t.HT[c] = t.HT[j];
  t.A[c] = t.A[j];
  t.DT[c] = t.DT[j];
  t.BT[c] = t.BT[j];
  t.DB[c] = t.DB[j];
  t.BB[c] = t.BB[j];
  t.DL[c] = t.DL[j];
  t.FLEX[c] = t.FLEX[j];
  t.EP[c] = t.EP[j];
  t.AP[c] = t.AP[j];
  for (int g = 1; g <= 4; ++g) {
    t.ND[c][g] = t.ND[j][g];
    t.NB[c][g] = t.NB[j][g];
    t.SZ[c][g] = t.SZ[j][g];
  }
  // The batter changes sign: a slope of 0.1 becomes -0.1.
  t.SLOPE[c] = -t.SLOPE[j];
}

Step column_card(Ctx& x, int c) {
  Store& s = x.s;
  ColumnCard k;
  ++s.cardExpected;
  float* v = k.v;
  int* b = k.bars;
  const Target t[] = {s.cardRead, k.P, k.I, k.T, k.S, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], b[0],
                      b[1],       b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], k.SLOPE, k.EP, k.AP};
  if (Step st = read_card(x, CardKind::Column, "column " + std::to_string(c), t); st != Step::Ok) return st;

  // Only I = C or V describes a column of its own; any other character names an earlier column.
  if (k.I != 'C' && k.I != 'V') {
    x.rep.put("('0',2I2,1X,I1,' SAME AS COLUMN ',A1)", {s.cardRead, k.P, c, k.I});
    int j = member_digit(k.I);
    rule(x, Rule::SameAsColumn, j < 1 || j > c - 1,
         c > 1 ? ", here 1 to " + std::to_string(c - 1) : ", and column 1 has none before it");
    if (x.failures.empty()) {
      note(x, "same as column " + std::to_string(j) + ", its batter mirrored: only P of this card is used");
    }
    // Settles the card number, P and I, the only fields the same-as card uses.
    if (settle(x, std::span(t).first(3)) != Step::Ok) return Step::Reject;
    copy_column(s, c, j);
    // P is kept from this card because copy_column leaves it unchanged.
    s.col.P[c] = k.P;
    return Step::Ok;
  }

  Vals out;
  out.add(s.cardRead).add(k.P).add(k.I).add(k.T).add(k.S);
  for (float f : k.v) out.add(f);
  for (int n : k.bars) out.add(n);
  out.add(k.SLOPE).add(k.EP).add(k.AP);
  x.rep.put("('0',2I2,3(1X,A1),8F7.3,1X,12I3,3F7.3)", out);

  float& HT = v[0];
  float& DT = v[2];
  float& BT = v[3];
  float& DB = v[4];
  float& BB = v[5];
  float& FLEX = v[7];
  rule(x, Rule::CardNumber, s.cardRead != s.cardExpected);
  // The product catches a height or top depth of zero or less; the failure points at HT (field 5)
  // when HT is at fault, otherwise at DT (field 7).
  rule(x, Rule::ColumnHeightDepth, DT * HT <= 0.0f, {}, HT <= 0.0f ? 5 : 7);
  rule(x, Rule::ColumnType, k.T != 'R' && k.T != 'S' && k.T != 'T');
  // Stops before the defaults and later rules when the card is already rejected.
  if (!x.failures.empty()) return settle(x, t);
  // Blank bottom dimensions take the top ones, giving a constant section.
  if (BB <= 0.0f) BB = BT;
  if (DB <= 0.0f) DB = DT;
  // A round column's BT is its inner diameter and may be 0.
  rule(x, Rule::ColumnWidth, k.T != 'R' && BT <= 0.0f);
  // FLEX must lie between 0 and 1 inclusive.
  rule(x, Rule::Fixity, FLEX > 1.0f || FLEX < 0.0f);
  if (!x.failures.empty()) return settle(x, t);
  if (k.T == 'R' && k.I == 'V') warn(x, "I", "a round column has a constant section: V is taken as C");
  // Bars are checked and completed only when columns are designed or investigated; any broken rule
  // reaches settle through x.failures.
  if (s.COLOPT == 'D' || s.COLOPT == 'I') complete_bar_groups(x, k);
  if (settle(x, t) != Step::Ok) return Step::Reject;
  store_column(s, c, k);
  return Step::Ok;
}

// ---------------------------------------------------------------------------
// Footing cards.

struct FootingCard {
  // FTYPE S is a spread footing and P a piled one; any other character names an earlier footing.
  char FTYPE = ' ';
  float B = 0, D = 0, T = 0, DELB = 0, DELD = 0, DELT = 0, RBD = 0, RDB = 0, SHT = 0;
  int NP = 0, SYM = 0;
  float BP = 0, DP = 0, SET = 0;
};

void store_footing(Store& s, int c, const FootingCard& k) {
  FootingTable& t = s.ftg;
  t.FTYPE[c] = k.FTYPE;
  t.B[c] = k.B;
  t.D[c] = k.D;
  t.T[c] = k.T;
  t.DELB[c] = k.DELB;
  t.DELD[c] = k.DELD;
  t.DELT[c] = k.DELT;
  t.RBD[c] = k.RBD;
  t.RDB[c] = k.RDB;
  t.SHT[c] = k.SHT;
  t.NP[c] = k.NP;
  t.SYM[c] = k.SYM;
  t.BP[c] = k.BP;
  t.DP[c] = k.DP;
  t.SET[c] = k.SET;
}

// Reads footing j back from the store so that store_footing can copy it whole.
FootingCard stored_footing(const Store& s, int j) {
  const FootingTable& t = s.ftg;
  FootingCard k;
  k.FTYPE = t.FTYPE[j];
  k.B = t.B[j];
  k.D = t.D[j];
  k.T = t.T[j];
  k.DELB = t.DELB[j];
  k.DELD = t.DELD[j];
  k.DELT = t.DELT[j];
  k.RBD = t.RBD[j];
  k.RDB = t.RDB[j];
  k.SHT = t.SHT[j];
  k.NP = t.NP[j];
  k.SYM = t.SYM[j];
  k.BP = t.BP[j];
  k.DP = t.DP[j];
  k.SET = t.SET[j];
  return k;
}

Step footing_card(Ctx& x, int c) {
  Store& s = x.s;
  FootingCard k;
  ++s.cardExpected;
  const Target t[] = {s.cardRead, k.FTYPE, k.B,  k.D,   k.T,  k.DELB, k.DELD, k.DELT,
                      k.RBD,      k.RDB,   k.SHT, k.NP, k.SYM, k.BP,   k.DP,   k.SET};
  if (Step st = read_card(x, CardKind::Footing, "footing " + std::to_string(c), t); st != Step::Ok) return st;

  if (k.FTYPE != 'S' && k.FTYPE != 'P') {
    x.rep.put("('0',I2,2X,I1,' SAME AS FOOTING ',A1)", {s.cardRead, c, k.FTYPE});
    int j = member_digit(k.FTYPE);
    rule(x, Rule::SameAsFooting, j < 1 || j > c - 1,
         c > 1 ? ", here 1 to " + std::to_string(c - 1) : ", and footing 1 has none before it");
    if (x.failures.empty()) note(x, "same as footing " + std::to_string(j) + ": the values punched are not used");
    if (settle(x, std::span(t).first(2)) != Step::Ok) return Step::Reject;
    store_footing(s, c, stored_footing(s, j));
    // FSAME records the footing copied; a footing of its own gets 0.
    s.ftg.FSAME[c] = j;
    return Step::Ok;
  }

  x.rep.put("('0',I2,2X,A1,6F8.3,2F7.3,F8.3,2I4,F9.3,2F8.3)",
            {s.cardRead, k.FTYPE, k.B, k.D, k.T, k.DELB, k.DELD, k.DELT, k.RBD, k.RDB, k.SHT, k.NP, k.SYM, k.BP,
             k.DP, k.SET});
  rule(x, Rule::CardNumber, s.cardRead != s.cardExpected);
  rule(x, Rule::FootingThickness, k.T <= 0.0f);
  if (!x.failures.empty()) return settle(x, t);
  s.ftg.FSAME[c] = 0;
  // Field indexes of B and D, used to point a plan rule at the dimension at fault.
  const int B = deck::field_index(CardKind::Footing, "B"), D = deck::field_index(CardKind::Footing, "D");
  if (k.FTYPE == 'P') {
    // Fewer than four piles, blank included, is raised to four without a message, before the limit
    // of 25 is checked.
    if (k.NP < 4) k.NP = 4;
    rule(x, Rule::PileCount, k.NP > 25);
    // Designing piled footings needs a pile capacity above 0 from the steel card.
    rule(x, Rule::PileCapacity, s.FTGOPT == 'D' && s.PILCAP <= 0.0f);
    if (s.FTGOPT == 'I' && !(k.DP * k.BP > 0.0f && k.D * k.B > 0.0f)) {
      // The failure points at BP, then DP, then B, then D, whichever comes first at zero or less.
      const int field = k.DP * k.BP <= 0.0f ? deck::field_index(CardKind::Footing, k.BP <= 0.0f ? "BP" : "DP")
                                             : (k.B <= 0.0f ? B : D);
      rule(x, Rule::PiledPlan, true, {}, field);
    }
  } else {
    rule(x, Rule::SpreadPlan, k.D * k.B <= 0.0f, {}, k.B <= 0.0f ? B : D);
    // Sizing a spread footing needs increments, plan ratio limits and an
    // allowable soil pressure.
    if (x.failures.empty() && s.FTGOPT == 'D') {
      // One plan increment is enough: DELB or DELD above 0.
      rule(x, Rule::PlanIncrement, k.DELB <= 0.0f && k.DELD <= 0.0f);
      rule(x, Rule::ThicknessIncrement, k.DELT <= 0.0f);
      rule(x, Rule::PlanRatio, k.RBD <= 0.0f || k.RDB <= 0.0f, {},
           deck::field_index(CardKind::Footing, k.RBD <= 0.0f ? "R.B/D" : "R.D/B"));
      // Both ratios must be above 0 and sum to at least 2: 0.8 and 1.0 give 1.8, which fails.
      rule(x, Rule::PlanRatioSum, k.RBD > 0.0f && k.RDB > 0.0f && k.RBD + k.RDB < 2.0f,
           ", here " + number_text(k.RBD + k.RDB));
      rule(x, Rule::SoilPressure, s.ALLSP <= 0.0f);
    }
  }
  // SYM outside 0 to 3 only warns; the card is not rejected for it.
  if (k.SYM < 0 || k.SYM > 3) warn(x, "SYM.", "only 0 to 3 mean something: taken as 0");
  if (settle(x, t) != Step::Ok) return Step::Reject;
  store_footing(s, c, k);
  return Step::Ok;
}

}  // namespace

// Cards are read in order: the left cantilever when NCAN is at least 1, interior spans 2 to NCOL,
// then the right cantilever when NCAN is 2. Each returns at the first card that does not read Ok.
Step cap_cards(Ctx& x) {
  Store& s = x.s;
  x.rep.put("('0',58X,'CAP DATA')");
  x.rep.put(
      "('0','CN  C     L       A',6X,'DE',6X,'BC',6X,'BE',6X,'DH',6X,'LH',6X,'XB1',5X,'XB2',5X,'XB3',5X,'XB4',5X,"
      "'XB5',5X,'XB6',5X,'XB7',5X,'XB8')");
  s.cardExpected = 10;
  // Without a left cantilever, span 1 is left with no depth and no points.
  s.cap.DE[1] = 0.0f;
  s.cap.NLP[1] = 0;  // no points on span 1 without a left cantilever
  Step st = Step::Ok;
  if (s.NCAN >= 1 && (st = left_cantilever(x)) != Step::Ok) return st;
  for (int span = 2; span <= s.NCOL; ++span) {
    if ((st = interior_span(x, span)) != Step::Ok) return st;
  }
  // The right span is cleared before its card, so it stays empty when NCAN is below 2.
  s.cap.DE[s.NCOL + 1] = 0.0f;
  if (s.NCAN == 2 && (st = right_cantilever(x)) != Step::Ok) return st;
  return Step::Ok;
}

Step column_cards(Ctx& x) {
  Store& s = x.s;
  x.rep.put("('0',57X,'COLUMN DATA')");
  x.rep.put(
      "('0','CN P I T S   HT     A      DT     BT     DB     BB     DL     FLEX  ND NB SZ ND NB SZ ND NB SZ ND NB "
      "SZ  SLOPE    EP     AP')");
  // Each card increases the expected number first, so column 1 expects 21.
  s.cardExpected = 20;
  for (int c = 1; c <= s.NCOL; ++c) {
    Step st = column_card(x, c);
    if (st != Step::Ok) return st;
  }
  return Step::Ok;
}

Step footing_cards(Ctx& x) {
  Store& s = x.s;
  if (s.FTGOPT != 'D' && s.FTGOPT != 'I') return Step::Ok;
  // Carriage control 1 (a new page) for more than five columns, otherwise 0.
  x.rep.put("(A1,48X,'FOOTING DATA')", {s.NCOL > 5 ? '1' : '0'});
  x.rep.put(
      "('0','CN S/P   B       D       T',6X,'DEL.B   DEL.D   DEL.T  R.B/D  R.D/B   S.HT.  NP  SYM.',3X,'BP      DP "
      "     SET.')");
  s.cardExpected = 30;
  for (int c = 1; c <= s.NCOL; ++c) {
    Step st = footing_card(x, c);
    if (st != Step::Ok) return st;
  }
  return Step::Ok;
}

}  // namespace reader

}  // namespace bent
