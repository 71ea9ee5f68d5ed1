// A whole run held in memory, checked beyond running to its end: the deck
// through every stage of every problem with the report, the results page
// and the data file, then what came out.  The fuzz target calls it on every
// input it makes; the tests call it on the decks they keep.
//
// What it checks:
// - every report line holds at most 132 print positions;
// - no real that is not a finite number was written to the report (it
//   would show as asterisks, like a finite value too wide for its field);
// - after each problem, every result its stages stood by is finite
//   (non_finite_results over the store), and every design that failed has
//   its failure message (unsaid_failures);
// - the data file parses as JSON and holds a `problems` array with one
//   entry per problem of the report; the page's elements are balanced.
// The report, the page and the data file are returned for a caller's own
// checks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bent {

struct DeckCheck {
  int status = 0;    // exit status of the run (1: a card could not be read)
  int problems = 0;  // problems in the report: banners, and cards rejected as header cards
  std::vector<std::string> faults;  // what did not hold, one line each
  std::string report;  // the report as the file would hold it
  std::string page;    // the results page
  std::string data;    // the data file
};

// `strict`: the designs follow --strict.
DeckCheck check_deck(std::string_view deck, bool strict = false);

// Whether an HTML text has every element it opens closed in order (void
// elements and self-closed ones aside); `why` tells the first mismatch.
bool html_balanced(std::string_view html, std::string& why);

}  // namespace bent
