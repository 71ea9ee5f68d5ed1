// The results page: its head (style sheet, title, run), one section per
// problem written when the problem is finished, and its end with the
// count of problems by status.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "companion/drawings.hpp"
#include "companion/problem_results.hpp"
#include "store/store.hpp"

namespace bent::page {

void head(std::string& out, std::string_view inputName, std::string_view rundate, std::string_view runtime,
          bool strict);

// One problem: `s` nullptr for a problem the reader rejected.
void problem(std::string& out, std::string_view number, std::string_view title, const Store* s,
             const std::vector<Message>& messages, const ProblemResults& r, draw::CurveCache& curves);

// The problems of the run by status (completed, failed, stopped, rejected).
void tail(std::string& out, const int counts[4]);

}  // namespace bent::page
