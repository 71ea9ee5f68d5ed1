// File set-up: the dialogue that names the input deck and the report, and
// the opening of both files.
#pragma once

#include <cstdio>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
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
// creates the report.  A name typed in the dialogue that is longer than
// kNameLength is refused.  An existing report is replaced only when the
// user answers Y.  Returns true with both files open; false when the run is
// to end, with the exit status in `status` (0 for a silent stop at the end
// of the console input or a declined replacement) and the reason on `err`.
bool open_run_files(std::istream& in, std::ostream& out, std::ostream& err, const std::vector<std::string>& names,
           RunFiles& files, int& status);

// The companions of the report asked for on the command line: the results
// page (--html) and the data file (--json); empty when not asked for.
struct CompanionNames {
  std::string page;
  std::string data;
};

// Splits the command line: nothing (the dialogue), or INPUT REPORT followed
// by --html PAGE and --json DATA, either or both, in any order, each once.
// Returns false with the reason, in a few words, when the arguments are
// wrong (--help, --version and --explain, which stand alone, are the
// caller's).
bool parse_arguments(const std::vector<std::string>& args, std::vector<std::string>& names, CompanionNames& comp,
                     std::string& why);

// A companion must not replace the input deck, the report or the other
// companion, and cannot be a folder.  Writes the reason and returns false.
bool check_companion_names(const std::string& input, const std::string& report, const CompanionNames& comp,
                           std::ostream& err);

// Writes a companion file whole.  On failure writes a message naming it with
// the system's reason and returns false.
bool write_companion(const std::string& name, const std::string& text, std::string_view what, std::ostream& err);

// A name line as typed, without trailing blanks (a carriage return before
// the line end is not part of it).  The dialogue refuses a name longer than
// kNameLength.
std::string dialogue_name(std::string line);

// The short usage text of the program.
const char* usage_text();

// "bentdesign 1.0.0" and a line end.
const char* version_text();

}  // namespace bent
