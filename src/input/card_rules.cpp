// What every section of the reader shares: a card read number first, the
// sentences of broken rules and warnings, and the error line.
#include <string>

#include "input/reader_steps.hpp"

namespace bent::reader {

namespace {

using deck::CardKind;

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The columns of a field in a card, padded with blanks where the card is short.
std::string field_text(std::string_view card, const FieldSpan& f) {
  std::string t;
  for (int k = 0; k < f.w; ++k) {
    size_t at = static_cast<size_t>(f.column - 1 + k);
    t += at < card.size() ? card[at] : ' ';
  }
  return t;
}

// Units worth writing after a value in a sentence (not the counts).
std::string unit_suffix(std::string_view units) {
  for (std::string_view count : {"#", "bars", "piles", "values", "lanes", ""}) {
    if (units == count) return {};
  }
  std::string t(1, ' ');
  t += units;
  return t;
}

// "L in columns 4-8 reads 0.018 ft from "   18"", "C in column 3 holds "1"",
// "L in columns 4-8 is blank"; with the note on a missing decimal point
// after it when the field is real and punched without one.
struct Reading {
  std::string words;
  std::string noPoint;  // "", or why the value is smaller than it looks
};

Reading read_field(CardKind kind, int index, std::string_view card, bool otherCard) {
  const deck::CardField& f = deck::card(kind).fields[static_cast<size_t>(index)];
  const FieldSpan& c = deck::columns(kind)[static_cast<size_t>(index)];
  const std::string text = field_text(card, c);
  Reading r;
  r.words = std::string(f.name) + (otherCard ? " of card " + std::string(deck::card(kind).numbers) + "," : "") +
            " in " + deck::columns_text(c);
  if (c.letter == 'A') {
    r.words += " holds \"" + visible_text(text) + "\"";
    return r;
  }
  if (blank(text)) {
    r.words += " is blank";
    return r;
  }
  bool ok = true;
  std::string value;
  if (c.letter == 'I') {
    value = std::to_string(read_int(text, ok));
  } else {
    value = deck::number_text(read_real(text, c.d, ok));
  }
  if (!ok) value.assign(1, '?');
  r.words += " reads ";
  r.words += value;
  r.words += unit_suffix(f.units);
  r.words += " from \"";
  r.words += visible_text(text);
  r.words += '"';
  if (c.letter == 'F' && c.d > 0 && text.find('.') == std::string::npos) {
    r.noPoint = "the field has no decimal point, so its last " + std::to_string(c.d) + " digits are decimals";
    // The same digits with a point, when they fit the field.
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    const std::string digits = text.substr(first, last - first + 1);
    const bool plain = digits.find_first_not_of("+-0123456789") == std::string::npos &&
                       digits.find_first_of("0123456789") != std::string::npos &&
                       digits.find_first_of("+-", 1) == std::string::npos;
    if (plain && static_cast<int>(digits.size()) + 1 <= c.w) {
      bool fine = true;
      r.noPoint += ": punch \"" + digits + ".\" for " + deck::number_text(read_real(digits + ".", 0, fine)) +
                   unit_suffix(f.units);
    }
  }
  return r;
}

// "card 12 (cap span 2, between columns 1 and 2) at line 12: "
std::string where(const Ctx& x) {
  return "card " + std::to_string(x.s.cardExpected) + " (" + x.what + ") at line " + std::to_string(x.cards.line()) +
         ": ";
}

// The sentence of a card whose number is not the one expected.
std::string misplaced(const Ctx& x) {
  const std::string& card = x.cards.card();
  const std::string expected =
      "card " + std::to_string(x.s.cardExpected) + " (" + x.what + ") is expected";
  const std::string line = "line " + std::to_string(x.cards.line());
  if (blank(card)) return line + " is blank where " + expected;
  if (card.rfind("*B03", 0) == 0) {
    return line + " is the header card of the next problem where " + expected +
           ": this problem has fewer cards than its design data and member cards call for";
  }
  std::string number = card.substr(0, std::min<size_t>(2, card.size()));
  number.resize(2, ' ');
  if (blank(number)) return line + " has no card number in columns 1-2 where " + expected;
  if (!x.numberRead) {
    return line + " holds \"" + visible_text(number) + "\" in columns 1-2, not a card number, where " + expected;
  }
  return line + " holds card " + std::to_string(x.s.cardRead) + " where " + expected +
         ": a card is missing, or the cards are out of order";
}

}  // namespace

Step read_card(Ctx& x, CardKind kind, std::string what, std::span<const Target> targets) {
  x.kind = kind;
  x.what = std::move(what);
  x.notes.clear();
  x.warnings.clear();
  x.failures.clear();
  x.numberRead = true;
  x.told = false;
  if (x.cards.next() != CardInput::Result::Read) return Step::End;
  std::string number = x.cards.card().substr(0, std::min<size_t>(2, x.cards.card().size()));
  number.resize(2, ' ');
  bool ok = true;
  const int n = read_int(number, ok);
  if (ok && n == x.s.cardExpected) {
    return x.cards.convert(deck::layout(kind), targets) == CardInput::Result::Read ? Step::Ok : Step::End;
  }
  // Another card: echoed and checked as before when it reads as this one,
  // rejected here when it does not.
  if (ok && x.cards.try_convert(deck::layout(kind), targets)) return Step::Ok;
  x.numberRead = ok;
  x.s.cardRead = ok ? n : 0;
  x.failures.push_back(misplaced(x));
  return settle(x, {});
}

void rule(Ctx& x, deck::Rule r, bool broken, std::string_view detail, int field) {
  if (!broken) return;
  if (r == deck::Rule::CardNumber) {
    x.failures.push_back(misplaced(x));
    return;
  }
  const deck::RuleText& t = deck::rule(r);
  std::string sentence = where(x);
  std::string noPoint;
  const int index = field >= 0 ? field : deck::field_index(t.fieldCard, t.field);
  if (index >= 0) {
    const bool other = t.fieldCard != x.kind;
    Reading rd = read_field(t.fieldCard, index, other ? std::string_view(x.steelCard) : x.cards.card(), other);
    sentence += rd.words + ": ";
    noPoint = rd.noPoint;
  }
  sentence += t.words;
  sentence += detail;
  if (!noPoint.empty()) {
    sentence += "; ";
    sentence += noPoint;
  }
  x.failures.push_back(sentence + ".");
}

void warn(Ctx& x, const char* field, std::string_view does) {
  const int index = deck::field_index(x.kind, field);
  std::string sentence = where(x) + read_field(x.kind, index, x.cards.card(), false).words + ": " + std::string(does) + ".";
  x.s.deckNotes.add(false, sentence);
  x.warnings.push_back(std::move(sentence));
}

void note(Ctx& x, std::string text) { x.notes.push_back(std::move(text)); }

void tell(Ctx& x, std::span<const Target> values) {
  // A header card in place of a numbered card is told as the next
  // problem's header, not here.
  if (x.watch && !x.told && x.cards.card().rfind("*B03", 0) != 0) {
    CardSeen c;
    c.line = x.cards.line();
    c.text = x.cards.card();
    c.kind = x.kind;
    c.number = x.s.cardExpected;
    c.what = x.what;
    c.values = values;
    c.notes = x.notes;
    c.warnings = x.warnings;
    c.failures = x.failures;
    x.watch->card(c);
  }
  x.told = true;
}

Step settle(Ctx& x, std::span<const Target> values) {
  tell(x, values);
  return x.failures.empty() ? Step::Ok : reject(x);
}

Step reject(Ctx& x) {
  x.rejection = x.failures.empty() ? std::string() : x.failures.front();
  if (!x.rejection.empty()) x.s.deckNotes.add(true, x.rejection);
  if (x.numberRead) {
    x.rep.put("('0','ERROR PROBLEM NUMBER ',A4,', LINE ',I2,I3)",
              {std::string_view(x.s.PROBNO, 4), x.s.cardRead, x.s.cardExpected});
  } else {
    // Columns 1-2 that hold no number are shown as punched.
    std::string number = x.cards.card().substr(0, std::min<size_t>(2, x.cards.card().size()));
    number.resize(2, ' ');
    x.rep.put("('0','ERROR PROBLEM NUMBER ',A4,', LINE ',A2,I3)",
              {std::string_view(x.s.PROBNO, 4), std::string_view(number), x.s.cardExpected});
  }
  return Step::Reject;
}

}  // namespace bent::reader
