// Dead load and live load case cards: one load list for the superstructure
// dead load and one per live load case, twelve values a card, echoed in one
// table that runs over as many pages as needed.
#include <string>
#include <vector>

#include "input/read_problem.hpp"
#include "input/reader_steps.hpp"

namespace bent {

namespace {

constexpr int kPerCard = 12;
// The longest list the member cards can call for: eight points on each of
// nine spans and nine top loads on each of eight columns, in full cards.
constexpr int kMaxListCards = (kMaxSpan * kMaxPoint + kMaxCol * 9 + kPerCard - 1) / kPerCard;
constexpr int kWorkList = kMaxListCards * kPerCard;

}  // namespace

namespace reader {

namespace {

using deck::CardKind;
using deck::Rule;

// Reads and echoes one load case of NCARD cards into list[1 .. 12*NCARD],
// its identification and NL.  The expected card number must hold the
// case's base; it is increased before each card.  Sets the load-card
// status: 0 read, 1 wrong card number (that card is not echoed; the error
// line is written), -1 end of input (or an unreadable card).
Step read_load_list(Ctx& x, float* list, char id[4], int& nl, const std::string& name) {
  Store& s = x.s;
  for (int i = 1; i <= s.NCARD; ++i) {
    ++s.cardExpected;
    int count = (i == s.NCARD && s.NLAST != 0) ? s.NLAST : kPerCard;
    float* v = list + kPerCard * (i - 1) + 1;
    char unused[6];
    std::vector<Target> t;
    t.emplace_back(s.cardRead);
    if (i == 1) {
      t.emplace_back(id, 4);
      t.emplace_back(nl);
    } else {
      t.emplace_back(unused, 6);
    }
    for (int k = 0; k < count; ++k) t.emplace_back(v[k]);
    std::string what = name;
    if (s.NCARD > 1) {
      what += ", values " + std::to_string(kPerCard * (i - 1) + 1) + "-" + std::to_string(kPerCard * (i - 1) + count);
    }
    Step st = read_card(x, i == 1 ? CardKind::LoadFirst : CardKind::LoadNext, what, t);
    if (st == Step::Ok) {
      rule(x, Rule::CardNumber, s.cardRead != s.cardExpected);
      if (!x.failures.empty()) st = settle(x, t);
    }
    if (st != Step::Ok) {
      s.loadStatus = st == Step::End ? -1 : 1;
      return st;
    }
    Vals out;
    if (i == 1) out.add(std::string_view(id, 4)).add(nl);
    for (int k = 0; k < count; ++k) out.add(v[k]);
    x.rep.put(i == 1 ? "('0',A4,I4,12F9.3)" : "(' ',8X,12F9.3)", out);
    settle(x, t);
  }
  s.loadStatus = 0;
  return Step::Ok;
}

void load_table_heading(Ctx& x, char control) {
  x.rep.put(
      "(A1,31X,'DEAD LOAD SUPERSTRUCTURE AND LIVE LOAD CASES'/'0','I.D.  NL',4X,'P1',7X,'P2',7X,'P3',7X,'P4',7X,'P5',"
      "7X,'P6',7X,'P7',7X,'P8',7X,'P9',7X,'P10',6X,'P11',6X,'P12')",
      {control});
}

}  // namespace

Step load_cards(Ctx& x) {
  Store& s = x.s;
  // Length of every load list: the cap points from left to right and the
  // column-top values.
  s.NPT = 0;
  for (int span = 1; span <= s.NSP; ++span) s.NPT += s.cap.NLP[span];
  for (int c = 1; c <= s.NCOL; ++c) s.NPT += s.col.P[c];
  s.NCARD = s.NPT / kPerCard;
  s.NLAST = s.NPT - kPerCard * s.NCARD;
  if (s.NLAST != 0) ++s.NCARD;
  s.loadStatus = 0;

  float work[kWorkList + 1] = {};
  char id[4] = {' ', ' ', ' ', ' '};
  int nl = 0;

  s.cardExpected = 50;
  load_table_heading(x, '0');
  if (Step st = read_load_list(x, work, id, nl, "dead load"); st != Step::Ok) return st;
  // The dead load cards are read and echoed in full before the length check.
  if (s.NPT > kMaxLoad) {
    int points = 0;
    for (int span = 1; span <= s.NSP; ++span) points += s.cap.NLP[span];
    rule(x, Rule::LoadValues, true,
         ", here " + std::to_string(s.NPT) + ": " + std::to_string(points) + " load points and " +
             std::to_string(s.NPT - points) + " column-top values");
    return reject(x);
  }
  for (int k = 1; k <= s.NPT; ++k) s.PLIST[0][k] = work[k];

  int lines = s.NCARD + 26;
  for (int m = 1; m <= s.NLLC; ++m) {
    s.cardExpected = 60;
    if (lines >= 60) {
      load_table_heading(x, '1');
      lines = 7;
    }
    Step st = read_load_list(x, work, id, nl, "live load case " + std::to_string(m) + " of " + std::to_string(s.NLLC));
    lines += s.NCARD + 1;
    if (st != Step::Ok) return st;
    for (int k = 1; k <= s.NPT; ++k) s.PLIST[m][k] = work[k];
    s.NL[m] = nl;
    for (int k = 0; k < 4; ++k) s.LLID[m][k] = id[k];
  }
  return Step::Ok;
}

}  // namespace reader

}  // namespace bent
