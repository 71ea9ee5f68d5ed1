// One verification case being run: its inputs and tables for the case's
// runner, the program's value of every compared quantity (and the reference
// of a closed form) collected from it, and the whole-deck run of a case
// that is a deck.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/store.hpp"
#include "verify/case_file.hpp"

namespace bent::verify {

// What a case's runner found for one check.
struct Outcome {
  bool numeric = true;
  double program = 0;
  std::string word;         // the program's word, when the check compares words
  bool hasReference = false;
  double reference = 0;     // closed-form reference computed by the runner
};

class CaseRun {
 public:
  CaseRun(const CaseFile& file, std::string decks_dir);
  CaseRun(const CaseRun&) = delete;
  CaseRun& operator=(const CaseRun&) = delete;
  ~CaseRun();

  const CaseFile& file() const { return file_; }

  // An input's value; a missing input is an error of the case (0 returned).
  double in(std::string_view name);
  bool has(std::string_view name) const;
  // The words of the data rows of a name, in file order.
  std::vector<const DataRow*> data(std::string_view name) const;

  // The program's value of a check whose reference the case file gives.
  void program(std::string_view check, double value);
  // The program's value and the closed-form reference of a '*' check.
  void program(std::string_view check, double value, double reference);
  // The program's word for a check that compares words.
  void program_word(std::string_view check, std::string word);

  // Records why the case could not be run as described.
  void error(std::string why);

  // Runs the case's deck through the whole program (reader, every stage
  // the deck asks for) with the report kept in memory.  Returns the store
  // of its one problem, or nullptr after an error when the deck is missing,
  // holds no problem or a stage stopped the problem.
  Store* run_deck();
  const std::string& report() const { return report_; }

  const std::map<std::string, Outcome, std::less<>>& outcomes() const { return outcomes_; }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  Outcome& slot(std::string_view check);

  const CaseFile& file_;
  std::string decksDir_;
  std::map<std::string, Outcome, std::less<>> outcomes_;
  std::vector<std::string> errors_;
  std::unique_ptr<Store> store_;
  std::string report_;
};

}  // namespace bent::verify
