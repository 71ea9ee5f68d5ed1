/*
 * Writes the buffered text to the file and clears it; after a failed write, later flushes drop
 * their text and keep the first errno.
 */
#include "companion/output.hpp"

#include <cerrno>

namespace bent {

CompanionOut::CompanionOut(std::FILE* file) : file_(file) {
  if (file_ != nullptr) buf_.reserve(2 * kBlock);
}

bool CompanionOut::flush() {
  if (file_ == nullptr) return error_ == 0;
  if (error_ == 0 && !buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), file_) != buf_.size())
    error_ = errno != 0 ? errno : EIO;
  buf_.clear();
  return error_ == 0;
}

}  // namespace bent
