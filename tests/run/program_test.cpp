// The program as a user runs it: the file dialogue on standard input, the
// command-line form, and how it ends when a file cannot be used.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "input/deck_fixture.hpp"
#include "run/temp_files.hpp"

namespace bent {
namespace {

namespace fs = std::filesystem;

// The two prompts as they appear together on standard output. Neither ends in a newline, and the
// answers come from a file, so nothing is echoed between them.
const std::string kPrompts = " ENTER INPUT FILE NAME: ENTER OUTPUT FILE NAME:";
// The question printed when the report name already exists. The tests expect it straight after the
// prompts; a refusal adds " EXITING PROGRAM\n" after it.
const std::string kQuestion = " OUTPUT FILE ALREADY EXISTS.  DO YOU WISH TO DELETE IT [DEFAULT IS N]? (Y/N) \n";

using testing::slurp;
using testing::spit;
using testing::TempDir;

// status stays -1 when the shell did not exit normally, for example when killed by a signal;
// otherwise it is the exit code. out and err hold everything captured.
struct ProgramRun {
  int status = -1;
  std::string out, err;
};

// Runs the program in dir with the given arguments and standard input.
ProgramRun run_program(const TempDir& dir, const std::string& args, const std::string& input) {
  // Standard input comes from a file in dir, so answers are read exactly as written. An empty
  // input gives end of file at the first read.
  spit(dir / ".stdin", input);
  // The command first changes into dir, so relative names in the dialogue and the arguments
  // resolve there. Output and error go to files that are read back after the run.
  std::string cmd = "cd '" + dir.path.string() + "' && '" + BENTDESIGN_EXE + "' " + args +
                    " < .stdin > .stdout 2> .stderr";
  int rc = std::system(cmd.c_str());
  ProgramRun r;
  // WIFEXITED and WEXITSTATUS decode the wait status that std::system returns.
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = slurp(dir / ".stdout");
  r.err = slurp(dir / ".stderr");
  // The capture files are removed so that the tests that count the entries in dir see only what
  // the program itself wrote.
  for (const char* f : {".stdin", ".stdout", ".stderr"}) fs::remove(dir / f);
  return r;
}

// A report counts as the small deck's when it names problem 11 and ends with a CR LF pair, the
// line end the report is expected to use.
bool is_report_of_small_deck(const std::string& report) {
  return report.find("PROB. NO.   11") != std::string::npos && report.size() > 2 &&
         report.substr(report.size() - 2) == "\r\n";
}

// With no arguments the program asks for both names. A run that succeeds prints only the prompts
// and writes nothing to standard error.
TEST(Program, DialogueNamesBothFiles) {
  TempDir dir;
  spit(dir / "deck.dat", testing::small_deck().text());
  ProgramRun r = run_program(dir, "", "deck.dat\nout.rpt\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kPrompts);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(is_report_of_small_deck(slurp(dir / "out.rpt")));
}

TEST(Program, ExistingReportIsReplacedOnlyOnYes) {
  struct Case {
    std::string answer;
    bool replaced;
  };
  // An answer counts as yes when its first character is Y or y, whatever follows ("yes please",
  // "Y\r"). A leading blank, an empty line, N, n or end of input keeps the old report. Both paths
  // end with status 0.
  const Case cases[] = {{"Y\n", true},  {"y\n", true},  {"yes please\n", true}, {"Y\r\n", true}, {"N\n", false},
                        {"\n", false},  {" Y\n", false}, {"", false},           {"n\n", false}};
  for (const auto& c : cases) {
    // Each case gets a fresh folder and a fresh "OLD REPORT", so a replacement in one case cannot
    // affect the next.
    TempDir dir;
    spit(dir / "deck.dat", testing::small_deck().text());
    spit(dir / "out.rpt", "OLD REPORT");
    ProgramRun r = run_program(dir, "", "deck.dat\nout.rpt\n" + c.answer);
    EXPECT_EQ(r.status, 0) << c.answer;
    EXPECT_EQ(r.err, "") << c.answer;
    std::string report = slurp(dir / "out.rpt");
    if (c.replaced) {
      EXPECT_EQ(r.out, kPrompts + kQuestion) << c.answer;
      EXPECT_TRUE(is_report_of_small_deck(report)) << c.answer;
    } else {
      EXPECT_EQ(r.out, kPrompts + kQuestion + " EXITING PROGRAM\n") << c.answer;
      EXPECT_EQ(report, "OLD REPORT") << c.answer;
    }
  }
}

// The input deck is checked before the report is touched. A missing deck gives a nonzero status,
// an error that quotes the name, and no report.
TEST(Program, MissingInputFileEndsTheRunBeforeTheReport) {
  TempDir dir;
  ProgramRun r = run_program(dir, "", "nowhere.dat\nout.rpt\n");
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(r.out, kPrompts);
  EXPECT_NE(r.err.find("\"nowhere.dat\""), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / "out.rpt"));

  // An existing report is not asked about and stays as it is.
  spit(dir / "out.rpt", "OLD");
  // The Y waiting on input is never read, because the question is not asked when the deck cannot
  // be used.
  r = run_program(dir, "", "nowhere.dat\nout.rpt\nY\n");
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(r.out, kPrompts);
  EXPECT_EQ(slurp(dir / "out.rpt"), "OLD");

  // A folder is not an input deck.
  fs::create_directory(dir / "folder");
  // The command-line form fails the same way when the input is a directory, and no report is
  // created.
  r = run_program(dir, "folder out2.rpt", "");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("\"folder\""), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / "out2.rpt"));
}

// A name made only of blanks is treated as empty, and the error says which of the two names is at
// fault.
TEST(Program, BlankNamesAreRefused) {
  TempDir dir;
  spit(dir / "deck.dat", testing::small_deck().text());
  ProgramRun r = run_program(dir, "", "    \nout.rpt\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("input"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / "out.rpt"));

  r = run_program(dir, "", "deck.dat\n\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("output"), std::string::npos) << r.err;

  // The shell passes '' as an empty second argument, so the command-line form is checked for an
  // empty report name too.
  r = run_program(dir, "deck.dat ''", "");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("output"), std::string::npos) << r.err;
  // Nothing but the deck is left in the folder.
  int files = 0;
  // Counts every entry other than deck.dat. Since run_program removes its own capture files, zero
  // means none of the three runs left a report.
  for (const auto& e : fs::directory_iterator(dir.path)) files += e.path().filename() == "deck.dat" ? 0 : 1;
  EXPECT_EQ(files, 0);
}

TEST(Program, ReportThatCannotBeCreated) {
  TempDir dir;
  spit(dir / "deck.dat", testing::small_deck().text());
  // A report in a folder that does not exist cannot be created, and the error quotes the full
  // relative name.
  ProgramRun r = run_program(dir, "", "deck.dat\nno-such-folder/out.rpt\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("\"no-such-folder/out.rpt\""), std::string::npos) << r.err;

  fs::create_directory(dir / "sub");
  r = run_program(dir, "", "deck.dat\nsub\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("\"sub\""), std::string::npos) << r.err;
  // A directory given as the report name is left in place and is not taken as an existing report,
  // so the question is never printed.
  EXPECT_TRUE(fs::is_directory(dir / "sub"));
  EXPECT_EQ(r.out.find("ALREADY EXISTS"), std::string::npos);
}

// Names that reach the deck's own file are refused before the question, even with Y waiting on
// input. These are the same name, the name with ./ in front, and a hard link. The deck's bytes
// must stay unchanged.
TEST(Program, ReportMayNotReplaceTheInputDeck) {
  TempDir dir;
  const std::string deck = testing::small_deck().text();
  spit(dir / "deck.dat", deck);
  // The hard link has a different name but is the same file, so only a comparison of the files
  // themselves can find the clash.
  fs::create_hard_link(dir / "deck.dat", dir / "linked.dat");
  for (const char* name : {"deck.dat", "./deck.dat", "linked.dat"}) {
    ProgramRun r = run_program(dir, "", std::string("deck.dat\n") + name + "\nY\n");
    EXPECT_NE(r.status, 0) << name;
    EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
    EXPECT_EQ(r.out, kPrompts) << name;
    EXPECT_EQ(slurp(dir / "deck.dat"), deck) << name;
  }
}

TEST(Program, EndOfConsoleInputStopsSilently) {
  TempDir dir;
  spit(dir / "deck.dat", testing::small_deck().text());
  // Empty input ends the run at the first prompt with status 0, printing only that prompt.
  ProgramRun r = run_program(dir, "", "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, " ENTER INPUT FILE NAME:");
  EXPECT_EQ(r.err, "");
  // End of input at the second prompt also stops quietly, and neither run leaves a file behind.
  r = run_program(dir, "", "deck.dat\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kPrompts);
  EXPECT_EQ(r.err, "");
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir.path)) files += e.path().filename() == "deck.dat" ? 0 : 1;
  EXPECT_EQ(files, 0);
}

TEST(Program, DialogueTakesNamesOfAtMostThirtyFiveCharacters) {
  TempDir dir;
  const std::string name35 = "a-deck-name-of-35-characters-xx.dat";
  ASSERT_EQ(name35.size(), 35u);
  spit(dir / name35, testing::small_deck().text());
  const std::string report35 = "a-report-name-of-35-characters.rptx";
  ASSERT_EQ(report35.size(), 35u);
  // The blanks after the report name are dropped, so the 35-character report name is created
  // exactly as written.
  ProgramRun r = run_program(dir, "", name35 + "\n" + report35 + "   \n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(is_report_of_small_deck(slurp(dir / report35)));

  // Trailing blanks and a carriage return are not part of a name.
  r = run_program(dir, "", name35 + "\r\nshort.rpt     \r\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(is_report_of_small_deck(slurp(dir / "short.rpt")));

  // A longer name is refused, not cut: nothing is written, and the message
  // says that a longer name can be given as an argument.
  const std::string report36 = report35 + "Z";
  spit(dir / (name35 + "Q"), testing::small_deck().text());
  fs::remove(dir / report35);
  // The first dialogue has a 36-character input name and the second a 36-character report name.
  // Each must end with status 1 and a single line on standard error.
  for (const std::string& dialogue : {name35 + "Q\nout.rpt\n", name35 + "\n" + report36 + "\n"}) {
    r = run_program(dir, "", dialogue);
    EXPECT_EQ(r.status, 1) << dialogue;
    EXPECT_NE(r.err.find("36 characters"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("at most 35"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("as arguments"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(dir / "out.rpt"));
    EXPECT_FALSE(fs::exists(dir / report36));
    EXPECT_FALSE(fs::exists(dir / report35));  // not cut to its first 35 characters either
  }
  // The same long name is taken whole as an argument.
  r = run_program(dir, name35 + "Q " + report36, "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(is_report_of_small_deck(slurp(dir / report36)));
}

TEST(Program, CommandLineNamesSkipThePrompts) {
  TempDir dir;
  const std::string longName = "a-deck-file-name-longer-than-thirty-five-characters.dat";
  spit(dir / longName, testing::small_deck().text());
  // With both names given as arguments no prompt is printed, so standard output stays empty.
  ProgramRun r = run_program(dir, longName + " out.rpt", "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(is_report_of_small_deck(slurp(dir / "out.rpt")));

  // The question about an existing report is still asked.
  r = run_program(dir, longName + " out.rpt", "N\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kQuestion + " EXITING PROGRAM\n");
  r = run_program(dir, longName + " out.rpt", "y\n");
  EXPECT_EQ(r.out, kQuestion);
  EXPECT_TRUE(is_report_of_small_deck(slurp(dir / "out.rpt")));
}

TEST(Program, HelpVersionAndWrongArguments) {
  TempDir dir;
  // --help prints to standard output and exits 0. The usage text names the plain form and the
  // --explain form.
  ProgramRun r = run_program(dir, "--help", "");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("usage: bentdesign"), std::string::npos);
  EXPECT_NE(r.out.find("bentdesign INPUT REPORT"), std::string::npos);
  EXPECT_NE(r.out.find("bentdesign --explain DECK"), std::string::npos);

  r = run_program(dir, "--version", "");
  EXPECT_EQ(r.status, 0);
  // --version prints "bentdesign ", then BENTDESIGN_VERSION, then a newline, and nothing else.
  EXPECT_EQ(r.out, std::string("bentdesign ") + BENTDESIGN_VERSION + "\n");
  EXPECT_EQ(r.err, "");

  // One line saying what is wrong, and where to look.
  const char* const wrong[] = {"only-one", "a b c", "--bogus", "a b --pdf x", "a b --html", "--html x a b",
                               "--explain", "--explain a b", "--version x", "a b --help"};
  // Each wrong form exits with status 2 and prints nothing on standard output. Standard error gets
  // one line that starts with "bentdesign: " and points to --help.
  for (const char* args : wrong) {
    r = run_program(dir, args, "");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    ASSERT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    // rfind from position 0 succeeds only at the start, so it tests for a prefix.
    EXPECT_EQ(r.err.rfind("bentdesign: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("; try bentdesign --help\n"), std::string::npos) << r.err;
  }
  EXPECT_EQ(run_program(dir, "--bogus", "").err, "bentdesign: unknown option \"--bogus\"; try bentdesign --help\n");
  // Nothing was written.
  EXPECT_TRUE(fs::is_empty(dir.path));
}

// --explain lists the deck on standard output and writes no file.
TEST(Program, ExplainWritesNoReport) {
  TempDir dir;
  // The argument "  31" gives problem number 31, which the explain listing reports below.
  testing::Deck d = testing::small_deck("  31");
  d.set(1, 6, 1, "s");
  spit(dir / "deck.dat", d.text());
  ProgramRun r = run_program(dir, "--explain deck.dat", "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("\nline 18: card 61, live load case 1 of 1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n  problem 31    lines 1-18: accepted\n"), std::string::npos) << r.out;
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir.path)) files += e.path().filename() == "deck.dat" ? 0 : 1;
  EXPECT_EQ(files, 0);
  // --explain on a missing deck exits with status 1 and quotes the name.
  r = run_program(dir, "--explain nowhere.dat", "");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("\"nowhere.dat\""), std::string::npos) << r.err;
}

// A deck with card 43 left out, then a good problem: the first problem is
// rejected with its error line (card 51 read where card 43 was expected)
// and a sentence on standard error; the second runs; the exit status is 0.
TEST(Program, MissingCardRejectsItsProblemAndTheRunGoesOn) {
  TempDir dir;
  testing::Deck bad = testing::small_deck("  21");
  bad.cards.erase(std::find(bad.cards.begin(), bad.cards.end(), bad.card(43)));
  spit(dir / "deck.dat", bad.text() + testing::small_deck("  22").text());
  ProgramRun r = run_program(dir, "deck.dat out.rpt", "");
  // Rejecting one problem does not fail the run, so the status stays 0.
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string report = slurp(dir / "out.rpt");
  EXPECT_NE(report.find("ERROR PROBLEM NUMBER   21, LINE 51 43\r"), std::string::npos);
  EXPECT_NE(report.find("PROB. NO.   22"), std::string::npos);
  // The search starts at problem 22's heading, so the cap data found belongs to the second
  // problem.
  EXPECT_NE(report.substr(report.find("PROB. NO.   22")).find("CAP DESIGN DATA"), std::string::npos);
  EXPECT_EQ(r.err,
            "bentdesign: deck.dat, problem 21: rejected: line 16 holds card 51 where card 43 (miscellaneous forces) is "
            "expected: a card is missing, or the cards are out of order\n");
}

TEST(Program, UnreadableCardEndsTheRunAndKeepsTheReport) {
  TempDir dir;
  testing::Deck d = testing::small_deck();
  // The field holds the letter O where a digit is expected, so it cannot be read as a number.
  d.set(21, 7, 5, "2O.0");
  spit(dir / "deck.dat", d.text());
  ProgramRun r = run_program(dir, "deck.dat out.rpt", "");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("\"deck.dat\""), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("line 8"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(d.cards[7]), std::string::npos) << r.err;
  std::string report = slurp(dir / "out.rpt");
  // The report written before the failure is kept and closed: it still ends with CR LF and holds
  // the column data.
  EXPECT_TRUE(is_report_of_small_deck(report));
  EXPECT_NE(report.find("COLUMN DATA"), std::string::npos);
}

}  // namespace
}  // namespace bent
