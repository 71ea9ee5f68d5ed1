// The comparison of one case: for every check of its file the reference,
// the program's value, their difference, the tolerance and the verdict,
// with numbers formatted once for the console and the manual alike.
#pragma once

#include <string>
#include <vector>

#include "verify/case_file.hpp"
#include "verify/case_run.hpp"

namespace bent::verify {

struct Comparison {
  std::string caseId, quantity, unit, kind, tolerance;
  std::string reference;  // as the case file writes it, or the closed form's value
  std::string program;    // the program's value
  std::string difference; // program - reference (and in percent), or their ratio
  bool pass = false;
  std::string why;        // a failure that is not a comparison: no value, the case did not run
};

struct CaseResult {
  const CaseFile* file = nullptr;
  std::vector<Comparison> rows;
  int passed() const;
  int failed() const;
};

// Compares every check of the case with what its run found.  A check
// without a program value fails, and so does every error of the run and a
// value the run gave for a check the file does not have.
CaseResult compare_case(const CaseFile& file, const CaseRun& run);

// Whether the program's value passes the tolerance against the reference.
bool within(const Tolerance& tol, double program, double reference);

// A number with `significant` significant digits in fixed notation, with
// at most `max_decimals` decimals; a value that rounds to zero prints as 0.
std::string format_number(double v, int significant, int max_decimals = 9);

}  // namespace bent::verify
