// Reads a stored report back into lines and the column forces blocks.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "io/report.hpp"

namespace bent::testing {

struct Line {
  char control;      // '1' new page, '0' double space, ' ' single space
  std::string text;  // print positions
};

// The lines of a report as stored (carriage control applied).
inline std::vector<Line> report_lines(const std::string& b) {
  std::vector<Line> out;
  size_t p = 0;
  while (p < b.size()) {
    size_t e = b.find('\r', p);
    if (e == std::string::npos) break;
    std::string rec = b.substr(p, e - p);
    char control = ' ';
    size_t k = 0;
    if (!rec.empty() && rec[0] == '\f') {
      control = '1';
      k = 1;
    } else {
      while (k < rec.size() && rec[k] == '\n') ++k;
      if (k == 2 || (out.empty() && k == 1)) control = '0';
    }
    out.push_back({control, rec.substr(k)});
    p = e + 1;
  }
  return out;
}

inline std::vector<Line> report_lines(const Report& rep) { return report_lines(rep.stored()); }

// One printed load case: its first-line title (the text before the column
// number) and per column the eleven values PC, MT, V, MB, RF, ML, MR, MTL,
// VL, MBL, MF, plus PB when the block prints it.
struct Block {
  std::string title;
  std::vector<std::vector<double>> cols;  // cols[c-1][0..10]
  std::vector<double> PB;
};

inline std::vector<Block> forces_blocks(const std::vector<Line>& lines) {
  std::vector<Block> out;
  for (const Line& l : lines) {
    const std::string& t = l.text;
    if (t.size() == 130 && t[19] >= '0' && t[19] <= '9') {
      const int c = std::atoi(t.substr(18, 2).c_str());
      if (c == 1) {
        std::string title = t.substr(0, 18);
        while (!title.empty() && title.back() == ' ') title.pop_back();
        out.push_back({title, {}, {}});
      }
      std::vector<double> v;
      for (int i = 0; i < 11; ++i) v.push_back(std::atof(t.substr(20 + 10 * i, 10).c_str()));
      if (!out.empty()) out.back().cols.push_back(v);
    } else if (t.size() == 30 && t.find_first_not_of(' ') >= 20 && !out.empty()) {
      out.back().PB.push_back(std::atof(t.substr(20).c_str()));
    }
  }
  return out;
}

}  // namespace bent::testing
