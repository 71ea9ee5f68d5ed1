// The verification suite: every case file of the verification folder with
// its runner, run in order; the console lines and the manual written from
// the results.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "verify/case_file.hpp"
#include "verify/compare.hpp"

namespace bent::verify {

class CaseRun;
using Runner = void (*)(CaseRun&);

// The runner of a case name, nullptr when there is none.
Runner find_runner(const std::string& id);
// Every case name that has a runner.
std::vector<std::string> runner_names();

struct Suite {
  std::string dir;  // the verification folder
  Families families;
  std::vector<CaseFile> cases;  // by file name within cases/
  std::vector<std::string> errors;
};

// Reads families.txt and every cases/*.case of the folder.  Every problem
// (a file that cannot be read or understood, a case without a runner or
// family, a runner without a case) is listed in errors.
Suite load_suite(const std::string& dir);

struct SuiteResult {
  std::vector<CaseResult> cases;  // in the order of the suite
  int passed = 0, failed = 0;
};

// Runs every case (only the one named `only` when not empty).
SuiteResult run_suite(const Suite& suite, const std::string& only = {});

// One line per compared quantity and the closing line "N passed, M failed".
void print_lines(const Suite& suite, const SuiteResult& res, std::ostream& out);

// The verification manual in Markdown.
std::string manual_text(const Suite& suite, const SuiteResult& res);

}  // namespace bent::verify
