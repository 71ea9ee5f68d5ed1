// The whole-run check of the fuzz target (check_deck, html_balanced,
// non_finite_results, unsaid_failures): that each of its checks can fail, that every deck we
// keep passes all of them, and the faults the fuzzing found, each on its
// reproducer (tests/decks/fuzz/) or on the deck that shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>
#include "run/deck_check.hpp"
#include "run/temp_files.hpp"
#include "store/result_checks.hpp"

namespace bent {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

std::string deck(const fs::path& p) { return testing::slurp(p); }
std::string example(const char* name) { return deck(fs::path(BENT_EXAMPLES_DIR) / name); }
std::string fuzz_deck(const char* name) { return deck(fs::path(BENT_TEST_DECKS_DIR) / "fuzz" / name); }

std::string joined(const std::vector<std::string>& lines) {
  std::string t;
  for (const auto& l : lines) t += l + "\n";
  return t;
}

// Replaces the one occurrence of `from` in `text`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(HtmlBalanced, NestingVoidAndSelfClosedElements) {
  struct Case {
    const char* html;
    bool ok;
  };
  const Case cases[] = {
      {"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"/><meta x=y></head><body></body></html>", true},
      {"<p>a <b>b</b> &lt;c&gt;</p><br><svg><rect x=\"1\"/><text>t</text></svg>", true},
      {"<p><b>x</p></b>", false},
      {"<div><p>x</p>", false},
      {"</p>", false},
      {"<p>x</p><", false},
      {"<>", false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(html_balanced(c.html, why), c.ok) << c.html;
    EXPECT_EQ(why.empty(), c.ok) << c.html << ": " << why;
  }
}

// A store as after a problem whose every stage ran: one column section
// designed, one footing designed, one printed load case.
std::unique_ptr<Store> designed_store() {
  auto s = std::make_unique<Store>();
  s->NCOL = 1;
  s->COLOPT = 'D';
  s->FTGOPT = 'D';
  s->decks.columnWritten = true;
  s->decks.footingWritten = true;
  s->reached = Store::Reached::Designs;
  s->columns.ncol = 1;
  ColumnSectionData& sec = s->columns.sec[1][1];
  sec.status = ColumnStatus::Done;
  sec.nrows = 1;
  sec.row[1].P = 100.0f;
  sec.row[1].Pu = 250.0f;
  s->footing.nftg = 1;
  s->footing.ftg[1].status = FootingStatus::Designed;
  s->footing.ftg[1].B = 10.0f;
  s->fr.log.count = 1;
  s->fr.log.cases[0].kind = ForcesBlock::Dead;
  s->fr.log.cases[0].r[RF][1] = 500.0f;
  return s;
}

TEST(NonFiniteResults, FindsWhatAStageStoodByAndNothingElse) {
  auto s = designed_store();
  EXPECT_TRUE(non_finite_results(*s).empty());

  s->columns.sec[1][1].row[1].Pu = kNaN;
  s->footing.ftg[1].B = kInf;
  s->fr.log.cases[0].r[RF][1] = -kInf;
  std::vector<NonFiniteResult> found = non_finite_results(*s);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].where, "load case 1, RF(1)");
  EXPECT_EQ(found[1].where, "column 1 top, row 1, Pu");
  EXPECT_EQ(found[2].where, "footing 1, B");
  EXPECT_TRUE(std::isinf(found[2].value));

  // A section the stage marked unstable and a failed footing are not results
  // it stood by; neither are the design records when the designs did not run.
  s->columns.sec[1][1].status = ColumnStatus::Unstable;
  s->footing.ftg[1].status = FootingStatus::Failed;
  found = non_finite_results(*s);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].where, "load case 1, RF(1)");
  s->columns.sec[1][1].status = ColumnStatus::Done;
  s->reached = Store::Reached::Properties;
  EXPECT_EQ(non_finite_results(*s).size(), 1u);
  // Before the member properties stood, the log is an earlier problem's.
  s->reached = Store::Reached::Read;
  EXPECT_TRUE(non_finite_results(*s).empty());
}

TEST(UnsaidFailures, EveryFailedDesignNeedsItsFailureMessage) {
  auto s = designed_store();
  s->CAPOPT = 'D';
  s->decks.capWritten = true;
  s->capd.npoints = 1;
  s->capd.pt[1] = CapPointResult{};
  std::copy_n("P 7", 3, s->capd.pt[1].label);
  s->capd.pt[1].designed = true;
  EXPECT_TRUE(unsaid_failures(*s).empty());

  s->capd.pt[1].designed = false;
  s->columns.sec[1][2].status = ColumnStatus::Unstable;
  s->columns.sec[1][1].status = ColumnStatus::Done;
  s->footing.ftg[1].barsFilled = true;
  s->footing.ftg[1].bot.fits = false;
  std::vector<std::string> found = unsaid_failures(*s);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], "cap point P 7: not designed");
  EXPECT_EQ(found[1], "column 1 bottom: unstable");
  EXPECT_EQ(found[2], "footing 1: bars do not fit");

  // Said with its member: nothing is left.  A message of another member
  // (the top section, another point) does not count.
  const char p7[3] = {'P', ' ', '7'}, p8[3] = {'P', ' ', '8'};
  s->msgs.add_cap_point(MessageKind::Failure, p8, "SECTION AT P 8 CANNOT BE DESIGNED");
  s->msgs.add_column(MessageKind::Failure, 1, 1, "COLUMN 1 T UNSTABLE OR NO DESIGN POSSIBLE");
  s->msgs.add_footing(MessageKind::Warning, 1, "FOOTING 1 ...");
  EXPECT_EQ(unsaid_failures(*s).size(), 3u);
  s->msgs.add_cap_point(MessageKind::Failure, p7, "SECTION AT P 7 CANNOT BE DESIGNED");
  s->msgs.add_column(MessageKind::Failure, 1, 2, "COLUMN 1 B UNSTABLE OR NO DESIGN POSSIBLE");
  s->msgs.add_footing(MessageKind::Failure, 1, "FOOTING 1 BOT. BARS DO NOT FIT AT THE MINIMUM CLEAR SPACING");
  EXPECT_TRUE(unsaid_failures(*s).empty());

  // A footing designed as footing 1 carries its bars: footing 1's failure is said for it.
  s->NCOL = 2;
  s->footing.nftg = 2;
  s->footing.ftg[2] = s->footing.ftg[1];
  s->footing.ftg[2].status = FootingStatus::SameAs;
  s->footing.ftg[2].FSAME = 1;
  EXPECT_TRUE(unsaid_failures(*s).empty());
  s->footing.ftg[2].FSAME = 0;
  ASSERT_EQ(unsaid_failures(*s).size(), 1u);
  EXPECT_EQ(unsaid_failures(*s)[0], "footing 2: bars do not fit");
}

TEST(DeckCheck, RunsTheWholeDeckInMemory) {
  const DeckCheck r = check_deck(example("bent3.dat"));
  EXPECT_TRUE(r.faults.empty()) << joined(r.faults);
  EXPECT_EQ(r.problems, 1);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.report.find("CAP DESIGN DATA"), std::string::npos);
  EXPECT_EQ(json::parse(r.data)["problems"].size(), 1u);
}

TEST(DeckCheck, EveryKeptDeckPassesEveryCheck) {
  std::vector<fs::path> decks;
  for (const fs::path& dir : {fs::path(BENT_EXAMPLES_DIR), fs::path(BENT_TEST_DECKS_DIR),
                             fs::path(BENT_TEST_DECKS_DIR) / "fuzz"})
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".dat") decks.push_back(e.path());
  ASSERT_GE(decks.size(), 10u);
  for (const fs::path& p : decks)
    for (bool strict : {false, true}) {
      const DeckCheck r = check_deck(deck(p), strict);
      EXPECT_TRUE(r.faults.empty()) << p << (strict ? " --strict" : "") << ":\n" << joined(r.faults);
      EXPECT_GE(r.problems, 1) << p;
    }
}

// Faults the fuzzing found.

TEST(FuzzFound, CardTextThatIsNotUtf8StillGivesADataFile) {
  // The data file could not be written at all (the JSON writer refused the
  // title's bytes and the program ended without it).
  const DeckCheck r = check_deck(fuzz_deck("title_not_utf8.dat"));
  EXPECT_TRUE(r.faults.empty()) << joined(r.faults);
  const json doc = json::parse(r.data);
  ASSERT_EQ(doc["problems"].size(), 1u);
  // The data file's writer reads card bytes beyond ASCII as Latin-1: 0xFF
  // 0xFE are y with diaeresis and thorn.
  EXPECT_EQ(doc["problems"][0]["title"], "A TITLE \xC3\xBF\xC3\xBE NOT UTF-8");
}

TEST(FuzzFound, ATitleHoldingTheBannerWordsIsNoNewProblem) {
  // "PROB. NO. " in a title made the companions start a second problem.
  const DeckCheck r = check_deck(fuzz_deck("title_holds_prob_no.dat"));
  EXPECT_TRUE(r.faults.empty()) << joined(r.faults);
  const json doc = json::parse(r.data);
  ASSERT_EQ(doc["problems"].size(), 1u);
  EXPECT_EQ(doc["problems"][0]["title"], "PROB. NO. `");
}

TEST(FuzzFound, AProblemStoppedBeforeItsAnalysisShowsNoLoadCasesOfTheOneBefore) {
  // Problem 102 stops in its member properties (the left cantilever's
  // depth DE + DH is zero); the data file showed problem 101's load cases
  // and equilibrium for it.
  const std::string bent3 = example("bent3.dat");
  std::string stopped = replaced(bent3, "*B03 101", "*B03 102");
  stopped = replaced(stopped, "11L  7.0  1.5  3.0  4.0       1.0", "11L  7.0  1.5  3.0  4.0      -3.0");
  const DeckCheck r = check_deck(bent3 + stopped);
  EXPECT_TRUE(r.faults.empty()) << joined(r.faults);
  EXPECT_NE(r.report.find("ERROR PROBLEM NUMBER  102, LEFT CANTILEVER DE + DH"), std::string::npos);
  const json doc = json::parse(r.data);
  ASSERT_EQ(doc["problems"].size(), 2u);
  EXPECT_TRUE(doc["problems"][0].contains("load_cases"));
  const json& p = doc["problems"][1];
  EXPECT_EQ(p["status"], "stopped");
  EXPECT_FALSE(p.contains("load_cases"));
  // Nor does the page show an equilibrium of its own for it.
  const size_t section = r.page.find("<h2>Problem 102");
  ASSERT_NE(section, std::string::npos);
  EXPECT_EQ(r.page.find("<h3>Equilibrium of every load case</h3>", section), std::string::npos);
}

}  // namespace
}  // namespace bent
