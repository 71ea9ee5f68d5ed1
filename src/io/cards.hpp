// The input unit: the deck file read card by card.
//
// A card is one line of the file.  A line feed ends it; a carriage return
// directly before the line feed (or before the end of the file) is dropped;
// only the first 80 columns are kept.  The last line counts as a card even
// without its final line feed.  Any byte may appear on a card: a byte that
// cannot stand in a numeric field makes the card unreadable, which ends the
// run with a message naming the file, the line and the card's text.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "io/fields.hpp"

namespace bent {

constexpr int kCardColumns = 80;

class CardInput {
 public:
  enum class Result { Read, End, Unreadable };

  // Reads from an open stream (not owned).
  CardInput(std::FILE* in, std::string name);
  // Reads from text held in memory (tests).
  CardInput(std::string text, std::string name);
  CardInput(const CardInput&) = delete;
  CardInput& operator=(const CardInput&) = delete;

  // Reads the next card through the layout into the targets.  End: the file
  // holds no further card.  Unreadable: a numeric field could not be
  // converted, or the file could not be read; every later call gives the
  // same result and message() tells what happened.
  Result read(std::string_view layout, std::span<const Target> targets);
  Result read(std::string_view layout, std::initializer_list<Target> targets) {
    return read(layout, std::span<const Target>(targets.begin(), targets.size()));
  }

  // The two halves of read(): next() takes the next card without
  // converting anything (Read, End, or Unreadable when the file cannot be
  // read); convert() reads the card just taken through the layout, and an
  // unreadable field makes the input Unreadable as read() does.
  // try_convert() converts without that consequence: false when a field
  // cannot be read (the targets before it are filled).
  Result next();
  Result convert(std::string_view layout, std::span<const Target> targets);
  bool try_convert(std::string_view layout, std::span<const Target> targets) const;

  bool failed() const { return failed_; }
  const std::string& message() const { return message_; }
  const std::string& name() const { return name_; }
  int line() const { return line_; }              // line number of the last card read
  const std::string& card() const { return card_; }  // its first 80 columns

 private:
  int next_byte();
  bool next_card();

  std::FILE* in_ = nullptr;
  std::string text_;
  size_t pos_ = 0;
  std::string name_;
  std::string card_;
  int line_ = 0;
  bool ended_ = false;
  bool failed_ = false;
  std::string message_;
};

// The text of a card or field with every byte that is not printable shown as
// an escape (\t, \xNN), for messages.
std::string visible_text(std::string_view text);

}  // namespace bent
