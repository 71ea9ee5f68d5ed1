#include "run/run_loop.hpp"

#include <cstdio>

#include "cap/cap.hpp"
#include "column/column.hpp"
#include "designloads/designloads.hpp"
#include "footing/footing.hpp"
#include "frame/analysis.hpp"
#include "input/read_problem.hpp"
#include "properties/properties.hpp"

namespace bent {

RunStamp run_stamp(const std::tm& t) {
  static const char* const months[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  int month = t.tm_mon >= 0 && t.tm_mon < 12 ? t.tm_mon : 0;
  RunStamp st;
  st.RUNDATE = format_record("(I2.2,'-',A3,'-',I2.2)", {t.tm_mday, months[month], (t.tm_year + 1900) % 100});
  st.RUNTIME = format_record("(I2.2,':',I2.2,':',I2.2)", {t.tm_hour, t.tm_min, t.tm_sec});
  const long offset = t.tm_gmtoff / 60;  // minutes east of UTC
  const long hours = (offset < 0 ? -offset : offset) / 60, minutes = (offset < 0 ? -offset : offset) % 60;
  char iso[64];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", t.tm_year + 1900, month + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, offset < 0 ? '-' : '+', hours, minutes);
  st.ISO = iso;
  return st;
}

RunStamp run_stamp_now() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (const std::tm* t = std::localtime(&now)) local = *t;
  return run_stamp(local);
}

namespace {

// Tells standard error why the reader rejected a problem and which letters
// or codes it read as something else; the report keeps its own lines.
class StandardErrorWatch final : public DeckWatch {
 public:
  StandardErrorWatch(std::ostream& err, const Store& s, const std::string& file) : err_(err), s_(s), file_(file) {}

  void card(const CardSeen& c) override {
    for (const std::string& w : c.warnings) err_ << lead(std::string_view(s_.PROBNO, 4)) << "warning: " << w << "\n";
  }
  void passed_over(int, std::string_view, Passed) override {}
  void problem_end(std::string_view probno, End how, std::string_view why) override {
    if (how == End::Rejected && !why.empty()) err_ << lead(probno) << "rejected: " << why << "\n";
  }

 private:
  // "bentdesign: deck.dat, problem 101: "
  std::string lead(std::string_view probno) const {
    while (!probno.empty() && probno.front() == ' ') probno.remove_prefix(1);
    while (!probno.empty() && probno.back() == ' ') probno.remove_suffix(1);
    std::string t = "bentdesign: " + visible_text(file_) + ", problem ";
    t += probno.empty() ? std::string("(no number)") : visible_text(probno);
    return t + ": ";
  }

  std::ostream& err_;
  const Store& s_;
  const std::string& file_;
};

// The stages of one accepted problem.  A stage that cannot complete the
// problem has written its error line; the rest of the problem is skipped.
void run_stages(Store& s, Report& rep) {
  s.reached = Store::Reached::Read;
  s.msgs.clear();
  s.fr.log.count = 0;  // no load case printed yet: an earlier problem's are not this one's
  if (!member_properties(s, rep)) return;
  s.reached = Store::Reached::Properties;
  if (!frame_analysis(s, rep)) return;
  s.reached = Store::Reached::Analysis;
  if (!design_loads(s, rep)) return;
  s.reached = Store::Reached::DesignLoads;
  // Cap, column and footing design, each only when its option (CAPOPT,
  // COLOPT, FTGOPT) is set and the design loads wrote its deck.
  if (s.CAPOPT == 'D' && s.decks.capWritten) design_cap(s, rep);
  if ((s.COLOPT == 'D' || s.COLOPT == 'I') && s.decks.columnWritten) design_columns(s, rep);
  if ((s.FTGOPT == 'D' || s.FTGOPT == 'I') && s.decks.footingWritten) design_footings(s, rep);
  s.reached = Store::Reached::Designs;
}

}  // namespace

int run_problems(Store& s, Report& rep, CardInput& cards, std::string_view rundate, std::string_view runtime,
                 std::ostream& err, ProblemObserver* observer) {
  StandardErrorWatch watch(err, s, cards.name());
  while (true) {
    int end = 0;
    read_problem(s, rep, cards, rundate, runtime, end, &watch);
    if (end != 0) break;
    if (observer) observer->problem_read(s);
    run_stages(s, rep);
    if (observer) observer->problem_done(s);
  }
  rep.close();

  int status = 0;
  if (cards.failed()) {
    err << "bentdesign: " << cards.message() << "\n";
    status = 1;
  }
  if (rep.failed()) {
    err << "bentdesign: the report file \"" << visible_text(rep.name()) << "\" could not be written completely: "
        << rep.failure_reason() << "\n";
    status = 1;
  }
  return status;
}

}  // namespace bent
