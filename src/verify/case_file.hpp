// A verification case as its description file gives it: where the numbers
// come from, the inputs with their units, the quantities compared with
// their reference values and tolerances, and the notes on the method.
//
// A case file is plain text, one item a line, the first word naming the
// item; blank lines and lines starting with '#' are skipped:
//
//   case      ID                     short name used in every table
//   title     TEXT
//   family    KEY                    the manual's section (families file)
//   source    TEXT                   where the published numbers are printed
//   routine   TEXT                   what of the program the case runs
//   deck      FILE                   a deck under decks/, run whole
//   input     NAME VALUE UNIT TEXT   an input of the case
//   data      NAME WORD ...          a row of a table the case needs
//   formula   TEXT                   a closed form used for a reference
//   check     NAME REF UNIT TOL KIND TEXT
//   difference TEXT                  how the source's method differs from
//                                    ours, and by how much
//   note      TEXT
//
// In a check, REF is the reference value: a number as the source prints
// it, a word compared exactly, or '*' when bent_verify computes it from a
// closed form.  KIND says what the reference is: "published" (the source's
// number as printed), "closed-form" (an exact formula of the inputs) or
// "worked" (worked by hand in the case file).  TOL is one of
//   +-X or ±X        |program - reference| <= X
//   +-X% or ±X%      |program - reference| <= X % of |reference|
//   ratio[A,B]       A <= program / reference <= B
//   =                equal (numbers or words)
//   >= or <=         program >= (<=) reference
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bent::verify {

struct Tolerance {
  enum class Kind { Absolute, Relative, Ratio, Exact, AtLeast, AtMost };
  Kind kind = Kind::Exact;
  double a = 0, b = 0;  // the bound (Absolute, Relative as a fraction), or the ratio range
  std::string text;     // as written in the case file
};

// Parses a tolerance token; false when it is none of the forms above.
bool parse_tolerance(std::string_view token, Tolerance& tol);

struct Input {
  std::string name;
  std::string text;  // the value as written
  double value = 0;
  std::string unit;
  std::string meaning;
};

struct Check {
  std::string name;
  std::string ref;       // reference as written ("*" when computed)
  bool computed = false; // the reference comes from a closed form
  bool numeric = true;   // the reference is a number (or computed)
  double value = 0;      // the reference as a number
  std::string unit;
  Tolerance tol;
  std::string kind;      // published, closed-form or worked
  std::string meaning;
  int line = 0;
};

struct DataRow {
  std::string name;
  std::vector<std::string> words;
};

struct CaseFile {
  std::string path;
  std::string id, title, family, deck;
  std::vector<std::string> sources, routines, formulas, differences, notes;
  std::vector<Input> inputs;
  std::vector<DataRow> data;
  std::vector<Check> checks;
};

// Reads a case from its text.  Every line that cannot be understood adds a
// message "PATH:LINE: why" to errors; the case is usable only when none was
// added.
CaseFile parse_case(std::string_view text, const std::string& path, std::vector<std::string>& errors);

// The families of the manual and its introduction, from the families file:
//   intro   TEXT          a paragraph of the introduction
//   family  KEY TITLE     a section of the manual, in this order
//   about   TEXT          a paragraph introducing the family above
struct Family {
  std::string key, title;
  std::vector<std::string> about;
};
struct Families {
  std::vector<std::string> intro;
  std::vector<Family> list;
};
Families parse_families(std::string_view text, const std::string& path, std::vector<std::string>& errors);

// Splits a line into its first `n` words and the rest of the line (leading
// blanks removed).  Returns false when the line has fewer than n words.
bool split_words(std::string_view line, int n, std::vector<std::string>& words, std::string& rest);

// A number as written in a case file (no thousands separators); false when
// the whole token is not one.
bool parse_number(std::string_view token, double& value);

}  // namespace bent::verify
