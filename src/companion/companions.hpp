// The companions of the report: a results page (HTML with inline SVG
// drawings) and a data file (JSON), one section per problem of the run,
// rejected problems included with their error lines.  They watch the
// report for banners and error lines and are told by the run loop when a
// problem has been read and when its stages have run.  Each problem is
// written to both files as soon as it is finished (an accepted problem when
// its stages have run, a rejected one at the next banner or at the end of
// the run), so that the memory they take does not grow with the number of
// problems; finish() writes the ends of both files.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "companion/drawings.hpp"
#include "companion/output.hpp"
#include "companion/problem_results.hpp"
#include "io/record_sink.hpp"
#include "store/problem_observer.hpp"
#include "store/store.hpp"

namespace bent {

// When the run started: the report's banner stamp and the ISO 8601
// date-time with the local offset ("2024-03-05T14:07:09+01:00").
struct CompanionStamp {
  std::string rundate, runtime, iso;
};

class Companions final : public RecordSink, public ProblemObserver {
 public:
  // `wantPage` and `wantData` say which companions are written; `page` and
  // `data` are their open files (not owned).  A wanted companion without a
  // file (nullptr) is kept in memory (page_text(), data_text()).
  Companions(const Store& s, std::FILE* page, std::FILE* data, std::string inputName, CompanionStamp stamp,
             bool wantPage, bool wantData);

  void record(std::string_view rec) override;
  void problem_read(const Store& s) override;
  void problem_done(const Store& s) override;

  // Writes the last problem if it is still open and the ends of both files,
  // and flushes them.  Once only.
  void finish();

  // errno of the first failed write of each file (0: none).
  int page_error() const { return page_.error(); }
  int data_error() const { return data_.error(); }
  // The text a companion kept in memory holds (benchmark): whoever reads it
  // may clear it.
  std::string& page_text() { return page_.text(); }
  std::string& data_text() { return data_.text(); }

  // Version of the data file's layout, in its `format` field.
  static constexpr const char* kFormat = "bentdesign-results/2";

  using Message = bent::Message;

 private:
  struct Problem {
    std::string number, title;
    bool open = false;      // started, not yet written
    bool accepted = false;  // the reader accepted it (its stages ran)
    std::vector<Message> messages;
    std::string input;      // the data file's input object, taken when the problem was read
  };
  void start_problem(std::string number, std::string title);
  // The reader's sentences about the deck: the rejection reason (when
  // `rejection`) and the warnings.
  void add_deck_notes(const Store& s, bool rejection);
  void write_problem(const Store* s);
  void write_data(const Store* s);

  const Store& s_;
  bool page_on_, data_on_;
  std::string inputName_;
  CompanionStamp stamp_;
  CompanionOut page_, data_;
  Problem p_;
  ProblemResults results_;  // the model of the current problem's results, reused
  draw::CurveCache curves_;
  int written_ = 0;
  StatusCounts counts_;
  bool finished_ = false;
};

}  // namespace bent
