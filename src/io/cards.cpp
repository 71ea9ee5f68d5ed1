/*
 * Reads the deck one line at a time, from an open stream or from text in memory, keeps each line's
 * first 80 columns as the current card, and converts that card through a layout with read_layout.
 * next() and convert() are the two halves of read(). Once failed_ is set, every later call returns
 * Unreadable and message_ keeps the first cause.
 */
#include "io/cards.hpp"

#include <cerrno>
#include <cstring>

namespace bent {

CardInput::CardInput(std::FILE* in, std::string name) : in_(in), name_(std::move(name)) {}

CardInput::CardInput(std::string text, std::string name) : text_(std::move(text)), name_(std::move(name)) {}

int CardInput::next_byte() {
  if (in_ == nullptr) {
    if (pos_ >= text_.size()) return EOF;
    // Bytes from memory are returned as unsigned char values, so a high byte is never mistaken for
    // EOF.
    return static_cast<unsigned char>(text_[pos_++]);
  }
  return std::getc(in_);
}

// Reads the next line into card_; false at the end of the file or on a read
// failure (failed_ set).
bool CardInput::next_card() {
  if (ended_ || failed_) return false;
  // Keep two bytes beyond the card so that a carriage return right after
  // column 80 is still recognised and dropped.
  constexpr size_t keep = kCardColumns + 2;
  std::string line;
  size_t length = 0;
  bool any = false;
  int ch;
  while ((ch = next_byte()) != EOF) {
    any = true;
    if (ch == '\n') break;
    if (line.size() < keep) line += static_cast<char>(ch);
    // length counts every byte of the line even after line stops growing at 82 bytes, so the check
    // below can tell whether the kept carriage return really ended the line.
    ++length;
  }
  if (ch == EOF && in_ != nullptr && std::ferror(in_)) {
    failed_ = true;
    message_ = "cannot read input file \"" + name_ + "\" after line " + std::to_string(line_) + ": " +
               std::strerror(errno);
    return false;
  }
  if (!any) {
    ended_ = true;
    return false;
  }
  // An 81-column card followed by '\r' gives length 82, which is not above keep, so the return is
  // dropped. A 200-byte line keeps its 82nd byte even when that byte is '\r'.
  if (length <= keep && !line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > static_cast<size_t>(kCardColumns)) line.resize(kCardColumns);
  card_ = std::move(line);
  ++line_;
  // With ended_ set, the next call returns false without reading again.
  if (ch == EOF) ended_ = true;  // last line without its line feed
  return true;
}

CardInput::Result CardInput::read(std::string_view layout, std::span<const Target> targets) {
  Result r = next();
  return r == Result::Read ? convert(layout, targets) : r;
}

CardInput::Result CardInput::next() {
  if (failed_) return Result::Unreadable;
  if (!next_card()) return failed_ ? Result::Unreadable : Result::End;
  return Result::Read;
}

bool CardInput::try_convert(std::string_view layout, std::span<const Target> targets) const {
  return read_layout(card_, layout, targets);
}

CardInput::Result CardInput::convert(std::string_view layout, std::span<const Target> targets) {
  if (failed_) return Result::Unreadable;
  ReadError err;
  if (!read_layout(card_, layout, targets, &err)) {
    failed_ = true;
    // A bad field at column 11 that is five characters wide is reported as columns 11-15.
    int last = err.column + static_cast<int>(err.field.size()) - 1;
    message_ = "input conversion error in file \"" + name_ + "\", line " + std::to_string(line_) + ", columns " +
               std::to_string(err.column) + "-" + std::to_string(last) + ": \"" + visible_text(err.field) +
               "\" is not a number\n  card: \"" + visible_text(card_) + "\"";
    return Result::Unreadable;
  }
  return Result::Read;
}

std::string visible_text(std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (u == '\t') {
      out += "\\t";
    } else if (u == '\\') {
      out += "\\\\";
    } else if (u < 32 || u >= 127) {
      out += "\\x";
      out += hex[u >> 4];
      out += hex[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace bent
