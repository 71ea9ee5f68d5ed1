// Member data that the properties cannot be computed from: one error line
// naming the member and the value, the problem is refused, and the next
// problem in the same store runs normally.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "properties/bent_fixture.hpp"
#include "properties/properties.hpp"

namespace bent {
namespace {

using test::make_bent;
using test::records_of;
using test::set_bars;
using test::set_column;
using test::set_span;

// Two columns, both cantilevers, a haunched interior span, column design.
std::unique_ptr<Store> valid_bent() {
  auto s = make_bent(2, 2);
  // Column design is on, so the bar data is checked; IP = 'P' asks for the report, so a refused
  // problem must still print only its error line.
  s->COLOPT = 'D';
  s->IP = 'P';
  set_span(*s, 1, 'L', 6.0f, 0.5f, 2.5f, 3.0f, 2.5f, 1.0f, 2.0f, {5.0f, 2.0f});
  set_span(*s, 2, 'P', 24.0f, 1.0f, 3.0f, 3.0f, 0.0f, 1.0f, 5.0f, {6.0f, 6.0f, 6.0f});
  set_span(*s, 3, 'C', 6.0f, 0.0f, 2.5f, 3.0f, 3.0f, 0.0f, 0.0f, {1.0f, 4.0f});
  set_column(*s, 1, 'C', 'T', 18.0f, 0.0f, 3.0f, 3.0f, 3.0f, 3.0f, 1.5f);
  // Column 2 is a solid round column (BT = 0) with a base fixity of 0.5.
  set_column(*s, 2, 'C', 'R', 18.0f, 0.0f, 3.0f, 0.0f, 3.0f, 0.0f, 1.5f, 0.5f);
  for (int c = 1; c <= 2; ++c) {
    // Both bar groups are set on each column, so the bar-count cases can spoil either one.
    set_bars(*s, c, 1, 2, 3, 9);
    set_bars(*s, c, 2, 2, 3, 9);
  }
  return s;
}

struct GuardCase {
  const char* what;
  std::function<void(Store&)> spoil;
  // Only the tail of the record is listed; the test prepends the shared prefix.
  const char* line;  // after "0ERROR PROBLEM NUMBER    1, "
};

TEST(MemberDataGuards, EachBadValueIsNamedAndTheProblemRefused) {
  const GuardCase cases[] = {
      {"EC", [](Store& s) { s.EC = 0.0f; }, "EC =    0.000 MUST BE POSITIVE"},
      {"KL coefficient", [](Store& s) { s.KLCOEF = 0.0f; }, "KL COEF =    0.000 MUST BE POSITIVE"},
      {"span length", [](Store& s) { s.cap.L[2] = 0.0f; }, "CAP SPAN  2 L =    0.000 MUST BE POSITIVE"},
      {"span depth", [](Store& s) { s.cap.DE[2] = 0.0f; }, "CAP SPAN  2 DE =    0.000 MUST BE POSITIVE"},
      {"span width", [](Store& s) { s.cap.BC[2] = -1.0f; }, "CAP SPAN  2 BC =   -1.000 MUST BE POSITIVE"},
      {"haunches overlap", [](Store& s) { s.cap.LH[2] = 12.0f; },
       "CAP SPAN  2 A + LH =   13.000 MUST NOT EXCEED L/2 =   12.000"},
      {"haunch to mid-span without length",
       [](Store& s) {
         // With no haunch length, A equal to L/2 is refused; it must be strictly less.
         s.cap.LH[2] = 0.0f;
         s.cap.A[2] = 12.0f;
       },
       "CAP SPAN  2 A =   12.000 MUST BE LESS THAN L/2 =   12.000"},
      {"negative haunch", [](Store& s) { s.cap.LH[2] = -2.0f; }, "CAP SPAN  2 LH =   -2.000 MUST NOT BE NEGATIVE"},
      {"haunch depth", [](Store& s) { s.cap.DH[2] = -3.5f; }, "CAP SPAN  2 DE + DH =   -0.500 MUST BE POSITIVE"},
      {"cantilever depth", [](Store& s) { s.cap.DE[1] = 0.0f; }, "LEFT CANTILEVER DE =    0.000 MUST BE POSITIVE"},
      {"cantilever length", [](Store& s) { s.cap.L[3] = 0.0f; }, "RIGHT CANTILEVER L =    0.000 MUST BE POSITIVE"},
      {"taper without length", [](Store& s) { s.cap.LH[1] = 0.0f; },
       "LEFT CANTILEVER LH =    0.000 MUST BE POSITIVE"},
      {"zones beyond the tip", [](Store& s) { s.cap.A[1] = 4.5f; },
       "LEFT CANTILEVER A + LH =    6.500 MUST NOT EXCEED L =    6.000"},
      {"cantilever root depth", [](Store& s) { s.cap.DH[1] = -2.5f; },
       "LEFT CANTILEVER DE + DH =    0.000 MUST BE POSITIVE"},
      {"column height", [](Store& s) { s.col.HT[1] = 0.0f; }, "COLUMN  1 HT =    0.000 MUST BE POSITIVE"},
      {"column depth", [](Store& s) { s.col.DT[1] = 0.0f; }, "COLUMN  1 DT =    0.000 MUST BE POSITIVE"},
      {"column width", [](Store& s) { s.col.BT[1] = 0.0f; }, "COLUMN  1 BT =    0.000 MUST BE POSITIVE"},
      {"bottom width", [](Store& s) { s.col.BB[1] = 0.0f; }, "COLUMN  1 BB =    0.000 MUST BE POSITIVE"},
      {"round inner diameter", [](Store& s) { s.col.BT[2] = 3.0f; },
       "COLUMN  2 BT =    3.000 MUST BE LESS THAN DT =    3.000"},
      {"column below the cap", [](Store& s) { s.col.DL[1] = 18.0f; },
       "COLUMN  1 DL =   18.000 MUST BE LESS THAN HT =   18.000"},
      {"base fixity", [](Store& s) { s.col.FLEX[2] = 1.5f; }, "COLUMN  2 FLEX =    1.500 MUST LIE BETWEEN 0 AND 1"},
      {"rigid zone of a variable column",
       [](Store& s) {
         s.col.I[1] = 'V';
         // A equal to HT would leave no flexible length.
         s.col.A[1] = 18.0f;
       },
       "COLUMN  1 A =   18.000 MUST BE LESS THAN HT =   18.000"},
      {"variable column extrapolated to nothing at A",
       [](Store& s) {
         // Each dimension check passes, but the depth runs from 1 at DL = 10 to 4 at HT = 20. At A
         // = 0 it extrapolates to 1 + 3 * (0 - 10) / 10 = -2.
         s.col.I[1] = 'V';
         s.col.HT[1] = 20.0f;
         s.col.DL[1] = 10.0f;
         s.col.DT[1] = 1.0f;
         s.col.DB[1] = 4.0f;
       },
       "COLUMN  1 DEPTH AT A =   -2.000 MUST BE POSITIVE"},
      {"tied bars on one face", [](Store& s) { s.col.NB[1][2] = 1; },
       "COLUMN  1 BAR GROUP 2 NB =  1 MUST BE AT LEAST 2"},
      {"negative bar count", [](Store& s) { s.col.ND[2][1] = -1; },
       "COLUMN  2 BAR GROUP 1 ND = -1 MUST NOT BE NEGATIVE"},
      // Values that pass the checks but overflow or vanish in the arithmetic.
      {"overflowing span", [](Store& s) { s.cap.L[2] = 1e20f; },
       "CAP SPAN  2 PROPERTIES ARE NOT FINITE, CHECK THE CAP CARD"},
      {"vanishing span stiffness",
       [](Store& s) {
         // The depth is positive, but its cube underflows, so K comes out as zero.
         s.cap.C[2] = 'C';
         s.cap.DE[2] = 1e-16f;
       },
       "CAP SPAN  2 STIFFNESS K =    0.000 MUST BE POSITIVE, CHECK THE CAP CARD"},
      {"overflowing column", [](Store& s) { s.col.DT[1] = s.col.DB[1] = 1e30f; },
       "COLUMN  1 PROPERTIES ARE NOT FINITE, CHECK THE COLUMN CARD"},
      {"vanishing column stiffness",
       [](Store& s) {
         // With design off, a tiny depth drives KT to zero.
         s.COLOPT = ' ';
         s.col.DT[1] = 1e-20f;
       },
       "COLUMN  1 STIFFNESS KT =    0.000 MUST BE POSITIVE, CHECK THE COLUMN CARD"},
      {"vanishing longitudinal stiffness",
       [](Store& s) {
         s.COLOPT = ' ';
         // KL goes with BT cubed, so it fails its check first, while KT goes with BT only.
         s.col.BT[1] = 1e-20f;
       },
       "COLUMN  1 STIFFNESS KL =    0.000 MUST BE POSITIVE, CHECK THE COLUMN CARD"},
  };

  // One store for the whole run, as in the program: every refused problem is
  // followed by a good one.
  auto s = valid_bent();
  // Properties of an untouched store, compared exactly after each recovery.
  auto fresh = valid_bent();
  Report ref;
  ASSERT_TRUE(member_properties(*fresh, ref));
  for (const GuardCase& k : cases) {
    SCOPED_TRACE(k.what);
    *s = *valid_bent();
    k.spoil(*s);
    Report rep;
    // Keeps the printed lines so records_of can read them back.
    rep.keep_copy(true);
    EXPECT_FALSE(member_properties(*s, rep));
    const auto recs = records_of(rep);
    ASSERT_EQ(recs.size(), 1u);  // the error line only: no properties report
    EXPECT_EQ(recs[0], std::string("0ERROR PROBLEM NUMBER    1, ") + k.line);
    // A record, carriage-control character included, fits in 133 characters.
    EXPECT_LE(recs[0].size(), 133u);

    *s = *valid_bent();
    Report next;
    EXPECT_TRUE(member_properties(*s, next));
    EXPECT_EQ(s->capp.K[2], fresh->capp.K[2]);
    EXPECT_EQ(s->colp.PCBR[2], fresh->colp.PCBR[2]);
  }
}

TEST(MemberDataGuards, BaseFixityLeavingNoTopStiffness) {
  // Only a degenerate column (carry-overs of 1 both ways) can get here.
  auto s = make_bent(2, 0);
  // The properties are set by hand, and joint_factors is called directly without
  // member_properties.
  s->capp.K[2] = 1000.0f;
  s->capp.CO[2] = 0.5f;
  for (int c = 1; c <= 2; ++c) {
    s->colp.KT[c] = s->colp.KB[c] = 500.0f;
    // Column 1 gives 1 - 0.5 * 0.5 * 1 = 0.75, but column 2 gives 1 - 1 * 1 * 1 = 0, so only
    // column 2 is reported.
    s->colp.COTB[c] = s->colp.COBT[c] = c == 2 ? 1.0f : 0.5f;
    s->colp.KL[c] = 1.0f;
    s->col.FLEX[c] = 1.0f;
  }
  Report rep;
  rep.keep_copy(true);
  EXPECT_FALSE(joint_factors(*s, rep));
  const auto recs = records_of(rep);
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0],
            "0ERROR PROBLEM NUMBER    1, COLUMN  2 FLEX =    1.000 LEAVES 1 - COBT*COTB*FLEX =    0.000, MUST BE "
            "POSITIVE");
}

}  // namespace
}  // namespace bent
