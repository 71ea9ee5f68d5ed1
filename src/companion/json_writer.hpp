// A streaming JSON writer: values go into a text as they are given, objects
// and arrays opened and closed in order, commas placed by the writer.  It
// gathers its text in a block of its own and appends the block to the text
// whenever it fills and when the writer ends, so that each value costs a
// few bytes' copying and no string operation.  Reals are single precision,
// written as the shortest decimal that reads back to the same float (0.3,
// not 0.30000001192...); a value that is not finite is written as null.
// Strings are written as JSON strings of their bytes: a byte outside
// printable ASCII becomes \u00XX (the card bytes read as Latin-1), so the
// document is always valid UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bent {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}
  ~JsonWriter() { flush(); }
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void begin_object() { open('{'); }
  void end_object() { close('}'); }
  void begin_array() { open('['); }
  void end_array() { close(']'); }

  // The key of the next value in the current object.
  JsonWriter& key(std::string_view k);

  void value(float v);
  void value(int v);
  void value(bool v);
  void value(std::string_view v);
  void value(const char* v) { value(std::string_view(v)); }
  void null();
  // A complete value written earlier by another writer.
  void raw_value(std::string_view json);

  // key and value at once.
  template <class T>
  void field(std::string_view k, T v) {
    key(k);
    value(v);
  }
  // A string field without trailing blanks (a fixed-width card field).
  void text_field(std::string_view k, std::string_view chars);

  // Starts a new line between two elements (one problem a line).
  void newline() { put('\n'); }

  // Appends what the writer holds to the text.
  void flush() {
    out_.append(buf_, n_);
    n_ = 0;
  }

 private:
  static constexpr size_t kBlock = 8192;
  // Room for `k` more bytes in the block.
  char* room(size_t k) {
    if (n_ + k > kBlock) flush();
    return buf_ + n_;
  }
  void put(char c) { *room(1) = c, ++n_; }
  void put(std::string_view t);
  void open(char bracket);
  void close(char bracket);
  void separate();

  std::string& out_;
  char buf_[kBlock];
  size_t n_ = 0;
  uint64_t written_ = 0;  // bit d: the container at depth d has an element
  int depth_ = 0;
  bool afterKey_ = false;
};

// Appends v as the shortest decimal that reads back to the same float.
void append_real(std::string& out, float v);
// Writes the same at p (room for 32 characters); returns the end.
char* write_shortest(char* p, float v);

}  // namespace bent
