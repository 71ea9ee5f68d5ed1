// The tables of the deck reference (docs/deck.md), generated from the card
// descriptions: one table of fields per card and the list of its rules.
// The reference marks each generated part with a pair of comment lines,
//
//   <!-- generated: card cap -->   ...   <!-- end generated -->
//
// and everything between them belongs to the generator.
#pragma once

#include <string>
#include <string_view>

#include "input/deck_cards.hpp"

namespace bent::deck {

// "design-data", "cap", ... : the name of a card in the markers.
const char* marker_name(CardKind kind);

// The markdown table of the card's fields: columns, field, format, units,
// what a blank stands for, meaning and codes.
std::string fields_table(CardKind kind);

// The markdown list of the rules of the card.
std::string rules_list(CardKind kind);

// The reference with every generated part rewritten; `unknown` receives the
// name of a marker that names no card or list ("" when all are known).
std::string regenerate_reference(std::string_view doc, std::string& unknown);

}  // namespace bent::deck
