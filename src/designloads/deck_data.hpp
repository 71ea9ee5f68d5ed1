// The design card deck: the records the design-load stage writes for the
// cap, column and footing design stages, which read them back with the same
// layouts.
#pragma once

#include <string>
#include <vector>

namespace bent {

struct DesignDecks {
  std::vector<std::string> cap;      // 75-character records; header first
  std::vector<std::string> column;   // 70-character records
  std::vector<std::string> footing;  // 104-character records
  bool capWritten = false;           // false when the bent has no cap to design
};

}  // namespace bent
