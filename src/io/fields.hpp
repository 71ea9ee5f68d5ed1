// Fixed-column field conversion for card images and line-printer records.
//
// Every card layout, design-deck record and report line of the program is
// given as a layout string in the classic edit notation:
//
//   Iw      integer in w columns          Iw.m  integer, at least m digits
//   Fw.d    real, d decimals              Aw    text in w columns (A alone:
//   nX      n blanks / skipped columns          the text's own length)
//   'text'  literal text ('' for a quote) /     end of record
//   $       console prompt: do not end the line
//   r(...)  group repeated r times; rI, rF, rA, rX repeat one item
//
// A layout may be wrapped in one pair of parentheses.  On output the first
// character of every record is its carriage-control character.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/record_sink.hpp"

namespace bent {

// One value handed to a layout writer.
struct Val {
  enum class Kind : unsigned char { Int, Real, Text, Char };
  Kind kind;
  int i = 0;
  float f = 0.0f;
  char c = ' ';
  std::string_view s;

  Val() : kind(Kind::Int) {}
  Val(int v) : kind(Kind::Int), i(v) {}
  Val(float v) : kind(Kind::Real), f(v) {}
  Val(char v) : kind(Kind::Char), c(v) {}
  Val(std::string_view v) : kind(Kind::Text), s(v) {}
  Val(const char* v) : kind(Kind::Text), s(v) {}
  Val(const std::string& v) : kind(Kind::Text), s(v) {}
};

// A fixed-capacity list of values for lines whose value count is known only
// at run time (load point offsets, a load card's values, ...).
class Vals {
 public:
  static constexpr int kCapacity = 96;
  Vals& add(Val v) {
    if (n_ < kCapacity) items_[n_++] = v;
    return *this;
  }
  std::span<const Val> span() const { return {items_, static_cast<size_t>(n_)}; }
  int size() const { return n_; }

 private:
  Val items_[kCapacity] = {};
  int n_ = 0;
};

// Collects records in memory (design decks, tests).
class RecordList final : public RecordSink {
 public:
  void record(std::string_view rec) override { records.emplace_back(rec); }
  std::vector<std::string> records;
};

// Passes every record on to another sink and keeps the text of the first
// one, without its carriage control: the words of a message line that is
// both printed and recorded.
class FirstLineCapture final : public RecordSink {
 public:
  explicit FirstLineCapture(RecordSink& next) : next_(next) {}
  void record(std::string_view rec) override {
    if (!have_) text_.assign(rec.empty() ? rec : rec.substr(1));
    have_ = true;
    next_.record(rec);
  }
  void non_finite_real() override { next_.non_finite_real(); }
  const std::string& text() const { return text_; }

 private:
  RecordSink& next_;
  std::string text_;
  bool have_ = false;
};

// Writes the values through the layout into the sink.  Writing stops at the
// first numeric or text item for which no value is left; when values remain
// at the end of the layout, a new record starts and the layout is used again
// from its last top-level group (or from its start).
void write_layout(RecordSink& sink, std::string_view layout, std::span<const Val> vals);
inline void write_layout(RecordSink& sink, std::string_view layout, std::initializer_list<Val> vals = {}) {
  write_layout(sink, layout, std::span<const Val>(vals.begin(), vals.size()));
}

// The first record a layout produces (convenience for one-record layouts).
std::string format_record(std::string_view layout, std::span<const Val> vals);
inline std::string format_record(std::string_view layout, std::initializer_list<Val> vals = {}) {
  return format_record(layout, std::span<const Val>(vals.begin(), vals.size()));
}

// Single-field writers: exactly w characters, w asterisks when the value
// does not fit.
std::string format_int(int value, int w, int m = 0);
std::string format_real(float value, int w, int d);
std::string format_text(std::string_view text, int w);

// Whether format_int / format_real write the value without asterisks.
bool int_fits(int value, int w, int m = 0);
bool real_fits(float value, int w, int d);

// ---------------------------------------------------------------------------
// Reading.

// Where a value read from a field goes.
struct Target {
  enum class Kind : unsigned char { Int, Real, Text };
  Kind kind;
  int* ip = nullptr;
  float* fp = nullptr;
  char* cp = nullptr;
  int len = 0;  // characters at cp

  Target(int& v) : kind(Kind::Int), ip(&v) {}
  Target(float& v) : kind(Kind::Real), fp(&v) {}
  Target(char& v) : kind(Kind::Text), cp(&v), len(1) {}
  Target(char* v, int n) : kind(Kind::Text), cp(v), len(n) {}
};

// Why a field could not be converted.
struct ReadError {
  int column = 0;       // first column of the offending field (1-based)
  std::string field;    // its text
};

// Reads one card image through the layout.  Blanks in numeric fields are
// ignored, a short card reads as if padded with blanks, columns beyond the
// layout are ignored.  Returns false (and fills err) when a numeric field
// holds a character that is not a digit, blank, sign, point or exponent.
// Targets beyond those the layout consumes are left untouched; items beyond
// the targets given stop the read.
bool read_layout(std::string_view card, std::string_view layout, std::span<const Target> targets,
                 ReadError* err = nullptr);
inline bool read_layout(std::string_view card, std::string_view layout, std::initializer_list<Target> targets,
                        ReadError* err = nullptr) {
  return read_layout(card, layout, std::span<const Target>(targets.begin(), targets.size()), err);
}

// A data item of a one-record layout and where it stands.
struct FieldSpan {
  char letter = 0;  // 'I', 'F' or 'A'
  int w = 0;
  int d = 0;
  int column = 0;   // first column, 1-based
};

// The data items of a layout in the order they take values or targets,
// with the columns they occupy (quoted text and blanks advance the column).
// Kept with the compiled layout: the list stays valid for the whole run.
const std::vector<FieldSpan>& layout_fields(std::string_view layout);

// Single-field readers; ok is set false on an unreadable field.
int read_int(std::string_view field, bool& ok);
float read_real(std::string_view field, int d, bool& ok);

}  // namespace bent
