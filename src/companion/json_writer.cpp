#include "companion/json_writer.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

namespace bent {

namespace {

char* write_real(char* p, float v) { return std::to_chars(p, p + 32, v).ptr; }

}  // namespace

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
