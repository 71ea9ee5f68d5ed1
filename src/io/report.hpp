// The line-printer report: records whose first character is the carriage
// control, stored as the spacing it stands for.
//
//   blank (and any other character)  line feed before the text (none for the
//                                    very first record of the file)
//   '0'                              two line feeds (one for the first record)
//   '1'                              form feed instead of any line feed
//
// Every record ends with a carriage return; closing the report adds one final
// line feed (a report without records stays empty).
#pragma once

#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "io/fields.hpp"

namespace bent {

class Report final : public RecordSink {
 public:
  // Writes to an open stream (not owned) named `name` in messages; nullptr
  // discards everything.
  explicit Report(std::FILE* out = nullptr, std::string name = {}) : out_(out), name_(std::move(name)) {}
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;
  ~Report() { close(); }

  // Writes values through a layout (see fields.hpp).
  void put(std::string_view layout, std::initializer_list<Val> vals = {}) { write_layout(*this, layout, vals); }
  void put(std::string_view layout, std::span<const Val> vals) { write_layout(*this, layout, vals); }
  void put(std::string_view layout, const Vals& vals) { write_layout(*this, layout, vals.span()); }

  // Writes values through a layout and returns the text of the first record
  // it wrote, without its carriage control (the words a message repeats).
  std::string put_line(std::string_view layout, std::initializer_list<Val> vals = {}) {
    return put_line(layout, std::span<const Val>(vals.begin(), vals.size()));
  }
  std::string put_line(std::string_view layout, std::span<const Val> vals);

  // Stores one record with its carriage control converted.
  void record(std::string_view rec) override;

  // Counts a real that is not a finite number written to the report (and
  // tells the watcher): no result that is not a number may be printed.
  void non_finite_real() override;
  long non_finite_reals() const { return nonFinite_; }

  // Ends the report with its final line feed (once); further records are dropped.
  void close();

  // Hands every record, as written with its carriage control, also to
  // `watcher` (nullptr for none).
  void watch(RecordSink* watcher) { watcher_ = watcher; }

  // Everything stored so far when the report keeps a copy (tests).
  void keep_copy(bool on) { keep_ = on; }
  const std::string& stored() const { return copy_; }
  long records() const { return records_; }
  bool failed() const { return failed_; }
  // When failed: the file's name and the system's reason for the first
  // write that failed.
  const std::string& name() const { return name_; }
  std::string failure_reason() const;

 private:
  void emit(std::string_view bytes);

  void fail();

  std::FILE* out_;
  RecordSink* watcher_ = nullptr;
  std::string name_;
  int errno_ = 0;
  bool first_ = true;
  bool closed_ = false;
  bool keep_ = false;
  bool failed_ = false;
  long records_ = 0;
  long nonFinite_ = 0;
  std::string copy_;
  std::string line_;
};

}  // namespace bent
