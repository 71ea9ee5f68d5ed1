// libFuzzer target: the input is a deck.  Every problem of it runs through
// every stage with the report, the results page and the data file kept in
// memory (check_deck), under --strict when the deck's length is odd; any
// fault the check finds aborts with its lines on
// standard error, so that libFuzzer keeps the input as a reproducer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "run/deck_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // Decks of odd length run under --strict, so that its design paths are
  // explored too (the rules are the input's, a reproducer keeps them).
  const bent::DeckCheck r =
      bent::check_deck(std::string_view(reinterpret_cast<const char*>(bytes), size), size % 2 == 1);
  if (r.faults.empty()) return 0;
  for (const auto& f : r.faults) std::fprintf(stderr, "DECK FAULT: %s\n", f.c_str());
  std::abort();
}
