// The case files of the verification manual: a complete case read item by
// item, every kind of line that must be refused with its reason, and the
// tolerances as they are written and judged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "verify/case_file.hpp"
#include "verify/compare.hpp"

namespace bent::verify {
namespace {

const char* const kCase =
    "# a comment\n"
    "case     X1\n"
    "title    A face design\n"
    "family   cap\n"
    "source   A book, Example 1.\n"
    "source   Its errata.\n"
    "deck     x.dat\n"
    "input    b     12      in    width of the face\n"
    "data     plan  4  -1,1  1,-1  **/**\n"
    "formula  As = M / (fs j d)\n"
    "check    As    3.00    in2   ±0.5%            published    steel area\n"
    "check    x     *       in    +-0.01           closed-form  neutral axis\n"
    "check    ok    none    -     =                worked       a word\n"
    "check    r     521.8   ft-k  ratio[0.94,1.01] published    a moment\n"
    "difference The book uses another law.\n"
    "note     A note.\n";

TEST(CaseFile, ReadsEveryItem) {
  std::vector<std::string> errors;
  // Errors are collected in the vector rather than thrown, so an empty vector means the whole case
  // was understood.
  const CaseFile c = parse_case(kCase, "cases/x.case", errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(c.id, "X1");
  EXPECT_EQ(c.title, "A face design");
  EXPECT_EQ(c.family, "cap");
  EXPECT_EQ(c.deck, "x.dat");
  ASSERT_EQ(c.sources.size(), 2u);
  EXPECT_EQ(c.sources[1], "Its errata.");
  ASSERT_EQ(c.inputs.size(), 1u);
  EXPECT_EQ(c.inputs[0].name, "b");
  EXPECT_EQ(c.inputs[0].value, 12.0);
  EXPECT_EQ(c.inputs[0].unit, "in");
  EXPECT_EQ(c.inputs[0].meaning, "width of the face");
  ASSERT_EQ(c.data.size(), 1u);
  EXPECT_EQ(c.data[0].words, (std::vector<std::string>{"4", "-1,1", "1,-1", "**/**"}));
  ASSERT_EQ(c.checks.size(), 4u);
  EXPECT_EQ(c.checks[0].value, 3.0);
  // ref keeps the reference as written ("3.00"), while value holds its number.
  EXPECT_EQ(c.checks[0].ref, "3.00");
  EXPECT_EQ(c.checks[0].tol.kind, Tolerance::Kind::Relative);
  // A percentage is stored as a fraction: ±0.5% becomes 0.005.
  EXPECT_DOUBLE_EQ(c.checks[0].tol.a, 0.005);
  EXPECT_EQ(c.checks[0].meaning, "steel area");
  // A reference of '*' marks the check as computed. "none" with '=' makes it a non-numeric word
  // check.
  EXPECT_TRUE(c.checks[1].computed);
  EXPECT_EQ(c.checks[1].tol.kind, Tolerance::Kind::Absolute);
  EXPECT_FALSE(c.checks[2].numeric);
  EXPECT_EQ(c.checks[3].tol.kind, Tolerance::Kind::Ratio);
  EXPECT_EQ(c.checks[3].line, 14);
  EXPECT_EQ(c.differences.size(), 1u);
  EXPECT_EQ(c.notes.size(), 1u);
}

TEST(CaseFile, RefusesWhatItCannotUnderstand) {
  struct Bad {
    std::string line, why;
  };
  const std::vector<Bad> bad = {
      {"colour   red", "unknown item \"colour\""},
      {"input    b  twelve  in  width", "\"twelve\" is not a number"},
      {"input    b  12", "input needs NAME VALUE UNIT and a meaning"},
      {"check    As  3.00  in2  about  published  steel", "\"about\" is not a tolerance"},
      {"check    As  3.00  in2  ratio[1.1,0.9]  published  steel", "is not a tolerance"},
      {"check    As  many  in2  ±1%  published  steel", "a word is compared only with '='"},
      {"check    As  3.00  in2  ±1%  guessed  steel", "kind \"guessed\""},
      {"check    As  *  in2  ±1%  published  steel", "a closed-form reference is '*'"},
      {"check    As  3.0  in2  ±1%  closed-form  steel", "a closed-form reference is '*'"},
      {"title    Again", "title given twice"},
  };
  for (const Bad& b : bad) {
    std::vector<std::string> errors;
    // Each bad line is appended after kCase's 16 lines. It must give exactly one error, prefixed
    // "cases/x.case:17: ", that names the reason.
    parse_case(std::string(kCase) + b.line + "\n", "cases/x.case", errors);
    ASSERT_EQ(errors.size(), 1u) << b.line;
    EXPECT_NE(errors[0].find("cases/x.case:17: "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(b.why), std::string::npos) << errors[0];
  }
  std::vector<std::string> errors;
  // A file holding only a note reports each required item it lacks: case name, title, family,
  // source and check.
  parse_case("note  only a note\n", "cases/y.case", errors);
  for (const char* missing : {"no case name", "no title", "no family", "no source", "no check"}) {
    bool found = false;
    for (const std::string& e : errors) found = found || e.find(missing) != std::string::npos;
    EXPECT_TRUE(found) << missing;
  }
}

TEST(CaseFile, FamiliesInTheirOrder) {
  std::vector<std::string> errors;
  // Families keep their order in the file, and each about line attaches to the family before it.
  const Families f = parse_families(
      "intro  First paragraph.\nfamily cap Cap design\nabout  Faces and stirrups.\nfamily pile Pile groups\n",
      "families.txt", errors);
  ASSERT_TRUE(errors.empty());
  ASSERT_EQ(f.list.size(), 2u);
  EXPECT_EQ(f.list[0].title, "Cap design");
  EXPECT_EQ(f.list[0].about.size(), 1u);
  EXPECT_EQ(f.list[1].key, "pile");
  // An about line with no family before it is an error.
  parse_families("about  Orphan.\n", "families.txt", errors);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("about before any family"), std::string::npos);
}

TEST(Tolerance, JudgesAtItsBounds) {
  struct Case {
    const char* tol;
    double program, reference;
    bool pass;
  };
  // Worked bounds: 0.0149/3 is about 0.00497 and passes ±0.5%, while 0.0151/3 is about 0.00503 and
  // fails, whatever the sign. 499.7/521.8 is about 0.958, inside [0.94,1.01]. 485/521.8 is about
  // 0.929 and fails. A zero reference fails a ratio.
  const std::vector<Case> cases = {
      {"±0.01", 6.79, 6.78, true},     {"±0.01", 6.7911, 6.78, false},
      {"+-0.5", -4.1667, -4, true},    {"±0.5%", 3.0149, 3.0, true},
      {"±0.5%", 3.0151, 3.0, false},   {"±0.5%", -3.0151, -3.0, false},
      {"ratio[0.94,1.01]", 499.7, 521.8, true},
      {"ratio[0.94,1.01]", 485.0, 521.8, false},
      {"ratio[0.94,1.01]", 1.0, 0.0, false},
      {">=", 4.96, 4.74, true},        {">=", 4.73, 4.74, false},
      {"<=", 4.73, 4.74, true},        {"=", 2.0, 2.0, true},
      {"=", 2.0000001, 2.0, false},
  };
  for (const Case& c : cases) {
    Tolerance t;
    ASSERT_TRUE(parse_tolerance(c.tol, t)) << c.tol;
    EXPECT_EQ(within(t, c.program, c.reference), c.pass) << c.tol << " " << c.program << " " << c.reference;
  }
}

TEST(Numbers, PrintedToTheirSignificantDigits) {
  // Five significant digits round 2.99974 to 2.9997, but a whole part longer than that is printed
  // in full: 1232468.4 gives 1232468.
  EXPECT_EQ(format_number(2.99974, 5), "2.9997");
  EXPECT_EQ(format_number(18996.4, 5), "18996");
  EXPECT_EQ(format_number(1232468.4, 5), "1232468");
  EXPECT_EQ(format_number(-0.0116667, 5), "-0.011667");
  EXPECT_EQ(format_number(0.0, 5), "0");
  // With a third argument of 6, digits past the sixth decimal are dropped. 0.0000349 prints as
  // 0.000035, and -0.0000004 becomes "0" with no sign.
  EXPECT_EQ(format_number(-0.0000004, 3, 6), "0");
  EXPECT_EQ(format_number(0.0000349, 3, 6), "0.000035");
}

}  // namespace
}  // namespace bent::verify
