// The run loop: the problems of the input file one after another, each
// through the stages in their fixed order, all into one report.
#pragma once

#include <ctime>
#include <ostream>
#include <string>
#include <string_view>

#include "store/problem_observer.hpp"
#include "store/store.hpp"
#include "io/cards.hpp"
#include "io/report.hpp"

namespace bent {

// Date and time of the run, taken once from the local clock: RUNDATE as
// dd-MMM-yy (upper-case English month), RUNTIME as hh:mm:ss, and both as an
// ISO 8601 date-time with the local offset from UTC
// ("2024-03-05T14:07:09+01:00").
struct RunStamp {
  std::string RUNDATE;
  std::string RUNTIME;
  std::string ISO;
};
RunStamp run_stamp(const std::tm& local);
RunStamp run_stamp_now();

// Processes every problem of the input until its end, then closes the
// report.  Returns the exit status: 0 when the input was read to its end,
// non-zero when a card could not be read or the report could not be written
// (the reason goes to err; the report written so far is kept).
int run_problems(Store& s, Report& rep, CardInput& cards, std::string_view rundate, std::string_view runtime,
                 std::ostream& err, ProblemObserver* observer = nullptr);

}  // namespace bent
