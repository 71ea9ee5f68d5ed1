// Every case name with its runner.
#include <string_view>

#include "verify/cases.hpp"
#include "verify/suite.hpp"

namespace bent::verify {

namespace {

// Pairs a case id from a case file with the function that runs it.
struct Entry {
  std::string_view id;
  Runner run;
};

constexpr Entry kRunners[] = {
    {"B1", run_cap_service_face},
    {"B2", run_cap_service_compression},
    {"B3", run_cap_load_factor_face},
    {"B5", run_cap_stirrups},
    {"C1", run_column_tied_capacity},
    {"CB1", run_column_balanced_point},
    {"F1", run_spread_footing_sections},
    {"F1D", run_spread_footing_deck},
    {"F3", run_soil_pressure},
    {"P1", run_four_pile_group},
    {"PP1", run_pile_patterns},
    {"FR1", run_portal_fixed},
    {"FR2", run_portal_pinned},
    {"FR3", run_propped_cantilever},
    {"MP1", run_haunched_parabolic},
    {"MP2", run_haunched_straight},
    {"MP3", run_tapered_cantilevers},
    {"MP4", run_variable_column},
    {"EQ1", run_equilibrium},
};

}  // namespace

// Exact string match; an unknown id gives nullptr, which load_suite reports as an error and
// run_suite does not call.
Runner find_runner(const std::string& id) {
  for (const Entry& e : kRunners)
    if (e.id == id) return e.run;
  return nullptr;
}

// Listed in table order, for load_suite's check for runners without a case file.
std::vector<std::string> runner_names() {
  std::vector<std::string> out;
  for (const Entry& e : kRunners) out.emplace_back(e.id);
  return out;
}

}  // namespace bent::verify
