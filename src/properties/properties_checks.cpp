// Checks of the member data before the properties are computed.  Every
// value that a property divides by, or that would make a section or a
// length meaningless (zero or negative), rejects the problem with one line
// naming the member and the value, so that the user can mend the card.

#include <string>

#include "properties/properties.hpp"

namespace bent {

namespace problem_error {

namespace {

// Layout and values of "ERROR PROBLEM NUMBER pppp, <member> ".
std::string head(const Store& s, std::string_view member, int index, Vals& vals) {
  // Builds the shared start of every error line: carriage control '0', the first four characters
  // of PROBNO, then the member. Layout fields and values are added in the same order, so each
  // later field pairs with the next value. For example, member "COLUMN" with index 3 adds
  // ",A,I3,1X" and the values "COLUMN", 3.
  std::string layout = "('0','ERROR PROBLEM NUMBER ',A4,', '";
  vals.add(std::string_view(s.PROBNO, 4));
  // An empty member names the problem itself: no member field, no index and no trailing blank, so
  // the name follows the comma directly.
  if (!member.empty()) {
    layout += ",A";
    vals.add(member);
    // Index 0, used for the cantilevers and the problem-level checks, prints the member text
    // without a number.
    if (index > 0) {
      layout += ",I3";
      vals.add(index);
    }
    layout += ",1X";
  }
  return layout;
}

}  // namespace

void value(const Store& s, Report& rep, std::string_view member, int index, std::string_view name, float v,
           std::string_view text) {
  Vals vals;
  std::string layout = head(s, member, index, vals);
  // The value is printed with three decimals in nine positions, between the name and the text.
  layout += ",A,' =',F9.3,1X,A)";
  vals.add(name).add(v).add(text);
  rep.put(layout, vals);
}

void compare(const Store& s, Report& rep, std::string_view member, int index, std::string_view name, float v1,
             std::string_view text, std::string_view name2, float v2, std::string_view tail) {
  Vals vals;
  std::string layout = head(s, member, index, vals);
  // The tail is printed straight after v2 with no blank, so a caller supplies its own separator,
  // as joint_factors does with ", MUST BE POSITIVE".
  layout += ",A,' =',F9.3,1X,A,1X,A,' =',F9.3,A)";
  vals.add(name).add(v1).add(text).add(name2).add(v2).add(tail);
  rep.put(layout, vals);
}

void bars(const Store& s, Report& rep, int c, int group, std::string_view name, int n, std::string_view text) {
  Vals vals;
  std::string layout = head(s, "COLUMN", c, vals);
  // A bar-group line always names a column; the group number takes two positions and the bar count
  // three.
  layout += ",'BAR GROUP',I2,1X,A,' =',I3,1X,A)";
  vals.add(group).add(name).add(n).add(text);
  rep.put(layout, vals);
}

void plain(const Store& s, Report& rep, std::string_view member, int index, std::string_view text) {
  Vals vals;
  std::string layout = head(s, member, index, vals);
  // The text is the whole message after the member.
  layout += ",A)";
  vals.add(text);
  rep.put(layout, vals);
}

}  // namespace problem_error

namespace {

// Texts shared by the checks; each forms the tail of a value or compare line.
constexpr std::string_view kPositive = "MUST BE POSITIVE";
constexpr std::string_view kNotNegative = "MUST NOT BE NEGATIVE";
constexpr std::string_view kLess = "MUST BE LESS THAN";
constexpr std::string_view kNotExceed = "MUST NOT EXCEED";

// Writes the line and fails when v is not positive.
bool positive(const Store& s, Report& rep, std::string_view member, int index, std::string_view name, float v) {
  // A NaN fails this test too, so a non-numeric value is reported as not positive.
  if (v > 0.0f) return true;
  problem_error::value(s, rep, member, index, name, v, kPositive);
  return false;
}

bool not_negative(const Store& s, Report& rep, std::string_view member, int index, std::string_view name, float v) {
  // Zero passes; a NaN fails, as with positive.
  if (v >= 0.0f) return true;
  problem_error::value(s, rep, member, index, name, v, kNotNegative);
  return false;
}

// Checks run in a fixed order, and the first failure writes its one line and ends the check. L, DE
// and BC must be positive for every interior span.
bool interior_span_ok(const Store& s, Report& rep, int sp) {
  const CapTable& cp = s.cap;
  const std::string_view m = "CAP SPAN";
  const float L = cp.L[sp], A = cp.A[sp], DE = cp.DE[sp], DH = cp.DH[sp], LH = cp.LH[sp];
  if (!positive(s, rep, m, sp, "L", L) || !positive(s, rep, m, sp, "DE", DE) ||
      !positive(s, rep, m, sp, "BC", cp.BC[sp]))
    return false;
  // Only C 'P' or 'L' has haunches; for any other C, A and LH are not checked.
  if (cp.C[sp] != 'P' && cp.C[sp] != 'L') return true;
  // Haunched span: the rigid zones and the two haunches must fit in the span.
  if (!not_negative(s, rep, m, sp, "A", A) || !not_negative(s, rep, m, sp, "LH", LH)) return false;
  // c is the half span and e the distance from the rigid zone's end to midspan. With L = 20 and A
  // = 4, e = 6. LH = 6 passes, so the haunches may meet at midspan. LH = 7 fails as "A + LH =
  // 11.000 MUST NOT EXCEED L/2 = 10.000".
  const float c = L / 2.0f;
  const float e = c - A;
  if (LH == 0.0f) {
    if (!(e > 0.0f)) {
      problem_error::compare(s, rep, m, sp, "A", A, kLess, "L/2", c);
      return false;
    }
  } else if (e - LH < 0.0f) {
    problem_error::compare(s, rep, m, sp, "A + LH", A + LH, kNotExceed, "L/2", c);
    return false;
  }
  // DH may be negative, as long as DE + DH stays positive.
  return positive(s, rep, m, sp, "DE + DH", DE + DH);
}

// Cantilever lines carry index 0, so they name only LEFT or RIGHT CANTILEVER. Unlike interior
// spans, BE must be positive, and A and LH are checked whatever C is.
bool cantilever_ok(const Store& s, Report& rep, int sp, std::string_view m) {
  const CapTable& cp = s.cap;
  const float L = cp.L[sp], A = cp.A[sp], DE = cp.DE[sp], DH = cp.DH[sp], LH = cp.LH[sp];
  const bool tapered = cp.C[sp] == 'L' || cp.C[sp] == 'P';
  if (!positive(s, rep, m, 0, "L", L) || !positive(s, rep, m, 0, "DE", DE) ||
      !positive(s, rep, m, 0, "BC", cp.BC[sp]) || !positive(s, rep, m, 0, "BE", cp.BE[sp]) ||
      !not_negative(s, rep, m, 0, "A", A) || !not_negative(s, rep, m, 0, "LH", LH))
    return false;
  // The taper weight's centroid divides by the taper weight.
  if (tapered && !positive(s, rep, m, 0, "LH", LH)) return false;
  // The rigid zone and the taper must fit within the length. For example, L = 8 and A = 3 allow LH
  // up to 5.
  if (A + LH > L) {
    problem_error::compare(s, rep, m, 0, "A + LH", A + LH, kNotExceed, "L", L);
    return false;
  }
  // DE + DH matters only when there is a rigid zone or a taper.
  if ((A > 0.0f || tapered) && !positive(s, rep, m, 0, "DE + DH", DE + DH)) return false;
  return true;
}

// slender adds the bottom section and the bar counts to the checks. Only a non-round column can be
// variable.
bool column_ok(const Store& s, Report& rep, int c, bool slender) {
  const ColumnTable& ct = s.col;
  const std::string_view m = "COLUMN";
  const float HT = ct.HT[c], A = ct.A[c], DT = ct.DT[c], BT = ct.BT[c], DB = ct.DB[c], BB = ct.BB[c],
              DL = ct.DL[c], FLEX = ct.FLEX[c];
  const bool round = ct.T[c] == 'R';
  const bool variable = !round && ct.I[c] == 'V';

  if (!positive(s, rep, m, c, "HT", HT) || !positive(s, rep, m, c, "DT", DT)) return false;
  // For a round column BT may be zero (solid) but must stay below DT so that the wall keeps a
  // thickness.
  if (round) {
    // BT is the inner diameter of a hollow round column.
    if (!not_negative(s, rep, m, c, "BT", BT)) return false;
    if (!(BT < DT)) {
      problem_error::compare(s, rep, m, c, "BT", BT, kLess, "DT", DT);
      return false;
    }
  } else if (!positive(s, rep, m, c, "BT", BT)) {
    return false;
  }
  // DL has no lower bound here; requiring it below HT keeps FLU = HT - DL positive for the
  // division below.
  if (!(DL < HT)) {
    problem_error::compare(s, rep, m, c, "DL", DL, kLess, "HT", HT);
    return false;
  }
  // A NaN fails both comparisons. Also, FLEX = 1 is allowed, because the slenderness code treats
  // it separately.
  if (!(FLEX >= 0.0f && FLEX <= 1.0f)) {
    problem_error::value(s, rep, m, c, "FLEX", FLEX, "MUST LIE BETWEEN 0 AND 1");
    return false;
  }
  // The bottom section is read only by variable columns and by the slenderness properties.
  if (variable || slender) {
    if (!positive(s, rep, m, c, "DB", DB)) return false;
    if (round) {
      if (!not_negative(s, rep, m, c, "BB", BB)) return false;
      if (!(BB < DB)) {
        problem_error::compare(s, rep, m, c, "BB", BB, kLess, "DB", DB);
        return false;
      }
    } else if (!positive(s, rep, m, c, "BB", BB)) {
      return false;
    }
  }
  if (variable) {
    if (!not_negative(s, rep, m, c, "A", A)) return false;
    if (!(A < HT)) {
      problem_error::compare(s, rep, m, c, "A", A, kLess, "HT", HT);
      return false;
    }
    // Section at the bottom of the rigid zone (extrapolated when A < DL).
    const float FLU = HT - DL;
    // Linear interpolation along FLU. For example, HT = 20, DL = 2, A = 0, DT = 3 and DB = 4 give
    // d1 = 3 - (1/18)*2 = 2.889.
    const float b1 = BT - (BB - BT) / FLU * (DL - A);
    const float d1 = DT - (DB - DT) / FLU * (DL - A);
    if (!positive(s, rep, m, c, "DEPTH AT A", d1) || !positive(s, rep, m, c, "WIDTH AT A", b1)) return false;
  }
  // Group 1 holds the top bars and group 2 the bottom bars, as column_slenderness reads them.
  if (slender) {
    for (int g = 1; g <= 2; ++g) {
      if (ct.ND[c][g] < 0) {
        problem_error::bars(s, rep, c, g, "ND", ct.ND[c][g], kNotNegative);
        return false;
      }
      if (ct.NB[c][g] < 0) {
        problem_error::bars(s, rep, c, g, "NB", ct.NB[c][g], kNotNegative);
        return false;
      }
      // Tied bar spacing across a face divides by NB - 1.
      if (ct.T[c] == 'T' && ct.NB[c][g] < 2) {
        problem_error::bars(s, rep, c, g, "NB", ct.NB[c][g], "MUST BE AT LEAST 2");
        return false;
      }
    }
  }
  return true;
}

}  // namespace

// The order is: EC, then KL COEF (column design or investigation only), the left cantilever when
// NCAN != 0, interior spans 2..NCOL, the right cantilever when NCAN > 1, and then the columns. The
// spans match those member_properties computes, and a one-column bent has no interior span.
bool check_member_data(const Store& s, Report& rep) {
  const bool slender = s.COLOPT == 'D' || s.COLOPT == 'I';
  if (!positive(s, rep, "", 0, "EC", s.EC)) return false;
  if (slender && !positive(s, rep, "", 0, "KL COEF", s.KLCOEF)) return false;
  if (s.NCAN != 0 && !cantilever_ok(s, rep, 1, "LEFT CANTILEVER")) return false;
  for (int sp = 2; sp <= s.NCOL; ++sp)
    if (!interior_span_ok(s, rep, sp)) return false;
  if (s.NCAN > 1 && !cantilever_ok(s, rep, s.NCOL + 1, "RIGHT CANTILEVER")) return false;
  for (int c = 1; c <= s.NCOL; ++c)
    if (!column_ok(s, rep, c, slender)) return false;
  return true;
}

}  // namespace bent
