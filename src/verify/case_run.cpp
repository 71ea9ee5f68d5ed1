/*
 * Serves one case's runner. in, has and data read the parsed case file; program and program_word
 * record each check's result in outcomes_; error collects problems instead of stopping, so a
 * runner goes through to its end and the caller then reads outcomes() and errors(). run_deck runs
 * the named deck through run_problems and keeps the store. file_ is a reference, so the CaseFile
 * must outlive the CaseRun.
 */
#include "verify/case_run.hpp"

#include <fstream>
#include <sstream>

#include "io/cards.hpp"
#include "io/report.hpp"
#include "run/run_loop.hpp"

namespace bent::verify {

CaseRun::CaseRun(const CaseFile& file, std::string decks_dir) : file_(file), decksDir_(std::move(decks_dir)) {}

CaseRun::~CaseRun() = default;

// A missing input records an error and gives 0, so the runner can go on and its other checks are
// still reported.
double CaseRun::in(std::string_view name) {
  for (const Input& i : file_.inputs)
    if (i.name == name) return i.value;
  error("no input " + std::string(name));
  return 0.0;
}

bool CaseRun::has(std::string_view name) const {
  for (const Input& i : file_.inputs)
    if (i.name == name) return true;
  return false;
}

std::vector<const DataRow*> CaseRun::data(std::string_view name) const {
  std::vector<const DataRow*> rows;
  for (const DataRow& r : file_.data)
    if (r.name == name) rows.push_back(&r);
  return rows;
}

// A second value for the same check is recorded as an error, and the caller then overwrites the
// earlier outcome. std::less<> lets find take a string_view without building a string.
Outcome& CaseRun::slot(std::string_view check) {
  auto it = outcomes_.find(check);
  if (it != outcomes_.end()) {
    error("check " + std::string(check) + " given a value twice");
    return it->second;
  }
  return outcomes_[std::string(check)];
}

void CaseRun::program(std::string_view check, double value) { slot(check).program = value; }

void CaseRun::program(std::string_view check, double value, double reference) {
  Outcome& o = slot(check);
  o.program = value;
  o.hasReference = true;
  o.reference = reference;
}

void CaseRun::program_word(std::string_view check, std::string word) {
  Outcome& o = slot(check);
  o.numeric = false;
  o.word = std::move(word);
}

void CaseRun::error(std::string why) { errors_.push_back(std::move(why)); }

Store* CaseRun::run_deck() {
  // Only a successful run is kept. After a failure store_ stays null, so a later call runs the
  // deck again and records its error again.
  if (store_) return store_.get();
  if (file_.deck.empty()) {
    error("the case names no deck");
    return nullptr;
  }
  const std::string path = decksDir_ + "/" + file_.deck;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error("cannot read the deck " + file_.deck);
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();

  auto s = std::make_unique<Store>();
  Report rep;
  rep.keep_copy(true);
  CardInput cards(text.str(), file_.deck);
  std::ostringstream err;
  // A fixed run stamp: nothing of the run's date reaches the manual.
  const int status = run_problems(*s, rep, cards, "01-JAN-00", "00:00:00", err);
  // Taken before the status test, so report() holds the report even when the run failed.
  report_ = rep.stored();
  if (status != 0) {
    error("the deck " + file_.deck + " could not be run: " + err.str());
    return nullptr;
  }
  // A zero status alone is not enough: the problem must also have reached the designs stage.
  if (s->reached != Store::Reached::Designs) {
    error("the deck " + file_.deck + " did not run through every stage (see its report)");
    return nullptr;
  }
  store_ = std::move(s);
  return store_.get();
}

}  // namespace bent::verify
