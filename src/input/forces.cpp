// Group II wind, group III wind and miscellaneous forces cards: wind on the
// superstructure for up to five skew directions, wind on the pier and on the
// live load, centrifugal and traction forces, expansion, shrinkage and
// stream flow.
#include "input/reader_steps.hpp"

namespace bent::reader {

namespace {

using deck::CardKind;
using deck::Rule;

// Standard wind intensities by skew direction n = 1 .. 5, as transverse and
// longitudinal pairs: on the superstructure in psf, on the live load in
// pounds per foot.
constexpr int kStdSuper[10] = {50, 0, 44, 6, 41, 12, 33, 16, 17, 19};
constexpr int kStdLive[10] = {100, 0, 88, 12, 82, 24, 66, 32, 34, 38};

Step group2_wind(Ctx& x) {
  Store& s = x.s;
  int flag = 0;
  int w[10] = {};
  s.cardExpected = 41;
  const Target t[] = {s.cardRead, s.AT, s.AL, flag, w[0], w[1], w[2], w[3], w[4],
                      w[5],       w[6], w[7], w[8], w[9], s.APT, s.APL, s.PT, s.PL};
  if (Step st = read_card(x, CardKind::Wind2, "group II wind", t); st != Step::Ok) return st;
  s.NW2 = 0;
  if (flag != 0 && flag != 1) warn(x, "STD. WIND", "any value but 0 is taken as 1: the standard intensities");
  if (flag != 0) {
    for (int k = 0; k < 10; ++k) w[k] = kStdSuper[k];
    note(x, "the standard intensities replace FT1 to FL5");
  }

  x.rep.put("('1',52X,'GROUP II WIND')");
  x.rep.put(
      "(' ','SUPERSTRUCTURE AREA*STD.        WIND ON SUPERSTRUCTURE INTENSITIES',7X,'* WIND FORCE ARM  * WIND ON "
      "PIER')");
  x.rep.put(
      "(' ','  TRANS.',5X,'LONG.  WIND FT1 FL1   FT2 FL2   FT3 FL3   FT4 FL4   FT5 FL5',5X,'APT',5X,'APL',6X,'PT',"
      "6X,'PL')");
  x.rep.put("('0',F8.0,F10.0,I4,5(I6,I4),2(F9.3,F8.3))",
            {s.AT, s.AL, flag, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], s.APT, s.APL, s.PT, s.PL});
  rule(x, Rule::CardNumber, s.cardRead != 41);
  if (settle(x, t) != Step::Ok) return Step::Reject;

  // The wind cases end at the first direction without wind; intensities in ksf.
  for (int n = 1; n <= 5; ++n) {
    int ft = w[2 * (n - 1)];
    int fl = w[2 * (n - 1) + 1];
    if (ft + fl == 0) break;
    s.FT2[n] = static_cast<float>(ft) / 1000.0f;
    s.FL2[n] = static_cast<float>(fl) / 1000.0f;
    s.NW2 = n;
  }
  return Step::Ok;
}

Step group3_wind(Ctx& x) {
  Store& s = x.s;
  int flag1 = 0, flag2 = 0;
  int w[10] = {};   // superstructure pairs, psf
  int ll[10] = {};  // live-load pairs, pounds per foot
  s.cardExpected = 42;
  const Target t[] = {s.cardRead, flag1, w[0],  w[1],  w[2],  w[3],  w[4],  w[5],  w[6],  w[7],
                      w[8],       w[9],  flag2, ll[0], ll[1], ll[2], ll[3], ll[4], ll[5], ll[6],
                      ll[7],      ll[8], ll[9], s.LLT, s.LLL, s.APTL, s.APLL};
  if (Step st = read_card(x, CardKind::Wind3, "group III wind", t); st != Step::Ok) return st;
  s.NW3 = 0;
  if (flag1 != 0 && flag1 != 1) warn(x, "STD. WIND", "any value but 0 is taken as 1: the standard intensities");
  if (flag2 != 0 && flag2 != 1) warn(x, "LL STD. WIND", "any value but 0 is taken as 1: the standard intensities");
  if (flag1 != 0) {
    for (int k = 0; k < 10; ++k) w[k] = kStdSuper[k];
    note(x, "the standard intensities replace FT1 to FL5");
  }
  if (flag2 != 0) {
    for (int k = 0; k < 10; ++k) ll[k] = kStdLive[k];
    note(x, "the standard intensities replace LL FT1 to LL FL5");
  }

  x.rep.put("('0',58X,'GROUP III WIND')");
  x.rep.put(
      "(' ','STD. *   WIND ON SUPERSTRUCTURE INTENSITIES',4X,'*',2X,'STD. *',6X,'WIND ON LIVE LOAD INTENSITIES',6X,"
      "'*  LENGTHS OF LL * WIND ON LL ARMS')");
  x.rep.put(
      "(' ','WIND FT1 FL1  FT2 FL2  FT3 FL3  FT4 FL4  FT5 FL5  WIND',1X,'FT1 FL1  FT2 FL2  FT3 FL3  FT4 FL4  FT5 FL5   "
      "TRANS.  LONGI.   APT     APL')");
  x.rep.put("('0',I3,5(I5,I4),1X,I3,1X,5(I5,I4),2F8.1,2F8.3)",
            {flag1, w[0],  w[1],  w[2],  w[3],  w[4],  w[5],  w[6],  w[7],  w[8],  w[9],  flag2, ll[0],
             ll[1], ll[2], ll[3], ll[4], ll[5], ll[6], ll[7], ll[8], ll[9], s.LLT, s.LLL, s.APTL, s.APLL});
  rule(x, Rule::CardNumber, s.cardRead != 42);
  if (settle(x, t) != Step::Ok) return Step::Reject;

  // Group III takes 30 percent of the superstructure wind (ksf); wind on the
  // live load in kips per foot.
  for (int n = 1; n <= 5; ++n) {
    int k = 2 * (n - 1);
    if (w[k] + w[k + 1] + ll[k] + ll[k + 1] == 0) break;
    s.FT3[n] = static_cast<float>(w[k] * 3) / 10000.0f;
    s.FL3[n] = static_cast<float>(w[k + 1] * 3) / 10000.0f;
    s.FTL[n] = static_cast<float>(ll[k]) / 1000.0f;
    s.FLL[n] = static_cast<float>(ll[k + 1]) / 1000.0f;
    s.NW3 = n;
  }
  return Step::Ok;
}

Step miscellaneous_forces(Ctx& x) {
  Store& s = x.s;
  s.cardExpected = 43;
  const Target t[] = {s.cardRead, s.FT, s.FL, s.APTM, s.APLM, s.EXP, s.SHR, s.PTS, s.PLS};
  if (Step st = read_card(x, CardKind::Misc, "miscellaneous forces", t); st != Step::Ok) return st;
  x.rep.put("('0',26X,'MISCELLANEOUS FORCES')");
  x.rep.put("(' ','CENTRI.  TRACTION FORCE AND ARMS   EXPANSION   SHRINKAGE     STREAM FLOW')");
  x.rep.put("(' ','  FT',7X,'FL',6X,'APT     APL',4X,'COEFFICIENT COEFFICIENT    PT      PL')");
  x.rep.put("('0',F6.3,F9.3,2F8.3,F14.8,F12.8,2F8.3)", {s.FT, s.FL, s.APTM, s.APLM, s.EXP, s.SHR, s.PTS, s.PLS});
  rule(x, Rule::CardNumber, s.cardRead != 43);
  return settle(x, t);
}

}  // namespace

Step wind_and_force_cards(Ctx& x) {
  Step st = group2_wind(x);
  if (st == Step::Ok) st = group3_wind(x);
  if (st == Step::Ok) st = miscellaneous_forces(x);
  return st;
}

}  // namespace bent::reader
