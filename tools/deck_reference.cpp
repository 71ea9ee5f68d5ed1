// Rewrites the generated tables of the deck reference from the card
// descriptions of the reader:
//
//   deck_reference docs/deck.md          rewrites the file in place
//   deck_reference --check docs/deck.md  exit 1 when the file is not up to date
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "input/deck_reference.hpp"

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::cerr << "usage: deck_reference [--check] docs/deck.md\n";
    return 2;
  }
  const std::string name = argv[argc - 1];
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    std::cerr << "deck_reference: cannot read \"" << name << "\"\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string unknown;
  const std::string fresh = bent::deck::regenerate_reference(text.str(), unknown);
  if (!unknown.empty()) {
    std::cerr << "deck_reference: \"" << name << "\": unknown generated part \"" << unknown << "\"\n";
    return 1;
  }
  if (fresh == text.str()) return 0;
  if (check) {
    std::cerr << "deck_reference: \"" << name << "\" is not up to date; run deck_reference " << name << "\n";
    return 1;
  }
  std::ofstream out(name, std::ios::binary);
  out << fresh;
  if (!out) {
    std::cerr << "deck_reference: cannot write \"" << name << "\"\n";
    return 1;
  }
  std::cout << "rewrote " << name << "\n";
  return 0;
}
