// Small problem decks for the reader tests, built field by field at the
// columns the cards use, and a decoder that turns the stored report back
// into records with their carriage control.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "input/read_problem.hpp"
#include "store/store.hpp"
#include "io/cards.hpp"
#include "io/report.hpp"

namespace bent::testing {

struct Field {
  int col;    // first column
  int width;  // the text is right-justified in the field
  std::string_view text;
};

// Writes a field into a card, widening the card with blanks as needed.
inline void put_field(std::string& card, int col, int width, std::string_view text) {
  if (static_cast<int>(text.size()) > width) throw std::invalid_argument("field text too wide");
  size_t end = static_cast<size_t>(col - 1 + width);
  if (card.size() < end) card.resize(end, ' ');
  size_t start = end - text.size();
  for (size_t k = static_cast<size_t>(col - 1); k < start; ++k) card[k] = ' ';
  for (size_t k = 0; k < text.size(); ++k) card[start + k] = text[k];
}

inline std::string make_card(std::initializer_list<Field> fields) {
  std::string card;
  for (const Field& f : fields) put_field(card, f.col, f.width, f.text);
  return card;
}

// Twelve load values at columns 9, 15, ... of a load card.
inline std::string load_card(int number, std::string_view id, int nl, const std::vector<std::string>& values) {
  std::string card = make_card({{1, 2, std::to_string(number)}});
  if (!id.empty()) {
    put_field(card, 3, 4, std::string(id) + std::string(4 - id.size(), ' '));
    put_field(card, 7, 2, std::to_string(nl));
  }
  for (size_t k = 0; k < values.size(); ++k) put_field(card, 9 + 6 * static_cast<int>(k), 6, values[k]);
  return card;
}

struct Deck {
  std::vector<std::string> cards;

  // The n-th card (1-based occurrence) whose columns 1-2 hold `number`.
  std::string& card(int number, int occurrence = 1) {
    const char key[2] = {number < 10 ? ' ' : static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
    for (auto& c : cards) {
      if (c.size() >= 2 && c[0] == key[0] && c[1] == key[1] && --occurrence == 0) return c;
    }
    throw std::out_of_range("no card " + std::to_string(number));
  }
  // Sets a field of card `number`.
  Deck& set(int number, int col, int width, std::string_view text, int occurrence = 1) {
    put_field(card(number, occurrence), col, width, text);
    return *this;
  }
  std::string text() const {
    std::string t;
    for (const auto& c : cards) t += c + "\n";
    return t;
  }
};

// A valid problem: both cantilevers, three columns (tied, the second and
// third the same as the first), a spread, a pile and a same-as footing,
// columns and footings designed, load factor method, one live load case.
// Eight load points (two per span), no column-top loads: NPT = 8.
inline Deck small_deck(std::string_view probno = "  11") {
  Deck d;
  d.cards = {
      std::string("*B03") + std::string(probno) + "SMALL TEST BENT",
      make_card({{1, 2, "1"}, {3, 1, "D"}, {4, 1, "D"}, {5, 1, "D"}, {6, 1, "L"}, {7, 1, "2"}, {8, 2, "3"}, {10, 2, "1"}}),
      make_card({{1, 2, "2"}, {16, 1, "1"}, {42, 5, "4.0"}, {66, 6, "50.0"}}),
      make_card({{1, 2, "11"}, {3, 1, "C"}, {4, 5, "6.0"}, {14, 5, "3.0"}, {19, 5, "3.0"}, {39, 5, "5.0"}, {44, 5, "2.0"}}),
      make_card({{1, 2, "12"}, {3, 1, "C"}, {4, 5, "20.0"}, {14, 5, "4.0"}, {19, 5, "3.0"}, {39, 5, "5.0"}, {44, 5, "10.0"}}),
      make_card({{1, 2, "13"}, {3, 1, "2"}}),
      make_card({{1, 2, "14"}, {3, 1, "1"}}),
      make_card({{1, 2, "21"}, {3, 1, "0"}, {4, 1, "C"}, {5, 1, "T"}, {7, 5, "20.0"}, {17, 5, "3.0"}, {22, 5, "3.0"},
                 {45, 2, "3"}, {47, 2, "3"}, {49, 2, "8"}}),
      make_card({{1, 2, "22"}, {3, 1, "0"}, {4, 1, "1"}}),
      make_card({{1, 2, "23"}, {3, 1, "0"}, {4, 1, "1"}}),
      make_card({{1, 2, "31"}, {3, 1, "S"}, {4, 5, "8.0"}, {9, 5, "8.0"}, {14, 5, "2.0"}, {19, 5, "0.5"}, {24, 5, "0.5"},
                 {29, 5, ".25"}, {34, 4, "1.5"}, {38, 4, "1.5"}}),
      make_card({{1, 2, "32"}, {3, 1, "P"}, {4, 5, "8.0"}, {9, 5, "8.0"}, {14, 5, "3.0"}, {47, 2, "6"}, {50, 5, "3.0"},
                 {55, 5, "3.0"}}),
      make_card({{1, 2, "33"}, {3, 1, "1"}}),
      make_card({{1, 2, "41"}}),
      make_card({{1, 2, "42"}}),
      make_card({{1, 2, "43"}}),
      load_card(51, "DL", 0, {"10.0", "11.0", "12.0", "13.0", "14.0", "15.0", "16.0", "17.0"}),
      load_card(61, "LL1", 2, {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0"}),
  };
  return d;
}

// The cards of one load case: twelve values a card, numbered base+1, ...
inline std::vector<std::string> load_case(int base, std::string_view id, int nl, const std::vector<std::string>& values) {
  std::vector<std::string> cards;
  for (size_t first = 0; first < values.size(); first += 12) {
    std::vector<std::string> part(values.begin() + static_cast<long>(first),
                                  values.begin() + static_cast<long>(std::min(values.size(), first + 12)));
    int number = base + 1 + static_cast<int>(first / 12);
    cards.push_back(first == 0 ? load_card(number, id, nl, part) : load_card(number, "", 0, part));
  }
  return cards;
}

// The small deck widened to ncol columns (2 .. 8): every further span, column
// and footing the same as the first one; 2 * ncol + 2 load values.
inline Deck wide_deck(int ncol, std::string_view probno = "  11") {
  Deck d = small_deck(probno);
  d.set(1, 8, 2, std::to_string(ncol));
  Deck w;
  w.cards = {d.cards[0], d.cards[1], d.cards[2], d.card(11), d.card(12)};
  for (int s = 3; s <= ncol; ++s) w.cards.push_back(make_card({{1, 2, std::to_string(10 + s)}, {3, 1, "2"}}));
  w.cards.push_back(make_card({{1, 2, std::to_string(11 + ncol)}, {3, 1, "1"}}));
  w.cards.push_back(d.card(21));
  for (int c = 2; c <= ncol; ++c) w.cards.push_back(make_card({{1, 2, std::to_string(20 + c)}, {3, 1, "0"}, {4, 1, "1"}}));
  w.cards.push_back(d.card(31));
  for (int c = 2; c <= ncol; ++c) w.cards.push_back(make_card({{1, 2, std::to_string(30 + c)}, {3, 1, "1"}}));
  w.cards.push_back(d.card(41));
  w.cards.push_back(d.card(42));
  w.cards.push_back(d.card(43));
  std::vector<std::string> values(static_cast<size_t>(2 * ncol + 2), "1.0");
  for (const auto& c : load_case(50, "DL", 0, values)) w.cards.push_back(c);
  for (const auto& c : load_case(60, "LL1", 1, values)) w.cards.push_back(c);
  return w;
}

// The report records, carriage control first, decoded from the stored bytes.
inline std::vector<std::string> report_records(const std::string& stored) {
  std::vector<std::string> recs;
  size_t p = 0;
  bool first = true;
  while (p < stored.size()) {
    size_t cr = stored.find('\r', p);
    if (cr == std::string::npos) break;  // the final line feed
    std::string piece = stored.substr(p, cr - p);
    char control = ' ';
    if (!piece.empty() && piece[0] == '\f') {
      control = '1';
      piece.erase(0, 1);
    } else if (piece.rfind("\n\n", 0) == 0) {
      control = '0';
      piece.erase(0, 2);
    } else if (!piece.empty() && piece[0] == '\n') {
      control = first ? '0' : ' ';
      piece.erase(0, 1);
    }
    recs.push_back(control + piece);
    p = cr + 1;
    first = false;
  }
  return recs;
}

// Keeps what the reader tells about the deck: the warnings of its cards and
// how each problem ended.
struct DeckRecord final : public DeckWatch {
  struct Ending {
    std::string probno;
    End how;
    std::string why;
  };
  std::vector<std::string> warnings;
  std::vector<Ending> endings;
  std::vector<int> cardLines;  // lines told as cards
  std::vector<int> passedLines;

  void card(const CardSeen& c) override {
    cardLines.push_back(c.line);
    warnings.insert(warnings.end(), c.warnings.begin(), c.warnings.end());
  }
  void passed_over(int line, std::string_view, Passed) override { passedLines.push_back(line); }
  void problem_end(std::string_view probno, End how, std::string_view why) override {
    endings.push_back({std::string(probno), how, std::string(why)});
  }
  // The reasons of the rejected problems.
  std::vector<std::string> rejections() const {
    std::vector<std::string> r;
    for (const Ending& e : endings) {
      if (e.how == End::Rejected) r.push_back(e.why);
    }
    return r;
  }
};

// One reader run over a deck held in memory, the report kept in memory.
struct ReaderRun {
  std::unique_ptr<Store> s = std::make_unique<Store>();
  Report rep;
  CardInput cards;
  DeckRecord told;

  explicit ReaderRun(std::string text) : cards(std::move(text), "fixture.dat") { rep.keep_copy(true); }

  // Reads the next problem; returns the end flag.
  int next() {
    int end = -1;
    read_problem(*s, rep, cards, "01-JAN-99", "12:00:00", end, &told);
    return end;
  }
  std::vector<std::string> records() const { return report_records(rep.stored()); }
  // Records that start with the text (after the carriage control).
  int count(std::string_view text) const {
    int n = 0;
    for (const auto& r : records()) n += r.compare(1, text.size(), text) == 0 ? 1 : 0;
    return n;
  }
};

}  // namespace bent::testing
