// A companion file written as the run goes: text is appended to a buffer,
// which goes to the file whenever it has grown past a block, so that the
// memory a companion takes does not grow with the number of problems.  The
// first write that fails stops the file; the failure is kept for the
// message at the end of the run.
#pragma once

#include <cstdio>
#include <string>

namespace bent {

class CompanionOut {
 public:
  // Writes to `file` (not owned, may be nullptr: nothing is written, the
  // text stays in memory for whoever reads text()).
  explicit CompanionOut(std::FILE* file = nullptr);

  std::string& text() { return buf_; }  // append here
  // Writes the buffer out once it holds a block or more.
  void flush_full() {
    if (file_ != nullptr && buf_.size() >= kBlock) flush();
  }
  // Writes out everything buffered (a file only); false when a write failed.
  bool flush();
  int error() const { return error_; }  // errno of the first failed write, 0 if none

 private:
  static constexpr size_t kBlock = 1 << 16;
  std::FILE* file_;
  std::string buf_;
  int error_ = 0;
};

}  // namespace bent
