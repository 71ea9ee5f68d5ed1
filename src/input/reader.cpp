// The problem reader: header card, banner, design data card and column
// reinforcing steel card, and the loop that skips rejected problems.
#include <cmath>
#include <string>
#include <vector>

#include "input/read_problem.hpp"
#include "input/reader_steps.hpp"

namespace bent {

namespace reader {

namespace {

// Reads a card with the header layout: deck mark, problem number, title.
// Reading text fields cannot fail, so only the end of the input stops it.
bool read_header(Ctx& x, char mark[4]) {
  std::vector<Target> t{Target(mark, 4), Target(x.s.PROBNO, 4)};
  for (int k = 0; k < 36; ++k) t.emplace_back(x.s.TITLE + 2 * k, 2);
  return x.cards.read("A4,A4,36A2", t) == CardInput::Result::Read;
}

bool is_deck_mark(const char mark[4]) { return std::string_view(mark, 4) == "*B03"; }

// The five banner lines that head a problem's report.
void write_banner(Ctx& x, std::string_view rundate, std::string_view runtime) {
  Store& s = x.s;
  s.NTITLE = 72;
  while (s.NTITLE > 0 && s.TITLE[s.NTITLE - 1] == ' ') --s.NTITLE;
  if (s.NTITLE == 0) s.NTITLE = 72;
  int offset = (118 - s.NTITLE) / 2;

  x.rep.put("('0',A9,33X,'KELMORA DEPARTMENT OF TRANSPORTATION',33X,'PROB. NO. ',A4)",
            {rundate, std::string_view(s.PROBNO, 4)});
  x.rep.put("(' ',A8,21X,'TARNWELL')", {runtime});
  x.rep.put("(' ',18X,'THE ANALYSIS AND DESIGN OF PIERS FOR BRIDGES - ','V 4.2.07 - AASHTO SPECS 1984 INTERIM')");
  x.rep.put("(50X,'REVISED:  JUNE 30, 2008')");
  // The title is centred: its field width is the title length.
  std::string title_layout(1, '(');
  title_layout += std::to_string(offset);
  title_layout += "X,A";
  title_layout += std::to_string(s.NTITLE);
  title_layout += ')';
  x.rep.put(title_layout, {std::string_view(s.TITLE, static_cast<size_t>(s.NTITLE))});
}

// The problem's cards after the header card, in deck order.
Step problem_cards(Ctx& x) {
  Step (*const sections[])(Ctx&) = {design_data,  steel_card,           cap_cards, column_cards,
                                    footing_cards, wind_and_force_cards, load_cards};
  for (auto section : sections) {
    Step st = section(x);
    if (st != Step::Ok) return st;
  }
  return Step::Ok;
}

}  // namespace

// ---------------------------------------------------------------------------
// Design data card.

Step design_data(Ctx& x) {
  Store& s = x.s;
  s.cardExpected = 1;
  if (read_card(x, "I2,4A1,I1,5I2,2F4.0,F2.0,2F5.0,F4.0,F5.0,F4.4,F3.0,6I2,4F3.2",
                {s.cardRead, s.CAPOPT, s.COLOPT, s.FTGOPT, s.METHOD, s.NCAN, s.NCOL, s.NLLC, s.SKDEG, s.SKMIN,
                 s.SKSEC, s.FPC, s.FC, s.N, s.FY, s.FS, s.EC, s.ES, s.STRAIN, s.Z, s.MAINSZ, s.STRSZ, s.MAXTOP,
                 s.MAXBOT, s.MINSZ, s.MINNO, s.TOPCL, s.MINSSP, s.DINCR, s.BOTCL}) != Step::Ok) {
    return Step::End;
  }

  // Design options: cap 'D' or blank; columns and footings 'D', 'I' or
  // blank; method 'S' (service load) or 'L' (load factor).
  if (s.CAPOPT != ' ') s.CAPOPT = 'D';
  if (s.COLOPT != 'D' && s.COLOPT != ' ') s.COLOPT = 'I';
  if (s.FTGOPT != 'D' && s.FTGOPT != ' ') s.FTGOPT = 'I';
  if (s.METHOD != 'S') s.METHOD = 'L';

  // Material and reinforcement defaults, in this order (later ones use
  // earlier ones).
  if (s.FPC <= 0.0f) s.FPC = 3000.0f;
  if (s.FC <= 0.0f) s.FC = 0.4f * s.FPC;
  if (s.FY <= 0.0f) s.FY = 40000.0f;
  if (s.FS <= 0.0f) s.FS = 20000.0f;
  if (s.EC <= 0.0f) s.EC = 57619.03125f * std::sqrt(s.FPC) / 1000.0f;
  if (s.ES <= 0.0f) s.ES = 29000.0f;
  if (s.N <= 0.0f) s.N = s.ES / s.EC;
  if (s.STRAIN <= 0.0f) s.STRAIN = 0.003f;
  if (s.Z <= 0.0f) s.Z = 170.0f;
  if (s.MAINSZ <= 1) s.MAINSZ = 11;
  if (s.STRSZ <= 1) s.STRSZ = 5;
  if (s.MAXTOP <= 0) s.MAXTOP = 6;
  if (s.MAXBOT <= 0) s.MAXBOT = 6;
  // A minimum bar size given without a minimum number keeps MINNO = 0.
  if (s.MINSZ <= 1 || s.MINNO != 0) {
    if (s.MINSZ <= 1) s.MINSZ = s.MAINSZ;
    if (s.MINNO <= 1) s.MINNO = 2;
  }
  if (s.TOPCL <= 0.0f) s.TOPCL = 2.0f;
  if (s.MINSSP <= 0.0f) s.MINSSP = 3.0f;
  if (s.CAPOPT == 'D' && s.DINCR <= 0.0f) s.DINCR = 3.0f;
  if (s.BOTCL <= 0.0f) s.BOTCL = s.TOPCL;

  x.rep.put("('0',60X,'DESIGN DATA')");
  x.rep.put(
      "(' ',' DESIGN NO. NO. NO. SKEW ANG  F''C   FC    N   FY     FS     EC    ES    CONC.   Z   *  *  * CAP "
      "REINFORCING STEEL  *  *  *  CAP')");
  x.rep.put(
      "(' ','OPTIONS CAN COL LLC  D  M  S  PSI   PSI',7X,'PSI    PSI    KSI   KSI   STRAIN FACT MAIN STR MAX  MAX  "
      "MIN  MIN  TOP   MIN DEPTH BOT')");
  x.rep.put("(' ',84X,'SIZE SIZ TOP  BOT SIZE  NO.  CL.  S.SP INCR. CL.')");
  x.rep.put("(' ',A1,3(1X,A1),I3,3I4,2('-',I2.2),2F6.0,F4.0,2F7.0,F6.0,F7.0,F7.4,F5.0,3I4,3I5,F6.2,F6.2,2F5.2)",
            {s.CAPOPT, s.COLOPT, s.FTGOPT, s.METHOD, s.NCAN,   s.NCOL,   s.NLLC,   s.SKDEG, s.SKMIN, s.SKSEC,
             s.FPC,    s.FC,     s.N,      s.FY,     s.FS,     s.EC,     s.ES,     s.STRAIN, s.Z,     s.MAINSZ,
             s.STRSZ,  s.MAXTOP, s.MAXBOT, s.MINSZ,  s.MINNO,  s.TOPCL,  s.MINSSP, s.DINCR,  s.BOTCL});

  auto valid_main = [](int size) { return size <= 11 || size == 14 || size == 18; };
  if (s.cardRead != 1 || s.NCAN > 2 || s.NCOL < 1 || s.NCOL > 8 || s.NLLC < 1 || s.NLLC > 25 || s.SKDEG > 90 ||
      s.SKMIN > 59 || s.SKSEC > 59 || !valid_main(s.MAINSZ) || s.STRSZ > 11 || !valid_main(s.MINSZ)) {
    return reject(x);
  }

  // Skew angle in radians from degrees, minutes and seconds of arc.
  float seconds = static_cast<float>((s.SKDEG * 60 + s.SKMIN) * 60 + s.SKSEC);
  float angle = seconds / 206264.8125f;
  s.SKS = std::sin(angle);
  s.SKC = std::cos(angle);
  return Step::Ok;
}

// ---------------------------------------------------------------------------
// Column reinforcing steel, slenderness, soil and pile card.

Step steel_card(Ctx& x) {
  Store& s = x.s;
  s.cardExpected = 2;
  if (read_card(x, "I2,3F3.2,F4.3,I1,6F3.2,F4.2,F3.3,F5.3,2F3.2,F4.3,F5.3,F4.3,F6.3,F5.3,A1",
                {s.cardRead, s.MINP,   s.MAXP,   s.CLSP,   s.CLEAR, s.RMODE, s.KLCOEF, s.OC,
                 s.OF,       s.CM,     s.BD1,    s.BD2,    s.IMPACT, s.SOILWT, s.ALLSP, s.MINPSP,
                 s.MAXPSP,   s.EDGE,   s.PDEPTH, s.RBCLR,  s.PILCAP, s.PILUPL, s.IP}) != Step::Ok) {
    return Step::End;
  }

  if (s.MINP <= 0.0f) s.MINP = 1.0f;
  if (s.MAXP <= 0.0f) s.MAXP = 8.0f;
  if (s.CLSP <= 0.0f) s.CLSP = 2.25f;
  if (s.CLEAR <= 0.0f) s.CLEAR = 4.0f;
  if (s.KLCOEF <= 0.0f) s.KLCOEF = 2.0f;
  if (s.METHOD == 'S' && s.OC <= 0.0f) s.OC = 0.35f;
  if (s.METHOD == 'L' && s.OF <= 0.0f) s.OF = 0.9f;
  if (s.METHOD == 'S' && s.OF <= 0.0f) s.OF = 0.35f;

  // Capacity and load factors above 1 reject the problem before the card
  // is echoed.
  if (s.OC > 1.0f || s.OF > 1.0f || s.CM > 1.0f || s.BD1 > 1.0f || s.BD2 > 1.0f) return reject(x);

  if (s.CM == 0.0f && s.NCOL == 1) s.CM = 1.0f;
  if (s.BD1 <= 0.0f) s.BD1 = 1.0f;
  if (s.SOILWT <= 0.0f) s.SOILWT = 0.11f;
  if (s.MINPSP <= 0.0f) s.MINPSP = 2.5f;
  if (s.MAXPSP <= 0.0f) s.MAXPSP = 5.0f;
  if (s.EDGE <= 0.0f) s.EDGE = 1.25f;
  if (s.PDEPTH <= 0.0f) s.PDEPTH = 1.0f;
  if (s.RBCLR <= 0.0f) s.RBCLR = 3.0f;

  x.rep.put(
      "('0','COLUMN REINFORCING STEEL   R   KL   OC   OF   CM  BD1  BD2 IMPACT SOIL WT ALL.S.P.  MIN   MAX  EDGE  "
      "PILE  REBAR ALL.PILE ALL.PILE I')");
  x.rep.put(
      "(' ','MIN.P MAX.P CL.SP. CLEAR MODE COEF',27X,'%      KCF      KSF   PL SP PL SP DIST  DEPTH CLEAR CAPACITY  "
      "UPLIFT  P')");
  x.rep.put("(' ',F5.2,2F6.2,F7.3,I4,F6.2,5F5.2,F6.2,F7.3,F9.3,2F6.2,F7.3,2F6.3,F8.3,F9.3,2X,A1)",
            {s.MINP,   s.MAXP,   s.CLSP,   s.CLEAR, s.RMODE,  s.KLCOEF, s.OC,     s.OF,
             s.CM,     s.BD1,    s.BD2,    s.IMPACT, s.SOILWT, s.ALLSP,  s.MINPSP, s.MAXPSP,
             s.EDGE,   s.PDEPTH, s.RBCLR,  s.PILCAP, s.PILUPL, s.IP});

  // An impact of -100 % or less has no meaning and would divide by zero
  // below: the card is rejected like a bad reinforcement mode.
  if (s.cardRead != 2 || s.RMODE > 2 || s.IMPACT <= -100.0f) return reject(x);

  // Impact as the fraction of the loaded case: p / (p + 100).
  s.IMPACT = s.IMPACT / (s.IMPACT + 100.0f);
  s.NSP = s.NCAN > 0 ? s.NCOL + s.NCAN - 1 : s.NCOL;
  return Step::Ok;
}

}  // namespace reader

// ---------------------------------------------------------------------------

void read_problem(Store& s, Report& rep, CardInput& cards, std::string_view rundate, std::string_view runtime, int& end) {
  using reader::Step;
  reader::Ctx x{s, rep, cards};
  end = 0;
  char mark[4];

  if (!reader::read_header(x, mark)) {
    end = 1;
    return;
  }
  if (!reader::is_deck_mark(mark)) {
    rep.put("('0','ERROR PROBLEM NUMBER ',A4,', LINE ',A4,', *B03')",
            {std::string_view(s.PROBNO, 4), std::string_view(mark, 4)});
  }

  while (true) {
    // Skip to the next header card; nothing is written meanwhile.
    while (!reader::is_deck_mark(mark)) {
      if (!reader::read_header(x, mark)) {
        end = 1;
        return;
      }
    }
    // A header card carries no card number: no numbered card of this
    // problem has been read yet.
    s.cardRead = 0;
    reader::write_banner(x, rundate, runtime);
    Step st = reader::problem_cards(x);
    if (st == Step::Ok) return;
    if (st == Step::End) {
      // A problem cut short by the end of the input; an unreadable card
      // ends the run without a report line.
      if (!cards.failed()) reader::reject(x);
      end = 1;
      return;
    }
    mark[0] = ' ';  // rejected: skip from the next card on
  }
}

}  // namespace bent
