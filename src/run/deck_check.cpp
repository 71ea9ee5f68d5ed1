/*
 * Runs a whole card deck through the normal problem loop in memory and collects faults in its
 * output. A Checker sits between the report and the companion writers. It sees each report record
 * before passing it on, counts problems from banner lines and header-card rejections, and flags
 * overlong lines, non-finite reals and unexplained failures. After the run the companions are
 * finished. Their page must have balanced tags, and their data file must hold a problems array as
 * long as the counted problems. A fixed date, time and file names make the output of a deck
 * repeatable.
 */
#include "run/deck_check.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "companion/companions.hpp"
#include "io/cards.hpp"
#include "io/report.hpp"
#include "run/run_loop.hpp"
#include "store/result_checks.hpp"
#include "store/store.hpp"

namespace bent {

namespace {

// Print positions after the carriage-control character.
constexpr int kPrintPositions = 132;
// Offset of "PROB. NO. " in a banner record: 1 + 9 + 33 + 36 + 33 = 112.
constexpr size_t kBannerNumber = 1 + 9 + 33 + 36 + 33;  // carriage control, date, blanks, agency, blanks

// Leading blanks of the four-character number are dropped, so "  12" becomes "problem 12". With
// all blanks, find gives npos and min clamps it to the size, so the whole number is erased.
std::string problem_name(const Store& s) {
  std::string n(s.PROBNO, 4);
  n.erase(0, std::min(n.find_first_not_of(' '), n.size()));
  return "problem " + n;
}

// Between the report and the companions: checks every record and every
// problem on the way.
class Checker final : public RecordSink, public ProblemObserver {
 public:
  Checker(const Store& s, Companions& next, std::vector<std::string>& faults)
      : s_(s), next_(next), faults_(faults) {}

  void record(std::string_view rec) override {
    ++line_;
    // size - 1 leaves out the carriage control, and the size test keeps an empty record from
    // wrapping the subtraction.
    if (rec.size() > 0 && rec.size() - 1 > static_cast<size_t>(kPrintPositions))
      faults_.push_back("report line " + std::to_string(line_) + " holds " + std::to_string(rec.size() - 1) +
                        " print positions: " + std::string(rec.substr(1)));
    // The banner line: run date, agency, problem number at a fixed place.
    if (rec.size() > kBannerNumber + 10 && rec.substr(kBannerNumber, 10) == "PROB. NO. ") ++banners_;
    // The error line of a card read where a header card was due stands for
    // a rejected problem of its own.
    std::string_view text = rec.substr(std::min<size_t>(rec.size(), 1));
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // A line that starts with "ERROR PROBLEM NUMBER" and ends ", *B03" after trailing blanks are
    // trimmed counts as one problem.
    if (text.rfind("ERROR PROBLEM NUMBER", 0) == 0 && text.ends_with(", *B03")) ++headerRejections_;
    next_.record(rec);
  }

  // The fault is numbered with the line after the last one recorded.
  void non_finite_real() override {
    faults_.push_back("report line " + std::to_string(line_ + 1) + " (" + problem_name(s_) +
                      "): a real that is not a finite number was printed");
  }

  void problem_read(const Store& s) override { next_.problem_read(s); }

  // Each finished problem's results and failures are checked before the companions see it.
  void problem_done(const Store& s) override {
    for (const NonFiniteResult& r : non_finite_results(s))
      faults_.push_back(problem_name(s) + ": accepted result not finite: " + r.where + " = " + std::to_string(r.value));
    for (const std::string& f : unsaid_failures(s))
      faults_.push_back(problem_name(s) + ": failure without a failure message: " + f);
    next_.problem_done(s);
  }

  // This count must equal the length of the data file's problems array.
  int problems() const { return banners_ + headerRejections_; }

 private:
  const Store& s_;
  Companions& next_;
  std::vector<std::string>& faults_;
  long line_ = 0;
  int banners_ = 0;
  int headerRejections_ = 0;
};

// Void elements have no closing tag, so they are never pushed.
bool is_void_element(std::string_view name) {
  for (std::string_view v : {"meta", "br", "hr", "img", "link", "input", "wbr", "col", "area", "base", "source"})
    if (name == v) return true;
  return false;
}

}  // namespace

// Keeps a stack of open tag names, and each closing tag must match the top. For example,
// "<p><b></p>" fails as "</p> closes <b>". Doctype, comments, self-closing tags and void elements
// open nothing.
bool html_balanced(std::string_view html, std::string& why) {
  std::vector<std::string> open;
  size_t p = 0;
  while ((p = html.find('<', p)) != std::string_view::npos) {
    const size_t end = html.find('>', p);
    if (end == std::string_view::npos) {
      why = "a tag is not closed at offset " + std::to_string(p);
      return false;
    }
    std::string_view tag = html.substr(p + 1, end - p - 1);
    p = end + 1;
    if (tag.empty()) {
      why = "an empty tag";
      return false;
    }
    if (tag.front() == '!' || tag.front() == '?') continue;  // doctype, comment
    const bool closing = tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    // The name is the leading run of letters, digits and hyphens, lowercased, so "<DIV class=x>"
    // opens "div".
    size_t n = 0;
    while (n < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[n])) || tag[n] == '-')) ++n;
    std::string name(tag.substr(0, n));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.empty()) {
      why = "a tag without a name: <" + std::string(tag) + ">";
      return false;
    }
    if (closing) {
      if (open.empty() || open.back() != name) {
        why = "</" + name + "> closes " + (open.empty() ? std::string("nothing") : "<" + open.back() + ">");
        return false;
      }
      open.pop_back();
    } else if (tag.back() != '/' && !is_void_element(name)) {
      open.push_back(name);
    }
  }
  if (!open.empty()) {
    why = "<" + open.back() + "> is never closed";
    return false;
  }
  return true;
}

DeckCheck check_deck(std::string_view deck, bool strict) {
  DeckCheck out;
  auto store = std::make_unique<Store>();
  store->strict = strict;
  const std::string date = "01-JAN-84", time = "12:00:00";
  Companions companions(*store, nullptr, nullptr, "deck.dat", {date, time, "1984-01-01T12:00:00+00:00"}, true, true);
  Checker checker(*store, companions, out.faults);
  std::ostringstream err;
  {
    Report rep(nullptr, "deck.rpt");
    rep.keep_copy(true);
    rep.watch(&checker);
    CardInput cards(std::string(deck), "deck.dat");
    out.status = run_problems(*store, rep, cards, date, time, err, &checker);
    out.report = rep.stored();
  }
  out.problems = checker.problems();
  // If the companions cannot be written, the result is returned without page or data checks.
  try {
    companions.finish();
  } catch (const std::exception& e) {
    out.faults.push_back(std::string("the companions cannot be written: ") + e.what());
    return out;
  }
  out.page = companions.page_text();
  out.data = companions.data_text();

  std::string why;
  if (!html_balanced(out.page, why)) out.faults.push_back("results page not well formed: " + why);
  try {
    // A data file that does not parse becomes a fault rather than an escaping exception.
    const nlohmann::json doc = nlohmann::json::parse(out.data);
    if (!doc.is_object() || !doc.contains("problems") || !doc["problems"].is_array())
      out.faults.push_back("data file holds no problems array");
    else if (doc["problems"].size() != static_cast<size_t>(out.problems))
      out.faults.push_back("data file holds " + std::to_string(doc["problems"].size()) + " problems, the report " +
                           std::to_string(out.problems));
  } catch (const std::exception& e) {
    out.faults.push_back(std::string("data file does not parse: ") + e.what());
  }
  return out;
}

}  // namespace bent
