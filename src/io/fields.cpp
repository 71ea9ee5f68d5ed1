#include "io/fields.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bent {

namespace {

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// Reads an unsigned decimal count at p (advancing it); -1 when none.
int read_count(std::string_view s, size_t& p) {
  if (p >= s.size() || !is_digit(s[p])) return -1;
  int n = 0;
  while (p < s.size() && is_digit(s[p])) {
    if (n < 100000) n = n * 10 + (s[p] - '0');
    ++p;
  }
  return n;
}

void skip_separators(std::string_view s, size_t& p) {
  while (p < s.size() && (s[p] == ',' || s[p] == ' ')) ++p;
}

// Scans the quoted literal that opens at p (doubled quotes stand for one),
// handing each character to emit; returns the index after the closing quote.
template <class Emit>
size_t scan_quoted(std::string_view s, size_t p, Emit&& emit) {
  char q = s[p];
  for (++p; p < s.size(); ++p) {
    if (s[p] == q) {
      if (p + 1 < s.size() && s[p + 1] == q) {
        emit(q);
        ++p;
        continue;
      }
      return p + 1;
    }
    emit(s[p]);
  }
  return p;
}

// Index one past the parenthesis that closes the one at open.
size_t matching_paren(std::string_view s, size_t open) {
  int depth = 0;
  size_t p = open;
  while (p < s.size()) {
    char ch = s[p];
    if (ch == '\'' || ch == '"') {
      p = scan_quoted(s, p, [](char) {});
      continue;
    }
    if (ch == '(') ++depth;
    if (ch == ')' && --depth == 0) return p + 1;
    ++p;
  }
  return s.size();
}

// Removes one pair of parentheses that wraps the whole layout.
std::string_view strip_outer(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.size() >= 2 && s.front() == '(' && matching_paren(s, 0) == s.size()) {
    return s.substr(1, s.size() - 2);
  }
  return s;
}

// The data edit descriptor at p: letter, width, decimals.
struct Edit {
  char letter = 0;
  int w = -1;
  int d = -1;
};

Edit read_edit(std::string_view s, size_t& p) {
  Edit e;
  e.letter = static_cast<char>(s[p] >= 'a' && s[p] <= 'z' ? s[p] - 32 : s[p]);
  ++p;
  e.w = read_count(s, p);
  if (p < s.size() && s[p] == '.') {
    ++p;
    e.d = read_count(s, p);
  }
  return e;
}

// Walks the items of a layout sequence, calling the actions:
//   slash()         end of record          text(ch)  a literal character
//   blanks(n)       n blanks / columns     item(e)   a data item; returns
//                                                    true to stop the walk
// Returns true when an item stopped the walk.
template <class Actions>
bool walk(std::string_view s, Actions& act) {
  size_t p = 0;
  while (true) {
    skip_separators(s, p);
    if (p >= s.size()) return false;
    char ch = s[p];
    if (ch == '/') {
      ++p;
      act.slash();
      continue;
    }
    if (ch == '$') {  // a prompt line stays open: nothing to do here
      ++p;
      continue;
    }
    if (ch == '\'' || ch == '"') {
      p = scan_quoted(s, p, [&](char c) { act.text(c); });
      continue;
    }
    int r = read_count(s, p);
    int n = r < 0 ? 1 : r;
    if (p >= s.size()) return false;
    if (s[p] == '(') {
      size_t close = matching_paren(s, p);
      std::string_view inner = s.substr(p + 1, close - p - 2);
      for (int k = 0; k < n; ++k) {
        if (walk(inner, act)) return true;
      }
      p = close;
      continue;
    }
    if (s[p] == 'X' || s[p] == 'x') {
      ++p;
      act.blanks(n);
      continue;
    }
    Edit e = read_edit(s, p);
    for (int k = 0; k < n; ++k) {
      if (act.item(e)) return true;
    }
  }
}

// ---------------------------------------------------------------------------
// Output interpreter.

class Writer {
 public:
  Writer(RecordSink& sink, std::span<const Val> vals) : sink_(sink), vals_(vals) {}

  void run(std::string_view layout) {
    layout = strip_outer(layout);
    size_t revert = last_top_group(layout);
    bool stopped = exec(layout);
    while (!stopped && next_ < vals_.size()) {
      size_t before = next_;
      flush();
      stopped = exec(layout.substr(revert));
      if (next_ == before) break;  // a layout without data items cannot take the values
    }
    if (started_ || !buf_.empty()) flush();
  }

 private:
  // Start of the last top-level parenthesised group, with its repeat count.
  static size_t last_top_group(std::string_view s) {
    size_t found = 0;
    size_t p = 0;
    while (p < s.size()) {
      char ch = s[p];
      if (ch == '\'' || ch == '"') {
        p = scan_quoted(s, p, [](char) {});
        continue;
      }
      if (ch == '(') {
        size_t start = p;
        while (start > 0 && is_digit(s[start - 1])) --start;
        found = start;
        p = matching_paren(s, p);
        continue;
      }
      ++p;
    }
    return found;
  }

  void flush() {
    sink_.record(buf_);
    buf_.clear();
    started_ = false;
  }

  // Runs the items of a sequence; returns true when writing stopped because
  // the values ran out at a data item.
  bool exec(std::string_view s) { return walk(s, *this); }

 public:  // layout walker actions
  void slash() {
    flush();
    started_ = true;
  }
  void text(char ch) {
    buf_ += ch;
    started_ = true;
  }
  void blanks(int n) {
    buf_.append(static_cast<size_t>(n), ' ');
    started_ = true;
  }
  bool item(const Edit& e) {
    if (next_ >= vals_.size()) return true;
    put(e, vals_[next_++]);
    started_ = true;
    return false;
  }

 private:
  void put(const Edit& e, const Val& v) {
    switch (e.letter) {
      case 'I': {
        int iv = v.kind == Val::Kind::Real ? static_cast<int>(v.f) : v.i;
        buf_ += format_int(iv, e.w < 0 ? 12 : e.w, e.d < 0 ? 0 : e.d);
        break;
      }
      case 'F': {
        float fv = v.kind == Val::Kind::Int ? static_cast<float>(v.i) : v.f;
        if (!std::isfinite(fv)) sink_.non_finite_real();
        buf_ += format_real(fv, e.w < 0 ? 15 : e.w, e.d < 0 ? 0 : e.d);
        break;
      }
      case 'A': {
        std::string_view text = v.kind == Val::Kind::Char ? std::string_view(&v.c, 1) : v.s;
        if (v.kind == Val::Kind::Int || v.kind == Val::Kind::Real) text = {};
        if (e.w < 0) {
          buf_ += text;
        } else {
          buf_ += format_text(text, e.w);
        }
        break;
      }
      default:
        break;
    }
  }

  RecordSink& sink_;
  std::span<const Val> vals_;
  size_t next_ = 0;
  std::string buf_;
  bool started_ = false;
};

class FirstRecord final : public RecordSink {
 public:
  void record(std::string_view rec) override {
    if (!have) text.assign(rec);
    have = true;
  }
  std::string text;
  bool have = false;
};

std::string stars(int w) { return std::string(static_cast<size_t>(w < 0 ? 0 : w), '*'); }

// ---------------------------------------------------------------------------
// Input interpreter.

class Reader {
 public:
  Reader(std::string_view card, std::span<const Target> targets, ReadError* err)
      : card_(card), targets_(targets), err_(err) {}

  // Lists the data items and their columns instead of reading.
  explicit Reader(std::vector<FieldSpan>* trace) : trace_(trace) {}

  bool run(std::string_view layout) {
    exec(strip_outer(layout));
    return ok_;
  }

 private:
  std::string field(int w) {
    std::string f;
    for (int k = 0; k < w; ++k) {
      size_t at = col_ + static_cast<size_t>(k);
      f += at < card_.size() ? card_[at] : ' ';
    }
    col_ += static_cast<size_t>(w < 0 ? 0 : w);
    return f;
  }

  // Returns true when reading should stop (targets exhausted or failure).
  bool exec(std::string_view s) { return walk(s, *this); }

 public:  // layout walker actions
  void slash() {}  // one read takes one card
  void text(char) { ++col_; }  // literal text occupies its columns
  void blanks(int n) { col_ += static_cast<size_t>(n); }
  bool item(const Edit& e) {
    int w = e.w < 0 ? 1 : e.w;
    if (trace_) {
      trace_->push_back({e.letter, w, e.d < 0 ? 0 : e.d, static_cast<int>(col_) + 1});
      col_ += static_cast<size_t>(w);
      return false;
    }
    if (next_ >= targets_.size()) return true;
    size_t start = col_;
    std::string f = field(w);
    if (!take(e, f, targets_[next_++])) {
      ok_ = false;
      if (err_) {
        err_->column = static_cast<int>(start) + 1;
        err_->field = f;
      }
      return true;
    }
    return false;
  }

 private:
  static bool take(const Edit& e, const std::string& f, const Target& t) {
    bool ok = true;
    if (e.letter == 'A') {
      if (t.kind != Target::Kind::Text) return true;
      int w = static_cast<int>(f.size());
      for (int k = 0; k < t.len; ++k) {
        // A wider field keeps its rightmost characters; a narrower one is
        // left-justified and padded with blanks.
        int from = w > t.len ? w - t.len + k : k;
        t.cp[k] = from < w ? f[static_cast<size_t>(from)] : ' ';
      }
      return true;
    }
    if (e.letter == 'I') {
      int v = read_int(f, ok);
      if (!ok) return false;
      if (t.kind == Target::Kind::Int) *t.ip = v;
      if (t.kind == Target::Kind::Real) *t.fp = static_cast<float>(v);
      return true;
    }
    if (e.letter == 'F' || e.letter == 'E' || e.letter == 'D' || e.letter == 'G') {
      float v = read_real(f, e.d < 0 ? 0 : e.d, ok);
      if (!ok) return false;
      if (t.kind == Target::Kind::Real) *t.fp = v;
      if (t.kind == Target::Kind::Int) *t.ip = static_cast<int>(v);
      return true;
    }
    return true;
  }

  std::string_view card_;
  std::span<const Target> targets_;
  ReadError* err_ = nullptr;
  std::vector<FieldSpan>* trace_ = nullptr;
  size_t col_ = 0;
  size_t next_ = 0;
  bool ok_ = true;
};

}  // namespace

void write_layout(RecordSink& sink, std::string_view layout, std::span<const Val> vals) {
  Writer(sink, vals).run(layout);
}

std::string format_record(std::string_view layout, std::span<const Val> vals) {
  FirstRecord first;
  write_layout(first, layout, vals);
  return first.text;
}

std::string format_int(int value, int w, int m) {
  char digits[32];
  long long mag = value < 0 ? -static_cast<long long>(value) : value;
  std::snprintf(digits, sizeof digits, "%lld", mag);
  std::string body(digits);
  if (m > 0 && static_cast<int>(body.size()) < m) body.insert(0, static_cast<size_t>(m) - body.size(), '0');
  if (value < 0) body.insert(0, 1, '-');
  if (static_cast<int>(body.size()) > w) return stars(w);
  return std::string(static_cast<size_t>(w) - body.size(), ' ') + body;
}

namespace {

// The digits of |value| rounded to d decimals, exact halves away from zero:
// integer digits then the d decimals, without a point; int_len tells where
// the point goes.
void rounded_digits(float value, int d, std::string& digits, size_t& int_len) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  if (d >= 0 && d <= 8) {
    // A float times a power of ten up to 1e8 is exact in double (24 + 27
    // significant bits), so the fraction compared with one half is exact.
    const double x = std::fabs(static_cast<double>(value)) * kPow10[d];
    double r = std::floor(x);
    if (x - r >= 0.5) r += 1.0;
    if (r < 1e17) {
      char buf[24];
      std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(r));
      digits = buf;
      if (digits.size() < static_cast<size_t>(d)) digits.insert(0, static_cast<size_t>(d) - digits.size(), '0');
      int_len = digits.size() - static_cast<size_t>(d);
      return;
    }
  }
  // Very large values or many decimals: work from the exact decimal
  // expansion of the value.
  char exact[200];
  std::snprintf(exact, sizeof exact, "%.70f", static_cast<double>(std::fabs(value)));
  const char* point = std::strchr(exact, '.');
  int_len = static_cast<size_t>(point - exact);
  digits.assign(exact, int_len);
  digits.append(point + 1, static_cast<size_t>(d));
  if (point[1 + d] >= '5') {
    int k = static_cast<int>(digits.size()) - 1;
    while (k >= 0 && digits[static_cast<size_t>(k)] == '9') digits[static_cast<size_t>(k--)] = '0';
    if (k < 0) {
      digits.insert(0, 1, '1');
      ++int_len;
    } else {
      ++digits[static_cast<size_t>(k)];
    }
  }
}

}  // namespace

std::string format_real(float value, int w, int d) {
  if (!std::isfinite(value) || d < 0 || d > 60) return stars(w);
  std::string digits;
  size_t int_len = 0;
  rounded_digits(value, d, digits, int_len);
  std::string int_part = digits.substr(0, int_len);
  std::string dec_part = digits.substr(int_len);
  size_t nz = int_part.find_first_not_of('0');
  int_part = nz == std::string::npos ? std::string() : int_part.substr(nz);
  bool all_zero = int_part.empty() && dec_part.find_first_not_of('0') == std::string::npos;
  // A negative value that rounds to zero prints without its sign.
  std::string sign = (value < 0.0f && !all_zero) ? "-" : "";
  std::string body = sign + int_part + "." + dec_part;
  if (int_part.empty() && static_cast<int>(body.size()) < w) body = sign + "0." + dec_part;
  if (static_cast<int>(body.size()) > w) return stars(w);
  return std::string(static_cast<size_t>(w) - body.size(), ' ') + body;
}

std::string format_text(std::string_view text, int w) {
  if (w < 0) w = 0;
  if (static_cast<int>(text.size()) >= w) return std::string(text.substr(0, static_cast<size_t>(w)));
  return std::string(static_cast<size_t>(w) - text.size(), ' ') + std::string(text);
}

bool read_layout(std::string_view card, std::string_view layout, std::span<const Target> targets, ReadError* err) {
  return Reader(card, targets, err).run(layout);
}

std::vector<FieldSpan> layout_fields(std::string_view layout) {
  std::vector<FieldSpan> out;
  Reader(&out).run(layout);
  return out;
}

int read_int(std::string_view field, bool& ok) {
  ok = true;
  long long v = 0;
  bool neg = false;
  bool seen_sign = false;
  bool seen_digit = false;
  for (char ch : field) {
    if (ch == ' ') continue;
    if ((ch == '+' || ch == '-') && !seen_sign && !seen_digit) {
      seen_sign = true;
      neg = ch == '-';
      continue;
    }
    if (!is_digit(ch)) {
      ok = false;
      return 0;
    }
    seen_digit = true;
    v = v * 10 + (ch - '0');
    // The sign comes before the digits: a negative field reaches one further.
    if (v > (neg ? 2147483648LL : 2147483647LL)) {
      ok = false;
      return 0;
    }
  }
  return static_cast<int>(neg ? -v : v);
}

float read_real(std::string_view field, int d, bool& ok) {
  ok = true;
  std::string s;
  for (char ch : field) {
    if (ch != ' ') s += ch;
  }
  if (s.empty()) return 0.0f;
  size_t p = 0;
  bool neg = false;
  if (s[p] == '+' || s[p] == '-') {
    neg = s[p] == '-';
    ++p;
  }
  std::string mant;
  bool point = false;
  long long frac_digits = 0;
  while (p < s.size() && (is_digit(s[p]) || (s[p] == '.' && !point))) {
    if (s[p] == '.') {
      point = true;
    } else {
      mant += s[p];
      if (point) ++frac_digits;
    }
    ++p;
  }
  long long exponent = 0;
  if (p < s.size()) {
    char ch = s[p];
    bool letter = ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd';
    if (!letter && ch != '+' && ch != '-') {
      ok = false;
      return 0.0f;
    }
    if (letter) ++p;
    bool eneg = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
      eneg = s[p] == '-';
      ++p;
    }
    if (p >= s.size()) {
      ok = false;  // an exponent without digits
      return 0.0f;
    }
    while (p < s.size()) {
      if (!is_digit(s[p])) {
        ok = false;
        return 0.0f;
      }
      if (exponent < 100000) exponent = exponent * 10 + (s[p] - '0');
      ++p;
    }
    if (eneg) exponent = -exponent;
  }
  if (mant.empty()) {
    // A lone sign or point reads as zero; an exponent without a mantissa cannot be read.
    if (s.find_first_not_of("+-.") != std::string::npos) ok = false;
    return 0.0f;
  }
  long long scale = exponent - (point ? frac_digits : d);
  std::string text = (neg ? "-" : "") + mant + "e" + std::to_string(scale);
  float v = std::strtof(text.c_str(), nullptr);
  if (!std::isfinite(v)) {
    ok = false;
    return 0.0f;
  }
  return v;
}

}  // namespace bent
