#include "io/report.hpp"

namespace bent {

void Report::emit(std::string_view bytes) {
  if (keep_) copy_.append(bytes);
  if (out_ && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) failed_ = true;
}

void Report::record(std::string_view rec) {
  if (closed_) return;
  char control = rec.empty() ? ' ' : rec.front();
  std::string_view text = rec.empty() ? rec : rec.substr(1);
  line_.clear();
  if (control == '1') {
    line_ += '\f';
  } else if (control == '0') {
    line_ += first_ ? "\n" : "\n\n";
  } else if (!first_) {
    line_ += '\n';
  }
  line_ += text;
  line_ += '\r';
  emit(line_);
  first_ = false;
  ++records_;
}

void Report::close() {
  if (closed_) return;
  closed_ = true;
  // A report that received no record stays empty.
  if (records_ > 0) emit("\n");
  if (out_ && std::fflush(out_) != 0) failed_ = true;
}

}  // namespace bent
