// The model of one problem's results that both companions write: its
// failures and warnings with their members, its status, its design ratios
// and the largest equilibrium residual, gathered once from the store when
// the problem is finished.  Everything else the companions show they read
// from the store directly.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/store.hpp"

namespace bent {

// A member as data: named values in order, "type" first, each a text or a
// whole number ({{"type", "column"}, {"column", 2}, {"section", "top"}}).
class MemberData {
 public:
  struct Item {
    std::string key, text;
    int number = 0;
    bool isNumber = false;
    Item(std::string k, const char* t) : key(std::move(k)), text(t) {}
    Item(std::string k, std::string t) : key(std::move(k)), text(std::move(t)) {}
    Item(std::string k, int n) : key(std::move(k)), number(n), isNumber(true) {}
  };
  MemberData() = default;
  MemberData(std::initializer_list<Item> items) : items_(items) {}
  const std::vector<Item>& items() const { return items_; }

 private:
  std::vector<Item> items_;
};

// A failure or warning of a problem: an error line of the report, or a
// message a design stage kept with its member.
struct Message {
  bool failure = true;
  std::string member;  // "problem", "cap point P 7", "column 2 top", "footing 1", ...
  MemberData where;    // the member as data
  std::string text;    // the report's own words (or the self-check's)
  bool printed = true; // the report prints these words
  bool deck = false;   // the reader's words about the deck
};

// The member of a design stage's message, in words and as data.
std::pair<std::string, MemberData> member_of(const ProblemMessage& m);

enum class ProblemStatus {
  Completed,  // every stage ran and nothing failed
  Failed,     // every stage ran but something was not designed or its design does not hold
  Stopped,    // a stage stopped the problem with its error line
  Rejected,   // the reader rejected its deck
};
const char* status_name(ProblemStatus st);

struct StatusCounts {
  int n[4] = {};
};

// The largest demand-over-capacity ratio of one designed item.
struct DesignRatio {
  float ratio = 0.0f;
  MessageMember member = MessageMember::Problem;
  int number = 0, section = 0;       // column or footing; column section 1 top, 2 bottom
  char label[3] = {' ', ' ', ' '};   // cap point
  const char* quantity = "";         // what is compared: "AS_top", "FSFZ", "PUPM", "P1PA", ...
  int row = 0;                       // column sections: the governing load row
  std::string where() const;         // "cap P 7, FS/FZ", "column 2 bottom, PM/PU", "footing 1, P1/PA"
};

// The largest equilibrium residual of the problem's load cases.
struct WorstResidual {
  float residual = 0.0f;
  const char* name = "";       // the load case
  const char* direction = "";  // vertical, transverse, longitudinal
  bool unexplained = false;    // some case's residual is more than rounding explains
  bool any = false;            // a load case was analysed
};

struct ProblemResults {
  ProblemStatus status = ProblemStatus::Rejected;
  int failures = 0;
  std::vector<DesignRatio> ratios;  // every ratio of what was designed
  int governing = -1;               // index of the largest (the first of equals), -1 when none
  WorstResidual worst;
};

// Whether the design stages ran for the problem and wrote their results.
bool cap_designed(const Store& s);
bool columns_designed(const Store& s);
bool footings_designed(const Store& s);

// Gathers the results of the problem just finished; `s` nullptr for a
// problem the reader rejected.
void gather_results(const Store* s, const std::vector<Message>& messages, ProblemResults& out);

// Steel provided on a face of a cap point (0 top, 1 bottom), sq in.
float cap_steel_provided(const CapPointResult& p, int face);

// A load combination as the report names it: "group 3, LL4, wind 3.2, R, S".
std::string combination_name(const ComboTag& t);

// Text of a fixed-width character field, trailing blanks and NULs dropped.
std::string_view trimmed(const char* chars, int width);

}  // namespace bent
