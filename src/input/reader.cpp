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

using deck::CardKind;
using deck::Rule;

// Takes the card just read as a header card: deck mark, problem number,
// title.  Text fields always read.
void take_header(Ctx& x, char mark[4]) {
  const Target t[] = {Target(mark, 4), Target(x.s.PROBNO, 4), Target(x.s.TITLE, 72)};
  x.cards.convert(deck::layout(CardKind::Header), t);
}

// Reads the next card as a header card; false at the end of the input.
bool read_header(Ctx& x, char mark[4]) {
  if (x.cards.next() != CardInput::Result::Read) return false;
  take_header(x, mark);
  return true;
}

bool is_deck_mark(const char mark[4]) { return std::string_view(mark, 4) == "*B03"; }

bool blank_card(std::string_view card) { return card.find_first_not_of(' ') == std::string_view::npos; }

// Tells the watch about a card read where a header card is expected.
void tell_header(Ctx& x, int line, std::string_view text, char mark[4], const std::vector<std::string>& failures) {
  if (!x.watch) return;
  const Target t[] = {Target(mark, 4), Target(x.s.PROBNO, 4), Target(x.s.TITLE, 72)};
  CardSeen c;
  c.line = line;
  c.text = text;
  c.kind = CardKind::Header;
  c.what = "problem header";
  if (failures.empty()) c.values = t;
  c.failures = failures;
  x.watch->card(c);
}

// A card that is not a header card where one is expected: the error line
// with its columns 5-8 and 1-4; the cards up to the next header card are
// skipped.
void not_a_header(Ctx& x, int line, std::string_view text) {
  std::string card(text);
  card.resize(8, ' ');
  const std::string probno = card.substr(4, 4), mark = card.substr(0, 4);
  const std::string sentence =
      "line " + std::to_string(line) +
      (blank_card(text) ? std::string(" is blank") : " holds \"" + visible_text(mark) + "\" in columns 1-4") +
      " where a problem header card is expected: " + deck::rule(Rule::NotHeader).words +
      "; the cards up to the next header card are skipped.";
  x.s.deckNotes.clear();
  x.s.deckNotes.add(true, sentence);
  char m[4] = {mark[0], mark[1], mark[2], mark[3]};
  tell_header(x, line, text, m, {sentence});
  x.rep.put("('0','ERROR PROBLEM NUMBER ',A4,', LINE ',A4,', *B03')", {std::string_view(probno), std::string_view(mark)});
  if (x.watch) x.watch->problem_end(probno, DeckWatch::End::Rejected, sentence);
}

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
  const Target t[] = {s.cardRead, s.CAPOPT, s.COLOPT, s.FTGOPT, s.METHOD, s.NCAN,   s.NCOL,   s.NLLC,
                      s.SKDEG,    s.SKMIN,  s.SKSEC,  s.FPC,    s.FC,     s.N,      s.FY,     s.FS,
                      s.EC,       s.ES,     s.STRAIN, s.Z,      s.MAINSZ, s.STRSZ,  s.MAXTOP, s.MAXBOT,
                      s.MINSZ,    s.MINNO,  s.TOPCL,  s.MINSSP, s.DINCR,  s.BOTCL};
  if (Step st = read_card(x, CardKind::DesignData, "design data", t); st != Step::Ok) return st;

  // Design options: cap 'D' or blank; columns and footings 'D', 'I' or
  // blank; method 'S' (service load) or 'L' (load factor).  Any other
  // letter is read as one of these, with a warning.
  if (s.CAPOPT != ' ' && s.CAPOPT != 'D') warn(x, "CAPOPT", "any character but D or a blank is taken as D: the cap is designed");
  if (s.COLOPT != 'D' && s.COLOPT != 'I' && s.COLOPT != ' ')
    warn(x, "COLOPT", "any character but D, I or a blank is taken as I: the columns are investigated");
  if (s.FTGOPT != 'D' && s.FTGOPT != 'I' && s.FTGOPT != ' ')
    warn(x, "FTGOPT", "any character but D, I or a blank is taken as I: the footings are investigated");
  if (s.METHOD != 'S' && s.METHOD != 'L' && s.METHOD != ' ')
    warn(x, "METHOD", "any character but S is taken as L: load factor design");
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
  rule(x, Rule::CardNumber, s.cardRead != 1);
  rule(x, Rule::Cantilevers, s.NCAN > 2);
  rule(x, Rule::Columns, s.NCOL < 1 || s.NCOL > 8);
  rule(x, Rule::LiveCases, s.NLLC < 1 || s.NLLC > 25);
  rule(x, Rule::SkewDegrees, s.SKDEG > 90);
  rule(x, Rule::SkewMinutes, s.SKMIN > 59);
  rule(x, Rule::SkewSeconds, s.SKSEC > 59);
  rule(x, Rule::MainSize, !valid_main(s.MAINSZ));
  rule(x, Rule::StirrupSize, s.STRSZ > 11);
  rule(x, Rule::MinimumSize, !valid_main(s.MINSZ));
  if (settle(x, t) != Step::Ok) return Step::Reject;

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
  const Target t[] = {s.cardRead, s.MINP,   s.MAXP,   s.CLSP,   s.CLEAR,  s.RMODE,  s.KLCOEF, s.OC,
                      s.OF,       s.CM,     s.BD1,    s.BD2,    s.IMPACT, s.SOILWT, s.ALLSP,  s.MINPSP,
                      s.MAXPSP,   s.EDGE,   s.PDEPTH, s.RBCLR,  s.PILCAP, s.PILUPL, s.IP};
  if (Step st = read_card(x, CardKind::Steel, "column steel, soil and piles", t); st != Step::Ok) return st;
  x.steelCard = x.cards.card();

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
  rule(x, Rule::ColumnPhi, s.OC > 1.0f);
  rule(x, Rule::FlexurePhi, s.OF > 1.0f);
  rule(x, Rule::Cm, s.CM > 1.0f);
  rule(x, Rule::BetaD1, s.BD1 > 1.0f);
  rule(x, Rule::BetaD2, s.BD2 > 1.0f);
  if (!x.failures.empty()) return settle(x, t);

  if (s.CM == 0.0f && s.NCOL == 1) s.CM = 1.0f;
  if (s.BD1 <= 0.0f) s.BD1 = 1.0f;
  if (s.SOILWT <= 0.0f) s.SOILWT = 0.11f;
  if (s.MINPSP <= 0.0f) s.MINPSP = 2.5f;
  if (s.MAXPSP <= 0.0f) s.MAXPSP = 5.0f;
  if (s.EDGE <= 0.0f) s.EDGE = 1.25f;
  if (s.PDEPTH <= 0.0f) s.PDEPTH = 1.0f;
  if (s.RBCLR <= 0.0f) s.RBCLR = 3.0f;
  if (s.IP != ' ' && s.IP != 'P') warn(x, "I P", "only P prints the MEMBER PROPERTIES tables: they are not printed");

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
  rule(x, Rule::CardNumber, s.cardRead != 2);
  rule(x, Rule::ReinforcementMode, s.RMODE > 2);
  rule(x, Rule::Impact, s.IMPACT <= -100.0f);
  if (settle(x, t) != Step::Ok) return Step::Reject;

  // Impact as the fraction of the loaded case: p / (p + 100).
  s.IMPACT = s.IMPACT / (s.IMPACT + 100.0f);
  s.NSP = s.NCAN > 0 ? s.NCOL + s.NCAN - 1 : s.NCOL;
  return Step::Ok;
}

}  // namespace reader

// ---------------------------------------------------------------------------

void read_problem(Store& s, Report& rep, CardInput& cards, std::string_view rundate, std::string_view runtime, int& end,
                  DeckWatch* watch) {
  using reader::Step;
  reader::Ctx x{s, rep, cards, watch};
  end = 0;
  s.deckNotes.clear();
  char mark[4];

  if (!reader::read_header(x, mark)) {
    end = 1;
    return;
  }
  // Whether the card in hand has been told to the watch.
  bool told = false;
  if (!reader::is_deck_mark(mark)) {
    if (reader::blank_card(cards.card())) {
      // Blank lines after the last problem end the input quietly; a blank
      // line followed by more cards is a card that is not a header.
      const int first = cards.line();
      std::vector<int> blanks{first};
      bool more = false;
      while (reader::read_header(x, mark)) {
        if (!reader::blank_card(cards.card())) {
          more = true;
          break;
        }
        blanks.push_back(cards.line());
      }
      if (!more) {
        for (int line : blanks) {
          if (watch) watch->passed_over(line, "", DeckWatch::Passed::BlankAfterLast);
        }
        end = 1;
        return;
      }
      reader::not_a_header(x, first, "");
      for (size_t k = 1; k < blanks.size(); ++k) {
        if (watch) watch->passed_over(blanks[k], "", DeckWatch::Passed::Skipped);
      }
    } else {
      reader::not_a_header(x, cards.line(), cards.card());
      told = true;
    }
  }

  while (true) {
    // Skip to the next header card; nothing is written meanwhile.
    while (!reader::is_deck_mark(mark)) {
      if (!told && watch) {
        watch->passed_over(cards.line(), cards.card(), DeckWatch::Passed::Skipped);
      }
      if (!reader::read_header(x, mark)) {
        end = 1;
        return;
      }
      told = false;
    }
    // A header card carries no card number: no numbered card of this
    // problem has been read yet.
    s.cardRead = 0;
    s.deckNotes.clear();
    reader::tell_header(x, cards.line(), cards.card(), mark, {});
    reader::write_banner(x, rundate, runtime);
    const std::string probno(s.PROBNO, 4);
    Step st = reader::problem_cards(x);
    if (st == Step::Ok) {
      if (watch) watch->problem_end(probno, DeckWatch::End::Accepted, "");
      return;
    }
    if (st == Step::End) {
      end = 1;
      if (cards.failed()) {
        // An unreadable card ends the run without a report line.
        if (watch) {
          x.failures = {cards.message()};
          x.told = false;
          reader::tell(x, {});
          watch->problem_end(probno, DeckWatch::End::Stopped, cards.message());
        }
        return;
      }
      // A problem cut short by the end of the input.
      x.failures = {"the input ends after line " + std::to_string(cards.line()) + " where card " +
                    std::to_string(s.cardExpected) + " (" + x.what + ") is expected."};
      reader::reject(x);
      if (watch) watch->problem_end(probno, DeckWatch::End::Rejected, x.rejection);
      return;
    }
    if (watch) watch->problem_end(probno, DeckWatch::End::Rejected, x.rejection);
    if (cards.card().rfind("*B03", 0) == 0) {
      // The header card of the next problem came where a card of this one
      // was expected: it starts the next problem.
      reader::take_header(x, mark);
    } else {
      mark[0] = ' ';  // rejected: skip from the next card on
    }
    told = true;
  }
}

}  // namespace bent
