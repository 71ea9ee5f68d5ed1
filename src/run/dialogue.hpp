// File set-up: the dialogue that names the input deck and the report, and
// the opening of both files.
#pragma once

#include <cstdio>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace bent {

constexpr int kNameLength = 35;  // characters of a file name typed in the dialogue

struct RunFiles {
  std::FILE* input = nullptr;
  std::FILE* report = nullptr;
  std::string inputName;
  std::string reportName;
};

// Asks for the two file names on `in`/`out` (or takes them from `names`,
// the two command-line arguments, when given), opens the input deck and
// creates the report.  An existing report is replaced only when the user
// answers Y.  Returns true with both files open; false when the run is to
// end, with the exit status in `status` (0 for a silent stop at the end of
// the console input or a declined replacement) and the reason on `err`.
bool open_run_files(std::istream& in, std::ostream& out, std::ostream& err, const std::vector<std::string>& names,
           RunFiles& files, int& status);

// A name line as typed: its first 35 characters without trailing blanks (a
// carriage return before the line end is not part of it).
std::string dialogue_name(std::string line);

// The short usage text of the program.
const char* usage_text();

}  // namespace bent
