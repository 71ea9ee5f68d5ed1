// The sections of the problem reader, in deck order, and what they share:
// reading a card (its number first), the rules it must keep, the warnings
// about letters read as something else, and the error line.  Each section
// reads its cards, echoes them, checks them and stores them; a failed check
// writes the problem's error line before returning Reject.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "input/deck_cards.hpp"
#include "input/read_problem.hpp"
#include "io/cards.hpp"
#include "io/report.hpp"
#include "store/store.hpp"

namespace bent::reader {

enum class Step {
  Ok,      // section read and accepted
  Reject,  // error line written: skip to the next problem
  End,     // the input ended (or could not be read) where a card was expected
};

struct Ctx {
  Ctx(Store& store, Report& report, CardInput& input, DeckWatch* w) : s(store), rep(report), cards(input), watch(w) {}

  Store& s;
  Report& rep;
  CardInput& cards;
  DeckWatch* watch;

  // The card being read: its kind, what it stands for, and what the reader
  // has to say about it.
  deck::CardKind kind = deck::CardKind::Header;
  std::string what;
  std::vector<std::string> notes;
  std::vector<std::string> warnings;
  std::vector<std::string> failures;
  bool numberRead = true;  // columns 1-2 held a number
  bool told = false;       // the watch has been told about the card

  std::string steelCard;   // card 2 as punched (footing rules name its fields)
  std::string rejection;   // why the problem was rejected
};

// Reads the next card of the problem as a card of `kind` (standing for
// `what`) into the targets, one per field of the card's description.  The
// card number in columns 1-2 is compared first: a card with the expected
// number is converted (a field that cannot be read ends the run: End with
// cards.failed()); a card with another number is converted only when that
// can be done, for its echo, and otherwise rejects the problem here.
Step read_card(Ctx& x, deck::CardKind kind, std::string what, std::span<const Target> targets);

// Records a failure of the rule when `broken`.  The sentence names the
// card, the rule's field (or the field of index `field` of the card when
// given) with its columns and the value read, and adds `detail`.
void rule(Ctx& x, deck::Rule r, bool broken, std::string_view detail = {}, int field = -1);

// Records a warning: the field as punched and what the program does with it.
void warn(Ctx& x, const char* field, std::string_view does);

// Records a note for the listing (a copy, standard values).
void note(Ctx& x, std::string text);

// Tells the watch about the card (once) with its fields as taken.
void tell(Ctx& x, std::span<const Target> values);

// Tells the watch about the card; when a rule has failed, writes the error
// line and returns Reject.
Step settle(Ctx& x, std::span<const Target> values);

// Writes the problem's error line with the card number read and the one
// expected, after keeping the first failure as the reason.
Step reject(Ctx& x);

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
