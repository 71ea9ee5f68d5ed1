#include "io/fields.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>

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
// Compiled layouts.
//
// The walker above is the one interpreter of the notation.  A layout is
// walked once by a recorder that keeps, in order, every action the walker
// takes when nothing stops it (repeats unrolled, consecutive literal text and
// blanks joined): text, data items and record ends.  Writing and reading
// then step through that list and stop where the walker would, at the first
// data item without a value or a target.  Layouts are kept by their text, so
// one built at run time is compiled afresh when its text differs; the
// program's layouts are a fixed set (its literals and a few built from
// them), so the cache stays small.

// Largest unrolled layout kept: a layout beyond it is cut there (the
// program's longest has a few dozen items).
constexpr size_t kMaxOps = 1u << 16;
constexpr size_t kMaxText = 1u << 20;

struct Op {
  enum class Kind : unsigned char { Slash, Text, Item };
  Kind kind = Kind::Text;
  Edit e;           // Item
  unsigned at = 0;  // Text: its characters in the pool
  unsigned len = 0;
};

struct Compiled {
  std::vector<Op> full;   // the whole layout
  std::vector<Op> again;  // from its last top-level group on: used again for further values
  std::string pool;       // literal text and blanks of both
  std::vector<FieldSpan> fields;
};

class Recorder {
 public:
  Recorder(Compiled& c, std::vector<Op>& ops) : c_(c), ops_(ops) {}

  void slash() {
    if (room(0)) ops_.push_back({Op::Kind::Slash, {}, 0, 0});
  }
  void text(char ch) { chars(1, ch); }
  void blanks(int n) { chars(n < 0 ? 0 : static_cast<size_t>(n), ' '); }
  bool item(const Edit& e) {
    if (!room(0)) return true;
    ops_.push_back({Op::Kind::Item, e, 0, 0});
    return false;
  }

 private:
  bool room(size_t more) const { return ops_.size() < kMaxOps && c_.pool.size() + more <= kMaxText; }

  // n characters, joined to the text just before when there is one (even
  // no blanks at all mark the record as begun, so they keep a text item).
  void chars(size_t n, char ch) {
    if (!room(n)) return;
    const unsigned at = static_cast<unsigned>(c_.pool.size());
    c_.pool.append(n, ch);
    if (!ops_.empty() && ops_.back().kind == Op::Kind::Text && ops_.back().at + ops_.back().len == at) {
      ops_.back().len += static_cast<unsigned>(n);
      return;
    }
    ops_.push_back({Op::Kind::Text, {}, at, static_cast<unsigned>(n)});
  }

  Compiled& c_;
  std::vector<Op>& ops_;
};

// Start of the last top-level parenthesised group, with its repeat count.
size_t last_top_group(std::string_view s) {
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

Compiled compile(std::string_view layout) {
  Compiled c;
  const std::string_view body = strip_outer(layout);
  Recorder whole(c, c.full);
  walk(body, whole);
  Recorder rest(c, c.again);
  walk(body.substr(last_top_group(body)), rest);
  // The data items with their columns: text and blanks advance the column,
  // an item its width (one column without a width); record ends do not
  // (one read takes one card).
  int col = 0;
  for (const Op& op : c.full) {
    if (op.kind == Op::Kind::Text) {
      col += static_cast<int>(op.len);
    } else if (op.kind == Op::Kind::Item) {
      const int w = op.e.w < 0 ? 1 : op.e.w;
      c.fields.push_back({op.e.letter, w, op.e.d < 0 ? 0 : op.e.d, col + 1});
      col += w;
    }
  }
  return c;
}

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

const Compiled& compiled(std::string_view layout) {
  thread_local std::unordered_map<std::string, Compiled, TextHash, std::equal_to<>> cache;
  // Most layouts are literals that come back from the same address: a
  // layout seen there lately, with the same text, is found without hashing
  // its text.
  struct Recent {
    const char* data = nullptr;
    const std::string* text = nullptr;
    const Compiled* layout = nullptr;
  };
  thread_local Recent recent[64];
  Recent& r = recent[(reinterpret_cast<std::uintptr_t>(layout.data()) / 8 + layout.size()) % 64];
  if (r.data == layout.data() && r.text && *r.text == layout) return *r.layout;
  auto it = cache.find(layout);
  if (it == cache.end()) it = cache.emplace(std::string(layout), compile(layout)).first;
  r = Recent{layout.data(), &it->first, &it->second};
  return it->second;
}

// ---------------------------------------------------------------------------
// Field writers, appending to a record.

void append_stars(std::string& out, int w) { out.append(static_cast<size_t>(w < 0 ? 0 : w), '*'); }

// Decimal digits of v into the end of buf; returns the first.
char* decimal_digits(unsigned long long v, char* end) {
  char* p = end;
  do {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  return p;
}

// Characters of an integer with at least m digits.
size_t int_length(int value, int m, char* buf, const char*& first) {
  char* end = buf + 24;
  const unsigned long long mag =
      value < 0 ? static_cast<unsigned long long>(-static_cast<long long>(value)) : static_cast<unsigned long long>(value);
  first = decimal_digits(mag, end);
  const size_t ndig = static_cast<size_t>(end - first);
  return (value < 0 ? 1 : 0) + (m > 0 && ndig < static_cast<size_t>(m) ? static_cast<size_t>(m) : ndig);
}

// A field of up to this width is put together in a local buffer and
// appended at once.
constexpr int kLocalField = 96;

void append_int(std::string& out, int value, int w, int m) {
  char buf[24];
  const char* first = nullptr;
  const size_t len = int_length(value, m, buf, first);
  const size_t ndig = static_cast<size_t>(buf + sizeof buf - first);
  const size_t zeros = len - (value < 0 ? 1 : 0) - ndig;
  if (static_cast<long long>(len) > w) return append_stars(out, w);
  if (w <= kLocalField) {
    char field[kLocalField];
    char* p = field;
    for (size_t k = len; k < static_cast<size_t>(w); ++k) *p++ = ' ';
    if (value < 0) *p++ = '-';
    for (size_t k = 0; k < zeros; ++k) *p++ = '0';
    std::memcpy(p, first, ndig);
    out.append(field, static_cast<size_t>(w));
    return;
  }
  out.append(static_cast<size_t>(w) - len, ' ');
  if (value < 0) out += '-';
  out.append(zeros, '0');
  out.append(first, ndig);
}

// The digits of |value| rounded to d decimals (0 <= d <= 60), exact halves
// away from zero: integer digits then the d decimals, without a point, at
// the end of a buffer of kDigitsBuffer; returns the first digit and sets
// int_len to the number of integer digits.
constexpr size_t kDigitsBuffer = 160;

const char* rounded_digits(float value, int d, char* buf, size_t& int_len) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  char* end = buf + kDigitsBuffer;
  if (d <= 8) {
    // A float times a power of ten up to 1e8 is exact in double (24 + 27
    // significant bits), so the fraction compared with one half is exact.
    const double x = std::fabs(static_cast<double>(value)) * kPow10[d];
    double r = std::floor(x);
    if (x - r >= 0.5) r += 1.0;
    if (r < 1e17) {
      char* first = decimal_digits(static_cast<unsigned long long>(r), end);
      while (end - first < d) *--first = '0';
      int_len = static_cast<size_t>(end - first) - static_cast<size_t>(d);
      return first;
    }
  }
  // Very large values or many decimals: work from the exact decimal
  // expansion of the value (at most 39 integer digits).
  char exact[200];
  std::snprintf(exact, sizeof exact, "%.70f", static_cast<double>(std::fabs(value)));
  const char* point = std::strchr(exact, '.');
  int_len = static_cast<size_t>(point - exact);
  char* first = buf + 1;  // room for a carried leading 1
  std::memcpy(first, exact, int_len);
  std::memcpy(first + int_len, point + 1, static_cast<size_t>(d));
  const size_t n = int_len + static_cast<size_t>(d);
  if (point[1 + d] >= '5') {
    long k = static_cast<long>(n) - 1;
    while (k >= 0 && first[k] == '9') first[k--] = '0';
    if (k < 0) {
      *--first = '1';
      ++int_len;
    } else {
      ++first[k];
    }
  }
  // Move the digits to the end of the buffer, where the fast path leaves them.
  const size_t total = int_len + static_cast<size_t>(d);
  std::memmove(end - total, first, total);
  return end - total;
}

// A real rounded to d decimals as its printed text needs it: the integer
// digits without leading zeros, the decimals, the sign.  False when the
// value is not finite or d lies outside 0 .. 60 (the field is asterisks).
struct RealText {
  const char* ip = nullptr;
  size_t ipLen = 0;
  const char* dp = nullptr;
  bool neg = false;
  // Characters without the zero before the point (written only where the
  // width leaves room for it).
  size_t length(int d) const { return (neg ? 1 : 0) + ipLen + 1 + static_cast<size_t>(d); }
};

bool real_text(float value, int d, char* buf, RealText& t) {
  if (!std::isfinite(value) || d < 0 || d > 60) return false;
  size_t int_len = 0;
  const char* digits = rounded_digits(value, d, buf, int_len);
  size_t lead = 0;  // leading zeros of the integer part
  while (lead < int_len && digits[lead] == '0') ++lead;
  t.ip = digits + lead;
  t.ipLen = int_len - lead;
  t.dp = digits + int_len;
  bool decZero = true;
  for (int k = 0; k < d && decZero; ++k) decZero = t.dp[k] == '0';
  // A negative value that rounds to zero prints without its sign.
  t.neg = value < 0.0f && !(t.ipLen == 0 && decZero);
  return true;
}

void append_real(std::string& out, float value, int w, int d) {
  char buf[kDigitsBuffer];
  RealText t;
  if (!real_text(value, d, buf, t)) return append_stars(out, w);
  const char* ip = t.ip;
  const size_t ipLen = t.ipLen;
  const char* dp = t.dp;
  const bool neg = t.neg;
  size_t len = t.length(d);
  const bool zeroFirst = ipLen == 0 && static_cast<long long>(len) < w;
  if (zeroFirst) ++len;
  if (static_cast<long long>(len) > w) return append_stars(out, w);
  if (w <= kLocalField) {
    char field[kLocalField];
    char* p = field;
    for (size_t k = len; k < static_cast<size_t>(w); ++k) *p++ = ' ';
    if (neg) *p++ = '-';
    if (zeroFirst) *p++ = '0';
    std::memcpy(p, ip, ipLen);
    p += ipLen;
    *p++ = '.';
    std::memcpy(p, dp, static_cast<size_t>(d));
    out.append(field, static_cast<size_t>(w));
    return;
  }
  out.append(static_cast<size_t>(w) - len, ' ');
  if (neg) out += '-';
  if (zeroFirst) out += '0';
  out.append(ip, ipLen);
  out += '.';
  out.append(dp, static_cast<size_t>(d));
}

void append_text(std::string& out, std::string_view text, int w) {
  if (w < 0) w = 0;
  if (static_cast<int>(text.size()) >= w) {
    out.append(text.substr(0, static_cast<size_t>(w)));
    return;
  }
  out.append(static_cast<size_t>(w) - text.size(), ' ');
  out.append(text);
}

// Record buffers of the writers, one per nesting level (a sink may write
// further layouts while it takes a record), kept for the next records so
// that writing a line allocates nothing.
class BufferLease {
 public:
  BufferLease() : level_(depth()++) {
    auto& all = buffers();
    if (all.size() <= level_) all.push_back(std::make_unique<std::string>());
    buf_ = all[level_].get();
    buf_->clear();
  }
  BufferLease(const BufferLease&) = delete;
  BufferLease& operator=(const BufferLease&) = delete;
  ~BufferLease() { --depth(); }
  std::string& buf() { return *buf_; }

 private:
  static size_t& depth() {
    thread_local size_t d = 0;
    return d;
  }
  static std::vector<std::unique_ptr<std::string>>& buffers() {
    thread_local std::vector<std::unique_ptr<std::string>> b;
    return b;
  }
  size_t level_;
  std::string* buf_;
};

// ---------------------------------------------------------------------------
// Output.

class Writer {
 public:
  Writer(RecordSink& sink, std::span<const Val> vals) : sink_(sink), vals_(vals), buf_(lease_.buf()) {}

  void run(std::string_view layout) {
    const Compiled& c = compiled(layout);
    bool stopped = exec(c, c.full);
    while (!stopped && next_ < vals_.size()) {
      size_t before = next_;
      flush();
      stopped = exec(c, c.again);
      if (next_ == before) break;  // a layout without data items cannot take the values
    }
    if (started_ || !buf_.empty()) flush();
  }

 private:
  void flush() {
    sink_.record(buf_);
    buf_.clear();
    started_ = false;
  }

  // Runs the items of a sequence; returns true when writing stopped because
  // the values ran out at a data item.
  bool exec(const Compiled& c, const std::vector<Op>& ops) {
    for (const Op& op : ops) {
      switch (op.kind) {
        case Op::Kind::Slash:
          flush();
          started_ = true;
          break;
        case Op::Kind::Text:
          buf_.append(c.pool, op.at, op.len);
          started_ = true;
          break;
        case Op::Kind::Item:
          if (next_ >= vals_.size()) return true;
          put(op.e, vals_[next_++]);
          started_ = true;
          break;
      }
    }
    return false;
  }

  void put(const Edit& e, const Val& v) {
    switch (e.letter) {
      case 'I': {
        int iv = v.kind == Val::Kind::Real ? static_cast<int>(v.f) : v.i;
        append_int(buf_, iv, e.w < 0 ? 12 : e.w, e.d < 0 ? 0 : e.d);
        break;
      }
      case 'F': {
        float fv = v.kind == Val::Kind::Int ? static_cast<float>(v.i) : v.f;
        if (!std::isfinite(fv)) sink_.non_finite_real();
        append_real(buf_, fv, e.w < 0 ? 15 : e.w, e.d < 0 ? 0 : e.d);
        break;
      }
      case 'A': {
        std::string_view text = v.kind == Val::Kind::Char ? std::string_view(&v.c, 1) : v.s;
        if (v.kind == Val::Kind::Int || v.kind == Val::Kind::Real) text = {};
        if (e.w < 0) {
          buf_ += text;
        } else {
          append_text(buf_, text, e.w);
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
  BufferLease lease_;
  std::string& buf_;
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

// ---------------------------------------------------------------------------
// Input.

class Reader {
 public:
  Reader(std::string_view card, std::span<const Target> targets, ReadError* err)
      : card_(card), targets_(targets), err_(err) {}

  bool run(std::string_view layout) {
    const Compiled& c = compiled(layout);
    for (const Op& op : c.full) {
      if (op.kind == Op::Kind::Text) {
        col_ += op.len;  // literal text and blanks occupy their columns
      } else if (op.kind == Op::Kind::Item) {
        if (item(op.e)) break;
      }  // a record end: one read takes one card
    }
    return ok_;
  }

 private:
  // The next w columns of the card (blanks beyond its end), in place when
  // the card holds them all.
  std::string_view field(int w) {
    const size_t n = static_cast<size_t>(w < 0 ? 0 : w);
    const size_t at = col_;
    col_ += n;
    if (at + n <= card_.size()) return card_.substr(at, n);
    padded_.assign(n, ' ');
    for (size_t k = 0; k < n && at + k < card_.size(); ++k) padded_[k] = card_[at + k];
    return padded_;
  }

  // Returns true when reading should stop (targets exhausted or failure).
  bool item(const Edit& e) {
    int w = e.w < 0 ? 1 : e.w;
    if (next_ >= targets_.size()) return true;
    size_t start = col_;
    std::string_view f = field(w);
    if (!take(e, f, targets_[next_++])) {
      ok_ = false;
      if (err_) {
        err_->column = static_cast<int>(start) + 1;
        err_->field = std::string(f);
      }
      return true;
    }
    return false;
  }

  static bool take(const Edit& e, std::string_view f, const Target& t) {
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
  std::string padded_;  // a field that runs beyond the end of the card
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
  std::string out;
  append_int(out, value, w, m);
  return out;
}

std::string format_real(float value, int w, int d) {
  std::string out;
  append_real(out, value, w, d);
  return out;
}

bool int_fits(int value, int w, int m) {
  char buf[24];
  const char* first = nullptr;
  return static_cast<long long>(int_length(value, m, buf, first)) <= w;
}

bool real_fits(float value, int w, int d) {
  char buf[kDigitsBuffer];
  RealText t;
  return real_text(value, d, buf, t) && static_cast<long long>(t.length(d)) <= w;
}

std::string format_text(std::string_view text, int w) {
  std::string out;
  append_text(out, text, w);
  return out;
}

bool read_layout(std::string_view card, std::string_view layout, std::span<const Target> targets, ReadError* err) {
  return Reader(card, targets, err).run(layout);
}

const std::vector<FieldSpan>& layout_fields(std::string_view layout) { return compiled(layout).fields; }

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
  // The field without its blanks, and the digits of its mantissa (in place
  // for a field of up to a card's width).
  char shortText[96], shortDigits[96];
  std::string longText, longDigits;
  char* sbuf = shortText;
  char* mbuf = shortDigits;
  if (field.size() > sizeof shortText) {
    longText.resize(field.size());
    longDigits.resize(field.size());
    sbuf = longText.data();
    mbuf = longDigits.data();
  }
  size_t n = 0;
  for (char ch : field) {
    if (ch != ' ') sbuf[n++] = ch;
  }
  const std::string_view s(sbuf, n);
  if (s.empty()) return 0.0f;
  size_t p = 0;
  bool neg = false;
  if (s[p] == '+' || s[p] == '-') {
    neg = s[p] == '-';
    ++p;
  }
  size_t nm = 0;
  bool point = false;
  long long frac_digits = 0;
  while (p < s.size() && (is_digit(s[p]) || (s[p] == '.' && !point))) {
    if (s[p] == '.') {
      point = true;
    } else {
      mbuf[nm++] = s[p];
      if (point) ++frac_digits;
    }
    ++p;
  }
  const std::string_view mant(mbuf, nm);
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
    if (s.find_first_not_of("+-.") != std::string_view::npos) ok = false;
    return 0.0f;
  }
  long long scale = exponent - (point ? frac_digits : d);
  // Up to 2^24 every integer is a float and up to 1e10 every power of ten:
  // one multiplication or division of the two is the correctly rounded
  // value, the same that strtof gives.
  constexpr unsigned long kExactMantissa = 1ul << 24;
  static constexpr float kPow10[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  unsigned long m = 0;
  for (char ch : mant) {
    m = m * 10 + static_cast<unsigned long>(ch - '0');
    if (m > kExactMantissa) break;
  }
  if (m <= kExactMantissa && scale >= -10 && scale <= 10) {
    const float x = static_cast<float>(m);
    const float v = scale >= 0 ? x * kPow10[scale] : x / kPow10[-scale];
    return neg ? -v : v;
  }
  std::string text;
  if (neg) text += '-';
  text.append(mant);
  text += 'e';
  text += std::to_string(scale);
  float v = std::strtof(text.c_str(), nullptr);
  if (!std::isfinite(v)) {
    ok = false;
    return 0.0f;
  }
  return v;
}

}  // namespace bent
