#include "companion/json_writer.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace bent {

namespace {

// A value below 1000 in magnitude that is the float of a decimal of at
// most three decimals (the deck's figures, the design decks' fields), in
// the digits of that decimal, or nullptr.  The decimal reads back to the
// float when the float is the double nearest the decimal rounded to float,
// unless that double lies at or next to the midpoint between two floats
// (where rounding twice may differ from rounding once: those are left to
// the general writer).  Below 1000 no decimal of fewer digits reads back
// to the same float, so these digits are also the shortest.
char* three_decimals(char* p, float v) {
  const float a = std::fabs(v);
  if (!(a < 1000.0f)) return nullptr;
  const int i = static_cast<int>(a * 1000.0f + 0.5f);
  const double d = static_cast<double>(i) / 1000.0;
  const float f = static_cast<float>(d);
  if (f != a || i % 1000 == 0) return nullptr;
  uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  const uint32_t upBits = bits + 1u, downBits = bits - 1u;
  float up = 0.0f, down = 0.0f;
  std::memcpy(&up, &upBits, sizeof up);
  std::memcpy(&down, &downBits, sizeof down);
  const double tolerance = d * 0x1p-50;
  if (std::fabs(d - (static_cast<double>(f) + up) * 0.5) <= tolerance ||
      std::fabs(d - (static_cast<double>(f) + down) * 0.5) <= tolerance)
    return nullptr;
  if (v < 0.0f) *p++ = '-';
  p = std::to_chars(p, p + 8, i / 1000).ptr;
  *p++ = '.';
  int frac = i % 1000;
  int digits = 3;
  while (frac % 10 == 0) {
    frac /= 10;
    --digits;
  }
  for (int k = digits - 1; k >= 0; --k) {
    p[k] = static_cast<char>('0' + frac % 10);
    frac /= 10;
  }
  return p + digits;
}

// A whole number below 10^7 (a zero among them, a fair share of a bent's
// figures) is written by the integer writer and a value of a few decimals
// from its thousandths, either giving the digits of the shortest decimal
// faster; every other value by the shortest-decimal writer.
char* write_real(char* p, float v) {
  if (v > -1.0e7f && v < 1.0e7f) {
    const int i = static_cast<int>(v);
    if (static_cast<float>(i) == v) {
      if (i == 0 && std::signbit(v)) *p++ = '-';
      return std::to_chars(p, p + 16, i).ptr;
    }
    if (char* end = three_decimals(p, v)) return end;
  }
  return std::to_chars(p, p + 32, v).ptr;
}

}  // namespace

char* write_shortest(char* p, float v) { return write_real(p, v); }

void append_real(std::string& out, float v) {
  char buf[40];
  out.append(buf, write_real(buf, v));
}

void JsonWriter::put(std::string_view t) {
  if (t.size() > kBlock) {
    flush();
    out_ += t;
    return;
  }
  std::memcpy(room(t.size()), t.data(), t.size());
  n_ += t.size();
}

void JsonWriter::separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (depth_ > 0 && depth_ <= 64) {
    const uint64_t bit = uint64_t{1} << (depth_ - 1);
    if (written_ & bit) put(',');
    written_ |= bit;
  }
}

void JsonWriter::open(char bracket) {
  separate();
  put(bracket);
  ++depth_;
  if (depth_ <= 64) written_ &= ~(uint64_t{1} << (depth_ - 1));
}

void JsonWriter::close(char bracket) {
  put(bracket);
  if (depth_ > 0) --depth_;
}

JsonWriter& JsonWriter::key(std::string_view k) {
  // Keys are identifiers: nothing to escape.
  if (k.size() > 64) k = k.substr(0, 64);
  char* p = room(k.size() + 4);
  char* const start = p;
  if (depth_ > 0 && depth_ <= 64) {
    const uint64_t bit = uint64_t{1} << (depth_ - 1);
    if (written_ & bit) *p++ = ',';
    written_ |= bit;
  }
  *p++ = '"';
  for (char ch : k) *p++ = ch;
  *p++ = '"';
  *p++ = ':';
  n_ += static_cast<size_t>(p - start);
  afterKey_ = true;
  return *this;
}

void JsonWriter::value(float v) {
  separate();
  if (!std::isfinite(v)) {
    put("null");
    return;
  }
  char* p = room(40);
  n_ += static_cast<size_t>(write_real(p, v) - p);
}

void JsonWriter::value(int v) {
  separate();
  char* p = room(16);
  n_ += static_cast<size_t>(std::to_chars(p, p + 16, v).ptr - p);
}

void JsonWriter::value(bool v) {
  separate();
  put(v ? std::string_view("true") : std::string_view("false"));
}

void JsonWriter::null() {
  separate();
  put("null");
}

void JsonWriter::raw_value(std::string_view json) {
  separate();
  put(json);
}

void JsonWriter::value(std::string_view v) {
  separate();
  put('"');
  static const char hex[] = "0123456789abcdef";
  for (char ch : v) {
    const unsigned char b = static_cast<unsigned char>(ch);
    if (b == '"' || b == '\\') {
      char* p = room(2);
      p[0] = '\\';
      p[1] = ch;
      n_ += 2;
    } else if (b < 0x20 || b > 0x7e) {
      char* p = room(6);
      std::memcpy(p, "\\u00", 4);
      p[4] = hex[b >> 4];
      p[5] = hex[b & 15];
      n_ += 6;
    } else {
      put(ch);
    }
  }
  put('"');
}

void JsonWriter::text_field(std::string_view k, std::string_view chars) {
  while (!chars.empty() && (chars.back() == ' ' || chars.back() == '\0')) chars.remove_suffix(1);
  key(k);
  value(chars);
}

}  // namespace bent
