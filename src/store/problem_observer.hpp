// What a companion of the report (a page, a data file) is told by the run
// loop about every problem the reader accepted.
#pragma once

#include "store/store.hpp"

namespace bent {

// Told about every problem that the reader accepted, once its stages have
// run (or one of them has stopped the problem with its error line).
class ProblemObserver {
 public:
  // Right after the reader accepted the problem, before any stage ran.
  virtual void problem_read(const Store& s) = 0;
  // After its stages.
  virtual void problem_done(const Store& s) = 0;

 protected:
  ~ProblemObserver() = default;
};

}  // namespace bent
