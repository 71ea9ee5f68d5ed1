// bentdesign --explain: every line of a deck listed as the reader takes it,
// the fields of every card with the values taken, the checks a card fails,
// and one closing line per problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "input/deck_fixture.hpp"
#include "run/explain.hpp"
#include "run/temp_files.hpp"

namespace bent {
namespace {

namespace fs = std::filesystem;
using testing::Deck;
using testing::small_deck;

// Carries the exit status and both captured streams of one explain_deck call, so a test can check
// all three together.
struct Explained {
  int status;
  std::string out, err;
};

// Runs explain_deck with string streams in place of standard output and standard error, so the
// listing and any error text come back as strings.
Explained explain(const std::string& path) {
  std::ostringstream out, err;
  int status = explain_deck(path, out, err);
  return {status, out.str(), err.str()};
}

// The deck text is written to deck.dat in a temporary directory, and explain reads it from there.
// The TempDir object lives until this function returns, so the file exists while explain reads it.
Explained explain_text(const std::string& text) {
  testing::TempDir dir;
  testing::spit(dir / "deck.dat", text);
  return explain((dir / "deck.dat").string());
}

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// Counts newline characters. A last line with no trailing newline is not counted: "a\nb" gives 1.
int lines_of(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n' ? 1 : 0;
  return n;
}

// For each example deck, checks that every line of the deck appears in order. It also checks that
// the output ends with "Problems:" followed by exactly one closing line per problem, in deck
// order.
TEST(Explain, ExampleDecksLineByLineWithOneLinePerProblem) {
  struct Case {
    const char* deck;
    std::vector<std::string> closing;
  };
  const Case cases[] = {
      {"bent3", {"  problem 101   lines 1-26: accepted\n"}},
      {"multi",
       {"  problem 201   lines 1-26: accepted\n",
        "  problem 202   lines 27-38: rejected: card 11 (left cantilever) at line 30: XB1 in columns 39-43 reads 5.5 ft "
        "from \"  5.5\": the first load point of the left cantilever lies at least 1 ft inside its tip: XB1 at most L "
        "- 1, here 5 ft.\n",
        "  problem 203   lines 39-69: accepted\n"}},
  };
  for (const Case& c : cases) {
    const fs::path deck = fs::path(BENT_EXAMPLES_DIR) / (std::string(c.deck) + ".dat");
    const Explained e = explain(deck.string());
    EXPECT_EQ(e.status, 0) << c.deck;
    EXPECT_EQ(e.err, "") << c.deck;
    // Every line of the deck is there, in order.
    const std::string text = testing::slurp(deck);
    // at keeps the position of the previous line's header. Each search starts there, so line N
    // must be listed after line N-1.
    size_t at = 0;
    for (int line = 1; line <= lines_of(text); ++line) {
      const size_t found = e.out.find("\nline " + std::to_string(line) + ": ", at);
      ASSERT_NE(found, std::string::npos) << c.deck << " line " << line;
      at = found;
    }
    std::string closing = "Problems:\n";
    for (const std::string& l : c.closing) closing += l;
    // The closing block must be the exact tail of the output, so nothing may follow the last
    // problem's line.
    EXPECT_EQ(e.out.substr(e.out.size() - closing.size()), closing) << c.deck;
  }
  // The fields of one card of bent3: columns, name, the text punched, the
  // value taken; a blank with its default, a code with its meaning.
  const Explained e = explain((fs::path(BENT_EXAMPLES_DIR) / "bent3.dat").string());
  // Each fragment starts with a newline so it can only match at the start of a listed line. The
  // fields show the card columns, the field name, the quoted punched text and the value taken, or
  // the blank's default or the code's meaning.
  for (const char* line : {
           "\nline 2: card 1, design data\n",
           "\n    3      CAPOPT             \"D\"        D: design the cap: bars of both faces, stirrups, deepening "
           "where needed\n",
           "\n    18-21  F'C                \"4000\"     4000 psi\n",
           "\n    22-25  FC                 \"    \"     blank: 1600 psi (0.4 F'C)\n",
           "\n    47-50  CONC. STRAIN       \"    \"     blank: 0.003\n",
           "\n    54-55  MAIN SIZE          \" 9\"       #9\n",
           "\n    24-28  BE                 \"     \"    blank: 4 ft (BC, for a cantilever)\n",
           "\n  note: same as span 2, mirrored: the values punched are not used\n",
           "\n    16-17  FT1                \"  \"       blank: 50 psf\n",
       }) {
    EXPECT_TRUE(has(e.out, line)) << line;
  }
}

// A deck with a mistake of each kind: a span punched without its decimal
// point; card 43 left out; a lower-case letter; a card that is not a header
// card; blank lines after the last problem.
TEST(Explain, SaysWhatIsWrongCardByCard) {
  // set takes the card number, first column, width and text, and the text is right-justified in
  // the field. Here "18" lands in columns 4-8 as "   18", with no decimal point.
  Deck span = small_deck("  21");
  span.set(12, 4, 5, "18");
  Deck missing = small_deck("  22");
  // Removes the card equal to card 43, so card 51 is read where card 43 is expected and problem 22
  // is rejected.
  missing.cards.erase(std::find(missing.cards.begin(), missing.cards.end(), missing.card(43)));
  Deck lower = small_deck("  23");
  lower.set(1, 6, 1, "s");
  const std::string text = span.text() + missing.text() + lower.text() + "JUNK\n" + small_deck("  24").text() + "\n  \n";
  const Explained e = explain_text(text);
  // Rejected and skipped cards still give status 0 and nothing on the error stream. Each fault is
  // reported only inside the listing.
  EXPECT_EQ(e.status, 0);
  EXPECT_EQ(e.err, "");
  for (const char* piece : {
           // The value as the reader takes it, and why it is so small.
           "\n    4-8    L                  \"   18\"    0.018 ft (no decimal point: the last 3 digits are decimals)\n",
           "\n  fails: card 12 (cap span 2, between columns 1 and 2) at line 5: L in columns 4-8 reads 0.018 ft from "
           "\"   18\": an interior span is longer than the reach of its load points, XB1 + ... + XB8, here 15 ft; the "
           "field has no decimal point, so its last 3 digits are decimals: punch \"18.\" for 18 ft.\n",
           "\nline 6: skipped: the cards up to the next problem header are not read\n",
           // Card 51 where card 43 is expected.
           "\nline 34: card 43, miscellaneous forces\n  \"51DL",
           "\n  fails: line 34 holds card 51 where card 43 (miscellaneous forces) is expected: a card is missing, or "
           "the cards are out of order\n",
           // The letter taken as another.
           "\n    6      METHOD             \"s\"        taken as L: load factor design\n",
           "\n  warning: card 1 (design data) at line 37: METHOD in column 6 holds \"s\": any character but S is taken "
           "as L: load factor design.\n",
           "\nline 54: where a problem header is expected\n  \"JUNK\"\n",
           "\nline 73: blank line after the last problem: ignored\n",
           "\nline 74: blank line after the last problem: ignored\n",
       }) {
    EXPECT_TRUE(has(e.out, piece)) << piece;
  }
  const std::string closing =
      "Problems:\n"
      "  problem 21    lines 1-18: rejected: card 12 (cap span 2, between columns 1 and 2) at line 5: L in columns 4-8 "
      "reads 0.018 ft from \"   18\": an interior span is longer than the reach of its load points, XB1 + ... + XB8, "
      "here 15 ft; the field has no decimal point, so its last 3 digits are decimals: punch \"18.\" for 18 ft.\n"
      "  problem 22    lines 19-35: rejected: line 34 holds card 51 where card 43 (miscellaneous forces) is expected: "
      "a card is missing, or the cards are out of order\n"
      "  problem 23    lines 36-53: accepted\n"
      "  problem (no number) line 54: rejected: line 54 holds \"JUNK\" in columns 1-4 where a problem header card "
      "is expected: every problem starts with its header card, *B03 in columns 1-4; the cards up to the next header "
      "card are skipped.\n"
      "  problem 24    lines 55-72: accepted\n";
  // Ensures the output is at least as long as the closing block, so the substr below has a valid
  // start position.
  ASSERT_GE(e.out.size(), closing.size());
  EXPECT_EQ(e.out.substr(e.out.size() - closing.size()), closing) << e.out.substr(e.out.size() - closing.size());
}

TEST(Explain, UnreadableCardStopsTheListingAsItStopsTheRun) {
  Deck d = small_deck();
  d.set(21, 7, 5, "2O.0");
  const Explained e = explain_text(d.text() + small_deck("  12").text());
  EXPECT_EQ(e.status, 0);
  EXPECT_TRUE(has(e.out, "\nline 8: card 21, column 1\n"));
  EXPECT_TRUE(has(e.out, "\n  fails: input conversion error in file"));
  EXPECT_TRUE(has(e.out, "\nlines 9-36 are not read: the run stops at line 8\n"));
  EXPECT_TRUE(has(e.out, "\n  problem 11    lines 1-8: the run stops here: input conversion error"));
  EXPECT_FALSE(has(e.out, "problem 12"));
}

// A missing file gives status 1, names the file on the error stream and writes nothing to the
// listing. A directory path is also refused with status 1, and its message mentions a folder.
TEST(Explain, FileThatCannotBeRead) {
  testing::TempDir dir;
  Explained e = explain((dir / "nowhere.dat").string());
  EXPECT_EQ(e.status, 1);
  EXPECT_TRUE(has(e.err, "nowhere.dat")) << e.err;
  EXPECT_EQ(e.out, "");
  e = explain(dir.path.string());
  EXPECT_EQ(e.status, 1);
  EXPECT_TRUE(has(e.err, "folder")) << e.err;
}

}  // namespace
}  // namespace bent
