// End to end: the program, run with the file dialogue on standard input,
// reproduces the report of every example deck byte for byte (the run date
// and time of the banners masked after their format is checked).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "run/temp_files.hpp"

namespace bent {
namespace {

namespace fs = std::filesystem;

const char* const kBannerText = "KELMORA DEPARTMENT OF TRANSPORTATION";

using testing::slurp;

bool digits(const std::string& s, size_t at, size_t n) {
  for (size_t k = at; k < at + n; ++k) {
    if (k >= s.size() || !std::isdigit(static_cast<unsigned char>(s[k]))) return false;
  }
  return true;
}

bool is_rundate(const std::string& d) {
  static const std::string months = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
  if (d.size() != 9 || !digits(d, 0, 2) || d[2] != '-' || d[6] != '-' || !digits(d, 7, 2)) return false;
  int day = std::stoi(d.substr(0, 2));
  size_t m = months.find(d.substr(3, 3));
  return day >= 1 && day <= 31 && m != std::string::npos && m % 3 == 0;
}

bool is_runtime(const std::string& t) {
  if (t.size() != 8 || !digits(t, 0, 2) || t[2] != ':' || !digits(t, 3, 2) || t[5] != ':' || !digits(t, 6, 2)) {
    return false;
  }
  return std::stoi(t.substr(0, 2)) < 24 && std::stoi(t.substr(3, 2)) < 60 && std::stoi(t.substr(6, 2)) < 60;
}

// Replaces the date and time of every banner by DD-MMM-YY and HH:MM:SS.
// With `check`, every stamp must have the right format and all banners of
// the report must show the same stamp.
std::string mask_stamps(std::string report, bool check) {
  std::string first;
  size_t pos = 0;
  int banners = 0;
  while ((pos = report.find(kBannerText, pos)) != std::string::npos) {
    ++banners;
    size_t date_at = pos - 42;  // A9, 33X before the text
    EXPECT_TRUE(date_at == 0 || report[date_at - 1] == '\n') << "banner at byte " << pos;
    size_t eol = report.find("\r\n", pos);
    EXPECT_NE(eol, std::string::npos);
    if (eol == std::string::npos) break;
    size_t time_at = eol + 2;
    std::string date = report.substr(date_at, 9);
    std::string time = report.substr(time_at, 8);
    EXPECT_EQ(report.substr(time_at + 8, 29), std::string(21, ' ') + "TARNWELL");
    if (check) {
      EXPECT_TRUE(is_rundate(date)) << date;
      EXPECT_TRUE(is_runtime(time)) << time;
      if (first.empty()) first = date + time;
      EXPECT_EQ(date + time, first) << "every problem shows the stamp of the run";
    }
    report.replace(date_at, 9, "DD-MMM-YY");
    report.replace(time_at, 8, "HH:MM:SS");
    pos = time_at;
  }
  EXPECT_GT(banners, 0);
  return report;
}

// An example deck and whether its report is the --strict one
// (examples/NAME.strict.rpt, the program run with the names and --strict on
// the command line) or the classic one (examples/NAME.rpt, the names given
// in the file dialogue).
struct Example {
  const char* name;
  bool strict;
};

class Examples : public ::testing::TestWithParam<Example> {};

TEST_P(Examples, ReportMatchesTheExpectedOne) {
  const std::string name = GetParam().name;
  const bool strict = GetParam().strict;
  const std::string report = name + (strict ? ".strict.rpt" : ".rpt");
  const fs::path examples = BENT_EXAMPLES_DIR;
  const std::string expected = slurp(examples / report);
  ASSERT_FALSE(expected.empty()) << "missing examples/" << report;

  std::string tmpl = (fs::temp_directory_path() / "bentexample-XXXXXX").string();
  const fs::path dir = mkdtemp(tmpl.data());
  fs::copy_file(examples / (name + ".dat"), dir / (name + ".dat"));
  {
    std::ofstream in(dir / "dialogue");
    if (!strict) in << name << ".dat\n" << report << "\n";
  }
  const std::string args = strict ? " " + name + ".dat " + report + " --strict" : "";
  std::string cmd = "cd '" + dir.string() + "' && '" + BENTDESIGN_EXE + "'" + args + " < dialogue > stdout 2> stderr";
  int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 0) << slurp(dir / "stderr");
  if (!strict) {
    EXPECT_EQ(slurp(dir / "stdout"), " ENTER INPUT FILE NAME: ENTER OUTPUT FILE NAME:");
  }
  const std::string actual = slurp(dir / report);
  fs::remove_all(dir);

  const std::string masked = mask_stamps(actual, true);
  const std::string wanted = mask_stamps(expected, false);
  EXPECT_TRUE(masked == wanted)
      << "the report of examples/" << name << ".dat differs from examples/" << report
      << "; after checking the differences, examples/regenerate.sh rewrites it";
  if (masked != wanted) {
    // Point at the first differing line.
    std::istringstream a(masked), e(wanted);
    std::string la, le;
    for (int line = 1; std::getline(a, la) && std::getline(e, le); ++line) {
      if (la != le) {
        ADD_FAILURE() << "line " << line << "\n  got:      " << la << "\n  expected: " << le;
        break;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Decks, Examples,
                         ::testing::Values(Example{"bent3", false}, Example{"multi", false}, Example{"bent3", true},
                                           Example{"multi", true}),
                         [](const ::testing::TestParamInfo<Example>& i) {
                           return std::string(i.param.name) + (i.param.strict ? "_strict" : "");
                         });

}  // namespace
}  // namespace bent
