// The problem reader: reads one problem's card deck into the store, echoes
// it to the report and checks it card by card.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "input/deck_cards.hpp"
#include "io/cards.hpp"
#include "io/fields.hpp"
#include "io/report.hpp"
#include "store/store.hpp"

namespace bent {

// One card as the reader took it.
struct CardSeen {
  int line = 0;                 // line of the deck file
  std::string_view text;        // the card (its first 80 columns)
  deck::CardKind kind = deck::CardKind::Header;
  int number = 0;               // card number expected (0 for a header card)
  std::string_view what;        // "cap span 2, between columns 1 and 2", ...
  // The fields in the order of the card's description, as the reader took
  // them: implied decimals applied, defaults and codes as the reader uses
  // them.  Fewer than the description holds when the card carries fewer
  // (a short last load card); empty when the card was not converted.
  std::span<const Target> values;
  std::span<const std::string> notes;     // what the reader did besides (copies, standard values)
  std::span<const std::string> warnings;  // letters or codes read as something else
  std::span<const std::string> failures;  // rules the card breaks; the first rejects the problem
};

// Told what the reader does with every line of the deck: the standard-error
// messages of a run and --explain listen.
class DeckWatch {
 public:
  enum class End {
    Accepted,  // the problem is complete
    Rejected,  // its error line was written; the reader goes on with the next problem
    Stopped,   // the input ended, or a card could not be read: the run ends
  };
  // A card read as a card of the deck: a header card or a numbered card.
  virtual void card(const CardSeen& c) = 0;
  // A line read but not taken as a card: skipped after a rejection (or
  // after a card that is not a header card), or a blank line after the
  // last problem.
  enum class Passed { Skipped, BlankAfterLast };
  virtual void passed_over(int line, std::string_view text, Passed why) = 0;
  // The end of a problem (the number as its header card or error line shows it).
  virtual void problem_end(std::string_view probno, End how, std::string_view why) = 0;

 protected:
  ~DeckWatch() = default;
};

// Reads the next problem.  On return end is 0 and the store holds a
// complete, checked problem, or end is 1 and the input holds no further
// problem (or could not be read: cards.failed()).  A rejected problem is
// reported with its error line and skipped inside the call; the reason, and
// the warnings about letters read as something else, go to
// s.deckNotes and to the watch.
void read_problem(Store& s, Report& rep, CardInput& cards, std::string_view rundate, std::string_view runtime, int& end,
                  DeckWatch* watch = nullptr);

// Counts the load points of span `span` from a cap card's eight offsets:
// NLP is the number of leading non-zero offsets, which are copied into XB.
// Returns the reach: the first offset (negative for the left cantilever)
// plus the following ones.
float count_load_points(Store& s, const float xb[8], int span);

}  // namespace bent
