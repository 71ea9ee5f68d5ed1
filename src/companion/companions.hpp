// The companions of the report: a results page (HTML with inline SVG
// drawings) and a data file (JSON), one section per problem of the run,
// rejected problems included with their error lines.  They watch the
// report for banners and error lines and are told by the run loop when a
// problem has been read and when its stages have run; the store is
// overwritten by the next problem, so each problem is turned into its page
// section and its data at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "companion/json_export.hpp"

#include "io/fields.hpp"
#include "store/problem_observer.hpp"
#include "store/store.hpp"

namespace bent {

class Companions final : public RecordSink, public ProblemObserver {
 public:
  // `page` and `data` say which companions are wanted.
  Companions(const Store& s, bool page, bool data, std::string inputName, std::string rundate, std::string runtime);

  void record(std::string_view rec) override;
  void problem_read(const Store& s) override;
  void problem_done(const Store& s) override;

  std::string page_text() const;  // the whole HTML page
  std::string data_text();        // the whole JSON document (once: it takes the problems' data)

  // Version of the data file's layout, in its `format` field.
  static constexpr const char* kFormat = "bentdesign-results/1";

  // A failure or warning of a problem: an error line of the report, or a
  // message a design stage kept with its member.
  struct Message {
    bool failure = true;
    std::string member;  // "problem", "cap point P 7", "column 2 top", "footing 1", ...
    data::json where;    // the member as data
    std::string text;    // the report's own words (or the self-check's)
    bool printed = true; // the report prints these words
    bool deck = false;   // the reader's words about the deck
  };
 private:
  struct Problem {
    std::string number, title;
    bool accepted = false;  // the reader accepted it (its stages ran)
    bool ranAll = false;    // no stage stopped it with an error line
    std::vector<Message> messages;
    data::json data;
    std::string section;  // the page's section, complete
  };
  Problem& current();
  // The reader's sentences about the deck: the rejection reason (when
  // `rejection`) and the warnings.
  void add_deck_notes(Problem& p, const Store& s, bool rejection);

  const Store& s_;
  bool page_, data_;
  std::string inputName_, rundate_, runtime_;
  std::vector<Problem> problems_;
};

}  // namespace bent
