/*
 * Turns each record's carriage-control character into line feeds or a form feed, ends it with a
 * carriage return, and writes it to the stream, an optional in-memory copy and an optional
 * watcher. Once closed, the report drops later records and non-finite counts.
 */
#include "io/report.hpp"

#include <cerrno>
#include <cstring>

namespace bent {

void Report::fail() {
  // Only the first failure's errno is kept.
  if (!failed_) errno_ = errno;
  failed_ = true;
}

std::string Report::failure_reason() const {
  return errno_ != 0 ? std::strerror(errno_) : "unknown error";
}

void Report::emit(std::string_view bytes) {
  if (keep_) copy_.append(bytes);
  // A short write marks the report failed, but later writes are still tried.
  if (out_ && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) fail();
}

void Report::record(std::string_view rec) {
  if (closed_) return;
  char control = rec.empty() ? ' ' : rec.front();
  std::string_view text = rec.empty() ? rec : rec.substr(1);
  line_.clear();
  if (control == '1') {
    line_ += '\f';
  } else if (control == '0') {
    // '0' gives "\n\n" after earlier records, so one blank line; as the first record it gives only
    // "\n".
    line_ += first_ ? "\n" : "\n\n";
  } else if (!first_) {
    line_ += '\n';
  }
  line_ += text;
  line_ += '\r';
  emit(line_);
  first_ = false;
  ++records_;
  // The watcher receives the record with its control character still in place.
  if (watcher_) watcher_->record(rec);
}

void Report::non_finite_real() {
  if (closed_) return;
  ++nonFinite_;
  if (watcher_) watcher_->non_finite_real();
}

std::string Report::put_line(std::string_view layout, std::span<const Val> vals) {
  FirstLineCapture capture(*this);
  write_layout(capture, layout, vals);
  return capture.text();
}

void Report::close() {
  if (closed_) return;
  closed_ = true;
  // A report that received no record stays empty.
  if (records_ > 0) emit("\n");
  if (out_ && std::fflush(out_) != 0) fail();
}

}  // namespace bent
