// bentdesign --explain DECK: the deck as the reader takes it, card by card
// and field by field, with the checks a card fails in words and a closing
// line per problem; no report is written and nothing is analysed.
#pragma once

#include <ostream>
#include <string>

namespace bent {

// Lists the deck on `out`.  Returns 0 when the file could be read (whatever
// its problems hold), 1 with a message on `err` when it cannot.
int explain_deck(const std::string& name, std::ostream& out, std::ostream& err);

}  // namespace bent
