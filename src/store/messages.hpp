// The failure and warning lines of the current problem's design stages,
// each with the member it concerns, in the order they were printed.  The
// report keeps its lines as they are; this list carries the same words to
// the results page and the data file, so that a design that failed can
// never be summarised there as one that passed.  A few self-checks that the
// report does not print (a shared footing design investigated under each
// footing it covers, loads above the axial strength limit) are kept here
// too, marked as not printed.
#pragma once

#include <algorithm>
#include <string_view>

namespace bent {

enum class MessageKind : unsigned char {
  Failure,  // something was not designed, or its design does not hold
  Warning,  // designed, but the engineer must look at it
};

enum class MessageMember : unsigned char {
  Problem,   // the problem as a whole
  Cap,       // the cap as a whole (the notes after its table)
  CapPoint,  // one cap design point, named by its label ("P 7", "C 2")
  Column,    // one column section: number and section (1 top, 2 bottom)
  Footing,   // one footing, by number
};

constexpr int kMaxMessages = 512;  // messages kept per problem
constexpr int kMessageText = 132;  // one report line

struct ProblemMessage {
  MessageKind kind = MessageKind::Failure;
  MessageMember member = MessageMember::Problem;
  int number = 0;                    // column or footing number
  int section = 0;                   // column section: 1 top, 2 bottom
  char label[3] = {' ', ' ', ' '};   // cap point label
  bool printed = true;               // the report prints these words
  int length = 0;
  char text[kMessageText] = {};

  std::string_view words() const { return std::string_view(text, static_cast<size_t>(length)); }
};

struct ProblemMessages {
  int count = 0;
  int dropped = 0;  // messages beyond the list's capacity (counted, not kept)
  ProblemMessage m[kMaxMessages];

  void clear() {
    count = 0;
    dropped = 0;
  }

  // Adds a message with its words (trailing blanks dropped, cut to one
  // report line); returns it for the member to be filled in, or nullptr
  // when the list is full.
  ProblemMessage* add(MessageKind kind, MessageMember member, std::string_view words, bool printed = true) {
    if (count >= kMaxMessages) {
      ++dropped;
      return nullptr;
    }
    while (!words.empty() && words.back() == ' ') words.remove_suffix(1);
    ProblemMessage& x = m[count++];
    x = ProblemMessage{};
    x.kind = kind;
    x.member = member;
    x.printed = printed;
    x.length = static_cast<int>(std::min<size_t>(words.size(), kMessageText));
    std::copy_n(words.data(), x.length, x.text);
    return &x;
  }

  ProblemMessage* add_column(MessageKind kind, int column, int section, std::string_view words, bool printed = true) {
    ProblemMessage* x = add(kind, MessageMember::Column, words, printed);
    if (x) {
      x->number = column;
      x->section = section;
    }
    return x;
  }

  ProblemMessage* add_footing(MessageKind kind, int footing, std::string_view words, bool printed = true) {
    ProblemMessage* x = add(kind, MessageMember::Footing, words, printed);
    if (x) x->number = footing;
    return x;
  }

  ProblemMessage* add_cap_point(MessageKind kind, const char (&label)[3], std::string_view words) {
    ProblemMessage* x = add(kind, MessageMember::CapPoint, words);
    if (x) std::copy_n(label, 3, x->label);
    return x;
  }

  int failures() const {
    return static_cast<int>(
        std::count_if(m, m + count, [](const ProblemMessage& x) { return x.kind == MessageKind::Failure; }));
  }

  // Whether a failure concerns the member (column section 0: either).
  bool failed(MessageMember member, int number, int section = 0) const {
    return std::any_of(m, m + count, [&](const ProblemMessage& x) {
      return x.kind == MessageKind::Failure && x.member == member && x.number == number &&
             (section == 0 || x.section == section);
    });
  }
};

}  // namespace bent
