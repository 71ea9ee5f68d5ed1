// Cap, column and footing cards: one card per cap span, per column and
// (when footings are designed or investigated) per footing.  A card may say
// that its member is the same as an earlier one; the earlier member is then
// copied, mirrored where the geometry requires.
#include <vector>

#include "input/read_problem.hpp"
#include "input/reader_steps.hpp"

namespace bent {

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

// ---------------------------------------------------------------------------
// Cap cards.

// One cap card as punched: type character, the seven section values and the
// eight load point offsets.
struct CapCard {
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

Step read_cap_card(Ctx& x, CapCard& c) {
  float* v = c.v;
  return read_card(x, "I2,A1,15F5.3",
                   {x.s.cardRead, c.C, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11],
                    v[12], v[13], v[14]});
}

// Stores the type and the seven section values of a card in span s.
void store_span(Store& s, int span, CapCard& c) {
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
  Vals out;
  out.add(x.s.cardRead).add(c.C);
  for (int k = 0; k < 7; ++k) out.add(c.v[k]);
  for (int j = 1; j <= x.s.cap.NLP[span]; ++j) out.add(c.v[6 + j]);
  x.rep.put("('0',I2,2X,A1,15F8.3)", out);
}

// The interior span echo: BE is not used by an interior span.
void echo_interior(Ctx& x, CapCard& c, int span) {
  Vals out;
  out.add(x.s.cardRead).add(c.C);
  for (int k : {0, 1, 2, 3, 5, 6}) out.add(c.v[k]);
  for (int j = 1; j <= x.s.cap.NLP[span]; ++j) out.add(c.v[6 + j]);
  x.rep.put("('0',I2,2X,A1,4F8.3,8X,10F8.3)", out);
}

Step left_cantilever(Ctx& x) {
  Store& s = x.s;
  CapCard c;
  s.cardExpected = 11;
  if (read_cap_card(x, c) != Step::Ok) return Step::End;
  float r = count_load_points(s, c.XB(), 1);
  echo_cantilever(x, c, 1);
  float xb1 = c.XB()[0];
  // Any non-blank type is accepted for the left cantilever.  Its points
  // lie on the cantilever, at least a foot inside its end.
  if (s.cardRead != 11 || c.C == ' ' || c.L() <= 0.0f || xb1 <= 0.0f || xb1 > c.L() - 1.0f || r >= 0.0f ||
      c.DE() <= 0.0f || c.BC() <= 0.0f || (c.haunched() && c.LH() <= 0.0f)) {
    return reject(x);
  }
  if (c.BE() <= 0.0f) c.BE() = c.BC();
  store_span(s, 1, c);
  return Step::Ok;
}

Step interior_span(Ctx& x, int span) {
  Store& s = x.s;
  CapCard c;
  ++s.cardExpected;
  if (read_cap_card(x, c) != Step::Ok) return Step::End;
  if (c.section()) {
    float r = count_load_points(s, c.XB(), span);
    echo_interior(x, c, span);
    if (s.cardRead != s.cardExpected || c.L() <= r || c.L() <= 0.0f || c.DE() <= 0.0f || c.BC() <= 0.0f ||
        c.XB()[0] <= 0.0f || (c.haunched() && c.LH() <= 0.0f)) {
      return reject(x);
    }
    store_span(s, span, c);
    return Step::Ok;
  }

  x.rep.put("('0',I2,2X,I1,' SAME AS CAP SECTION ',A1)", {s.cardRead, span, c.C});
  int j = member_digit(c.C);
  if (s.cardRead != s.cardExpected || j < 2 || j > span - 1) return reject(x);
  // Mirror image of span j: its points counted from the other column.
  CapTable& t = s.cap;
  copy_span(s, span, j);
  int n = t.NLP[j];
  float reach = 0.0f;
  for (int i = 1; i <= n; ++i) reach += t.XB[j][i];
  t.XB[span][1] = t.L[j] - reach;
  for (int i = 1; i <= n - 1; ++i) t.XB[span][i + 1] = t.XB[j][n + 1 - i];
  return Step::Ok;
}

Step right_cantilever(Ctx& x) {
  Store& s = x.s;
  int span = s.NCOL + 1;
  CapCard c;
  ++s.cardExpected;
  if (read_cap_card(x, c) != Step::Ok) return Step::End;
  if (c.section()) {
    float r = count_load_points(s, c.XB(), span);
    echo_cantilever(x, c, span);
    if (s.cardRead != s.cardExpected || r > c.L() - 1.0f || c.L() <= 0.0f || c.XB()[0] <= 0.0f ||
        c.DE() <= 0.0f || c.BC() <= 0.0f || (c.haunched() && c.LH() <= 0.0f)) {
      return reject(x);
    }
    if (c.BE() <= 0.0f) c.BE() = c.BC();
    store_span(s, span, c);
    return Step::Ok;
  }

  // Same as the left cantilever, mirrored; the card number is not checked.
  x.rep.put("('0',I2,2X,I1,' SAME AS CANTILEVER  ',A1)", {s.cardRead, span, c.C});
  if (c.C != '1') return reject(x);
  CapTable& t = s.cap;
  copy_span(s, span, 1);
  int n = t.NLP[1];
  float back = 0.0f;
  for (int i = 2; i <= n; ++i) back += t.XB[1][i];
  t.XB[span][1] = t.XB[1][1] - back;
  for (int i = 2; i <= n; ++i) t.XB[span][i] = t.XB[1][n + 2 - i];
  return Step::Ok;
}

// ---------------------------------------------------------------------------
// Column cards.

struct ColumnCard {
  int P = 0;
  char I = ' ', T = ' ', S = ' ';
  float v[8] = {};      // HT, A, DT, BT, DB, BB, DL, FLEX
  int bars[12] = {};    // ND, NB, SZ of groups 1 to 4
  float SLOPE = 0.0f, EP = 0.0f, AP = 0.0f;
};

bool valid_bar(int size) { return (size >= 5 && size <= 11) || size == 14 || size == 18; }

// Checks the four bar groups of a column to be designed or investigated and
// completes the groups left blank.  False rejects the problem.
bool complete_bar_groups(const Store& s, ColumnCard& c) {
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
  };
  bool tied = c.T == 'T';  // a tied column needs two bars on each B face

  if (!valid_bar(*sz[1]) || (tied && *nb[1] < 2)) return false;

  if (*nd[2] == 0 && *nb[2] == 0) {
    copy(2, 1);
  } else if (!valid_bar(*sz[2]) || (tied && *nb[2] < 2)) {
    return false;
  }

  if ((s.RMODE == 2 || tied) && *nb[3] == 0 && *nd[3] == 0) copy(3, 1);
  if ((tied && *nb[3] < 2) || (*sz[3] != 0 && !valid_bar(*sz[3]))) return false;

  if (*nd[4] == 0 && *nb[4] == 0) {
    copy(4, 3);
    if (*sz[3] == 0) return true;
  }
  return !(!valid_bar(*sz[4]) || (tied && *nb[4] < 2));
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
  t.SLOPE[c] = -t.SLOPE[j];
}

Step column_card(Ctx& x, int c) {
  Store& s = x.s;
  ColumnCard k;
  ++s.cardExpected;
  float* v = k.v;
  int* b = k.bars;
  if (read_card(x, "I2,I1,3A1,6F5.3,2F4.3,12I2,F4.3,2F4.2",
                {s.cardRead, k.P, k.I, k.T, k.S, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], b[0], b[1], b[2],
                 b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], k.SLOPE, k.EP, k.AP}) != Step::Ok) {
    return Step::End;
  }

  if (k.I != 'C' && k.I != 'V') {
    x.rep.put("('0',2I2,1X,I1,' SAME AS COLUMN ',A1)", {s.cardRead, k.P, c, k.I});
    int j = member_digit(k.I);
    if (j < 1 || j > c - 1) return reject(x);
    copy_column(s, c, j);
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
  if (s.cardRead != s.cardExpected || DT * HT <= 0.0f || (k.T != 'R' && k.T != 'S' && k.T != 'T')) {
    return reject(x);
  }
  if (BB <= 0.0f) BB = BT;
  if (DB <= 0.0f) DB = DT;
  // A round column's BT is its inner diameter and may be 0.
  if ((k.T != 'R' && BT <= 0.0f) || FLEX > 1.0f || FLEX < 0.0f) return reject(x);
  if ((s.COLOPT == 'D' || s.COLOPT == 'I') && !complete_bar_groups(s, k)) return reject(x);
  store_column(s, c, k);
  return Step::Ok;
}

// ---------------------------------------------------------------------------
// Footing cards.

struct FootingCard {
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
  if (read_card(x, "I2,A1,6F5.3,2F4.3,F5.3,I2,I1,3F5.3",
                {s.cardRead, k.FTYPE, k.B, k.D, k.T, k.DELB, k.DELD, k.DELT, k.RBD, k.RDB, k.SHT, k.NP, k.SYM, k.BP,
                 k.DP, k.SET}) != Step::Ok) {
    return Step::End;
  }

  if (k.FTYPE != 'S' && k.FTYPE != 'P') {
    x.rep.put("('0',I2,2X,I1,' SAME AS FOOTING ',A1)", {s.cardRead, c, k.FTYPE});
    int j = member_digit(k.FTYPE);
    if (j < 1 || j > c - 1) return reject(x);
    store_footing(s, c, stored_footing(s, j));
    s.ftg.FSAME[c] = j;
    return Step::Ok;
  }

  x.rep.put("('0',I2,2X,A1,6F8.3,2F7.3,F8.3,2I4,F9.3,2F8.3)",
            {s.cardRead, k.FTYPE, k.B, k.D, k.T, k.DELB, k.DELD, k.DELT, k.RBD, k.RDB, k.SHT, k.NP, k.SYM, k.BP,
             k.DP, k.SET});
  if (s.cardRead != s.cardExpected || k.T <= 0.0f) return reject(x);
  s.ftg.FSAME[c] = 0;
  if (k.FTYPE == 'P') {
    if (k.NP < 4) k.NP = 4;
    if (k.NP > 25 || (s.FTGOPT == 'D' && s.PILCAP <= 0.0f)) return reject(x);
    if (s.FTGOPT == 'I' && !(k.DP * k.BP > 0.0f && k.D * k.B > 0.0f)) return reject(x);
  } else {
    if (k.D * k.B <= 0.0f) return reject(x);
    // Sizing a spread footing needs increments, plan ratio limits and an
    // allowable soil pressure.
    if (s.FTGOPT == 'D' && ((k.DELB <= 0.0f && k.DELD <= 0.0f) || k.DELT <= 0.0f || k.RBD <= 0.0f ||
                            k.RDB <= 0.0f || k.RBD + k.RDB < 2.0f || s.ALLSP <= 0.0f)) {
      return reject(x);
    }
  }
  store_footing(s, c, k);
  return Step::Ok;
}

}  // namespace

Step cap_cards(Ctx& x) {
  Store& s = x.s;
  x.rep.put("('0',58X,'CAP DATA')");
  x.rep.put(
      "('0','CN  C     L       A',6X,'DE',6X,'BC',6X,'BE',6X,'DH',6X,'LH',6X,'XB1',5X,'XB2',5X,'XB3',5X,'XB4',5X,"
      "'XB5',5X,'XB6',5X,'XB7',5X,'XB8')");
  s.cardExpected = 10;
  s.cap.DE[1] = 0.0f;
  s.cap.NLP[1] = 0;  // no points on span 1 without a left cantilever
  Step st = Step::Ok;
  if (s.NCAN >= 1 && (st = left_cantilever(x)) != Step::Ok) return st;
  for (int span = 2; span <= s.NCOL; ++span) {
    if ((st = interior_span(x, span)) != Step::Ok) return st;
  }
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
