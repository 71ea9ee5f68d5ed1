// The design results of a problem as data and drawings: the cap design at
// every point, every column section with its bars and its loads against the
// section's capacity, and every footing with its size, bars and the
// pressures of its governing combination.  Each designed item carries a
// demand-over-capacity ratio (1 or less is adequate).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "companion/json_export.hpp"

#include "store/store.hpp"

namespace bent {

// The largest demand-over-capacity ratio of one designed item.
struct DesignRatio {
  float ratio = 0.0f;
  std::string where;  // "cap P 7, FS/FZ", "column 2 bottom, load 3", "footing 1, P1/PA"
};

namespace data {
json cap_design(const Store& s);
json column_design(const Store& s);
json footing_design(const Store& s);
}  // namespace data

namespace draw {
std::string cap_design_strip(const Store& s);
// One figure per kept column section: its bars and its two interaction curves.
std::vector<std::string> column_sections(const Store& s);
// One figure per footing designed on its own.
std::vector<std::string> footing_plans(const Store& s);
}  // namespace draw

// Every ratio of the problem's design results, and the governing one (the
// largest; the first of equals), none when nothing was designed.
std::vector<DesignRatio> design_ratios(const Store& s);
std::optional<DesignRatio> governing_ratio(const std::vector<DesignRatio>& ratios);

}  // namespace bent
