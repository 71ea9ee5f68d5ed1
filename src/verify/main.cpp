// bent_verify: runs the verification cases (published worked examples and
// closed forms) through the program's own routines and whole decks through
// the whole program, prints one line per compared quantity and the closing
// line "N passed, M failed", and writes or checks the verification manual.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "verify/suite.hpp"

#ifndef BENT_VERIFICATION_DIR
// Default verification folder, used unless the build defines BENT_VERIFICATION_DIR or --cases
// names another one.
#define BENT_VERIFICATION_DIR "verification"
#endif

namespace {

const char* const kUsage =
    "usage: bent_verify [--cases DIR] [--case ID] [--write PATH | --check PATH]\n"
    "  Runs every verification case and prints one line per compared quantity,\n"
    "  then \"N passed, M failed\".  Exit status 0 when all pass, 1 otherwise.\n"
    "  --cases DIR   the verification folder (default: the source tree's verification/)\n"
    "  --case ID     run only the case ID\n"
    "  --write PATH  also write the verification manual (Markdown) to PATH\n"
    "  --check PATH  only compare the manual with PATH: status 1 when PATH is not exactly it\n";

}  // namespace

int main(int argc, char** argv) {
  // An empty only, write or check string means that option was not given.
  std::string dir = BENT_VERIFICATION_DIR, only, write, check;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    // Takes the argument after the option as its value; it returns false when the option is the
    // last argument, so the argument check below fails.
    auto value = [&](std::string& target) {
      if (k + 1 >= args.size()) return false;
      target = args[++k];
      return true;
    };
    bool ok = true;
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--cases") {
      ok = value(dir);
    } else if (a == "--case") {
      ok = value(only);
    } else if (a == "--write") {
      ok = value(write);
    } else if (a == "--check") {
      ok = value(check);
    } else {
      ok = false;
    }
    // Checked after each argument: --write and --check cannot be combined, and --case cannot be
    // combined with either. Usage errors exit with status 2.
    if (!ok || (!write.empty() && !check.empty()) || (!only.empty() && (!write.empty() || !check.empty()))) {
      std::cerr << "bent_verify: wrong arguments\n" << kUsage;
      return 2;
    }
  }

  const bent::verify::Suite suite = bent::verify::load_suite(dir);
  const bent::verify::SuiteResult res = bent::verify::run_suite(suite, only);

  // Check mode prints no result lines. The file is read in binary so that its bytes, line endings
  // included, are compared exactly.
  if (!check.empty()) {
    std::ifstream in(check, std::ios::binary);
    std::ostringstream have;
    have << in.rdbuf();
    // A file that cannot be opened counts as not current.
    if (!in || have.str() != bent::verify::manual_text(suite, res)) {
      std::cerr << "bent_verify: " << check
                << " is not the manual of this build; regenerate it with bent_verify --write " << check << "\n";
      return 1;
    }
    std::cout << check << " is current\n";
    return 0;
  }

  bent::verify::print_lines(suite, res, std::cout);
  if (!write.empty()) {
    std::ofstream out(write, std::ios::binary);
    out << bent::verify::manual_text(suite, res);
    // The stream is closed before its state is tested, so a failure while flushing is also
    // reported.
    out.close();
    if (!out) {
      std::cerr << "bent_verify: cannot write " << write << "\n";
      return 2;
    }
  }
  // Status 1 also when no case ran at all, even with zero failures.
  return res.failed == 0 && !res.cases.empty() ? 0 : 1;
}
