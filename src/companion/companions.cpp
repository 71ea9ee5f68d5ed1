/*
 * Turns the report's record stream and the run loop's notices into the two companions, one problem
 * at a time. The constructor writes the page head and opens the JSON document, leaving its
 * "problems" array open. record() starts a problem at each banner or stray error line,
 * problem_read() marks it accepted and captures its input, and problem_done() gathers the stages'
 * messages and writes it. write_problem() emits an open problem once, and finish() closes whatever
 * is still open, so it must come last.
 */
#include "companion/companions.hpp"

#include <utility>

#include "companion/data_file.hpp"
#include "companion/json_writer.hpp"
#include "companion/page.hpp"

namespace bent {

namespace {

// Strips spaces and NUL characters from both ends, since the header card's fixed-width fields may
// be padded with either.
std::string trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\0')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.remove_suffix(1);
  return std::string(t);
}

}  // namespace

Companions::Companions(const Store& s, std::FILE* page, std::FILE* data, std::string inputName, CompanionStamp stamp,
                       bool wantPage, bool wantData)
    : s_(s),
      page_on_(wantPage),
      data_on_(wantData),
      inputName_(std::move(inputName)),
      stamp_(std::move(stamp)),
      page_(page),
      data_(data) {
  if (page_on_) page::head(page_.text(), inputName_, stamp_.rundate, stamp_.runtime, s_.strict);
  if (data_on_) {
    JsonWriter w(data_.text());
    w.begin_object();
    w.field("format", kFormat);
    w.field("program", "bentdesign");
    w.field("input_file", std::string_view(inputName_));
    w.field("run", std::string_view(stamp_.iso));
    w.field("design_rules", s_.strict ? "strict" : "classic");
    w.key("problems").begin_array();
    w.newline();
  }  // the writer leaves the text open: "problems" ends in finish()
}

void Companions::start_problem(std::string number, std::string title) {
  // A problem still open here never reached problem_done, so it is written without a store: only
  // its number, title, status and messages.
  if (p_.open) write_problem(nullptr);
  p_.number = std::move(number);
  p_.title = std::move(title);
  p_.open = true;
  p_.accepted = false;
  p_.messages.clear();
  p_.input.clear();
}

void Companions::record(std::string_view rec) {
  // The record's first character is dropped before matching, so the fixed offsets below count from
  // the second character.
  const std::string_view text = rec.empty() ? rec : rec.substr(1);
  // The banner's first line holds the problem number at a fixed place, after
  // the run date and the agency; a title may hold the same words elsewhere.
  constexpr size_t kNumberAt = 9 + 33 + 36 + 33;
  // kNumberAt is 111, and the length test ensures the ten-character marker lies wholly inside the
  // line before it is compared.
  if (text.size() > kNumberAt + 10 && text.substr(kNumberAt, 10) == "PROB. NO. ") {
    // A banner: a new problem, named by its header card.
    start_problem(trim(std::string_view(s_.PROBNO, 4)), trim(std::string_view(s_.TITLE, 72)));
    return;
  }
  // rfind at position 0 is a prefix test: only lines that begin with these words count.
  if (text.rfind("ERROR PROBLEM NUMBER", 0) == 0) {
    // An error line outside a problem (a header card without its deck mark)
    // stands for a problem of its own, named by the line.
    if (!p_.open) start_problem(text.size() > 21 ? trim(text.substr(21, 4)) : std::string(), "");
    std::string words(text);
    while (!words.empty() && words.back() == ' ') words.pop_back();
    // The error line goes in as a printed failure, with its trailing blanks cut.
    p_.messages.push_back(Message{true, "problem", {{"type", "problem"}}, words, true});
    // The reader rejected it: why, next to the error line.
    if (!p_.accepted) add_deck_notes(s_, true);
  }
}

void Companions::add_deck_notes(const Store& s, bool rejection) {
  const ReaderNotes& notes = s.deckNotes;
  // Two passes put the rejection reasons first (only when asked for) and the warnings after them,
  // whatever their order in the notes.
  for (bool reason : {true, false}) {
    if (reason && !rejection) continue;
    for (int i = 0; i < notes.count; ++i) {
      if (notes.n[i].rejection != reason) continue;
      p_.messages.push_back(
          Message{reason, "problem", {{"type", "problem"}}, std::string(notes.n[i].words()), false, true});
    }
  }
}

void Companions::problem_read(const Store& s) {
  // A problem that had no banner is started here from the header card's number and title.
  if (!p_.open) start_problem(trim(std::string_view(s.PROBNO, 4)), trim(std::string_view(s.TITLE, 72)));
  p_.accepted = true;
  add_deck_notes(s, false);
  if (data_on_) {
    JsonWriter w(p_.input);
    // The input is rendered now, as text in p_.input, because the next problem overwrites the
    // store; write_data later inserts it raw.
    data::write_input(w, s);
  }
}

void Companions::problem_done(const Store& s) {
  for (int i = 0; i < s.msgs.count; ++i) {
    const ProblemMessage& m = s.msgs.m[i];
    auto [member, where] = member_of(m);
    p_.messages.push_back(Message{m.kind == MessageKind::Failure, member, where, std::string(m.words()), m.printed});
  }
  // Messages the store could not hold are summed up by one warning that gives their count.
  if (s.msgs.dropped > 0)
    p_.messages.push_back(Message{false, "problem", {{"type", "problem"}},
                                  std::to_string(s.msgs.dropped) + " MORE MESSAGES OF THIS PROBLEM WERE NOT KEPT", false});
  write_problem(&s);
}

void Companions::write_problem(const Store* s) {
  if (!p_.open) return;
  p_.open = false;
  // An unaccepted problem loses its store even when one is passed, so neither input nor results
  // are written for it.
  if (!p_.accepted) s = nullptr;
  gather_results(s, p_.messages, results_);
  // counts_ tallies the problems by status; finish() hands the tally to the page's tail.
  ++counts_.n[static_cast<int>(results_.status)];
  if (data_on_) {
    // The separator goes before every problem but the first, keeping the array's elements
    // comma-separated.
    if (written_ > 0) data_.text() += ",\n";
    write_data(s);
    data_.flush_full();
  }
  if (page_on_) {
    page::problem(page_.text(), p_.number, p_.title, s, p_.messages, results_, curves_);
    page_.flush_full();
  }
  ++written_;
}

void Companions::write_data(const Store* s) {
  JsonWriter w(data_.text());
  w.begin_object();
  w.key("number");
  data::write_number(w, p_.number);
  w.field("title", std::string_view(p_.title));
  w.field("status", status_name(results_.status));
  data::write_messages(w, p_.messages);
  if (s != nullptr) {
    w.key("input").raw_value(p_.input);
    data::write_results(w, *s, results_);
  }
  w.end_object();
}

void Companions::finish() {
  // A second call does nothing, so the closing brackets are written only once.
  if (finished_) return;
  finished_ = true;
  if (p_.open) write_problem(nullptr);
  if (data_on_) {
    // Closes the "problems" array and the top-level object that the constructor opened.
    data_.text() += "\n]}\n";
    data_.flush();
  }
  if (page_on_) {
    page::tail(page_.text(), counts_.n);
    page_.flush();
  }
}


}  // namespace bent
