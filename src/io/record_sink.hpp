// The receiver of report records: each record starts with its
// carriage-control character (an empty record has none).  The report, the
// design decks and whatever watches the report take records through it.
#pragma once

#include <string_view>

namespace bent {

class RecordSink {
 public:
  virtual void record(std::string_view rec) = 0;
  // Told when a real handed to an F field of the coming record is not a
  // finite number (the field shows asterisks, as for a value too wide).
  virtual void non_finite_real() {}

 protected:
  ~RecordSink() = default;
};

}  // namespace bent
