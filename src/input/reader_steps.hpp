// The sections of the problem reader, in deck order.  Each reads its cards,
// echoes them, checks them and stores them; a failed check writes the
// problem's error line before returning Reject.
#pragma once

#include <initializer_list>
#include <string_view>

#include "store/store.hpp"
#include "io/cards.hpp"
#include "io/report.hpp"

namespace bent::reader {

enum class Step {
  Ok,      // section read and accepted
  Reject,  // error line written: skip to the next problem
  End,     // the input ended (or could not be read) where a card was expected
};

struct Ctx {
  Store& s;
  Report& rep;
  CardInput& cards;
};

// Reads one numbered card (its number goes to the reader's card-number cell).
inline Step read_card(Ctx& x, std::string_view layout, std::initializer_list<Target> targets) {
  return x.cards.read(layout, targets) == CardInput::Result::Read ? Step::Ok : Step::End;
}

// Writes the problem's error line with the card number read and the one
// expected.
inline Step reject(Ctx& x) {
  x.rep.put("('0','ERROR PROBLEM NUMBER ',A4,', LINE ',I2,I3)",
            {std::string_view(x.s.PROBNO, 4), x.s.cardRead, x.s.cardExpected});
  return Step::Reject;
}

// The member digit of a same-as card: '1' .. '7' stands for member 1 .. 7;
// 0 for any other character.
inline int member_digit(char c) { return c >= '1' && c <= '7' ? c - '0' : 0; }

Step design_data(Ctx& x);
Step steel_card(Ctx& x);
Step cap_cards(Ctx& x);
Step column_cards(Ctx& x);
Step footing_cards(Ctx& x);
Step wind_and_force_cards(Ctx& x);
Step load_cards(Ctx& x);

}  // namespace bent::reader
