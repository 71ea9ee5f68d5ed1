// What the problem reader says about the current problem's deck beyond the
// report's error line: why a card rejected the problem, and the letters and
// codes it read as something else.  One sentence each, naming the card, its
// line in the deck, the field and its columns; the report does not print
// them (standard error, the data file and the page carry them).
#pragma once

#include <algorithm>
#include <string_view>

namespace bent {

constexpr int kMaxReaderNotes = 64;   // sentences kept per problem
constexpr int kReaderNoteText = 480;  // characters of one sentence

struct ReaderNote {
  bool rejection = false;  // the reason the problem was rejected; otherwise a warning
  int length = 0;
  char text[kReaderNoteText] = {};

  std::string_view words() const { return std::string_view(text, static_cast<size_t>(length)); }
};

struct ReaderNotes {
  int count = 0;
  int dropped = 0;  // sentences beyond the capacity (counted, not kept)
  ReaderNote n[kMaxReaderNotes];

  void clear() {
    count = 0;
    dropped = 0;
  }

  void add(bool rejection, std::string_view words) {
    if (count >= kMaxReaderNotes) {
      ++dropped;
      return;
    }
    ReaderNote& x = n[count++];
    x.rejection = rejection;
    x.length = static_cast<int>(std::min<size_t>(words.size(), kReaderNoteText));
    std::copy_n(words.data(), x.length, x.text);
  }
};

}  // namespace bent
