// Dead load and live load case cards: one load list for the superstructure
// dead load and one per live load case, twelve values a card, echoed in one
// table that runs over as many pages as needed.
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

int read_load_list(Store& s, Report& rep, CardInput& cards, float* list, char id[4], int& nl) {
  for (int i = 1; i <= s.NCARD; ++i) {
    ++s.cardExpected;
    int count = (i == s.NCARD && s.NLAST != 0) ? s.NLAST : kPerCard;
    float* v = list + kPerCard * (i - 1) + 1;
    std::vector<Target> t;
    t.emplace_back(s.cardRead);
    if (i == 1) {
      t.emplace_back(id, 4);
      t.emplace_back(nl);
    }
    for (int k = 0; k < count; ++k) t.emplace_back(v[k]);
    if (cards.read(i == 1 ? "I2,A4,I2,12F6.3" : "I2,6X,12F6.3", t) != CardInput::Result::Read) {
      s.loadStatus = -1;
      return s.loadStatus;
    }
    if (s.cardRead != s.cardExpected) {
      s.loadStatus = 1;
      return s.loadStatus;
    }
    Vals out;
    if (i == 1) out.add(std::string_view(id, 4)).add(nl);
    for (int k = 0; k < count; ++k) out.add(v[k]);
    rep.put(i == 1 ? "('0',A4,I4,12F9.3)" : "(' ',8X,12F9.3)", out);
  }
  s.loadStatus = 0;
  return s.loadStatus;
}

namespace reader {

namespace {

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
  int status = read_load_list(s, x.rep, x.cards, work, id, nl);
  if (status == 1) return reject(x);
  if (status == -1) return Step::End;
  // The dead load cards are read and echoed in full before the length check.
  if (s.NPT > kMaxLoad) return reject(x);
  for (int k = 1; k <= s.NPT; ++k) s.PLIST[0][k] = work[k];

  int lines = s.NCARD + 26;
  for (int m = 1; m <= s.NLLC; ++m) {
    s.cardExpected = 60;
    if (lines >= 60) {
      load_table_heading(x, '1');
      lines = 7;
    }
    status = read_load_list(s, x.rep, x.cards, work, id, nl);
    lines += s.NCARD + 1;
    if (status == 1) return reject(x);
    if (status == -1) return Step::End;
    for (int k = 1; k <= s.NPT; ++k) s.PLIST[m][k] = work[k];
    s.NL[m] = nl;
    for (int k = 0; k < 4; ++k) s.LLID[m][k] = id[k];
  }
  return Step::Ok;
}

}  // namespace reader

}  // namespace bent
