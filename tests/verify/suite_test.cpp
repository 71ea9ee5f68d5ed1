// The verification suite on a folder of its own: a case whose published
// value the program does not reach fails with it, a case whose runner
// finds no value fails, the closing line counts both, and bent_verify
// exits non-zero, writes the manual and recognises a stale one.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "run/temp_files.hpp"
#include "verify/case_run.hpp"
#include "verify/suite.hpp"

namespace bent::verify {
namespace {

namespace fs = std::filesystem;
using bent::testing::slurp;
using bent::testing::spit;
using bent::testing::TempDir;

// A folder with one family and the four-pile case, the published load of
// its corner 1 written as `published`, and one check the runner gives no
// value for.
void write_folder(const TempDir& dir, const std::string& published) {
  fs::create_directories(dir / "cases");
  spit(dir / "families.txt", "intro  Intro.\nfamily pile Pile groups\n");
  spit(dir / "cases" / "p1.case",
       "case P1\ntitle Four piles\nfamily pile\nsource A forum post.\n"
       "input BP 3 ft x\ninput DP 2 ft y\ninput P 100 tons load\ninput ex 2 ft e\ninput ey 1 ft e\n"
       "check P1 " + published + " tons ±0.5 published corner 1\n"
       "check P2 21 tons ±0.5 published corner 2\ncheck P3 -4 tons ±0.5 published corner 3\n"
       "check P4 29 tons ±0.5 published corner 4\n"
       "check P1_exact * tons ±0.01 closed-form corner 1\ncheck P2_exact * tons ±0.01 closed-form corner 2\n"
       "check P3_exact * tons ±0.01 closed-form corner 3\ncheck P4_exact * tons ±0.01 closed-form corner 4\n"
       "check extra * tons ±0.01 closed-form not computed by the runner\n");
}

int failures_of_case(const SuiteResult& res, const std::string& quantity, std::string& why) {
  for (const CaseResult& c : res.cases)
    for (const Comparison& r : c.rows)
      if (r.quantity == quantity) {
        why = r.why;
        return r.pass ? 0 : 1;
      }
  return -1;
}

TEST(Suite, FailuresAreCountedAndNamed) {
  TempDir dir;
  write_folder(dir, "60");
  const Suite suite = load_suite(dir.path.string());
  // Every other runner has no case file here: each is an error of the suite.
  EXPECT_FALSE(suite.errors.empty());
  ASSERT_EQ(suite.cases.size(), 1u);
  const SuiteResult res = run_suite(suite);
  std::string why;
  EXPECT_EQ(failures_of_case(res, "P1", why), 1);  // the program gives 54.167
  EXPECT_EQ(why, "");
  EXPECT_EQ(failures_of_case(res, "P1_exact", why), 0);
  EXPECT_EQ(failures_of_case(res, "extra", why), 1);
  EXPECT_EQ(why, "no program value");
  EXPECT_EQ(res.passed, 7);
  EXPECT_EQ(res.failed, 2 + static_cast<int>(suite.errors.size()));

  std::ostringstream out;
  print_lines(suite, res, out);
  const std::string closing =
      std::to_string(res.passed) + " passed, " + std::to_string(res.failed) + " failed\n";
  ASSERT_GE(out.str().size(), closing.size());
  EXPECT_EQ(out.str().substr(out.str().size() - closing.size()), closing);

  const std::string manual = manual_text(suite, res);
  EXPECT_NE(manual.find("| P1 | P1 | tons | 60 | published | 54.167 |"), std::string::npos);
  EXPECT_NE(manual.find("FAIL: no program value"), std::string::npos);
  EXPECT_EQ(manual, manual_text(suite, run_suite(suite)));  // the same text every run
}

TEST(Suite, DeckCaseWithoutItsDeckFails) {
  CaseFile c;
  c.id = "F1D";
  c.deck = "missing.dat";
  CaseRun run(c, "/nonexistent");
  EXPECT_EQ(run.run_deck(), nullptr);
  ASSERT_EQ(run.errors().size(), 1u);
  EXPECT_NE(run.errors()[0].find("cannot read the deck missing.dat"), std::string::npos);
}

struct VerifyRun {
  int status = -1;
  std::string out;
};

VerifyRun bent_verify(const TempDir& dir, const std::string& args) {
  const std::string cmd = "'" + std::string(BENT_VERIFY_EXE) + "' --cases '" + dir.path.string() + "' " + args +
                          " > '" + (dir / ".out").string() + "' 2>&1";
  const int rc = std::system(cmd.c_str());
  VerifyRun r;
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = slurp(dir / ".out");
  return r;
}

TEST(Program, ExitsNonZeroOnFailureAndWritesTheManual) {
  TempDir dir;
  write_folder(dir, "54");
  VerifyRun r = bent_verify(dir, "--write '" + (dir / "manual.md").string() + "'");
  EXPECT_EQ(r.status, 1);  // the unrun runners and the check without a value
  EXPECT_NE(r.out.find("P1     P1               54"), std::string::npos);
  const std::string manual = slurp(dir / "manual.md");
  EXPECT_EQ(manual.rfind("# Verification manual", 0), 0u);

  r = bent_verify(dir, "--check '" + (dir / "manual.md").string() + "'");
  EXPECT_EQ(r.status, 0) << r.out;
  spit(dir / "manual.md", manual + "edited by hand\n");
  r = bent_verify(dir, "--check '" + (dir / "manual.md").string() + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("is not the manual of this build"), std::string::npos);

  EXPECT_EQ(bent_verify(dir, "--frobnicate").status, 2);
}

}  // namespace
}  // namespace bent::verify
