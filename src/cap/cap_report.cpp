#include "cap/cap_report.hpp"

#include <string_view>

namespace bent {

namespace {

// Headings of the service load ("S") and load factor layouts; the first
// value is the carriage control of the title line.
constexpr std::string_view kServiceHeading =
    "(A1,58X,'CAP DESIGN DATA'"
    "/' ','PT.   G1 M+SL   G1 M-SL',2X,'TOP REINFORCE.',2X,'BOT.REINFORCE.',5X,'LEFT STIRRUPS',9X,"
    "'RIGHT STIRRUPS',7X,'D',5X,'FC'"
    "/' ',7X,'K-FT.',5X,'K-FT.',4X,' AS  NO.SIZE ',3X,' AS  NO.SIZE ',2(2X,'M.SP. AV/IN BAR&SPAC'),3X,'IN.',4X,"
    "'PSI')";
constexpr std::string_view kFactorHeading =
    "(A1,58X,'CAP DESIGN DATA'"
    "/' ','PT.   M+ UNF.   M- UNF.',2X,'TOP REINFORCE.',2X,'BOT.REINFORCE.',5X,'LEFT STIRRUPS',9X,"
    "'RIGHT STIRRUPS',7X,'D',5X,'FC',4X,'PS   FS/FF  FS/FZ'"
    "/' ',7X,'K-FT.',5X,'K-FT.',4X,' AS  NO.SIZE ',3X,' AS  NO.SIZE ',2(2X,'M.SP. AV/IN BAR&SPAC'),3X,'IN.',4X,"
    "'PSI',4X,'%',1X,2(2X,'RATIO'))";

// Label, unfactored group I moments, top and bottom steel, left and right
// stirrups, depth with its flag, then FC (service load) or PS, FS/FF and
// FS/FZ (load factor).
constexpr std::string_view kServiceLine =
    "('0',A3,2F10.3,F7.2,I3,' #',I3,F8.2,I3,' #',I3,1X,2(F7.2,F6.3,A1,'#',I1,'@',F5.2),F7.2,A1,I6)";
constexpr std::string_view kFactorLine =
    "('0',A3,2F10.3,2(F7.2,I3,' #',I3,1X),2(F7.2,F6.3,A1,'#',I1,'@',F5.2),F7.2,A1,5X,F6.2,2F7.3)";

constexpr std::string_view kCannotLine = "('0',A3,' *** SECTION AT THIS POINT CANNOT BE DESIGNED',' ***')";

constexpr std::string_view kNoteFSFZ = "('0','NOTE: *** FS/FZ RATIO EXCEEDS 1.0! ***')";
constexpr std::string_view kNoteFSFF = "('0','NOTE: *** FS/FF RATIO EXCEEDS 1.0! ***')";
constexpr std::string_view kNoteDepth =
    "('0','NOTE: *** CAP DEPTH HAD TO BE INCREMENTED FOR DESIGN!  REVIEW REBAR CONSTRAINTS!  "
    "RE-ANALYZE IF NEW DEPTH IS USED!')";

// Lines the table keeps for itself when it starts on the current page, and
// the count at which a page is full.
constexpr int kStartLimit = 28;
constexpr int kPageFull = 31;
constexpr int kNewPageLines = 4;  // the count after a heading on a new page

void add_stirrups(Vals& v, const CapStirrups& s, int size) {
  v.add(s.maxSpacing).add(s.AVIN).add(s.mark).add(size).add(s.spacing);
}

}  // namespace

void CapDesignTable::heading(char control) {
  rep_.put(method_ == 'S' ? kServiceHeading : kFactorHeading, {control});
}

void CapDesignTable::start() {
  if (lines_ > kStartLimit) {
    heading('1');
    lines_ = kNewPageLines;
  } else {
    heading('0');
    lines_ += 2;
  }
}

void CapDesignTable::point(const CapPointResult& p, ProblemMessages& msgs) {
  if (lines_ >= kPageFull) {
    heading('1');
    lines_ = kNewPageLines;
  }
  const std::string_view label(p.label, 3);
  if (!p.designed) {
    msgs.add_cap_point(MessageKind::Failure, p.label, rep_.put_line(kCannotLine, {label}));
  } else {
    Vals v;
    v.add(label).add(p.M3).add(p.M4);
    v.add(p.As[0]).add(p.NBR[0]).add(p.barSize);
    v.add(p.As[1]).add(p.NBR[1]).add(p.barSize);
    add_stirrups(v, p.stirrups[0], p.stirrupSize);
    add_stirrups(v, p.stirrups[1], p.stirrupSize);
    v.add(p.h).add(p.flagChar);
    if (method_ == 'S') {
      v.add(p.FC);
      rep_.put(kServiceLine, v);
    } else {
      v.add(p.PS).add(p.FSFF).add(p.FSFZ);
      rep_.put(kFactorLine, v);
    }
  }
  ++lines_;
}

void CapDesignTable::notes(const CapData& d, ProblemMessages& msgs) {
  auto note = [&](std::string_view layout) { msgs.add(MessageKind::Warning, MessageMember::Cap, rep_.put_line(layout)); };
  if (method_ != 'S' && d.fsfzExceeded) note(kNoteFSFZ);
  if (method_ != 'S' && d.fsffExceeded) note(kNoteFSFF);
  if (d.depthIncremented) note(kNoteDepth);
}

}  // namespace bent
